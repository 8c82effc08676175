#pragma once
// One run of the game, whatever drives it: the saved state, the outside services, the sound, the
// match world and the view that draws it. The window and the headless driver both start here.
#include "app/headless_command.hpp"
#include "platform/engine/config_reader.hpp"
#include "platform/engine/press_route.hpp"
#include "platform/services/share_sheet.hpp"
#include "platform/ui/cover.hpp"

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace vt {
class Application;
class GameView;
class MatchWorld;
class Scene;
class Store;
namespace audio {
class AudioDevice;
class ClipLibrary;
class PendingClipLibrary;
}  // namespace audio
namespace render {
class CoinPictureSet;
class ModelCheck;
class ModelLibrary;
}  // namespace render
namespace services {
class AddressOpener;
class AnalyticsService;
class DeviceIdentity;
class NotificationScheduler;
class HouseAds;
}  // namespace services
class GameScreens;
namespace ui {
class Canvas;
}
}  // namespace vt

namespace vt::app {

class IconTextures;

class GameSession {
 public:
  /// Builds the run at `size` pixels: opens the save in the data dir, the analytics file and the
  /// match world; a headless run gets silent sound players at once. Throws when the scene data
  /// is bad.
  GameSession(const RunOptions& options, glm::ivec2 size);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  MatchWorld& world() { return *world_; }
  Scene& scene();
  Application& application() { return *application_; }
  Store& store() { return *store_; }
  /// What draws the world and the UI.
  GameView& view() { return *view_; }
  /// The screens and their canvas.
  GameScreens& screens() { return *screens_; }
  /// Reminders of an absent player waiting to come due.
  std::size_t pendingReminders() const;
  ui::Canvas* canvas() { return canvas_; }

  /// Opens the sound output and adds the effects and music players (a window run calls it once
  /// its first frame is up); does nothing when the players are there.
  void startSound();
  /// Late sound files (the page's music) are in place now: the library reads them, and the music
  /// starts if it was waiting for its track.
  void musicArrived();
  /// Starts finding the sound output on a worker, so that no frame waits for it.
  void prepareSound();
  /// Once prepareSound's worker is done, startSound; true when the players are there.
  bool startSoundWhenReady();
  /// A window run's skin models are read once its first frames are up (see ModelCheck); this
  /// moves that on. Throws the first broken model's ModelError; nothing to do in a headless run.
  void checkModels();
  /// The run is over: the sound goes quiet and its output is left for the process's end to close.
  void endSoundWithProcess();
  /// Presses the visible UI button called `name`; false when there is none.
  bool click(const std::string& name);
  /// Where a tap presses the shown button `name` (drawing pixels), or why nothing would.
  ui::ClickAim aimClick(const std::string& name);
  /// The UI's side of a press, for the press route of a window or a headless run.
  PressHandlers pressHandlers();
  /// Tells the game and its UI that the drawing target is now `pixels` big: the UI refits to
  /// its shape. A window's size changes and the `resize` script command both come here.
  void resize(glm::ivec2 pixels);
  /// The drawing target's size in pixels, as last told.
  glm::ivec2 size();
  /// Draws the current frame at `size` into an offscreen target and writes it as a PNG.
  bool screenshot(const std::filesystem::path& file, glm::ivec2 size);

 private:
  /// One step of the launch.
  struct LaunchStep {
    /// What the step builds, for the reader and the log.
    const char* what;
    void (GameSession::*run)();
  };
  static const LaunchStep kLaunchOrder[];

  void hookUpLayers();
  void openOutsideServices();
  void buildMatchWorld();
  void buildScreens();
  void bindView();
  /// Points the skin screen's view at the carousel, drawn by the view's model drawer.
  void showSkinModels();
  /// Starts `level` as if the player had pressed start on the main screen.
  void startAt(int level);

  RunOptions options_;
  /// The drawing size the run starts at.
  glm::ivec2 launchSize_;
  // Read once at the launch and handed to every step that takes values from it.
  std::optional<ConfigReader> sceneFile_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<services::AnalyticsService> analytics_;
  std::unique_ptr<services::DeviceIdentity> device_;
  std::unique_ptr<services::HouseAds> ads_;
  // Window runs only: a headless run opens no browser.
  std::unique_ptr<services::AddressOpener> addresses_;
  std::unique_ptr<services::NotificationScheduler> notifications_;
  services::ClipboardShareSheet shareSheet_;
  std::unique_ptr<audio::PendingClipLibrary> pendingClips_;
  // Painted on workers from the start, until the icons take them.
  std::unique_ptr<render::CoinPictureSet> coinPictures_;
  std::unique_ptr<audio::AudioDevice> audio_;
  std::future<void> audioWarm_;
  std::unique_ptr<audio::ClipLibrary> clips_;
  std::unique_ptr<MatchWorld> world_;
  std::unique_ptr<Application> application_;
  std::unique_ptr<GameScreens> screens_;
  std::unique_ptr<render::ModelLibrary> models_;
  // Window runs only, until every skin model has been read once.
  std::unique_ptr<render::ModelCheck> modelCheck_;
  std::unique_ptr<GameView> view_;
  std::unique_ptr<IconTextures> icons_;
  ui::Canvas* canvas_ = nullptr;
  // Set first thing in the destructor, so no late request reaches a view that is going.
  bool closing_ = false;
};

}  // namespace vt::app
