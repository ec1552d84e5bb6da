// The engine's frame loop, lifecycle, clock, routines, delayed calls, scenes and object management.
// The frame order lives in Engine::Frame() and nowhere else.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Input.h"
#include "platform/engine/Input_local.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/engine/Reflection_local.h"
#include "platform/engine/RunRecorder.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"

namespace wr {

namespace {
// The constructor sets this and the destructor clears it last, so OnDestroy handlers run during
// shutdown can still reach the engine. The facades further down use it without a null check and so
// need a live Engine; the three functions in detail return 0 when there is none.
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 17;  // 0.333 s worth
// Waits are given in float seconds; a wait is due once the clock is within this of its end.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// A started, live component that is enabled on an object active in the hierarchy: the frame's test,
// inline.
inline bool Engine::Due(const Component* c) {
  // The walk lists hold components that are switched off, not yet started or already dead, because
  // entries leave them only in CompactComponents. This test is what keeps such entries from being
  // called.
  return c->started_ && !c->dead_ && c->enabled_ && c->gameObject_->activeInHierarchy_;
}

Engine* Engine::Current() {
  return g_current;
}

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  assert(!g_current && "only one Engine at a time");
  g_current = this;
  // The lambda holds this, so the destructor has to take the time source away again before the
  // engine is gone.
  Log::SetTimeSource([this] { return time_.time; });
}

Engine::~Engine() {
  // Whoever still holds a Coroutine sees it as finished, even though the engine will not run it
  // again.
  for (auto& st : routines_) st->done = true;
  routines_.clear();
  invokes_.clear();
  // DestroyNow takes a whole subtree, so starting from the roots covers the children as well. It
  // marks objects dead and leaves them in objects_; the memory goes with the clear() below.
  for (const auto& go : objects_)
    if (!go->transform()->parent() && !go->dead_) DestroyNow(go.get());
  objects_.clear();
  components_.clear();
  fixedWalk_.clear();
  updateWalk_.clear();
  lateWalk_.clear();
  templates_.clear();
  systems_.clear();
  ownedSystems_.clear();
  Log::SetTimeSource(nullptr);
  g_current = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------------

void Engine::Frame() {
  inFrame_ = true;

  // Clock: real frame time, capped, times the time scale.
  {
    double now = clock_->Now();
    // Time beyond the cap is lost for good, because lastClock_ moves to `now` all the same. After
    // a long stall, game time and unscaledTime grow by at most the cap, while realTime keeps the
    // clock's own reading.
    double real = std::min(now - lastClock_, static_cast<double>(kMaxFrameTime));
    if (real < 0) real = 0;
    lastClock_ = now;
    time_.unscaledDeltaTime = static_cast<float>(real);
    // At a time scale of 0 this is 0: no fixed step falls due and waits in game seconds stand
    // still, but Update, LateUpdate and rendering go on each frame.
    time_.deltaTime = static_cast<float>(real) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += real;
    time_.realTime = now;
    ++time_.frameCount;
  }

  // 1. Input.
  InputFeed::CommitFrame();
  if (inputTap_) inputTap_->OnFrameInput();
  ForEachSystem([&](EngineSystem* s) { s->OnInput(); });

  // 2. Fixed steps due (objects created since the last frame start first, so they never step unstarted).
  RunStarts();
  RunFixedSteps();

  // 3. Starts due.
  RunStarts();

  // 4. Updates.
  for (size_t i = 0, n = updateWalk_.size(); i < n; ++i) {
    // The count is taken before the loop, and the list is read by index because an Update may add
    // components and make the vector grow. Those new entries lie beyond n and wait for the next
    // frame.
    Component* c = updateWalk_[i];
    if (Due(c)) Call(*c, "Update", [c] { c->Update(); });
  }

  // 5. Routines and delayed calls due; systems that run on game time (tweens).
  RunRoutines(WaitKind::None);
  RunInvokes();
  ForEachSystem([&](EngineSystem* s) { s->OnAfterUpdate(); });

  // 6. LateUpdates.
  for (size_t i = 0, n = lateWalk_.size(); i < n; ++i) {
    // An object made during this frame's Updates may have had Awake and OnEnable, but not Start,
    // since RunStarts is already over. Due() therefore holds back its LateUpdate until the next
    // frame.
    Component* c = lateWalk_[i];
    if (Due(c)) Call(*c, "LateUpdate", [c] { c->LateUpdate(); });
  }
  ForEachSystem([&](EngineSystem* s) { s->OnLateFrame(); });

  // 7. Render.
  ForEachSystem([&](EngineSystem* s) { s->OnRender(); });

  // 8. End-of-frame routines.
  RunRoutines(WaitKind::EndOfFrame);

  // 9. Deferred destruction.
  RunDestruction();

  // 10. A pending scene load.
  RunPendingSceneLoad();

  inFrame_ = false;
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame();
}

void Engine::RunFor(double seconds) {
  // This counts capped, unscaled time, so it needs a clock that moves. With 1/60 s per frame,
  // RunFor(1) takes 60 frames; without the margin, a sum that rounding left just under 1 would
  // cost a 61st.
  double end = time_.unscaledTime + seconds - kTimeEpsilon;
  while (time_.unscaledTime < end && !quitRequested_) Frame();
}

void Engine::RunFixedSteps() {
  // Whole microseconds keep the repeated adding and subtracting free of drift. A frame of 1/60 s
  // adds 16667; what is left below one step stays in the accumulator for the next frame.
  time_.fixedAccumulatorMicros += std::llround(static_cast<double>(time_.deltaTime) * 1e6);
  int steps = 0;
  while (time_.fixedAccumulatorMicros >= kFixedStepMicros) {
    time_.fixedAccumulatorMicros -= kFixedStepMicros;
    // Steps 1 to 17 run. An 18th that is due is taken off the accumulator but not run, and the
    // rest is cleared with it. If exactly 17 were due, the loop ends normally and keeps its
    // remainder.
    if (++steps > kMaxFixedStepsPerFrame) {  // drop the backlog rather than spiral
      time_.fixedAccumulatorMicros = 0;
      break;
    }
    FixedStep();
  }
}

void Engine::FixedStep() {
  // While this is set, Time::deltaTime() returns the fixed step, so code called from FixedUpdate
  // or the physics step can read deltaTime and get the right length.
  time_.inFixedStep = true;
  for (size_t i = 0, n = fixedWalk_.size(); i < n; ++i) {
    Component* c = fixedWalk_[i];
    if (Due(c)) Call(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
  }
  // Systems step after every due FixedUpdate has run, so the step sees what all of them wrote.
  ForEachSystem([&](EngineSystem* s) { s->OnPhysicsStep(kFixedDeltaTime); });
  // Cleared before the routines resume: a routine that waited for a fixed step reads the frame's
  // deltaTime, not the fixed one.
  time_.inFixedStep = false;
  RunRoutines(WaitKind::FixedStep);
}

void Engine::RunStarts() {
  // Start may create objects that queue further Starts; those run in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    // Handled slots are set to null and erased after the loop, so indexes hold while Start appends
    // to the queue. A component that is not active keeps its slot and its startQueued_ flag, which
    // stops Activate from queueing it twice.
    Component* c = startQueue_[i];
    if (!c || c->dead_ || c->started_) {
      startQueue_[i] = nullptr;
      continue;
    }
    if (!c->isActiveAndEnabled()) continue;  // waits until it is first enabled
    // The flags change before the call, so a Start that switches its own component off and on
    // again is not queued a second time.
    c->started_ = true;
    c->startQueued_ = false;
    startQueue_[i] = nullptr;
    Call(*c, "Start", [&] { c->Start(); });
  }
  std::erase(startQueue_, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Routines and delayed calls
// ---------------------------------------------------------------------------------------------

namespace {
void ResumeRoutine(RoutineState& st) {
  // Runs the routine up to its next wait or its end. An exception that ended it is rethrown here
  // just to be logged, so it does not reach the frame loop, and the routine counts as done like
  // any other.
  st.handle.resume();
  if (st.handle.done()) {
    if (auto ex = st.handle.promise().exception) {
      try {
        std::rethrow_exception(ex);
      } catch (...) {
        LogEscapedException("a routine");
      }
    }
    st.done = true;
  }
}
}  // namespace

Coroutine Engine::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  // An empty Routine gives a null handle. An owner on an inactive object gives a state that is
  // already done instead, so a routine waiting for it goes on at once rather than waiting forever.
  if (!h) return nullptr;
  auto st = std::make_shared<RoutineState>();
  st->handle = h;
  if (owner) {
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
      Log::Warning("A routine could not start because '" +
                   (owner->gameObject() ? owner->gameObject()->path() : std::string("?")) + "' is inactive");
      st->done = true;
      return st;
    }
    st->owner = owner;
    // The token tells later passes whether the owner still exists without touching the raw pointer
    // beside it.
    st->ownerLife = owner->lifeToken();
  }
  // Listed first, then resumed, so that StopRoutinesOf finds the routine even while its first part
  // runs. That part runs inside this call, up to the first wait. The local `st` stays valid if the
  // body starts further routines and the vector grows.
  routines_.push_back(st);
  ResumeRoutine(*st);
  return st;
}

void Engine::StopRoutine(const Coroutine& routine) {
  if (routine) routine->done = true;  // the frame is freed at the next routine pass, never while it runs
}

void Engine::StopRoutinesOf(const Component* owner) {
  for (auto& st : routines_)
    if (st->owner == owner) st->done = true;
}

void Engine::RunRoutines(WaitKind stage) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    // A copy of the pointer, because the resumed body may start routines and move the vector's
    // storage. The size is read anew each time, so routines started during the pass are looked at
    // in the same pass.
    std::shared_ptr<RoutineState> st = routines_[i];
    if (st->done) continue;
    if (st->owner) {
      auto* owner = static_cast<Component*>(st->owner);
      // The token is tested first, since the owner may be read only if it still exists. Switching
      // off just the component does not stop its routines; an inactive object or a dead component
      // does.
      if (st->ownerLife.expired() || owner->dead_ || !owner->gameObject()->activeInHierarchy()) {
        st->done = true;
        continue;
      }
    }
    WaitSpec& w = st->handle.promise().wait;
    bool ready = false;
    // The pass with stage None serves every wait that depends on time, frames or other work. Waits
    // for a fixed step or the end of the frame fall to the default case here and are matched by
    // kind in their own passes.
    if (stage == WaitKind::None) {
      switch (w.kind) {
        case WaitKind::None:
          ready = true;
          break;
        case WaitKind::GameSeconds:
          ready = time_.time >= w.until - kTimeEpsilon;
          break;
        case WaitKind::RealSeconds:
          ready = time_.realTime >= w.until - kTimeEpsilon;
          break;
        case WaitKind::NextFrame:
          ready = time_.frameCount > w.frame;
          break;
        case WaitKind::Routine:
          // List order matters here. If the awaited routine stands earlier in the list and ends in
          // this pass, the waiting one goes on in the same pass; if it stands later, the waiting
          // one goes on in the next frame.
          ready = !w.other || w.other->done;
          break;
        case WaitKind::Async:
          ready = !w.operation || w.operation->isDone;
          break;
        default:
          break;
      }
    } else {
      ready = w.kind == stage;
    }
    if (!ready) continue;
    // A routine woken from a game-time wait runs on from the moment its wait ended, so a chain of waits
    // keeps its schedule instead of gaining a part of a frame at each one.
    if (w.kind == WaitKind::GameSeconds) resumeTime_ = std::min(w.until, time_.time);
    // Cleared before resuming, because the body writes its next wait into this same promise.
    // Clearing it afterwards would wipe that new wait and make the routine due at every pass.
    w = WaitSpec{};
    ++walkDepth_;
    ResumeRoutine(*st);
    --walkDepth_;
    // Ends the borrowed time. For example, a wait that ended at 1.00 is noticed in a frame at
    // 1.01; a following wait of 0.5 s is counted from 1.00 and ends at 1.50, not 1.51.
    resumeTime_ = -1;
  }
  // Stopping a routine merely marks it, and the pass drops marked entries here, after the loop, so
  // the loop never loses its place.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& st) { return st->done; });
}

