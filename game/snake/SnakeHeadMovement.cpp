/*
 * Drives the snake's head and turns what it touches into growth, keys, a win or a loss. Once the
 * controller has started the game, a physics step either holds the body still or sets its
 * velocity, slides and leans the transform from the input, and checks for a drop. Trigger contacts
 * are sorted by tag and may write the game state held by GameHandler, which later steps read to
 * decide whether to move and steer. Result pages are requested by name on UiHandler after a delay.
 * Start must run before the physics steps, since it caches the transform, the starting height and
 * the controller.
 */
#include "game/snake/SnakeHeadMovement.h"

#include "game/flow/GameHandler.h"
#include "game/flow/StaticVariablels.h"
#include "game/flow/UiHandler.h"
#include "game/snake/SnakeBodyMovement.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeRunHost.h"
#include "game/sound/SoundManager.h"
#include "game/sound/Vibration.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FloatingJoystick.h"

using namespace wr;
using State = GameHandler::e_GameState;

namespace {
// A case-sensitive substring match, so a tag such as "Food2" counts as "Food" too.
bool Has(const std::string& tag, const char* word) {
  return tag.find(word) != std::string::npos;
}
// Without a GameHandler the state reads as GamePlay, so the head can still be driven in a scene
// that has none.
State CurrentState() {
  return GameHandler::_instance ? GameHandler::_instance->m_GameState : State::GamePlay;
}
// Dropped silently without a GameHandler; CurrentState then goes on answering GamePlay.
void SetState(State s) {
  if (GameHandler::_instance) GameHandler::_instance->m_GameState = s;
}
}  // namespace

void SnakeHeadMovement::Start() {
  cachedTransform_ = transform();
  // Taken once: CheckFall measures every drop from this height, not from the last ground touched.
  startY_ = cachedTransform_->position().y;
  r = GetComponent<Rigidbody>();
  snakeController = GetComponentInParent<SnakeController>();
  // SnakeRunHost is a plain interface, so the cross-cast gets back the component that implements
  // it, which the Ref can hold. With no host on the camera the result is null and Jump skips its
  // pause check.
  if (GameObject* cam = Engine::Current()->FindWithTag("MainCamera"))
    gameManager = dynamic_cast<Component*>(cam->GetComponent<SnakeRunHost>());
}

// The head's trailing point, a third of its local x scale behind the centre: at scale 0.9 it lies
// 0.3 back. The fallback to transform() lets it be called before Start has filled the cache.
Vector3 SnakeHeadMovement::getPosition() const {
  Transform* t = cachedTransform_ ? cachedTransform_ : transform();
  return t->position() - t->forward() * (t->localScale().x / 3.0f);
}

// Drops any lean at once, where Move would turn back only at turningRate.
void SnakeHeadMovement::Set_Rotation() {
  transform()->set_rotation(Quat::identity);
}

// curTime counts from the start of the game, not from scene load; Jump compares it with
// loadJumpDelay.
void SnakeHeadMovement::Update() {
  SnakeController* sc = snakeController.get();
  if (sc && sc->isStartGame) curTime += Time::deltaTime();
  // Shrinks the chain without the camera switch that DecreaseSnake makes first.
  if (Input::DeveloperKeyDown(KeyCode::L)) StartCoroutine(CutSnake(0.1f));
}

void SnakeHeadMovement::FixedUpdate() {
  SnakeController* sc = snakeController.get();
  if (!sc || !sc->isStartGame) return;
  if (GameHandler::IsRunStopped()) {
    HoldStill();
    return;
  }
  Move();
  CheckFall();
}

// A held run must not move: physics would otherwise carry the head on (over the finish, off the course)
// while its outcomes are not counted.
void SnakeHeadMovement::HoldStill() {
  if (Rigidbody* body = r.get()) {
    body->set_velocity(Vector3{0, 0, 0});
    body->set_angularVelocity(Vector3{0, 0, 0});
  }
}

// A head that has dropped off the course fails the level the way a fail zone does; otherwise it would fall
// for ever and no result page would come.
void SnakeHeadMovement::CheckFall() {
  // The state test also makes this fire once, since setting LF below closes it for the next step.
  // Without a GameHandler nothing could record the loss and it would repeat in every step, hence
  // the explicit check.
  if (!GameHandler::_instance || CurrentState() != State::GamePlay) return;
  // With a start height of 1 and a fallDepth of 4 the limit is -3; a head exactly at -3 still
  // counts as on the course.
  if (cachedTransform_->position().y >= startY_ - fallDepth) return;
  Log::Info("----- Off the course : LF");
  SetState(State::LF);
  if (UiHandler::_instance) UiHandler::_instance->Invoke("Call_LF", 1.0f);
  Vibration::Vibrate(4);
}

