#include "screens/focus/player_keys.hpp"

#include <algorithm>

#include "core/match/game_manager.hpp"
#include "core/match/input_touch.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/scene.hpp"
#include "screens/main_ui.hpp"
#include "window_kit/screen_support.hpp"
#include "window_kit/ui_sheet.hpp"

namespace vt {
namespace {

ui::Color toColor(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// Names are compared exactly, case included, and an unknown one gives None, which press drops. The
// pad has one button for pressing and shooting, so its A maps to PressOrShoot and run decides; the
// keyboard has Return and Space for the two.
PlayerAction ActionFor(const KeyPress& press) {
  const std::string& n = press.name;
  if (press.device == KeyPress::Device::Pad) {
    if (n == "a") return PlayerAction::PressOrShoot;
    if (n == "b") return PlayerAction::Back;
    if (n == "dpup") return PlayerAction::FocusUp;
    if (n == "dpdown") return PlayerAction::FocusDown;
    if (n == "dpleft") return PlayerAction::FocusLeft;
    if (n == "dpright") return PlayerAction::FocusRight;
    return PlayerAction::None;
  }
  if (n == "Tab") return press.shift ? PlayerAction::FocusPrevious : PlayerAction::FocusNext;
  if (n == "Up") return PlayerAction::FocusUp;
  if (n == "Down") return PlayerAction::FocusDown;
  if (n == "Left") return PlayerAction::FocusLeft;
  if (n == "Right") return PlayerAction::FocusRight;
  if (n == "Return" || n == "Keypad Enter") return PlayerAction::Press;
  if (n == "Space") return PlayerAction::Shoot;
  if (n == "Escape") return PlayerAction::Back;
  if (n == "F12") return PlayerAction::ScreenShot;
  return PlayerAction::None;
}

PlayerKeysDef ReadPlayerKeys(const UiSheet& sheet) {
  const ConfigReader look = sheet.table("look").section("focus_ring");
  PlayerKeysDef def;
  def.look.color = toColor(look.getColor("color"));
  def.look.width = look.getPositive("width");
  def.look.edge = toColor(look.getColor("edge"));
  def.look.edgeWidth = look.getPositive("edge_width");
  def.look.gap = look.getFloat("gap");
  def.backButtons = sheet.table("keys").getStringArray("back");
  return def;
}

PlayerKeys::PlayerKeys(Scene& scene, ui::Canvas& canvas, PlayerKeysDef def)
    : scene_(scene), canvas_(canvas), ring_(canvas, def.look), backButtons_(std::move(def.backButtons)) {}

void PlayerKeys::press(const KeyPress& key) {
  const PlayerAction action = ActionFor(key);
  if (action == PlayerAction::None) {
    log::debug("key: {} does nothing", key.text());
    return;
  }
  log::debug("key: {}", key.text());
  run(action);
}

// While the ring is hidden afterFrame returns early and gateWasOpen_ grows stale, so it is read
// afresh before an action can show the ring. Otherwise a ring called up in the middle of a match
// would look like a gate that had just opened, and would vanish after the same frame.
void PlayerKeys::run(PlayerAction action) {
  // From here on, a gate that opens is a match taking the screen over.
  if (!ring_.shown()) gateWasOpen_ = gateOpen();
  switch (action) {
    case PlayerAction::None: break;
    case PlayerAction::FocusNext: ring_.move(ui::FocusMove::Next); break;
    case PlayerAction::FocusPrevious: ring_.move(ui::FocusMove::Previous); break;
    case PlayerAction::FocusUp: ring_.move(ui::FocusMove::Up); break;
    case PlayerAction::FocusDown: ring_.move(ui::FocusMove::Down); break;
    case PlayerAction::FocusLeft: ring_.move(ui::FocusMove::Left); break;
    case PlayerAction::FocusRight: ring_.move(ui::FocusMove::Right); break;
    case PlayerAction::Press:
      if (!ring_.press()) ring_.show();
      break;
    case PlayerAction::PressOrShoot:
      // The ring comes first: once it is shown, A presses its button even during a match. With no
      // ring, A shoots if the gate is open and brings up the ring if it is closed.
      if (ring_.shown()) ring_.press();
      else if (gateOpen()) shoot();
      else ring_.show();
      break;
    case PlayerAction::Shoot: shoot(); break;
    case PlayerAction::Back: back(); break;
    case PlayerAction::ScreenShot:
      if (GameManager* game = GameManager::Instance()) game->ScreenShoot();
      break;
  }
}

void PlayerKeys::afterFrame() {
  if (!ring_.shown()) return;
  // Only the change from closed to open hides the ring. One shown while the gate was already open
  // stays.
  const bool open = gateOpen();
  // A match took the screen over: the ring steps aside, so A shoots.
  if (open && !gateWasOpen_) ring_.hide();
  else ring_.update(!open);
  gateWasOpen_ = open;
}

void PlayerKeys::pointerUsed() { ring_.hide(); }

void PlayerKeys::shoot() {
  // As a tap there would be: a window over the middle keeps it, whatever the gate says; else the
  // touch gate takes it from here, closed or open.
  const glm::vec2 middle = glm::vec2(scene_.input().screenSize()) * 0.5f;
  if (canvas_.widgetAt(middle)) return;
  scene_.input().pushPress(middle);
}

// The outer loop runs over the configured names, so their order decides which button wins, not the
// order on the canvas. It returns straight after the press, which may change the screen and the
// buttons collected here. With no match among them, back leaves the match if the gate is open and
// otherwise does nothing.
void PlayerKeys::back() {
  const std::vector<ui::Button*> buttons = ui::focusableButtons(canvas_);
  for (const std::string& name : backButtons_) {
    const auto found = std::find_if(buttons.begin(), buttons.end(), [&name](const ui::Button* b) { return b->name() == name; });
    if (found != buttons.end()) {
      log::debug("key: back presses {}", name);
      (*found)->press();
      return;
    }
  }
  if (gateOpen()) leaveMatch();
}

// The gate is looked up on each call, and a scene without an InputTouch counts as closed.
bool PlayerKeys::gateOpen() const {
  const InputTouch* gate = scene_.findObjectOfType<InputTouch>();
  return gate && !gate->BLOCK_INPUT;
}

void PlayerKeys::leaveMatch() {
  if (MainUI* main = MainUI::Instance) main->LeaveMatch();
}

}  // namespace vt
