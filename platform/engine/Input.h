#pragma once
// The input model. The desktop shell, the scenario runner and tests feed events between frames
// (InputFeed); the engine commits them at the start of each frame, and game code reads the state
// (Input) with went-down/went-up edges that last for exactly one frame.
// Screen coordinates are pixels with the origin at the bottom left.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace wr {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  Count
};
// "L", "Space", "LeftArrow", "Escape"...; KeyCode::None when unknown.
KeyCode KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool anyKey();
bool anyKeyDown();
// "Horizontal": left/right arrows and A/D; "Vertical": up/down arrows and W/S; -1..1. A value set by
// InputFeed::SetAxis (the scenario runner, a gamepad) wins over the keys while it is set.
float GetAxis(std::string_view axis);
float GetAxisRaw(std::string_view axis);
Vector2 mousePosition();
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
int touchCount();
Touch GetTouch(int index);
// Text typed during this frame (UTF-8).
const std::string& inputString();
// Backspaces typed during this frame (text fields).
int backspaceCount();
// A developer key (a shortcut that opens a page or changes the run, for testing by hand) went down this
// frame: only when developer keys are on (the --dev-keys flag) and no text field has the focus, so
// typing never fires one.
bool DeveloperKeyDown(KeyCode key);
}  // namespace Input

namespace Screen {
int width();
int height();
void SetSize(int width, int height);  // the shell sets the window size; headless default 1080 x 1920
}  // namespace Screen

namespace InputFeed {
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
void PointerDown(Vector2 position);
void PointerMove(Vector2 position);
void PointerUp();
// Developer keys on or off for this process (off unless the program was asked for them). Not reset.
void EnableDeveloperKeys(bool on);
// Tells whether a text field has the focus now; the UI installs it. Not reset.
void SetTextFocusProbe(bool (*probe)());
void Text(std::string_view utf8);
void SetAxis(std::string_view axis, float value);
void ClearAxis(std::string_view axis);
void Reset();
}  // namespace InputFeed

}  // namespace wr
