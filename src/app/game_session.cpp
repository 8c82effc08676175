#include "app/game_session.hpp"

#include <fmt/format.h>

#include "app/icon_textures.hpp"
#include "app/match_look.hpp"
#include "app/match_managers.hpp"
#include "core/audio/music.hpp"
#include "core/audio/sound_design/game_sounds.hpp"
#include "core/audio/sound.hpp"
#include "core/match/game_manager.hpp"
#include "core/match/match_world.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/base/background.hpp"
#include "platform/base/freed_memory.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/desktop_config.hpp"
#include "platform/engine/game_view.hpp"
#include "platform/engine/offscreen_target.hpp"
#include "platform/render/coin_picture_set.hpp"
#include "platform/render/model_check.hpp"
#include "platform/render/model_library.hpp"
#include "platform/scene/render_components.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/device_identity.hpp"
#include "platform/services/file_analytics.hpp"
#include "platform/services/house_ads.hpp"
#include "platform/services/platform_services.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/canvas.hpp"
#include "screens/focus/player_keys.hpp"
#include "app/game_screens.hpp"
#include "rewards/daily/panel_daily_reward.hpp"
#include "screens/main_ui.hpp"
#include "screens/screen_hookup.hpp"
#include "window_kit/screen_support.hpp"
#include "services/video/video_overlay.hpp"

#include <algorithm>
#include <vector>
#include <chrono>