// Forward motion goes through the rigidbody's velocity, while sideways motion and lean are written
// straight to the transform.
void SnakeHeadMovement::Move() {
  const float s = snakeController->speed;
  const State state = CurrentState();
  // After a win (LC) the head keeps rolling forward but is no longer steered. In other states this
  // returns without touching the velocity, so the body keeps what it had.
  if (state != State::GamePlay && state != State::LC) return;
  Rigidbody* body = r.get();
  if (body) {
    Vector3 v = body->velocity();
    // The vertical speed is carried over, otherwise each step would cancel gravity and the lift
    // given by Jump. With the default heading (0, 1) and a speed of 8 the result is (0, v.y, 8).
    body->set_velocity({s * horizontal, v.y, s * vertical});
  }
  if (state == State::LC) return;

  const float dt = Time::deltaTime();
  if (FloatingJoystick* js = _joyStick.get()) {
    mY = js->Vertical();
    mX = js->Horizontal();
  } else {
    // Without a joystick the old stick values must not linger, or the head would go on sliding.
    mY = mX = 0;
  }
  const float k = Input::GetAxis("Horizontal");
  (void)Input::GetAxis("Vertical");  // read, but it does not drive anything
  Transform* t = cachedTransform_;
  // Full deflection slides 10 units a second, so 0.2 in a step of 0.02 s. Stick and keyboard add
  // up when both are used. The direction is the head's own right, so a leaning head slides
  // slightly off the world's x axis.
  t->Translate(t->right() * (dt * 10.0f) * mX, Space::World);
  t->Translate(t->right() * (dt * 10.0f) * k, Space::World);
  Vector3 local = t->localPosition();
  // Clamped after both slides, and in local space: the corridor is centred on the parent and runs
  // from -3 to 3 by default.
  local.x = Mathf::Clamp(local.x, -_XVal, _XVal);
  t->set_localPosition(local);

  // Only the stick leans the head; the keyboard slides it upright. Deflections between -0.2 and
  // 0.2 aim back at straight ahead. The turn is capped per step: at 120 degrees a second and 0.02
  // s it is 2.4 degrees, so a full right lean takes about nine steps.
  float yaw = mX >= 0.2f ? 20.0f : (mX <= -0.2f ? -25.0f : 0.0f);
  t->set_rotation(Quat::RotateTowards(t->rotation(), Quat::Euler(0, yaw, 0), turningRate * dt));
}

// Casts down from the centre by half the world scale plus a small margin: at scale 1 the ray is
// 0.51 long, just past the underside of a body one unit high.
bool SnakeHeadMovement::OnGround() const {
  Transform* t = transform();
  return Physics::Raycast(t->position(), Vector3{0, -1, 0}, t->lossyScale().x * 0.5f + 0.01f);
}

// Refused in the air and until the game has run for more than loadJumpDelay seconds. The delay is
// not restarted by a jump, so afterwards OnGround is what spaces jumps out.
void SnakeHeadMovement::Jump() {
  if (Dragging || !OnGround() || curTime <= loadJumpDelay) return;
  if (auto* host = dynamic_cast<SnakeRunHost*>(gameManager.get()); host && host->runPaused()) return;
  if (AudioSource* a = jumpSound.get()) a->Play();
  SnakeController* sc = snakeController.get();
  if (GameObject* tpl = jumpTrigger.get()) {
    GameObject* drop = Instantiate(tpl, transform()->position(), transform()->rotation());
    // The dropped trigger lives longer for a longer chain: 0.5 s per part and 6 parts give 3 s.
    Destroy(drop, bodyPartTimeOut * static_cast<float>(sc ? sc->nBodyParts : 0));
  }
  if (Rigidbody* body = r.get()) {
    Vector3 v = body->velocity();
    // Added to the present vertical speed, not put in its place; x and z stay as Move set them.
    body->set_velocity({v.x, v.y + (sc ? sc->jumpValue : 0.0f), v.z});
  }
}

