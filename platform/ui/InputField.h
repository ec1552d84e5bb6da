#pragma once
// A one-line text entry. A tap focuses it; while focused it takes the typed text and backspaces of each
// frame (Input::inputString, Input::backspaceCount); Return ends the edit, Escape too (keeping the text),
// and so does a tap anywhere else. The text shows in `textComponent`, the `placeholder` while it is empty.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/ValueEvent.h"

namespace wr {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

class InputField : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // characters (not bytes); 0 = no limit
  InputContentType contentType = InputContentType::Standard;
  bool readOnly = false;
  float caretBlinkRate = 1.7f;  // blinks per second
  ValueEvent<std::string> onValueChanged;
  ValueEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Filtered and cut to the limit; notifies onValueChanged when it changes.
  void set_text(std::string value);
  void SetTextWithoutNotify(std::string value);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();  // raises onEndEdit when it was focused
  // Takes this frame's typing (called by the event system for the focused field).
  void ProcessKeyboard();
  // What the text component shows (the text, or stars for passwords).
  std::string displayText() const;
  // The caret is drawn after the text now (focused and in the visible half of a blink).
  bool caretVisible() const;

  void OnPointerClick(const PointerEventData&) override;
  void Start() override;
  void OnDisable() override;

 private:
  std::string Filter(const std::string& in) const;
  void Show();
  std::string text_;
  bool focused_ = false;
  double focusTime_ = 0;
};

template <>
struct EnumTraits<InputContentType> {
  static constexpr std::array names = {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                       "Password"};
};

}  // namespace wr
