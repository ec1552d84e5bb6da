/*
 * Registers the UI component types from one list of names, which is expanded twice: once to
 * declare the types' entries and once to call them.
 */
#include "platform/ui/UiTypes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/ui/UiEventSystem.h"

// A new component type needs a line here to be registered with the others.
#define WR_UI_TYPES(C, S) \
  C(Button)               \
  C(Canvas)               \
  C(CanvasGroup)          \
  C(FloatingJoystick)     \
  C(Graphic)              \
  C(Image)                \
  C(InputField)           \
  C(LayoutGroup)          \
  C(PointerArea)          \
  C(RectMask2D)           \
  C(RectTransform)        \
  C(ScrollRect)           \
  C(Selectable)           \
  C(Slider)               \
  C(Text)                 \
  C(Toggle)

WR_DECLARE_ENTRIES(WR_UI_TYPES)

namespace wr {

void RegisterUiTypes() {
  // Typing into a focused field is never a developer key.
  InputFeed::SetTextFocusProbe([] {
    Engine* engine = Engine::Current();
    const UiEventSystem* ui = engine ? engine->FindSystem<UiEventSystem>() : nullptr;
    return ui && ui->focused();
  });
  // The probe above is set on every call; a repeated call stops here, before the types are
  // registered again.
  if (!::wr::FirstRegistration(&RegisterUiTypes)) return;
  RegisterGraphicsTypes();
  WR_CALL_ENTRIES(WR_UI_TYPES)
}

}  // namespace wr