// The first matching word decides. Bomb, finish and fail zone act only during GamePlay, so the
// first outcome stands, while food and keys are still taken after it.
void SnakeHeadMovement::OnTriggerEnter(Collider* other) {
  GameObject* o = other->gameObject();
  const std::string tag = o->tag();
  SnakeController* sc = snakeController.get();
  SoundManager* sound = SoundManager::obj.get();

  if (Has(tag, "Food")) {
    if (auto* renderer = o->GetComponent<MeshRenderer>(); renderer && renderer->sharedMaterial) {
      const Material& food = *renderer->sharedMaterial;
      clr_Base = food.GetColor("_BaseColor");
      clr_Emmision = food.GetColor("_EmissionColor");
      // The material is shared, so this recolours everything drawn with it, not the head alone.
      if (mat_Snake) {
        mat_Snake->SetColor("_BaseColor", clr_Base);
        mat_Snake->SetColor("_EmissionColor", clr_Emmision);
      }
    }
    // The object stays for two more seconds so that its child can be seen. The new tag matches no
    // branch here, so touching it again in that time does not feed the snake twice.
    o->set_tag("Done");
    Vibration::Vibrate(4);
    if (auto* renderer = o->GetComponent<MeshRenderer>()) renderer->set_enabled(false);
    if (Transform* child = o->transform()->GetChild(0)) child->gameObject()->SetActive(true);
    if (sc) sc->addBodyPart(2);
    Destroy(o, 2.0f);
    if (UiHandler::_instance) UiHandler::_instance->RewardCoins += Random::Range(20, 50);
    if (sound) sound->PlaySource3Clip(1, 0, " no char sound");
    return;
  }
  if (Has(tag, "Bomb")) {
    if (CurrentState() != State::GamePlay) return;
    SetState(State::LF);
    Vibration::Vibrate(4);
    o->set_tag("Done");
    Log::Info("----- Bomb : LF");
    if (Transform* c0 = o->transform()->GetChild(0)) c0->gameObject()->SetActive(false);
    if (Transform* c1 = o->transform()->GetChild(1)) c1->gameObject()->SetActive(true);
    if (sc) sc->speed = 2.5f;
    if (UiHandler::_instance) UiHandler::_instance->Invoke("Call_LF", 1.5f);
    if (Camera* cam = Camera::main()) Tweens::ShakePosition(cam->transform(), 0.25f, Vector3{0.5f, 0, 0});
    if (sound) sound->PlaySource1Clip(1, 0);
    return;
  }
  if (Has(tag, "Finish")) {
    // A run that is already won or lost keeps its outcome.
    if (CurrentState() != State::GamePlay) return;
    Log::Info("----- Finish : LC");
    // Must happen here: Move stops steering once the state is LC, so a lean held at the line would
    // otherwise remain.
    Set_Rotation();
    SetState(State::LC);
    // Both branches ask for Call_LC: the short chain right here, the longer one when CutSnake has
    // finished.
    if (sc && sc->chainLength() >= 4) {
      DecreaseSnake();
    } else {
      // Too short to shrink: the level is still won, without the shrinking.
      if (sc) sc->speed = 0.1f;
      if (UiHandler::_instance) UiHandler::_instance->Invoke("Call_LC", 1.0f);
    }
    if (sound) {
      sound->StopBgM();
      sound->PlaySource3Clip(4, 0, " no char sound");
    }
    return;
  }
  if (Has(tag, "LF")) {
    if (CurrentState() != State::GamePlay) return;
    SetState(State::LF);
    if (UiHandler::_instance) UiHandler::_instance->Invoke("Call_LF", 1.0f);
    Vibration::Vibrate(4);
    return;
  }
  // With three keys already counted the object is left as it is, without sound or event.
  if (Has(tag, "Key") && StaticVariablels::_iTotalKeys < 3) {
    Vibration::Vibrate(4);
    StaticVariablels::_iTotalKeys += 1;
    if (Transform* c0 = o->transform()->GetChild(0)) c0->gameObject()->SetActive(false);
    if (Transform* c1 = o->transform()->GetChild(1)) c1->gameObject()->SetActive(true);
    // Raised after the count has gone up, so listeners that read _iTotalKeys see the new total.
    keyCollectedEvent.Raise();
    if (sound) sound->PlaySource4Clip(1, 0);
  }
}

// Hands the view from the main camera to the controller's _gLCCam, tinted with the level's sky
// colour when level data is present. The win page is requested by the coroutine started last, not
// here.
void SnakeHeadMovement::DecreaseSnake() {
  SnakeController* sc = snakeController.get();
  if (Camera* main = Camera::main()) main->gameObject()->SetActive(false);
  if (sc && sc->_gLCCam) {
    sc->_gLCCam->SetActive(true);
    if (Transform* first = sc->_gLCCam->transform()->GetChild(0))
      if (auto* cam = first->gameObject()->GetComponent<Camera>();
          cam && GameHandler::_instance && GameHandler::_instance->scr_LevelData)
        cam->backgroundColor = GameHandler::_instance->scr_LevelData->clr_Sky;
  }
  StartCoroutine(CutSnake(0.01f));
}

