#pragma once
// The screens of the game in one piece: the canvas built from the scene file's [ui] tables, the
// text service, and the managers of the main screen, HUD, result screen, toasts and language,
// each on its own object of the scene. The app draws the canvas over the world and forwards
// pointer presses and script clicks here.
//
// Launch: the language is chosen first (so code-set texts are in it), then the HUD and result
// screen register with the match, then the main screen closes the touch gate and shows the level
// to play. No match is built until the start button is pressed.
#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "services/canvas_fit.hpp"

namespace vt {

class ConfigReader;
class GameOverUI;
class GameUI;
class MainUI;
class PlayerKeys;
class Scene;
class TipsManager;
class TransManager;
class UiSheet;
namespace text {
class Localization;
}
namespace services {
class AdService;
class AddressOpener;
class NotificationScheduler;
class ShareSheet;
}  // namespace services

struct GameScreensDef {
  /// Folder holding scene.toml and tables/strings.tsv.
  std::filesystem::path assetDir;
  /// The scene file as the launch read it; null reads assetDir/scene.toml.
  const ConfigReader* sceneFile = nullptr;
  /// Drawing size in pixels; the canvas is fitted to its shape.
  glm::ivec2 screenSize{540, 960};
  /// A language for this run only (`--lang`); empty follows the launch rule.
  std::string runLanguage;
  /// The device's language; empty uses the environment (LC_ALL, LC_MESSAGES, LANG).
  std::function<std::string()> deviceLanguage;
  /// The rewarded-video service; null for a scene without videos (no slot loads).
  services::AdService* ads = nullptr;
  /// Where the reminders of an absent player go; null for a scene without them.
  services::NotificationScheduler* notifications = nullptr;
  /// Where the maker's pages and the store page are opened; null: they are only logged.
  services::AddressOpener* addresses = nullptr;
  /// Where the share button hands its text and picture; null for a scene without sharing.
  services::ShareSheet* shareSheet = nullptr;
  /// Writes the picture to share as a PNG; empty: there is no picture.
  std::function<bool(const std::filesystem::path&)> sharePicture = nullptr;
  /// Where the picture to share is written.
  std::filesystem::path sharePictureFile = {};
  /// Preferred width of a label's text in canvas units, for the toast box (the UI renderer's);
  /// empty: an estimate from the font size.
  std::function<float(const ui::Label&)> textMeasure = nullptr;
};

class GameScreens {
 public:
  /// Builds everything into `scene`, whose match controller gets the HUD's power bar. Throws
  /// ConfigError for bad [ui] data and text::TableError for a bad string table. The managers stay
  /// in the scene; destroy the screens before the scene.
  GameScreens(Scene& scene, GameScreensDef def);
  ~GameScreens();
  GameScreens(const GameScreens&) = delete;
  GameScreens& operator=(const GameScreens&) = delete;

  /// The canvas every screen lives on.
  ui::Canvas& canvas() { return canvas_; }
  /// The text service the labels read.
  text::Localization& strings() { return *strings_; }

  MainUI& mainUI() { return *main_; }
  GameUI& gameUI() { return *hud_; }
  GameOverUI& gameOverUI() { return *result_; }
  TipsManager& tips() { return *tips_; }
  TransManager& language() { return *language_; }

  /// The keyboard and game controller: the focus ring and what each key does.
  PlayerKeys& keys() { return *keys_; }

  /// Presses the visible button called `name`; false (and a log line) when there is none.
  bool click(std::string_view name) { return canvas_.click(name); }
  /// A pointer goes down at drawing pixels; true if it landed on the UI.
  bool pointerDown(glm::vec2 pixel) { return canvas_.pointerDown(pixel); }
  /// The pointer comes up; a button it went down on clicks.
  bool pointerUp(glm::vec2 pixel) { return canvas_.pointerUp(pixel); }
  /// The drawing size changed: the canvas takes it and refits to its shape.
  void resize(glm::ivec2 pixels) {
    canvas_.setScreenSize(pixels);
    fit_.Refit(pixels.x, pixels.y);
    // What reads places between frames (the late-tap guard) finds them at the new size.
    refitBars();
  }


 private:
  GameScreens(Scene& scene, const GameScreensDef& def, const ConfigReader& sceneFile);
  GameScreens(Scene& scene, const GameScreensDef& def, const ConfigReader& sceneFile, const UiSheet& sheet);
  /// The bars beside the play area take the width a window wider than it leaves.
  void refitBars();
  /// How far down a toast box must move to cover no window title shown.
  float clearOfTitles(const ui::Widget& box);
  /// `measure` behind a layout of the canvas; empty stays empty.
  std::function<float(const ui::Label&)> toastMeasure(std::function<float(const ui::Label&)> measure);

  // The text service outlives the labels that read it.
  std::unique_ptr<text::Localization> strings_;
  ui::Canvas canvas_;
  CanvasFit fit_;
  MainUI* main_ = nullptr;
  GameUI* hud_ = nullptr;
  GameOverUI* result_ = nullptr;
  TipsManager* tips_ = nullptr;
  TransManager* language_ = nullptr;
  float playAspect_ = 9.f / 16.f;
  std::vector<ui::WidgetRef> bars_;
  // Its ring is a widget of the canvas: it goes first.
  std::unique_ptr<PlayerKeys> keys_;
};

}  // namespace vt
