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

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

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

// What a row of the table may hand its manager: the screens' def and the scene file.
struct ManagerLaunch {
  const GameScreensDef& def;
  const ConfigReader& sceneFile;
  std::function<float(const ui::Label&)> textMeasure;
  std::function<float(const ui::Widget&)> clearOfTitles;
};

// One manager of the screens: the object it lives on, whether this run has it, and how it is
// made from the launch. Everything it needs goes in here; nothing is set on it afterwards.
struct ManagerRow {
  const char* object;
  /// Null: every run has it.
  bool (*wanted)(const GameScreensDef&);
  void (*create)(GameObject& object, const ManagerLaunch& launch);
};

// The screens' managers in the launch order, which is the order of their first starts.
const ManagerRow kScreenManagers[] = {
    // The language comes before any code-set text.
    {"TransManager", nullptr,
     [](GameObject& o, const ManagerLaunch& l) { o.addComponent<TransManager>(l.def.runLanguage, l.def.deviceLanguage); }},
    {"GameUI", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<GameUI>(); }},
    {"GameOverUI", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<GameOverUI>(); }},
    {"MainUI", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<MainUI>(); }},
    {"GamePause", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<GamePause>(); }},
    {"TipsManager", nullptr,
     [](GameObject& o, const ManagerLaunch& l) { o.addComponent<TipsManager>(l.textMeasure, l.clearOfTitles); }},
    {"SaveNotice", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<SaveNotice>(); }},
    {"CoinsManager", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<CoinsManager>(); }},
    {"CoinsNotice", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<CoinsNotice>(); }},
    // After the main screen, so the panel's start follows the main screen's.
    {"PanelDailyReward", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<PanelDailyReward>(); }},
    // Without an ad service (tests of the screens) a double may stand in for the videos.
    {"RAD", [](const GameScreensDef& d) { return d.ads != nullptr; },
     [](GameObject& o, const ManagerLaunch& l) {
       const ConfigReader ads = l.sceneFile.section("ads");
       o.addComponent<RAD>(RADDef{
           .service = l.def.ads, .applicationId = ads.getName("application_id"), .adUnitId = ads.getName("ad_unit_id")});
     }},
    {"VideoOverlay", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<VideoOverlay>(); }},
    {"RandomAppsManager", nullptr,
     [](GameObject& o, const ManagerLaunch& l) {
       std::optional<std::string> appsTable;
       if (auto table = LoadTableText(l.def.assetDir / "tables" / "apps.tsv", "the promoted games")) {
         appsTable = std::move(table->content);
       }
       o.addComponent<RandomAppsManager>(std::move(appsTable));
     }},
    {"LinkManager", nullptr, [](GameObject& o, const ManagerLaunch& l) { o.addComponent<LinkManager>(l.def.addresses); }},
    {"Notification", [](const GameScreensDef& d) { return d.notifications != nullptr; },
     [](GameObject& o, const ManagerLaunch& l) { o.addComponent<Notification>(l.def.notifications); }},
    {"LevelGift", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<LevelGift>(); }},
    {"ExtraReward", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<ExtraReward>(); }},
    {"SettingManager", nullptr,
     [](GameObject& o, const ManagerLaunch& l) { o.addComponent<SettingManager>(l.def.addresses); }},
    {"RateUsManger", nullptr, [](GameObject& o, const ManagerLaunch& l) { o.addComponent<RateUsManger>(l.def.addresses); }},
    {"MissionManager", nullptr, [](GameObject& o, const ManagerLaunch&) { o.addComponent<MissionManager>(); }},
    // Read at once: a bad table (checked against the skin catalogue) stops the launch here.
    {"BoxData", nullptr,
     [](GameObject& o, const ManagerLaunch& l) {
       o.addComponent<BoxData>(ReadBoxTable(l.sceneFile.section("box"), l.def.assetDir)).PrepareTable();
     }},
    {"BoxManager", nullptr,
     [](GameObject& o, const ManagerLaunch& l) {
       o.addComponent<BoxManager>(ReadBoxManagerDef(l.sceneFile.section("box")));
     }},
    // Last of all, where the launch has always made it.
    {"ShareManager", [](const GameScreensDef& d) { return d.shareSheet != nullptr; },
     [](GameObject& o, const ManagerLaunch& l) {
       const ConfigReader share = l.sceneFile.section("share");
       o.addComponent<ShareManager>(ShareManagerDef{.sheet = l.def.shareSheet,
                                                    .Gurl = share.getString("Gurl"),
                                                    .GAppID = share.getName("GAppID"),
                                                    .Aurl = share.getString("Aurl"),
                                                    .AAppID = share.getString("AAppID"),
                                                    .image = l.def.sharePicture,
                                                    .pictureFile = l.def.sharePictureFile});
     }},
};

// The manager a row of the table made.
template <class T>
T& made(Scene& scene) {
  T* manager = scene.findObjectOfType<T>(true);
  if (!manager) throw std::logic_error("the screens' launch table made no manager the layouts need");
  return *manager;
}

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

  // Creation order is start order.
  const ManagerLaunch launch{.def = def,
                             .sceneFile = sceneFile,
                             .textMeasure = toastMeasure(def.textMeasure),
                             .clearOfTitles = [this](const ui::Widget& box) { return clearOfTitles(box); }};
  for (const ManagerRow& row : kScreenManagers) {
    if (!row.wanted || row.wanted(def)) row.create(scene.createObject(row.object), launch);
  }
  language_ = &made<TransManager>(scene);
  hud_ = &made<GameUI>(scene);
  result_ = &made<GameOverUI>(scene);
  main_ = &made<MainUI>(scene);
  tips_ = &made<TipsManager>(scene);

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
  BuildMissionWindow(root, sheet, made<MissionManager>(scene), hud_->missionBtn);
  BuildBoxWindow(root, sheet, made<BoxManager>(scene));
  BuildLevelGift(root, sheet, made<LevelGift>(scene));
  BuildExtraReward(root, sheet, made<ExtraReward>(scene));
  BuildDailyReward(root, sheet, made<PanelDailyReward>(scene));
  BuildSettingsWindow(root, sheet, made<SettingManager>(scene));
  BuildLanguageWindow(root, sheet, *language_, strings_->languages());
  BuildRateWindow(root, sheet, made<RateUsManger>(scene));
  BuildPromotion(root, sheet, made<RandomAppsManager>(scene), made<LinkManager>(scene));
  // Over every window a match may have open, as it stops them all.
  BuildGamePause(root, sheet, made<GamePause>(scene));
  BuildCoinsNotice(root, sheet, made<CoinsNotice>(scene));
  BuildCoinPanel(root, sheet, made<CoinsManager>(scene));
  BuildToast(root, sheet, *tips_);
  // The video plays over everything, toasts of its reward included.
  BuildVideoOverlay(root, sheet, made<VideoOverlay>(scene));
  BuildHitFlash(root, sheet);
  keys_ = std::make_unique<PlayerKeys>(scene, canvas_, ReadPlayerKeys(sheet));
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