// Removes parts one by one from the tail until the one behind the head is left. For a chain of 6,
// i runs from 5 to 1: five waits of 0.035 s, at least 0.175 s in all after the first delay.
Routine SnakeHeadMovement::CutSnake(float delay) {
  co_await WaitForSeconds(delay);
  SnakeController* sc = snakeController.get();
  if (!sc) co_return;
  const int n = sc->chainLength();
  for (int i = n - 1; i >= 1; --i) {
    co_await WaitForSeconds(0.035f);
    // Fetched again after each wait, because the controller may have been destroyed while the
    // coroutine slept.
    sc = snakeController.get();
    if (!sc) co_return;
    if (SoundManager::obj) SoundManager::obj->PlaySource3Clip(3, 0, " no char sound");
    // The chain may also have been cut during the wait, so the index counted from the old length
    // is checked before use.
    if (i < sc->chainLength()) {
      if (SnakeBodyMovement* part = sc->snakeBody[static_cast<size_t>(i)].get())
        part->gameObject()->SetActive(false);
      // Parts are only switched off, then dropped from the list. Going from the tail down keeps
      // the lower indices valid.
      sc->snakeBody.erase(sc->snakeBody.begin() + i);
    }
  }
  if (sc->chainLength() <= 1) {
    // Move still applies the speed after a win, so this brings the head almost to rest while the
    // page is awaited.
    sc->speed = 0.1f;
    if (UiHandler::_instance) UiHandler::_instance->Invoke("Call_LC", 1.0f);
  }
}

// Entries made with field hand over the member itself; those made with getter only return a value,
// so they offer no way to set it.
WR_COMPONENT(SnakeHeadMovement, t) {
  t.getter("r", [](const SnakeHeadMovement& h) { return h.r; });
  t.getter("snakeController", [](const SnakeHeadMovement& h) { return h.snakeController; });
  t.getter("gameManager", [](const SnakeHeadMovement& h) { return h.gameManager; });
  t.getter("Dragging", [](const SnakeHeadMovement& h) { return h.Dragging; });
  t.method("getPosition", &SnakeHeadMovement::getPosition);
  t.method("getHorizontal", &SnakeHeadMovement::getHorizontal);
  t.method("getVertical", &SnakeHeadMovement::getVertical);
  t.field("_joyStick", &SnakeHeadMovement::_joyStick);
  t.field("mat_Snake", &SnakeHeadMovement::mat_Snake);
  t.field("jumpTrigger", &SnakeHeadMovement::jumpTrigger);
  t.field("bodyPartTimeOut", &SnakeHeadMovement::bodyPartTimeOut);
  t.field("turningRate", &SnakeHeadMovement::turningRate);
  t.field("loadJumpDelay", &SnakeHeadMovement::loadJumpDelay);
  t.field("jumpSound", &SnakeHeadMovement::jumpSound);
  t.field("isFPS", &SnakeHeadMovement::isFPS);
  t.field("vertical", &SnakeHeadMovement::vertical);
  t.field("horizontal", &SnakeHeadMovement::horizontal);
  t.field("directionFacing", &SnakeHeadMovement::directionFacing);
  t.field("curTime", &SnakeHeadMovement::curTime);
  t.field("_XVal", &SnakeHeadMovement::_XVal);
  t.field("mX", &SnakeHeadMovement::mX);
  t.field("mY", &SnakeHeadMovement::mY);
  t.field("fallDepth", &SnakeHeadMovement::fallDepth);
  t.getter("clr_Base", [](const SnakeHeadMovement& h) { return h.clr_Base; });
  t.getter("clr_Emmision", [](const SnakeHeadMovement& h) { return h.clr_Emmision; });
  // The shared snake material's two colours, as the food set them.
  t.getter("mat_Snake._BaseColor", [](const SnakeHeadMovement& h) {
    return h.mat_Snake ? h.mat_Snake->GetColor(Material::kBaseColor) : Color{};
  });
  t.getter("mat_Snake._EmissionColor", [](const SnakeHeadMovement& h) {
    return h.mat_Snake ? h.mat_Snake->GetColor(Material::kEmissionColor) : Color{};
  });
  t.getter("yaw", [](const SnakeHeadMovement& h) {
    // Folds the angle into -180 to 180, so a left lean read as 335 is reported as -25.
    float y = h.transform()->eulerAngles().y;
    return y > 180 ? y - 360 : y;
  });
  t.method("Set_Rotation", &SnakeHeadMovement::Set_Rotation);
  t.method("Jump", &SnakeHeadMovement::Jump);
  t.method("startDrag", &SnakeHeadMovement::startDrag);
  t.method("endDrag", &SnakeHeadMovement::endDrag);
  t.method("DecreaseSnake", &SnakeHeadMovement::DecreaseSnake);
}
