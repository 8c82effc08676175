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
#include "services/tips/tips_manager.hpp"

namespace vt {
namespace {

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
  tips_ = &scene.createObject("TipsManager").addComponent<TipsManager>();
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
}

GameScreens::~GameScreens() {
  if (text::registeredLocalization() == strings_.get()) text::registerLocalization(nullptr);
}

void GameScreens::setTextMeasure(std::function<float(const ui::Label&)> measure) {
  if (!measure) {
    tips_->measureText = nullptr;
    return;
  }
  tips_->measureText = [this, measure = std::move(measure)](const ui::Label& label) {
    canvas_.update();
    return measure(label);
  };
}

}  // namespace vt
