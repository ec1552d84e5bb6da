/*
 * Gives level and effect objects their own motion, lifetime, shadows or typed-out text, each
 * behaviour working alone. Those that need a sibling component look it up in Start and do nothing
 * when it is absent. The registrations at the end expose the tunable values by name.
 */
#include "game/snake/SceneBehaviours.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Text.h"

using namespace wr;

void Rotator::FixedUpdate() {
  transform()->Rotate(Vector3{0, 1, 0}, rotateAngle * Time::deltaTime(), Space::Self);
}

void RotateObject::Awake() {
  // The delay counts from Awake, not from the first Update.
  m_Time = static_cast<float>(Time::time());
}

void RotateObject::Update() {
  if (Time::time() - m_Time < m_delay) return;
  // The cap keeps a frame longer than a second from overshooting the target. At 0.02 seconds a
  // frame, RotateMulti closes 2% of the gap, and the result is an angle per frame.
  float f = std::min(1.0f, Time::deltaTime());
  RotateMulti = Vec3::Lerp(RotateMulti, RotateOffset, f);
  transform()->set_localRotation(transform()->localRotation() * Quat::Euler(RotateMulti));
}

void Rotating::Start() {
  body_ = GetComponent<Rigidbody2D>();
}

void Rotating::FixedUpdate() {
  if (Rigidbody2D* b = body_.get()) b->MoveRotation(b->rotation() + speed * Time::deltaTime());
}

void AutoDestroy::Start() {
  Destroy(gameObject(), duration);
}

void SpriteShadowRenderer::Start() {
  if (auto* sr = GetComponent<SpriteRenderer>()) {
    sr->receiveShadows = true;
    sr->castShadows = true;
  }
}

Text* TextAnimation::Label() const {
  // textComponent wins when both are set; with neither, the result is null and the callers skip
  // the label.
  return textComponent ? textComponent.get() : textmeshComponent.get();
}

void TextAnimation::Start() {
  if (Text* label = Label()) {
    // The text must be saved before the label is cleared, as Update types from fullText.
    fullText = label->text;
    label->text.clear();
  }
}

void TextAnimation::Update() {
  if (currentText == fullText) return;
  timeElapsed += Time::deltaTime();
  if (timeElapsed <= delayBetweenCharacters) return;
  // Setting the timer to 0 drops the excess, so a frame long enough for several characters still
  // shows one.
  timeElapsed = 0;
  if (characterIndex >= static_cast<int>(fullText.size())) return;
  // One character per frame; a UTF-8 sequence counts as one character.
  size_t i = static_cast<size_t>(characterIndex);
  size_t len = 1;
  unsigned char c = static_cast<unsigned char>(fullText[i]);
  // The lead byte tells the length: 0xC3 falls in the 0xC0 range and takes 2 bytes, so the label
  // is not given half a sequence.
  if (c >= 0xF0)
    len = 4;
  else if (c >= 0xE0)
    len = 3;
  else if (c >= 0xC0)
    len = 2;
  currentText += fullText.substr(i, len);
  characterIndex += static_cast<int>(len);
  if (Text* label = Label()) label->text = currentText;
}

WR_COMPONENT(Rotator, t) {
  t.field("rotateAngle", &Rotator::rotateAngle);
}
WR_COMPONENT(RotateObject, t) {
  t.field("RotateOffset", &RotateObject::RotateOffset);
  t.field("RotateMulti", &RotateObject::RotateMulti);
  t.field("m_delay", &RotateObject::m_delay);
}
WR_COMPONENT(Rotating, t) {
  t.field("speed", &Rotating::speed);
}
WR_COMPONENT(AutoDestroy, t) {
  t.field("duration", &AutoDestroy::duration);
}
WR_COMPONENT(SpriteShadowRenderer, t) {
  (void)t;
}
WR_COMPONENT(TextAnimation, t) {
  t.field("delayBetweenCharacters", &TextAnimation::delayBetweenCharacters);
  t.field("textComponent", &TextAnimation::textComponent);
  t.field("textmeshComponent", &TextAnimation::textmeshComponent);
  t.getter("currentText", [](const TextAnimation& a) { return a.currentText; });
}
WR_COMPONENT(Colorizer, t) {
  t.field("TintColor", &Colorizer::TintColor);
}
WR_COMPONENT(ParticleSystemScaler, t) {
  t.field("particlesScale", &ParticleSystemScaler::particlesScale);
}
WR_COMPONENT(EvirmentController, t) {
  t.field("blocksPerLevel", &EvirmentController::blocksPerLevel);
}
