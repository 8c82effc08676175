#include "app/game_screens.hpp"


#include "core/match/game_manager.hpp"
#include "economy/box/box_data.hpp"
#include "economy/box/box_layout.hpp"
#include "economy/box/box_manager.hpp"
#include "economy/coins/coins_manager.hpp"
#include "core/table_rows.hpp"
#include "economy/coins/coins_notice.hpp"
#include "economy/economy_layouts.hpp"
#include "economy/skins/skin_manager.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/text/localization.hpp"
#include "rewards/daily/panel_daily_reward.hpp"
#include "rewards/level_gift/level_gift.hpp"
#include "rewards/puzzle/extra_reward.hpp"
#include "services/notifications/notification.hpp"
#include "services/promo/link_manager.hpp"
#include "services/promo/promo_layout.hpp"
#include "services/promo/random_apps_manager.hpp"
#include "services/video/rad.hpp"
#include "services/video/video_overlay.hpp"
#include "rewards/missions/mission_layout.hpp"
#include "rewards/missions/mission_manager.hpp"
#include "rewards/rewards_layouts.hpp"
#include "screens/game_over_ui.hpp"
#include "screens/game_pause.hpp"
#include "screens/focus/player_keys.hpp"
#include "screens/game_ui.hpp"
#include "screens/main_ui.hpp"
#include "screens/screen_layouts.hpp"
#include "window_kit/ui_sheet.hpp"
#include "services/language/trans_manager.hpp"
#include "services/rate/rate_us_manger.hpp"
#include "services/share/share_manager.hpp"
#include "services/settings/setting_manager.hpp"
#include "services/settings/settings_layouts.hpp"
#include "services/tips/save_notice.hpp"
#include "services/tips/tips_manager.hpp"