namespace vt::app {

// The launch, in order. Managers are created step by step and start in the first frame in the
// order they were created, so this table is also the order of their first starts:
//
//   hooks             the match and the features below reach the screens, skins and services
//                     above them through hooks, filled before anything is built
//   outside services  the save, analytics, the install id; the sounds start loading on a worker,
//                     and in a window the coin pictures start painting on others
//   match world       the rows of MatchManagers() (app/match_managers.cpp): LevelManager,
//                     AnalyticsManager, Sound and Music (headless runs; a window adds them once
//                     its first frame is up), the field, Recover with the pools, InputTouch,
//                     SkinData, SkinManager, GameManager (frame rate, touch subscription),
//                     MatchJuice; what the app gives them rides in MatchWorldDef
//   screens           the rows of kScreenManagers (app/game_screens.cpp): TransManager first, so
//                     every text the code sets is in the launch language; GameUI, GameOverUI,
//                     MainUI (closes the gate, shows the level), TipsManager, every window's
//                     manager; then the layouts
//   view              the models and the drawing of the world and the UI
const GameSession::LaunchStep GameSession::kLaunchOrder[] = {
    {"hooks", &GameSession::hookUpLayers},
    {"outside services", &GameSession::openOutsideServices},
    {"match world", &GameSession::buildMatchWorld},
    {"screens", &GameSession::buildScreens},
    {"view", &GameSession::bindView},
};

GameSession::GameSession(const RunOptions& options, glm::ivec2 size) : options_(options), launchSize_(size) {
  for (const LaunchStep& step : kLaunchOrder) (this->*step.run)();
  if (options.level) startAt(*options.level);
}

void GameSession::hookUpLayers() { HookUpScreens(); }

void GameSession::openOutsideServices() {
  // The sounds load on a worker while the save and the scene are read.
  const std::filesystem::path sounds =
      options_.soundDir.empty() ? sound_design::builtSoundDirectory() : options_.soundDir;
  pendingClips_ = std::make_unique<audio::PendingClipLibrary>(sound_design::gameSounds(), sounds);
  // The first frame in a window shows them (the wallet, the daily reward), and painting them there
  // would hold it up; headless runs draw few frames, and paint only what a screenshot shows.
  coinPictures_ = std::make_unique<render::CoinPictureSet>(IconTextures::kIconSize, !options_.headless);
  // The save opens on a worker while the scene file is read (should the scene stop the launch,
  // the future's end waits for the save first).
  std::future<std::unique_ptr<Store>> opening =
      startBackground([file = options_.dataDir / Store::kSaveFileName] { return Store::open(file); });
  sceneFile_.emplace(ConfigReader::load(options_.assetDir / "scene.toml"));
  store_ = opening.get();
  analytics_ = std::make_unique<services::FileAnalytics>(services::FileAnalyticsDef{options_.dataDir});
  device_ = std::make_unique<services::InstallIdFile>(options_.dataDir);
  notifications_ = services::makeNotifications("Voltrane");
  if (!options_.headless) addresses_ = services::makeAddressOpener();
  const ConfigReader ads = sceneFile_->section("ads");
  ads_ = std::make_unique<services::HouseAds>(services::HouseAdsDef{
      .mode = services::ParseHouseAdMode(options_.ads).value_or(services::HouseAdMode::Normal),
      .loadSeconds = ads.getFloat("load_seconds", 0.f, 600.f),
      .videoSeconds = ads.getFloat("video_seconds", 0.1f, 600.f),
      .instantVideoSeconds = ads.getFloat("instant_video_seconds", 0.1f, 600.f)});
}

void GameSession::buildMatchWorld() {
  MatchWorldDef def;
  def.assetDir = options_.assetDir;
  def.sceneFile = &*sceneFile_;
  def.seed = options_.seed;
  def.windowSize = launchSize_;
  def.store = store_.get();
  def.managers = MatchManagers();
  def.analytics = analytics_.get();
  def.device = device_.get();
  def.dataDir = options_.dataDir;
  // The view comes later in the launch; until it is there, nothing is drawn to capture.
  def.captureScreen = [this](const std::filesystem::path& file) {
    return !closing_ && view_ && screenshot(file, world_->scene().input().screenSize());
  };
  def.reducedEffects = LoadDesktopConfig(desktopConfigFile()).reducedEffects;
  if (options_.headless) {
    // Silent players, so every cue still runs its course.
    audio_ = audio::openAudioDevice(true);
    clips_ = std::make_unique<audio::ClipLibrary>(pendingClips_->take());
    def.audioDevice = audio_.get();
    def.clips = clips_.get();
  }
  world_ = std::make_unique<MatchWorld>(def);
  log::setTimeSource([scene = &world_->scene()] { return scene->clock().gameTime(); });
  application_ = std::make_unique<Application>(world_->scene(), *store_);
}

void GameSession::buildScreens() {
  screens_ = std::make_unique<GameScreens>(world_->scene(), GameScreensDef{.assetDir = options_.assetDir,
                                                                           .sceneFile = &*sceneFile_,
                                                                           .screenSize = launchSize_,
                                                                           .runLanguage = options_.language,
                                                                           .deviceLanguage = {},
                                                                           .ads = ads_.get(),
                                                                           .notifications = notifications_.get(),
                                                                           .addresses = addresses_.get(),
                                                                           .shareSheet = &shareSheet_,
                                                                           .sharePicture =
                                                                               [this](const std::filesystem::path& file) {
                                                                                 return screenshot(file, size());
                                                                               },
                                                                           .sharePictureFile = options_.dataDir / "share.png",
                                                                           // The screens' frames all come after the view's step.
                                                                           .textMeasure =
                                                                               [this](const ui::Label& label) {
                                                                                 return view_->labelWidth(label);
                                                                               }});
  canvas_ = &screens_->canvas();
  // The videos play in the game's own window.
  if (VideoOverlay* overlay = VideoOverlay::Instance) {
    ads_->setPresenter([overlay](double seconds, std::function<void(bool)> done) { overlay->Play(seconds, std::move(done)); });
  }
}

void GameSession::startAt(int level) {
  // The screens start in the first frame; then the level is started as the start button does.
  application_->frame(MatchWorld::kFrameSeconds);
  // `--level` plays at once: a daily reward panel that opened at launch is set aside, uncollected.
  if (PanelDailyReward* daily = PanelDailyReward::Instance) SetShown(daily->RewardUI, false);
  // The start button plays the stored level.
  store_->setInt(MainUI::kLevelPlayed, level);
  if (MainUI::Instance) {
    MainUI::Instance->StartAtLaunch();
  } else {
    world_->StartLevel(level);
  }
}

void GameSession::prepareSound() {
  if (!audio_ && !audioWarm_.valid()) audioWarm_ = audio::warmAudioOutput();
}

bool GameSession::startSoundWhenReady() {
  if (audio_) return true;
  if (audioWarm_.valid() && audioWarm_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  startSound();
  return true;
}

void GameSession::startSound() {
  if (audio_) return;
  if (audioWarm_.valid()) audioWarm_.get();
  // Opening the output can take a while (and longer when there is none): the window is up first.
  audio_ = audio::openAudioDevice(false);
  clips_ = std::make_unique<audio::ClipLibrary>(pendingClips_->take());
  clips_->collectArrived();
  Scene& scene = world_->scene();
  scene.createObject("Sound").addComponent<Sound>(SoundDef{audio_->createSource(), clips_.get()});
  scene.createObject("Music").addComponent<Music>(MusicDef{audio_->createSource(), clips_.get()});
}

void GameSession::checkModels() {
  if (!modelCheck_ || !modelCheck_->advance()) return;
  modelCheck_.reset();
  // What the check read is free again: the allocator gives it back.
  returnFreedMemory();
}

void GameSession::endSoundWithProcess() {
  if (audioWarm_.valid()) audioWarm_.wait();
  audio::leaveOpenUntilExit(std::move(audio_));
}

void GameSession::musicArrived() {
  if (!clips_) return;
  const std::size_t read = clips_->collectArrived();
  if (read == 0) return;
  log::info("Sounds: the music is in ({} tracks)", read);
  if (Music::instance) Music::instance->TracksArrived();
}

GameSession::~GameSession() {
  // The world's objects may still ask for a screenshot while they go, after the view has gone.
  closing_ = true;
  log::setTimeSource(nullptr);
}

Scene& GameSession::scene() { return world_->scene(); }

std::size_t GameSession::pendingReminders() const { return notifications_ ? notifications_->pendingCount() : 0; }

void GameSession::bindView() {
  models_ = std::make_unique<render::ModelLibrary>(options_.assetDir / world_->config().modelDir);
  // A mistake in any skin's model stops the run, not the first frame that draws it. A window
  // reads them once its first frame is up, holding none (the first frame reads what it draws);
  // a headless run reads them here, before its script starts.
  std::vector<std::string> skinModels;
  for (const EditSkinData& skin : SkinCatalogue()) {
    for (const std::string* model : {&skin.model01, &skin.model02, &skin.model03}) skinModels.push_back(*model);
  }
  if (options_.headless) {
    models_->checkAll(skinModels);
  } else {
    modelCheck_ = std::make_unique<render::ModelCheck>(*models_, skinModels);
  }
  GameViewDef def;
  def.pass = matchLook(world_->config(), world_->game());
  def.pass.hiddenLayer = SkinManager::kDisplayLayer;
  // The icons are drawn by the view's model drawer, which exists once the view does.
  def.ui.makeTexture = [this](ui::UiRenderer& ui, const std::string& name) { return icons_ && icons_->make(ui, name); };
  view_ = std::make_unique<GameView>(world_->scene(), *models_, canvas_, std::move(def));
  std::map<std::string, std::string> iconModels;
  for (const EditSkinData& skin : SkinCatalogue()) iconModels.emplace(skin.icon, skin.model01);
  icons_ = std::make_unique<IconTextures>(view_->modelViews(), std::move(iconModels), std::move(coinPictures_));
  showSkinModels();
  application_->afterFrame = [this] {
    view_->advance();
    screens_->keys().afterFrame();
  };
}

void GameSession::showSkinModels() {
  SkinManager* skins = SkinManager::Instance;
  ui::ModelView* view = skins ? skins->SkinImg.get() : nullptr;
  if (!view || !skins->skinHolder) return;
  view->setDrawFn([this, holder = skins->skinHolder](const ui::ModelViewFrame& f) {
    view_->modelViews().draw(f.renderer, *holder,
                             {.rect = {f.rect.x, f.rect.y, f.rect.w, f.rect.h},
                              .clip = {static_cast<int>(f.clip.x), static_cast<int>(f.clip.y),
                                       static_cast<int>(f.clip.w), static_cast<int>(f.clip.h)},
                              .alpha = f.alpha,
                              .tint = {f.tint.r, f.tint.g, f.tint.b, f.tint.a}});
  });
}

bool GameSession::click(const std::string& name) { return screens_->click(name); }

ui::ClickAim GameSession::aimClick(const std::string& name) {
  if (!canvas_) return {.point = std::nullopt, .covered = false, .problem = fmt::format("click: no UI, \"{}\" not pressed", name)};
  return ui::aimClick(*canvas_, name);
}

PressHandlers GameSession::pressHandlers() {
  return {.down =
              [this](glm::vec2 p) {
                screens_->keys().pointerUsed();
                return screens_->pointerDown(p);
              },
          .up = [this](glm::vec2 p) { screens_->pointerUp(p); }};
}

void GameSession::resize(glm::ivec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0) return;
  Scene& scene = world_->scene();
  scene.input().setScreenSize(pixels);
  // The camera's aspect follows the window; the match reads it at its next set-up.
  if (auto* camera = scene.findObjectOfType<Camera>(true)) {
    camera->aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
  }
  screens_->resize(pixels);
}

glm::ivec2 GameSession::size() { return world_->scene().input().screenSize(); }

bool GameSession::screenshot(const std::filesystem::path& file, glm::ivec2 size) {
  // A slip in a script's file name must not make folders: only an existing one is written into.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    log::warn("screenshot: \"{}\" not written: there is no folder {}", file.string(), folder.string());
    return false;
  }
  try {
    OffscreenTarget target(size);
    // Gone before the target is: what the view made for this renderer dies with it.
    struct Release {
      GameView& view;
      SDL_Renderer* renderer;
      ~Release() { view.releaseTarget(renderer); }
    } release{*view_, target.renderer()};
    view_->draw(target.renderer(), size);
    return target.savePng(file);
  } catch (const std::exception& e) {
    log::warn("screenshot: \"{}\" not written: {}", file.string(), e.what());
    return false;
  }
}

}  // namespace vt::app