void Engine::AddInvoke(Component* owner, std::string_view method, float delay, float repeat) {
  if (!owner) return;
  // A negative delay counts as 0. A call with no delay made from Update runs in the same frame,
  // since RunInvokes comes later; one made from inside an invoked method waits for the next frame,
  // because the due entries were already taken out.
  invokes_.push_back({owner, owner->lifeToken(), std::string(method),
                      detail::GameTimeNow() + std::max(0.0f, delay), static_cast<double>(repeat)});
}

void Engine::CancelInvokes(const Component* owner, std::string_view method) {
  std::erase_if(invokes_, [&](const InvokeEntry& e) {
    return e.owner == owner && (method.empty() || e.method == method);
  });
}

bool Engine::IsInvoking(const Component* owner, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
    // Without the token test, a new component placed at a freed owner's address could seem to have
    // the old owner's calls pending.
    return e.owner == owner && !e.life.expired() && (method.empty() || e.method == method);
  });
}

// Takes the entries due now out of `entries` (in order) and drops those whose owner is gone. A due
// entry stays (rescheduled) when `keepAfterDue` says so.
template <class Entry, class Keep>
std::vector<Entry> Engine::CollectDue(std::vector<Entry>& entries, Keep keepAfterDue) {
  std::vector<Entry> due;
  std::erase_if(entries, [&](Entry& e) {
    if (e.life.expired()) return true;
    if (time_.time < e.time - kTimeEpsilon) return false;
    // The copy is made before keepAfterDue runs, as that may move the entry's time on to its next
    // turn.
    due.push_back(e);
    return !keepAfterDue(e);
  });
  return due;
}

