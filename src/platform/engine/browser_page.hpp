#pragma once
// The web page around a browser build: the page sizes the canvas (it knows the phone's screen and
// the desktop browser's window), and a hidden page keeps the save, since the frames stop while
// the tab is hidden and the page may be closed from there without another frame.

namespace vt {

class Application;
class Window;

class BrowserPage {
 public:
  /// Listens to the page for `window` and `app`, which must outlive it. One at a time.
  BrowserPage(Window& window, Application& app);
  ~BrowserPage();
  BrowserPage(const BrowserPage&) = delete;
  BrowserPage& operator=(const BrowserPage&) = delete;

  /// The page's canvas is now `width` x `height` CSS pixels.
  void resize(int width, int height);
  /// The page was hidden or is being closed: what is not saved yet is saved now.
  void hidden();

 private:
  Window& window_;
  Application& app_;
};

}  // namespace vt
