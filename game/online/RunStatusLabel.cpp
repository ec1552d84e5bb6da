/*
 * Clones a label of the end page into a status line beneath it, then polls the session's status
 * text every frame, so the line moves on to the verdict without any callback.
 */
#include "game/online/RunStatusLabel.h"

#include "game/online/RunSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace wr;

RunStatusLabel* RunStatusLabel::AttachBelow(Text* like, float below) {
  if (!like) return nullptr;
  Transform* parent = like->transform()->parent();
  // Looks among the siblings first, so a repeated call finds the earlier copy.
  if (parent)
    for (int i = 0; i < parent->childCount(); ++i)
      if (auto* found = parent->GetChild(i)->gameObject()->GetComponent<RunStatusLabel>()) return found;
  GameObject* copy = Engine::Current()->Instantiate(like->gameObject(), parent);
  copy->set_name("RunStatus");
  if (auto* rt = copy->GetComponent<RectTransform>()) {
    Vector2 at = rt->anchoredPosition();
    at.y -= below;
    rt->set_anchoredPosition(at);
  }
  if (auto* text = copy->GetComponent<Text>()) {
    // Two thirds of the original size, but at least 24: 48 gives 32, while 30 gives 20 and is
    // raised to 24.
    text->fontSize = std::max(24, like->fontSize * 2 / 3);
    text->text = RunSession::StatusText();
  }
  return copy->AddComponent<RunStatusLabel>();
}

void RunStatusLabel::Update() {
  if (auto* text = GetComponent<Text>()) {
    const std::string status = RunSession::StatusText();
    if (text->text != status) text->text = status;
  }
}

WR_COMPONENT(RunStatusLabel, t) {
  (void)t;
}