void Engine::RunInvokes() {
  // Calls may add or cancel invokes: the entries due now are taken out first, then called.
  std::vector<InvokeEntry> due = CollectDue(invokes_, [](InvokeEntry& e) {
    if (e.repeat <= 0) return false;
    // Counts from the time the call was due, not from now, so late frames do not shift the
    // schedule. It runs at most once per pass: with a due time of 1.0, an interval of 0.1 and a
    // frame at 1.25, it is called once and set to 1.1, so it is due again in the next frame.
    e.time += e.repeat;
    return true;
  });
  for (const InvokeEntry& e : due) {
    // An earlier call in this same loop may have destroyed the owner of a later entry.
    if (e.life.expired() || e.owner->dead_) continue;
    std::string err;
    Call(*e.owner, e.method.c_str(), [&] { CallMethod(*e.owner, e.method, Json::array(), err); });
    if (!err.empty())
      Log::Error("Invoke of '" + e.method + "' on '" + e.owner->gameObject()->path() + "': " + err);
  }
}

// ---------------------------------------------------------------------------------------------
// Objects and the lifecycle
// ---------------------------------------------------------------------------------------------

GameObject* Engine::NewObject(std::string name, bool isTemplate) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->engine_ = this;
  raw->name_ = std::move(name);
  raw->isTemplate_ = isTemplate;
  // While this is set, adding components and changing active flags trigger no callbacks. Whoever
  // creates the object clears it once the object is complete.
  raw->loading_ = true;
  auto t = std::unique_ptr<Transform>(new Transform());
  raw->transform_ = t.get();
  t->gameObject_ = raw;
  t->typeInfo_ = TypeRegistry::Get().Find(std::type_index(typeid(Transform)));
  t->typeId_ = Component::TypeIdOf<Transform>();
  // The Transform is always components_[0], and CloneImpl relies on that. It does not pass through
  // ComponentAdded, and these flags keep Activate from calling its Awake or queueing its Start.
  t->awoken_ = t->started_ = true;
  raw->components_.push_back(std::move(t));
  (isTemplate ? templates_ : objects_).push_back(std::move(go));
  return raw;
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
  // A child of a template is itself a template: it goes into templates_, is never active in the
  // hierarchy and gets no lifecycle callbacks.
  GameObject* go = NewObject(std::move(name), parent && parent->gameObject()->isTemplate());
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  go->loading_ = false;
  if (!go->isTemplate_) {
    RefreshActive(go, !parent || parent->gameObject()->activeInHierarchy());
    Activate(go);
  }
  return go;
}

