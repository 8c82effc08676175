/*
 * Feeds hand-built SDL events to a WindowInput and checks which action, if any, each one turns
 * into. Builders fill a zeroed SDL_Event with the few fields a case needs, and play() sends a
 * table of them through one WindowInput in order. Row order therefore matters: a row is judged
 * against what earlier rows left behind, such as the finger that holds the press or the reasons
 * for a pause. The frame pacer is tested the same way, with made-up times in place of a clock, so
 * its waits can be worked out by hand.
 */
#include "platform/engine/window_input.hpp"
#include "platform/engine/window_loop.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace vt {
namespace {

using Kind = WindowAction::Kind;

// x and y are in window units, not pixels. `which` names the device: SDL puts SDL_TOUCH_MOUSEID
// there when it made the mouse event from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Unlike the mouse, SDL gives a finger's place as a fraction of the window, 0 to 1 on each axis.
// `touch` is the device, and SDL_MOUSE_TOUCHID there marks a touch that SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event padButton(Uint8 button, Uint32 type = SDL_CONTROLLERBUTTONDOWN) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = button;
  return e;
}

// One row of a table for play(). The position is compared for every expected action, so a {} on a
// Pause or Key row demands a zero position; it is ignored when nothing is expected.
struct Step {
  SDL_Event event;
  /// The action expected, or nothing when the event must be dropped.
  std::optional<Kind> expected;
  glm::vec2 position{0.f};
  const char* what;
};

// Takes the input by reference so its state carries on after the table, which lets a test check it
// afterwards. A failed ASSERT leaves play() only, and the calling test goes on.
void play(WindowInput& input, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    const auto action = input.translate(s.event);
    // Presence is compared first and must stop the table on a mismatch, because the lines below
    // dereference both optionals.
    ASSERT_EQ(action.has_value(), s.expected.has_value()) << s.what;
    if (!action) continue;
    EXPECT_EQ(action->kind, *s.expected) << s.what;
    EXPECT_FLOAT_EQ(action->position.x, s.position.x) << s.what;
    EXPECT_FLOAT_EQ(action->position.y, s.position.y) << s.what;
  }
}

TEST(WindowInput, PrimaryMouseButtonPressesInDrawablePixels) {
  WindowInput input;
  input.setSizes({540, 960}, {1080, 1920});  // a HiDPI screen: two pixels per window unit
  // Both axes scale by 2 (1080/540 and 1920/960), so the window point (100, 200) becomes the pixel
  // (200, 400). A touch also arrives as a finger event, so taking the mouse event made from it
  // would press twice.
  play(input, {
                  {mouse(SDL_MOUSEBUTTONDOWN, 100, 200), Kind::Press, {200.f, 400.f}, "left down"},
                  {mouse(SDL_MOUSEBUTTONUP, 110, 210), Kind::Release, {220.f, 420.f}, "left up"},
                  {mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), std::nullopt, {}, "right button"},
                  {mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE), std::nullopt, {}, "middle button"},
                  {mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt, {},
                   "mouse made from a touch"},
              });
}

TEST(WindowInput, OnlyTheFirstFingerPresses) {
  WindowInput input;
  input.setSizes({540, 960}, {540, 960});
  // Fractions are multiplied by the drawable size: 0.5 * 540 = 270 and 0.25 * 960 = 240. Finger 7
  // owns the press until it lifts. Finger 9 is still down then and does not inherit it, and finger
  // 10 cannot start one either; a new press needs the count of fingers to fall to zero first.
  play(input, {
                  {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Kind::Press, {270.f, 240.f}, "first finger"},
                  {finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), std::nullopt, {}, "second finger while the first is held"},
                  {finger(SDL_FINGERUP, 8, 0.1f, 0.1f), std::nullopt, {}, "second finger up"},
                  {finger(SDL_FINGERDOWN, 9, 0.2f, 0.2f), std::nullopt, {}, "third finger while the first is held"},
                  {finger(SDL_FINGERUP, 7, 0.5f, 0.5f), Kind::Release, {270.f, 480.f}, "first finger up"},
                  {finger(SDL_FINGERDOWN, 10, 0.9f, 0.9f), std::nullopt, {}, "still one finger down (9)"},
                  {finger(SDL_FINGERUP, 9, 0.2f, 0.2f), std::nullopt, {}, "finger 9 up"},
                  {finger(SDL_FINGERUP, 10, 0.9f, 0.9f), std::nullopt, {}, "finger 10 up"},
                  {finger(SDL_FINGERDOWN, 11, 1.f, 1.f), Kind::Press, {540.f, 960.f}, "a new touch on an empty screen"},
                  {finger(SDL_FINGERDOWN, 12, 0.f, 0.f, SDL_MOUSE_TOUCHID), std::nullopt, {}, "touch made from the mouse"},
              });
  // Finger 11 is the one counted. The touch made from the mouse must not enter the count, or the
  // screen would never look empty again.
  EXPECT_EQ(input.fingersDown(), 1);
}

