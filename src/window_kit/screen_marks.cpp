#include "window_kit/screen_marks.hpp"

namespace vt {

ScreenMarks& screenMarks() {
  static ScreenMarks marks;
  return marks;
}

}  // namespace vt