GameObject* Engine::CreateTemplate(std::string name) {
  GameObject* go = NewObject(std::move(name), true);
  go->loading_ = false;
  return go;
}

void Engine::ComponentAdded(Component* c) {
  GameObject* go = c->gameObject_;
  if (go->isTemplate_) return;
  components_.push_back(c);
  if (c->frameCallbacks_ & kFixedUpdateCallback) fixedWalk_.push_back(c);
  if (c->frameCallbacks_ & kUpdateCallback) updateWalk_.push_back(c);
  if (c->frameCallbacks_ & kLateUpdateCallback) lateWalk_.push_back(c);
  // Components of loading or inactive objects are already in the walk lists at this point, where
  // Due() passes over them. Their Awake and OnEnable come later, from Activate.
  if (go->loading_ || !go->activeInHierarchy_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    Call(*c, "Awake", [&] { c->Awake(); });
  }
  // The active flag is tested again because Awake may have switched the object off. Start is
  // queued even then, and waits in the queue until the component is active and enabled.
  if (c->enabled_ && !c->enableCalled_ && go->activeInHierarchy_) {
    c->enableCalled_ = true;
    Call(*c, "OnEnable", [&] { c->OnEnable(); });
  }
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.push_back(c);
  }
}

void Engine::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const {
  out.push_back(root);
  // `out` serves as both result and work queue, so parents come before their children. With A over
  // B and C, and B over D, the order is A, B, C, D. Starting at the last entry leaves alone what
  // the caller had already put in.
  for (size_t i = out.size() - 1; i < out.size(); ++i)
    for (Transform* child : out[i]->transform_->children_) out.push_back(child->gameObject());
}

void Engine::RefreshActive(GameObject* go, bool parentActive) {
  // This sets flags and calls nothing, so the whole subtree has its new state before the first
  // callback runs.
  go->activeInHierarchy_ = !go->isTemplate_ && parentActive && go->activeSelf_;
  for (Transform* child : go->transform_->children_)
    RefreshActive(child->gameObject(), go->activeInHierarchy_);
}

void Engine::Activate(GameObject* root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* go : subtree) {
    if (!go->activeInHierarchy_ || go->dead_) continue;
    // Reads by index because Awake may add components to this very object. Each component gets
    // Awake and then OnEnable before the next one's turn; a disabled component still gets Awake.
    // The flags make repeated passes harmless: an object switched on again gets OnEnable but no
    // second Awake.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (!c->awoken_) {
        c->awoken_ = true;
        Call(*c, "Awake", [&] { c->Awake(); });
        if (!go->activeInHierarchy_) break;  // Awake switched its own object off
      }
      if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Call(*c, "OnEnable", [&] { c->OnEnable(); });
      }
      if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
      }
    }
  }
}

void Engine::DisableSubtree(GameObject* root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* go : subtree)
    for (auto& c : go->components_)
      if (c->enableCalled_) {
        // The flag pairs each OnDisable with an OnEnable that ran, and is cleared first so that a
        // handler switching its own component off does not cause a second call.
        c->enableCalled_ = false;
        Call(*c, "OnDisable", [&] { c->OnDisable(); });
      }
}

