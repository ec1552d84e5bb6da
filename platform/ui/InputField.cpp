/*
 * Keeps a filtered UTF-8 string and mirrors it into a text component and a placeholder. Typed
 * text, script values and scene data all pass through Filter before being stored, so the content
 * type and limit hold whatever the source. Focus is held both here and in the UI event system, and
 * activation and deactivation keep the two in step. Ending an edit raises onEndEdit with the
 * stored text.
 */
#include "platform/ui/InputField.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Property.h"
#include "platform/ui/UiEventSystem.h"

namespace wr {
namespace {

// Length of the UTF-8 sequence that starts with byte `c` (1 for stray continuation bytes).
size_t SequenceLength(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Splits UTF-8 text into characters, dropping malformed sequences.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = SequenceLength(c);
    // A character must start with an ASCII or lead byte and fit in the string; the loop below then
    // checks its continuation bytes.
    bool ok = (c < 0x80 || c >= 0xC0) && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (ok) out.push_back(s.substr(i, n));
    // After a bad sequence only one byte is skipped, so a valid character right behind a broken
    // lead byte is still found.
    i += ok ? n : 1;
  }
  return out;
}

}  // namespace

// Works on whole characters, so the limit never splits one. As a DecimalNumber, "1.2.3-4" becomes
// "1.234": the second point and the inner minus are dropped. With a limit of 3 it becomes "1.2".
std::string InputField::Filter(const std::string& in) const {
  std::string out;
  int count = 0;
  bool hasPoint = false;
  for (const std::string& ch : Characters(in)) {
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1 && (c < 0x20 || c == 0x7F)) continue;  // control characters never enter
    bool keep = true;
    switch (contentType) {
      case InputContentType::IntegerNumber:
        keep = ch.size() == 1 && (std::isdigit(c) || (c == '-' && out.empty()));
        break;
      case InputContentType::DecimalNumber:
        keep = ch.size() == 1 && (std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && !hasPoint));
        if (keep && c == '.') hasPoint = true;
        break;
      case InputContentType::Alphanumeric:
        keep = ch.size() == 1 && std::isalnum(c);
        break;
      default:
        break;
    }
    if (!keep) continue;
    // Tested after the type check, so rejected characters do not use up the limit.
    if (characterLimit > 0 && count >= characterLimit) break;
    out += ch;
    ++count;
  }
  return out;
}

void InputField::set_text(std::string value) {
  std::string filtered = Filter(value);
  // Compares the filtered text, so input that is wholly rejected raises no event.
  if (filtered == text_) return;
  text_ = std::move(filtered);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
  text_ = Filter(value);
  Show();
}

std::string InputField::displayText() const {
  if (contentType != InputContentType::Password) return text_;
  // One star per character, not per byte, so a two-byte letter shows one star.
  return std::string(Characters(text_).size(), '*');
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = displayText();
  if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  UiEventSystem::Get().SetFocus(this);
  focused_ = true;
  focusTime_ = Time::unscaledTime();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the calls below, so a nested deactivation from SetFocus or a listener returns
  // at the guard and onEndEdit is raised once.
  focused_ = false;
  if (UiEventSystem::Get().focused() == this) UiEventSystem::Get().SetFocus(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::ProcessKeyboard() {
  if (!focused_) return;
  if (!readOnly) {
    std::string next = text_;
    for (int i = 0; i < Input::backspaceCount() && !next.empty(); ++i) {
      // Drop the last whole character.
      size_t end = next.size() - 1;
      while (end > 0 && (static_cast<unsigned char>(next[end]) & 0xC0) == 0x80) --end;
      // The end index has stepped back over continuation bytes to the lead byte, so the whole
      // character goes at once.
      next.erase(end);
    }
    next += Input::inputString();
    if (next != text_) {
      focusTime_ = Time::unscaledTime();  // the caret stays solid while typing
      // Appended typing is filtered together with the old text, so the limit and the single
      // decimal point apply to the whole.
      set_text(next);
    }
  }
  // Checked after the typing, so onEndEdit includes this frame's characters. Read-only fields can
  // end their edit here too.
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

bool InputField::caretVisible() const {
  if (!focused_ || readOnly) return false;
  if (caretBlinkRate <= 0) return true;
  // The phase runs from 0 to 1 per blink, counted from the last focus or edit. At 1.7 blinks per
  // second, 0.2 s gives 0.34 (shown) and 0.4 s gives 0.68 (hidden).
  double phase = std::fmod((Time::unscaledTime() - focusTime_) * caretBlinkRate, 1.0);
  return phase < 0.5;
}

void InputField::OnPointerClick(const PointerEventData&) {
  ActivateInputField();
}

void InputField::Start() {
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

WR_COMPONENT(InputField, t) {
  t.base<Selectable>();
  t.field("textComponent", &InputField::textComponent);
  t.field("placeholder", &InputField::placeholder);
  t.field("characterLimit", &InputField::characterLimit);
  t.field("contentType", &InputField::contentType);
  t.field("readOnly", &InputField::readOnly);
  t.field("caretBlinkRate", &InputField::caretBlinkRate);
  t.field("onValueChanged", &InputField::onValueChanged);
  t.field("onEndEdit", &InputField::onEndEdit);
  // Writes through the property update the display but do not raise onValueChanged.
  AddProperty<InputField, std::string>("text", &InputField::text, &InputField::SetTextWithoutNotify);
  t.method("ActivateInputField", &InputField::ActivateInputField);
  t.method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace wr