TEST(WindowInput, MinimisingOrLosingFocusPausesOnceAndBothMustEndToResume) {
  WindowInput input;
  // Lost focus and being minimised are separate reasons to pause. The first to appear gives Pause,
  // the second gives nothing, and Resume comes when the last one ends. A repeated minimise must
  // not count twice, since a single restore has to undo it.
  play(input, {
                  {window(SDL_WINDOWEVENT_FOCUS_LOST), Kind::Pause, {}, "focus lost"},
                  {window(SDL_WINDOWEVENT_MINIMIZED), std::nullopt, {}, "minimised while already paused"},
                  {window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt, {}, "focus back but still minimised"},
                  {window(SDL_WINDOWEVENT_RESTORED), Kind::Resume, {}, "restored and focused"},
                  {window(SDL_WINDOWEVENT_MINIMIZED), Kind::Pause, {}, "minimised"},
                  {window(SDL_WINDOWEVENT_MINIMIZED), std::nullopt, {}, "minimised twice"},
                  {window(SDL_WINDOWEVENT_RESTORED), Kind::Resume, {}, "restored"},
              });
  EXPECT_FALSE(input.paused());
}

TEST(WindowInput, WindowAndKeyEvents) {
  WindowInput input;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  play(input, {
                  {window(SDL_WINDOWEVENT_CLOSE), Kind::Quit, {}, "close button"},
                  {quit, Kind::Quit, {}, "quit request"},
                  {window(SDL_WINDOWEVENT_SIZE_CHANGED), Kind::Resize, {}, "resized"},
                  {key(SDLK_F11), Kind::ToggleFullscreen, {}, "F11"},
                  {key(SDLK_F11, true), std::nullopt, {}, "F11 held: key repeat"},
                  {key(SDLK_ESCAPE), Kind::Key, {}, "another key"},
                  {key(SDLK_RETURN, false, KMOD_LALT), Kind::ToggleFullscreen, {}, "Alt+Enter"},
                  {key(SDLK_KP_ENTER, false, KMOD_RALT), Kind::ToggleFullscreen, {}, "Alt+Enter on the keypad"},
                  {key(SDLK_RETURN, true, KMOD_LALT), std::nullopt, {}, "Alt+Enter held"},
                  {key(SDLK_RETURN), Kind::Key, {}, "Enter alone"},
                  {padButton(SDL_CONTROLLER_BUTTON_A), Kind::Key, {}, "pad A down"},
                  {padButton(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLERBUTTONUP), std::nullopt, {}, "pad A up"},
              });
  // translate() is dereferenced unchecked here; the table above has already shown that these kinds
  // of event give an action.
  EXPECT_EQ(input.translate(key(SDLK_ESCAPE))->key, (KeyPress{.name = "Escape"}));
  EXPECT_EQ(input.translate(key(SDLK_TAB, false, KMOD_LSHIFT))->key, (KeyPress{.name = "Tab", .shift = true}));
  EXPECT_EQ(input.translate(padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT))->key,
            (KeyPress{.device = KeyPress::Device::Pad, .name = "dpleft"}));
  SDL_Event plugged{};
  plugged.type = SDL_CONTROLLERDEVICEADDED;
  // For an added controller SDL puts a device index in `which`, not the instance id that later pad
  // events carry. It must come through unchanged as `pad`.
  plugged.cdevice.which = 2;
  const auto added = input.translate(plugged);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->kind, Kind::PadAdded);
  EXPECT_EQ(added->pad, 2);
}

// The rows share one pacer, so each wait depends on the slots before it. The slots run 1.020,
// 1.040, 1.060, 1.080: the frame ending at 1.062 has missed its slot and does not wait, yet the
// next target stays 1.080 rather than 1.082. After the stall at 1.500 the missed slots are
// dropped, and the next is 1.520.
TEST(FramePacer, KeepsSlotsWithoutDriftAndForgetsAStall) {
  FramePacer pacer(50);  // 20 ms slots
  struct Case {
    double frameEnd;
    double wait;
    const char* what;
  } cases[] = {
      {1.000, 0.000, "the first frame sets the clock"},
      {1.005, 0.015, "a quick frame waits for its slot at 1.020"},
      {1.030, 0.010, "next slot 1.040"},
      {1.062, 0.000, "late by 2 ms: no wait"},
      {1.065, 0.015, "and the slot after is still 1.080: no drift"},
      {1.500, 0.000, "a stall"},
      {1.505, 0.015, "slots start again from the stall"},
  };
  for (const Case& c : cases) EXPECT_NEAR(pacer.waitAfterFrame(c.frameEnd), c.wait, 1e-9) << c.what;
}

}  // namespace
}  // namespace vt