void Engine::OnActiveChanged(GameObject* go) {
  if (go->isTemplate_ || go->loading_ || go->dead_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  std::vector<char> before;
  before.reserve(subtree.size());
  // The old flags must be saved before RefreshActive overwrites them. Comparing the two leaves out
  // objects that did not change, such as a child that is itself switched off: it was inactive
  // before and is inactive after.
  for (GameObject* o : subtree) before.push_back(o->activeInHierarchy_);
  Transform* parent = go->transform_->parent_;
  RefreshActive(go, !parent || parent->gameObject()->activeInHierarchy_);
  for (size_t i = 0; i < subtree.size(); ++i) {
    GameObject* o = subtree[i];
    if (before[i] && !o->activeInHierarchy_) {
      for (auto& c : o->components_) {
        if (c->enableCalled_) {
          c->enableCalled_ = false;
          Call(*c, "OnDisable", [&] { c->OnDisable(); });
        }
        StopRoutinesOf(c.get());
      }
    }
  }
  // Objects going off are dealt with before any are switched on. Activate then walks the whole
  // subtree, and its flags leave out what is already running.
  bool anyActivated = false;
  for (size_t i = 0; i < subtree.size(); ++i) anyActivated |= !before[i] && subtree[i]->activeInHierarchy_;
  if (anyActivated) Activate(go);
}

void Engine::OnComponentEnabledChanged(Component* c) {
  GameObject* go = c->gameObject_;
  // On an inactive object a change of enabled_ calls nothing now; Activate reads the value when
  // the object is switched on.
  if (go->isTemplate_ || go->loading_ || !go->activeInHierarchy_) return;
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    Call(*c, "OnEnable", [&] { c->OnEnable(); });
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      startQueue_.push_back(c);
    }
  } else if (!c->enabled_ && c->enableCalled_) {
    c->enableCalled_ = false;
    Call(*c, "OnDisable", [&] { c->OnDisable(); });
  }
}

