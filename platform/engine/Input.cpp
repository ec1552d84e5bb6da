/*
 * Turns events fed between frames into one steady picture of keys, pointer, text and axes that
 * game code can poll. The feed functions queue key, pointer and text events; CommitFrame then
 * clears the last frame's edges and plays the queue in order, so reads stay the same until the
 * next commit. Axis values and the screen size skip the queue and take effect at once.
 * CaptureSample and ApplySample turn the committed picture into a compact record and back, so they
 * belong after CommitFrame and before the frame's first read. Everything works on the single State
 * behind S().
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/engine/Input_local.h"

namespace wr {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
// Indexed by KeyCode, so the order must match the enum; a new key needs its name at the same
// place.
const char* const kKeyNames[kKeys] = {
    "None",        "A",           "B",          "C",       "D",         "E",         "F",
    "G",           "H",           "I",          "J",       "K",         "L",         "M",
    "N",           "O",           "P",          "Q",       "R",         "S",         "T",
    "U",           "V",           "W",          "X",       "Y",         "Z",         "Alpha0",
    "Alpha1",      "Alpha2",      "Alpha3",     "Alpha4",  "Alpha5",    "Alpha6",    "Alpha7",
    "Alpha8",      "Alpha9",      "Space",      "Return",  "Escape",    "Backspace", "Tab",
    "Delete",      "LeftArrow",   "RightArrow", "UpArrow", "DownArrow", "LeftShift", "RightShift",
    "LeftControl", "RightControl"};

enum class EventKind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Text };
struct Event {
  EventKind kind;
  KeyCode key = KeyCode::None;
  Vector2 position{0, 0};
  std::string text;
};
Event MakeEvent(EventKind kind, KeyCode key = KeyCode::None, Vector2 position = {0, 0},
                std::string text = {}) {
  return Event{kind, key, position, std::move(text)};
}

// The held flags, pointer position, axes and size carry over from frame to frame; edges, delta,
// text and backspaces belong to one frame.
struct State {
  std::array<bool, kKeys> held{}, down{}, up{};
  bool pointerHeld = false, pointerDown = false, pointerUp = false;
  Vector2 pointer{0, 0}, pointerDelta{0, 0};
  TouchPhase phase = TouchPhase::Ended;
  std::string text;
  int backspaces = 0;
  std::vector<Event> pending;
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, float, std::less<>> axes;
  int width = 1080, height = 1920;
};

State& S() {
  static State s;
  return s;
}

// None and values outside the enum share slot 0, which anyKey, anyKeyDown and the recorded bits
// leave out.
int Index(KeyCode k) {
  int i = static_cast<int>(k);
  return i > 0 && i < kKeys ? i : 0;
}

// Two keys for the same direction count once and opposite ones cancel: Right with D gives 1, Right
// with A gives 0. An unknown axis reads 0.
float KeyAxis(std::string_view axis) {
  State& s = S();
  auto held = [&](KeyCode k) { return s.held[Index(k)]; };
  float v = 0;
  if (axis == "Horizontal") {
    if (held(KeyCode::RightArrow) || held(KeyCode::D)) v += 1;
    if (held(KeyCode::LeftArrow) || held(KeyCode::A)) v -= 1;
  } else if (axis == "Vertical") {
    if (held(KeyCode::UpArrow) || held(KeyCode::W)) v += 1;
    if (held(KeyCode::DownArrow) || held(KeyCode::S)) v -= 1;
  }
  return v;
}

}  // namespace

KeyCode KeyFromName(std::string_view name) {
  for (int i = 1; i < kKeys; ++i)
    if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
  // Short forms count on letters and digits being consecutive in the enum: "d" is A + 3, which is
  // D.
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  return KeyCode::None;
}

namespace {
// Kept outside State because Reset replaces that whole object.
bool developerKeysOn = false;
bool (*textFocusProbe)() = nullptr;
}  // namespace

namespace Input {
bool DeveloperKeyDown(KeyCode key) {
  // The probe is asked only once the key edge is there; with no probe installed, no field counts
  // as focused.
  return developerKeysOn && GetKeyDown(key) && !(textFocusProbe && textFocusProbe());
}
bool GetKey(KeyCode key) {
  return S().held[Index(key)];
}
bool GetKeyDown(KeyCode key) {
  return S().down[Index(key)];
}
bool GetKeyUp(KeyCode key) {
  return S().up[Index(key)];
}
bool anyKey() {
  for (int i = 1; i < kKeys; ++i)
    if (S().held[i]) return true;
  return S().pointerHeld;
}
bool anyKeyDown() {
  for (int i = 1; i < kKeys; ++i)
    if (S().down[i]) return true;
  return S().pointerDown;
}
float GetAxisRaw(std::string_view axis) {
  auto it = S().axes.find(axis);
  // A fed value of 0 still hides the keys, until ClearAxis removes the entry.
  if (it != S().axes.end()) return it->second;
  return KeyAxis(axis);
}
float GetAxis(std::string_view axis) {
  return GetAxisRaw(axis);
}
Vector2 mousePosition() {
  return S().pointer;
}
bool GetMouseButton(int button) {
  return button == 0 && S().pointerHeld;
}
bool GetMouseButtonDown(int button) {
  return button == 0 && S().pointerDown;
}
bool GetMouseButtonUp(int button) {
  return button == 0 && S().pointerUp;
}
int touchCount() {
  // The release frame still counts as a touch, so a caller that loops over touches gets to see the
  // Ended phase.
  return (S().pointerHeld || S().pointerUp) ? 1 : 0;
}
Touch GetTouch(int) {
  const State& s = S();
  return Touch{0, s.pointer, s.pointerDelta, s.phase};
}
const std::string& inputString() {
  return S().text;
}
int backspaceCount() {
  return S().backspaces;
}
}  // namespace Input

namespace Screen {
int width() {
  return S().width;
}
int height() {
  return S().height;
}
void SetSize(int w, int h) {
  S().width = w > 0 ? w : 1;
  S().height = h > 0 ? h : 1;
}
}  // namespace Screen

namespace InputFeed {
void KeyDown(KeyCode key) {
  S().pending.push_back(MakeEvent(EventKind::KeyDown, key));
}
void KeyUp(KeyCode key) {
  S().pending.push_back(MakeEvent(EventKind::KeyUp, key));
}
void PointerDown(Vector2 p) {
  S().pending.push_back(MakeEvent(EventKind::PointerDown, KeyCode::None, p));
}
void PointerMove(Vector2 p) {
  S().pending.push_back(MakeEvent(EventKind::PointerMove, KeyCode::None, p));
}
void PointerUp() {
  S().pending.push_back(MakeEvent(EventKind::PointerUp));
}
void Text(std::string_view utf8) {
  S().pending.push_back(MakeEvent(EventKind::Text, KeyCode::None, {0, 0}, std::string(utf8)));
}
void SetAxis(std::string_view axis, float value) {
  // Stays in force over later frames until it is cleared, reset or replaced by an applied sample.
  S().axes[std::string(axis)] = value < -1 ? -1 : (value > 1 ? 1 : value);
}
void ClearAxis(std::string_view axis) {
  auto it = S().axes.find(axis);
  if (it != S().axes.end()) S().axes.erase(it);
}
void Reset() {
  int w = S().width, h = S().height;
  S() = State{};
  S().width = w;
  S().height = h;
}

void EnableDeveloperKeys(bool on) {
  developerKeysOn = on;
}
void SetTextFocusProbe(bool (*probe)()) {
  textFocusProbe = probe;
}

void CommitFrame() {
  State& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.pointerDown = s.pointerUp = false;
  s.pointerDelta = {0, 0};
  s.text.clear();
  s.backspaces = 0;
  // A held pointer starts the frame as Stationary; a move in the queue below turns that into
  // Moved.
  if (s.pointerHeld) s.phase = TouchPhase::Stationary;
  for (const Event& e : s.pending) {
    switch (e.kind) {
      case EventKind::KeyDown:
        // A repeated KeyDown for a held key makes no new edge, yet each Backspace repeat is
        // counted below, so holding it keeps deleting.
        if (!s.held[Index(e.key)]) s.down[Index(e.key)] = true;
        s.held[Index(e.key)] = true;
        if (e.key == KeyCode::Backspace) ++s.backspaces;
        break;
      case EventKind::KeyUp:
        // Press and release within one frame leave both edges set and held false, so a quick tap
        // is not lost.
        if (s.held[Index(e.key)]) s.up[Index(e.key)] = true;
        s.held[Index(e.key)] = false;
        break;
      case EventKind::PointerDown:
        s.pointerHeld = true;
        s.pointerDown = true;
        s.pointer = e.position;
        s.phase = TouchPhase::Began;
        break;
      case EventKind::PointerMove:
        // Moves add up: from x = 10 to 15 and then 12 gives a delta of 2. A PointerDown jumps to
        // its position without adding to the delta.
        s.pointerDelta += e.position - s.pointer;
        s.pointer = e.position;
        // Began outlasts moves in the same frame, so the start of a touch is seen.
        if (s.pointerHeld && s.phase != TouchPhase::Began) s.phase = TouchPhase::Moved;
        break;
      case EventKind::PointerUp:
        if (s.pointerHeld) s.pointerUp = true;
        s.pointerHeld = false;
        s.phase = TouchPhase::Ended;
        break;
      case EventKind::Text:
        s.text += e.text;
        break;
    }
  }
  s.pending.clear();
}
namespace {
int16_t Pixel(float v) {
  return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}
int16_t AxisStep(float v) {
  // The symmetric range brings -1 and 1 back exactly; 0.5 becomes 16384 and reads back as about
  // 0.500015.
  return static_cast<int16_t>(std::clamp(std::lround(v * 32767.0f), -32767L, 32767L));
}
// Key i goes to bit i, so A (1) and D (4) held give 2 + 16 = 18. Only indices 1 to 63 fit.
uint64_t Bits(const std::array<bool, kKeys>& keys) {
  uint64_t bits = 0;
  for (int i = 1; i < kKeys && i < 64; ++i)
    if (keys[i]) bits |= uint64_t{1} << i;
  return bits;
}
void FromBits(std::array<bool, kKeys>& keys, uint64_t bits) {
  // Writes every slot, so keys missing from the bits are released; the test i < 64 comes first
  // because a wider shift is undefined.
  for (int i = 0; i < kKeys; ++i) keys[i] = i > 0 && i < 64 && ((bits >> i) & 1);
}
float Axis(int16_t v) {
  return static_cast<float>(v) / 32767.0f;
}
// The axes a sample holds, and no others, changed in place: applied every frame of a recording or a
// replay, this allocates only when an axis is set that was not set the frame before.
void SetRecordedAxes(std::map<std::string, float, std::less<>>& axes, const InputSample& in) {
  const std::pair<std::string_view, bool> kept[] = {{"Horizontal", (in.axesSet & 1) != 0},
                                                    {"Vertical", (in.axesSet & 2) != 0}};
  // Axes with other names go too, even in a live run being recorded, and then read 0 as they will
  // in the replay.
  for (auto it = axes.begin(); it != axes.end();) {
    const bool keep =
        (it->first == kept[0].first && kept[0].second) || (it->first == kept[1].first && kept[1].second);
    it = keep ? std::next(it) : axes.erase(it);
  }
  const float values[] = {Axis(in.axisH), Axis(in.axisV)};
  for (int i = 0; i < 2; ++i) {
    if (!kept[i].second) continue;
    if (auto it = axes.find(kept[i].first); it != axes.end())
      it->second = values[i];
    else
      axes.emplace(std::string(kept[i].first), values[i]);
  }
}
}  // namespace

InputSample CaptureSample() {
  State& s = S();
  InputSample out;
  out.keysHeld = Bits(s.held);
  out.keysDown = Bits(s.down);
  out.keysUp = Bits(s.up);
  // Bits 0 to 2 are held, down and up, with the phase from bit 3: a press gives 1 + 2 + 0 = 3, a
  // drag 1 + 8 = 9.
  out.pointer = static_cast<uint8_t>((s.pointerHeld ? 1 : 0) | (s.pointerDown ? 2 : 0) |
                                     (s.pointerUp ? 4 : 0) | (static_cast<int>(s.phase) << 3));
  out.pointerX = Pixel(s.pointer.x);
  out.pointerY = Pixel(s.pointer.y);
  out.deltaX = Pixel(s.pointerDelta.x);
  out.deltaY = Pixel(s.pointerDelta.y);
  // The set bit tells an axis fed as 0 from one not fed, which the replay works out from the held
  // keys.
  if (auto it = s.axes.find("Horizontal"); it != s.axes.end()) {
    out.axesSet |= 1;
    out.axisH = AxisStep(it->second);
  }
  if (auto it = s.axes.find("Vertical"); it != s.axes.end()) {
    out.axesSet |= 2;
    out.axisV = AxisStep(it->second);
  }
  // The lower bound of 1 matters because ApplySample takes 0 to mean that the size stays.
  out.screenW = static_cast<uint16_t>(std::clamp(s.width, 1, 16384));
  out.screenH = static_cast<uint16_t>(std::clamp(s.height, 1, 16384));
  // What was captured is what the frame reads.
  ApplySample(out);
  return out;
}

void ApplySample(const InputSample& in) {
  State& s = S();
  FromBits(s.held, in.keysHeld);
  FromBits(s.down, in.keysDown);
  FromBits(s.up, in.keysUp);
  s.pointerHeld = in.pointer & 1;
  s.pointerDown = in.pointer & 2;
  s.pointerUp = in.pointer & 4;
  const int phase = (in.pointer >> 3) & 7;
  // Three bits can hold 5 to 7, which are no phase; those become Began.
  s.phase = static_cast<TouchPhase>(phase <= static_cast<int>(TouchPhase::Canceled) ? phase : 0);
  s.pointer = {static_cast<float>(in.pointerX), static_cast<float>(in.pointerY)};
  s.pointerDelta = {static_cast<float>(in.deltaX), static_cast<float>(in.deltaY)};
  SetRecordedAxes(s.axes, in);
  s.width = in.screenW > 0 ? in.screenW : s.width;
  s.height = in.screenH > 0 ? in.screenH : s.height;
  // Text and backspaces are not taken from the sample, so they are emptied during capture as well,
  // and both runs read none.
  s.text.clear();
  s.backspaces = 0;
  s.pending.clear();
}
}  // namespace InputFeed

}  // namespace wr