namespace vt {
namespace {

constexpr float kToastGapBelowTitle = 16;

bool endsWith(std::string_view s, std::string_view end) { return s.size() >= end.size() && s.substr(s.size() - end.size()) == end; }

bool overlaps(const ui::Rect& a, const ui::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The bottom of the lowest window title or result ribbon shown that `box` would cover, in canvas
// units, or `lowest` when it covers none. The main screen's own title is the game's name, not a
// window's, and toasts may cross it.
float lowestCoveredTitle(const ui::Widget& widget, const ui::Rect& box, float lowest) {
  if (!widget.activeSelf() || widget.name() == "MainUI") return lowest;
  if ((endsWith(widget.name(), "Title") || endsWith(widget.name(), "Ribbon")) && ui::isVisible(widget) &&
      overlaps(widget.worldRect(), box)) {
    lowest = std::max(lowest, widget.worldRect().y + widget.worldRect().h);
  }
  for (const auto& child : widget.children()) lowest = lowestCoveredTitle(*child, box, lowest);
  return lowest;
}

ui::CanvasDef canvasDef(const UiSheet& sheet, glm::ivec2 screen) {
  return ui::CanvasDef{.referenceResolution = sheet.referenceResolution(), .match = 0, .screenSize = screen};
}

}  // namespace

namespace {

// The scene file the launch read, or read here for a def without one.
ConfigReader sceneFileOf(const GameScreensDef& def) {
  return def.sceneFile ? *def.sceneFile : ConfigReader::load(def.assetDir / "scene.toml");
}

}  // namespace

GameScreens::GameScreens(Scene& scene, GameScreensDef def) : GameScreens(scene, def, sceneFileOf(def)) {}

GameScreens::GameScreens(Scene& scene, const GameScreensDef& def, const ConfigReader& sceneFile)
    : GameScreens(scene, def, sceneFile, UiSheet(sceneFile.section("ui"))) {}

GameScreens::GameScreens(Scene& scene, const GameScreensDef& def, const ConfigReader& sceneFile, const UiSheet& sheet)
    : strings_(std::make_unique<text::Localization>(def.assetDir / "tables" / "strings.tsv")),
      canvas_(canvasDef(sheet, def.screenSize)) {
  text::registerLocalization(strings_.get());
  fit_.Start(canvas_, def.screenSize.x, def.screenSize.y);
  windowAnimeDuration_ = sheet.number("window", "anime_duration");

  // Creation order is start order: the language comes before any code-set text.
  language_ = &scene.createObject("TransManager").addComponent<TransManager>(def.runLanguage, def.deviceLanguage);

  hud_ = &scene.createObject("GameUI").addComponent<GameUI>();
  result_ = &scene.createObject("GameOverUI").addComponent<GameOverUI>();
  main_ = &scene.createObject("MainUI").addComponent<MainUI>();
  auto& pause = scene.createObject("GamePause").addComponent<GamePause>();
  tips_ = &scene.createObject("TipsManager").addComponent<TipsManager>(toastMeasure(def.textMeasure), [this](const ui::Widget& box) { return clearOfTitles(box); });
  scene.createObject("SaveNotice").addComponent<SaveNotice>();
  auto& coins = scene.createObject("CoinsManager").addComponent<CoinsManager>();
  auto& coinsNotice = scene.createObject("CoinsNotice").addComponent<CoinsNotice>();
  // After the main screen, so the panel's start follows the main screen's.
  auto& daily = scene.createObject("PanelDailyReward").addComponent<PanelDailyReward>();
  // Without an ad service (tests of the screens) a double may stand in for the videos.
  if (def.ads) {
    const ConfigReader ads = sceneFile.section("ads");
    scene.createObject("RAD").addComponent<RAD>(RADDef{
        .service = def.ads, .applicationId = ads.getName("application_id"), .adUnitId = ads.getName("ad_unit_id")});
  }
  auto& video = scene.createObject("VideoOverlay").addComponent<VideoOverlay>();
  std::optional<std::string> appsTable;
  if (auto table = LoadTableText(def.assetDir / "tables" / "apps.tsv", "the promoted games")) {
    appsTable = std::move(table->content);
  }
  auto& apps = scene.createObject("RandomAppsManager").addComponent<RandomAppsManager>(std::move(appsTable));
  auto& link = scene.createObject("LinkManager").addComponent<LinkManager>(def.addresses);
  if (def.notifications) scene.createObject("Notification").addComponent<Notification>(def.notifications);
  auto& levelGift = scene.createObject("LevelGift").addComponent<LevelGift>();
  auto& puzzle = scene.createObject("ExtraReward").addComponent<ExtraReward>();
  auto& settings = scene.createObject("SettingManager").addComponent<SettingManager>(def.addresses);
  auto& rate = scene.createObject("RateUsManger").addComponent<RateUsManger>(def.addresses);

  // Later widgets lie on top: the windows over the screens, the coin notice over the windows
  // that open it, the coin panel over the windows that show it, the toasts over everything.
  ui::Widget& root = canvas_.root();
  // First, so every screen lies over them: they dim the field beside the play area.
  playAspect_ = sceneFile.section("camera").getFloat("widest_play_aspect", 0.3f, 1.f);
  for (float side : {0.f, 1.f}) {
    ui::RectDef rect;
    rect.anchorMin = {side, 0.f};
    rect.anchorMax = {side, 1.f};
    rect.pivot = {side, 0.5f};
    ui::Image& bar = root.add<ui::Image>(ui::ImageDef{
        .widget = {.name = side == 0.f ? "PlayAreaBarLeft" : "PlayAreaBarRight", .rect = rect, .active = false},
        .style = {}});
    bar.setColor(sheet.color("bars", "color"));
    bars_.push_back(bar.ref());
  }
  BuildGameUI(root, sheet, *hud_, GameManager::Instance());
  BuildGameOverUI(root, sheet, *result_);
  BuildMainUI(root, sheet, *main_);
  if (SkinManager* skins = SkinManager::Instance) BuildSkinScreen(root, sheet, *skins);
  auto& missions = scene.createObject("MissionManager").addComponent<MissionManager>();
  BuildMissionWindow(root, sheet, missions, hud_->missionBtn);
  const ConfigReader boxConfig = sceneFile.section("box");
  LoadBoxTable(scene.createObject("BoxData").addComponent<BoxData>(), boxConfig, def.assetDir);
  auto& box = scene.createObject("BoxManager").addComponent<BoxManager>(ReadBoxManagerDef(boxConfig));
  BuildBoxWindow(root, sheet, box);
  BuildLevelGift(root, sheet, levelGift);
  BuildExtraReward(root, sheet, puzzle);
  BuildDailyReward(root, sheet, daily);
  BuildSettingsWindow(root, sheet, settings);
  BuildLanguageWindow(root, sheet, *language_, strings_->languages());
  BuildRateWindow(root, sheet, rate);
  BuildPromotion(root, sheet, apps, link);
  // Over every window a match may have open, as it stops them all.
  BuildGamePause(root, sheet, pause);
  BuildCoinsNotice(root, sheet, coinsNotice);
  BuildCoinPanel(root, sheet, coins);
  BuildToast(root, sheet, *tips_);
  // The video plays over everything, toasts of its reward included.
  BuildVideoOverlay(root, sheet, video);
  BuildHitFlash(root, sheet);
  keys_ = std::make_unique<PlayerKeys>(scene, canvas_, ReadPlayerKeys(sheet));
  // Last of all, where the launch has always made it.
  if (def.shareSheet) {
    const ConfigReader share = sceneFile.section("share");
    scene.createObject("ShareManager").addComponent<ShareManager>(ShareManagerDef{
        .sheet = def.shareSheet,
        .Gurl = share.getString("Gurl"),
        .GAppID = share.getName("GAppID"),
        .Aurl = share.getString("Aurl"),
        .AAppID = share.getString("AAppID"),
        .image = def.sharePicture,
        .pictureFile = def.sharePictureFile});
  }
  // Places are known before the first frame is drawn (a headless run may never draw one).
  refitBars();
}


void GameScreens::refitBars() {
  canvas_.update();
  const glm::vec2 size = canvas_.size();
  const float side = std::max(0.f, (size.x - size.y * playAspect_) / 2.f);
  for (const ui::WidgetRef& ref : bars_) {
    if (ui::Widget* bar = ref.get()) {
      bar->rect().size = {side, 0.f};
      bar->setActive(side > 0.5f);
    }
  }
}

GameScreens::~GameScreens() {
  if (text::registeredLocalization() == strings_.get()) text::registerLocalization(nullptr);
}

float GameScreens::clearOfTitles(const ui::Widget& box) {
  canvas_.update();
  // Moved below one title, the box may meet the next one down.
  ui::Rect at = box.worldRect();
  const float top = at.y;
  for (int i = 0; i < 4; ++i) {
    const float bottom = lowestCoveredTitle(canvas_.root(), at, -1.f);
    if (bottom < 0) break;
    at.y = bottom + kToastGapBelowTitle;
  }
  return at.y - top;
}

std::function<float(const ui::Label&)> GameScreens::toastMeasure(std::function<float(const ui::Label&)> measure) {
  if (!measure) return nullptr;
  // Laid out before each measure, so a box just shown measures right.
  return [this, measure = std::move(measure)](const ui::Label& label) {
    canvas_.update();
    return measure(label);
  };
}

}  // namespace vt