void Engine::Destroy(Object* target, float delay) {
  if (!target) return;
  // The request shows on the object at once, but it lives on until RunDestruction at the end of
  // the frame.
  if (delay <= 0) target->destroyRequested_ = true;
  // The delay runs on game time, so it stands still at time scale 0. Asking twice adds two
  // entries; the second finds its target dead or gone and does nothing.
  pendingDestroy_.push_back({target, target->lifeToken(), time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyNow(GameObject* root) {
  if (root->dead_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  // Done while the objects still count as active, so OnDisable handlers see them that way; the
  // active flags are cleared further down.
  if (root->activeInHierarchy_) DisableSubtree(root);
  // Going backwards through the parents-first list gives children their OnDestroy before their
  // parents. A component that never had Awake gets no OnDestroy.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* go = *it;
    for (auto& c : go->components_) {
      if (c->awoken_ && c.get() != go->transform_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
      StopRoutinesOf(c.get());
      CancelInvokes(c.get(), "");
      c->dead_ = true;
    }
    go->dead_ = true;
    go->destroyRequested_ = true;
    go->activeInHierarchy_ = false;
  }
  // Just the link to a parent that lives on is cut. Links inside the subtree can stay, since all
  // of it is dead. The memory is freed later, by RunDestruction.
  if (Transform* parent = root->transform_->parent_; parent && !parent->gameObject()->dead_) {
    std::erase(parent->children_, root->transform_);
    root->transform_->parent_ = nullptr;
  }
  componentsDirty_ = true;
}

void Engine::RunDestruction() {
  // The due entries are taken out first, so a Destroy called from an OnDestroy handler goes into
  // the emptied list and waits for a later pass.
  std::vector<PendingDestroy> due = CollectDue(pendingDestroy_, [](PendingDestroy&) { return false; });
  for (const PendingDestroy& d : due) {
    if (d.life.expired()) continue;
    if (auto* go = dynamic_cast<GameObject*>(d.target)) {
      DestroyNow(go);
    } else if (auto* c = dynamic_cast<Component*>(d.target)) {
      // A Transform cannot be destroyed on its own, because its object needs it as long as it
      // lives.
      if (c->dead_ || c == c->gameObject_->transform_) continue;
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        Call(*c, "OnDisable", [&] { c->OnDisable(); });
      }
      if (c->awoken_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
      StopRoutinesOf(c);
      CancelInvokes(c, "");
      c->dead_ = true;
      componentsDirty_ = true;
    }
  }
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  // This has to come before the erasing below: it reads dead_ through raw pointers, which would
  // dangle once the components are freed.
  CompactComponents();
  for (auto& go : objects_)
    if (!go->dead_)
      std::erase_if(go->components_, [](const std::unique_ptr<Component>& c) { return c->dead_; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return go->dead_; });
}

void Engine::CompactComponents() {
  auto dead = [](Component* c) { return !c || c->dead_; };
  std::erase_if(components_, dead);
  std::erase_if(fixedWalk_, dead);
  std::erase_if(updateWalk_, dead);
  std::erase_if(lateWalk_, dead);
  std::erase_if(startQueue_, dead);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The mark goes on the root because a scene load looks at roots alone; the whole tree above and
  // below the object survives with it.
  object->transform_->root()->gameObject()->survivesLoads_ = true;
}

GameObject* Engine::CloneImpl(const GameObject* original, Transform* parent, const Vector3* position,
                              const Quaternion* rotation, bool activate,
                              std::vector<GameObject*>* createdOut) {
  const bool asTemplate = parent && parent->gameObject()->isTemplate_;
  if (!original) {
    Log::Error("Instantiate: the object to copy is missing");
    return nullptr;
  }
  // Maps each source object, Transform and component to its copy. RemapFields needs the complete
  // map, as a field may refer to something copied later than its own component.
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::vector<GameObject*> created;
  // Build the copy without callbacks, then copy fields, then point references at the copies.
  std::function<GameObject*(const GameObject*, Transform*)> clone = [&](const GameObject* src,
                                                                        Transform* under) {
    GameObject* dst = NewObject(src->name_, asTemplate);
    created.push_back(dst);
    dst->tag_ = src->tag_;
    dst->layer_ = src->layer_;
    dst->activeSelf_ = src->activeSelf_;
    dst->transform_->localPosition_ = src->transform_->localPosition_;
    dst->transform_->localRotation_ = src->transform_->localRotation_;
    dst->transform_->localScale_ = src->transform_->localScale_;
    map.map[src] = dst;
    map.map[src->transform_] = dst->transform_;
    if (under) {
      dst->transform_->parent_ = under;
      under->children_.push_back(dst->transform_);
    }
    // Index 0 is the Transform, which NewObject has already made and whose values were copied
    // above.
    for (size_t i = 1; i < src->components_.size(); ++i) {
      const Component* sc = src->components_[i].get();
      if (!sc->typeInfo_ || !sc->typeInfo_->create) {
        Log::Error("Instantiate: component of '" + src->path() + "' has no registered type; not copied");
        continue;
      }
      Component* dc = dst->AddComponent(*sc->typeInfo_);
      dc->enabled_ = sc->enabled_;
      map.map[sc] = dc;
      pairs.emplace_back(sc, dc);
    }
    for (Transform* child : src->transform_->children_) clone(child->gameObject(), dst->transform_);
    return dst;
  };
  GameObject* root = clone(original, parent);
  for (auto& [src, dst] : pairs) CopyFields(*src, *dst);
  for (auto& [src, dst] : pairs) RemapFields(*dst, map);
  // Place before the callbacks run, so Awake sees the final pose.
  if (position) root->transform_->set_position(*position);
  if (rotation) root->transform_->set_rotation(*rotation);
  if (createdOut) createdOut->insert(createdOut->end(), created.begin(), created.end());
  if (!activate) return root;  // the caller finishes the load and activates
  // Every copy leaves the loading state before the first callback, so an Awake that switches
  // another copy on or off has its normal effect.
  for (GameObject* go : created) go->loading_ = false;
  if (asTemplate) return root;
  RefreshActive(root, !parent || parent->gameObject()->activeInHierarchy_);
  Activate(root);
  return root;
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent) {
  return CloneImpl(original, parent, nullptr, nullptr);
}

GameObject* Engine::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  return CloneImpl(original, parent, &position, &rotation);
}

// ---------------------------------------------------------------------------------------------
// Finding
// ---------------------------------------------------------------------------------------------

GameObject* Engine::FindWithTag(std::string_view tag) const {
  // The first match in creation order wins. Dead objects need no test of their own, because
  // DestroyNow clears their active flag.
  for (const auto& go : objects_)
    if (go->activeInHierarchy_ && go->tag_ == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
  return out;
}

static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view path,
                          bool includeInactive) {
  size_t slash = path.find('/');
  // A name without a slash matches an object at any depth. With a slash, the first part must name
  // a root: "A/B/C" looks for a root A and hands "B/C" to its Transform. Roots sharing a name are
  // tried in turn.
  if (slash == std::string_view::npos) {
    for (const auto& go : objects)
      if (!go->isDestroyed() && go->name() == path && (includeInactive || go->activeInHierarchy()))
        return go.get();
    return nullptr;
  }
  std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
  for (const auto& go : objects) {
    if (go->isDestroyed() || go->transform()->parent() || go->name() != first) continue;
    if (Transform* t = go->transform()->Find(rest)) {
      if (includeInactive || t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
  }
  return nullptr;
}

GameObject* Engine::Find(std::string_view path) const {
  return FindIn(objects_, path, false);
}
GameObject* Engine::FindIncludingInactive(std::string_view path) const {
  return FindIn(objects_, path, true);
}

std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (!go->dead_ && !go->transform()->parent()) out.push_back(go.get());
  return out;
}

// ---------------------------------------------------------------------------------------------
// Templates and scenes
// ---------------------------------------------------------------------------------------------

GameObject* Engine::LoadTemplate(std::string_view assetPath) {
  if (auto it = templateFiles_.find(assetPath); it != templateFiles_.end()) return it->second;
  std::string error;
  GameObject* root = LoadTemplateFile(*this, std::string(assetPath), error);
  lastLoadError_ = error;
  if (!root) {
    Log::Error(error);
    return nullptr;
  }
  // Successful loads alone are remembered, so a file that failed is read again at the next
  // request.
  templateFiles_.emplace(std::string(assetPath), root);
  return root;
}

std::vector<GameObject*> Engine::LoadAllTemplates(std::string_view folder) {
  std::vector<GameObject*> out;
  std::error_code ec;
  std::filesystem::path dir = Paths::AssetsDir() / folder;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
  if (ec) Log::Warning("No template folder " + dir.string());
  // Directory order is unspecified, so sorting is what gives the same template order on every
  // machine.
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    if (GameObject* t = LoadTemplate(std::string(folder) + "/" + f)) out.push_back(t);
  return out;
}

void Engine::RegisterScene(int buildIndex, std::string name, std::string dataFile, SceneBuilder builder) {
  // Replaces entries that share the index or the name, so both lookups stay unambiguous.
  // Registering index 1 as "Menu" can thus remove two entries: the old index 1 and a "Menu" under
  // another index.
  std::erase_if(scenes_, [&](const SceneEntry& e) { return e.buildIndex == buildIndex || e.name == name; });
  scenes_.push_back({buildIndex, std::move(name), std::move(dataFile), std::move(builder)});
}

const Engine::SceneEntry* Engine::FindScene(int buildIndex) const {
  for (const auto& s : scenes_)
    if (s.buildIndex == buildIndex) return &s;
  return nullptr;
}
const Engine::SceneEntry* Engine::FindScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Engine::LoadScene(int buildIndex) {
  const SceneEntry* e = FindScene(buildIndex);
  if (!e) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    return false;
  }
  // Just noted here, so the last request before the end of the frame wins. True means the scene is
  // registered, not that it has loaded.
  pendingScene_ = Scene{e->buildIndex, e->name};
  return true;
}

bool Engine::LoadScene(std::string_view name) {
  const SceneEntry* e = FindScene(name);
  if (!e) {
    Log::Error("Scene '" + std::string(name) + "' is not registered");
    return false;
  }
  pendingScene_ = Scene{e->buildIndex, e->name};
  return true;
}

bool Engine::LoadSceneNow(int buildIndex) {
  const SceneEntry* e = FindScene(buildIndex);
  if (!e) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    return false;
  }
  return LoadNowOrAfterFrame(*e);
}

bool Engine::LoadSceneNow(std::string_view name) {
  const SceneEntry* e = FindScene(name);
  if (!e) {
    Log::Error("Scene '" + std::string(name) + "' is not registered");
    return false;
  }
  return LoadNowOrAfterFrame(*e);
}

bool Engine::LoadNowOrAfterFrame(const SceneEntry& e) {
  if (!Walking()) return LoadSceneEntry(e);
  // Loading now would destroy the objects being walked: the scene loads once the frame is over.
  Log::Warning("Scene '" + e.name + "' was asked to load at once " +
               (loadingScene_ ? "while a scene loads" : "inside a frame") +
               "; it loads at the end of the frame");
  pendingScene_ = Scene{e.buildIndex, e.name};
  return true;
}

void Engine::RunPendingSceneLoad() {
  // Every walk of the frame is over here.
  if (!pendingScene_) return;
  Scene s = *pendingScene_;
  // Emptied before loading, so a LoadScene called by the new scene's own code stays pending and is
  // carried out at the end of the next frame.
  pendingScene_.reset();
  if (const SceneEntry* e = FindScene(s.name)) LoadSceneEntry(*e);
}

bool Engine::LoadSceneEntry(const SceneEntry& entry) {
  SceneEntry e = entry;  // the registry may change while the scene's code runs
  loadingScene_ = true;
  // Clears the flag however the function is left, by an exception too.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{loadingScene_};
  for (GameObject* root : RootObjects())
    if (!root->survivesLoads_) DestroyNow(root);
  componentsDirty_ = true;
  // Frees the old scene before anything new is made, so lookups by name or tag in the new scene's
  // code cannot find objects that were just destroyed.
  RunDestruction();
  activeScene_ = Scene{e.buildIndex, e.name};
  bool ok = true;
  lastLoadError_.clear();
  if (!e.dataFile.empty()) {
    std::string error;
    ok = LoadSceneFile(*this, e.dataFile, error);
    if (!ok) {
      lastLoadError_ = error;
      Log::Error(error);
    }
  }
  // The builder, the systems and the listeners run even if the data file failed to load; the
  // failure shows in the return value and lastLoadError_.
  if (e.builder) e.builder(*this);
  ForEachSystem([&](EngineSystem* s) { s->OnSceneLoaded(); });
  // Goes through a copy, because a listener may add or remove listeners while it runs.
  auto listeners = sceneListeners_;
  for (auto& [id, fn] : listeners) fn(activeScene_, LoadSceneMode::Single);
  return ok;
}

int Engine::AddSceneLoadedListener(SceneLoadedListener listener) {
  int id = nextListenerId_++;
  sceneListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::RemoveSceneLoadedListener(int id) {
  std::erase_if(sceneListeners_, [id](const auto& p) { return p.first == id; });
}

// ---------------------------------------------------------------------------------------------
// Systems and focus
// ---------------------------------------------------------------------------------------------

void Engine::AddSystem(EngineSystem* system, SystemOrder order) {
  if (walkingSystems_ > 0) {  // a hook made the first object of a system: join after the walk
    pendingSystems_.emplace_back(order, system);
    return;
  }
  // Adding a system again moves it to its new place instead of listing it twice. The stable sort
  // keeps systems of equal order in the sequence they were added.
  RemoveSystem(system);
  systems_.emplace_back(order, system);
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

void Engine::RemoveSystem(EngineSystem* system) {
  std::erase_if(pendingSystems_, [system](const auto& p) { return p.second == system; });
  if (walkingSystems_ > 0) {
    // The slot is emptied but kept, so the indexes of the walks under way still fit.
    for (auto& p : systems_)
      if (p.second == system) p.second = nullptr;  // dropped after the walk
    return;
  }
  std::erase_if(systems_, [system](const auto& p) { return p.second == system || !p.second; });
}

template <class F>
void Engine::ForEachSystem(F&& hook) {
  // Hooks may start further walks, so this counts depth, and the outermost walk alone tidies up.
  // By then the count is 0 and AddSystem really inserts the waiting systems, which take part from
  // the next hook on, even within the same frame.
  ++walkingSystems_;
  for (size_t i = 0; i < systems_.size(); ++i)
    if (EngineSystem* s = systems_[i].second) hook(s);
  if (--walkingSystems_ > 0) return;
  std::erase_if(systems_, [](const auto& p) { return !p.second; });
  auto pending = std::move(pendingSystems_);
  pendingSystems_.clear();
  for (auto& [order, system] : pending) AddSystem(system, order);
}

void Engine::SetFocus(bool hasFocus) {
  for (size_t i = 0, n = components_.size(); i < n; ++i) {
    Component* c = components_[i];
    if (!c->dead_ && c->isActiveAndEnabled())
      Call(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
  }
}

// ---------------------------------------------------------------------------------------------
// Facades
// ---------------------------------------------------------------------------------------------

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  return Engine::Current()->Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return Engine::Current()->Instantiate(original, position, rotation, parent);
}
void Destroy(Object* target, float delay) {
  Engine::Current()->Destroy(target, delay);
}

namespace SceneManager {
bool LoadScene(int buildIndex) {
  return Engine::Current()->LoadScene(buildIndex);
}
bool LoadScene(std::string_view name) {
  return Engine::Current()->LoadScene(name);
}
Scene GetActiveScene() {
  return Engine::Current()->activeScene();
}
}  // namespace SceneManager

namespace Time {
float deltaTime() {
  const auto& t = Engine::Current()->time();
  return t.inFixedStep ? Engine::kFixedDeltaTime : t.deltaTime;
}
float unscaledDeltaTime() {
  return Engine::Current()->time().unscaledDeltaTime;
}
float fixedDeltaTime() {
  return Engine::kFixedDeltaTime;
}
float timeScale() {
  return Engine::Current()->time().timeScale;
}
void set_timeScale(float scale) {
  // Negative scales become 0, so game time cannot run backwards. The new scale counts from the
  // next frame, as this frame's deltaTime is already worked out.
  Engine::Current()->time().timeScale = scale < 0 ? 0 : scale;
}
double time() {
  return Engine::Current()->time().time;
}
double unscaledTime() {
  return Engine::Current()->time().unscaledTime;
}
double realtimeSinceStartup() {
  return Engine::Current()->time().realTime;
}
long long frameCount() {
  return Engine::Current()->time().frameCount;
}
}  // namespace Time

namespace detail {
double GameTimeNow() {
  return Engine::Current() ? Engine::Current()->routineNow() : 0;
}
double RealTimeNow() {
  return Engine::Current() ? Engine::Current()->time().realTime : 0;
}
long long FrameNow() {
  return Engine::Current() ? Engine::Current()->time().frameCount : 0;
}
}  // namespace detail

}  // namespace wr

namespace wr {

void Engine::FinishLoading(const std::vector<GameObject*>& created, const std::vector<GameObject*>& roots) {
  // Three separate passes: all objects leave the loading state, then all roots get their active
  // flags, then callbacks run. An Awake in the first root can therefore already find active
  // objects under the last.
  for (GameObject* go : created) go->loading_ = false;
  for (GameObject* root : roots) {
    if (root->isTemplate_) continue;
    Transform* parent = root->transform_->parent_;
    RefreshActive(root, !parent || parent->gameObject()->activeInHierarchy_);
  }
  for (GameObject* root : roots)
    if (!root->isTemplate_) Activate(root);
}

void Engine::DiscardLoading(const std::vector<GameObject*>& created) {
  for (GameObject* go : created) {
    // These objects were never activated, so they are marked dead without OnDisable or OnDestroy.
    go->dead_ = true;
    for (auto& c : go->components_) c->dead_ = true;
    if (Transform* parent = go->transform_->parent_; parent && !parent->gameObject()->dead_) {
      std::erase(parent->children_, go->transform_);
    }
  }
  // Templates can be freed even during a callback, because ComponentAdded keeps their components
  // out of the lists the frame walks.
  std::erase_if(templates_, [](const std::unique_ptr<GameObject>& t) { return t->dead_; });
  if (InCallback()) {
    // A load inside a callback failed: the lists being walked lose the dead entries after the walk.
    componentsDirty_ = true;
    return;
  }
  CompactComponents();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return go->dead_; });
}

}  // namespace wr
