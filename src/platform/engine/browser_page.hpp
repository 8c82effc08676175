#pragma once
// The web page around a browser build: the page sizes the canvas (it knows the phone's screen and
// the desktop browser's window), and a hidden page pauses the game and keeps the save at once:
// the frames stop while the tab is hidden (so the window's own event would wait for the return),
// and the page may be closed from there without another frame.

namespace vt {

class Application;
class Window;
class WindowLoop;

class BrowserPage {
 public:
  /// Listens to the page for the run of `loop`, which must outlive it. One at a time.
  BrowserPage(WindowLoop& loop, Window& window, Application& app);
  ~BrowserPage();
  BrowserPage(const BrowserPage&) = delete;
  BrowserPage& operator=(const BrowserPage&) = delete;

  /// The page's canvas is now `width` x `height` CSS pixels.
  void resize(int width, int height);
  /// The page was hidden or is being closed: the game pauses as for a hidden window, and what is
  /// not saved yet is saved now.
  void hidden();
  /// What is not saved yet is saved now (another tab is taking the save over).
  void saveNow();

 private:
  WindowLoop& loop_;
  Window& window_;
  Application& app_;
};

}  // namespace vt
