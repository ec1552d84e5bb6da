#pragma once
// The world: objects, scenes, templates, the clock, routines and delayed calls, and the frame loop.
// One Engine exists at a time (Engine::Current()); game code reaches it through the static facades
// (Time, Input, SceneManager, GameObject finds) and the helpers below.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace wr {

// Where a system runs among the systems that share a hook: lower first, equal ones in the order they
// were added. Every system's place is here, in one list.
enum class SystemOrder : int {
  Network = -100,  // answers of HTTP requests are handed out first
  Ui = -100,       // pointer events, right after input
  Ads = -50,
  Default = 0,  // tweens, the material store
  Physics3D = 100,
  Audio = 100,
  Physics2D = 110,
  Render = 1000,
};

// A subsystem plugged into the frame: physics, UI, tweens, render, audio, network. Each hook runs at its
// point of the frame order (Engine.cpp); SystemOrder sorts systems that share a hook.
class InputTap;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}                    // after input is gathered, before the fixed steps
  virtual void OnPhysicsStep(float /*dt*/) {}  // inside each fixed step, after every FixedUpdate
  virtual void OnAfterUpdate() {}              // with routines and delayed calls (tweens run here)
  virtual void OnLateFrame() {}                // after every LateUpdate, before rendering
  virtual void OnRender() {}
  virtual void OnSceneLoaded() {}  // after a scene's data is in place
};

struct Scene {
  int buildIndex = -1;
  std::string name;
};

enum class LoadSceneMode { Single };

class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // The live engine, or null.
  static Engine* Current();

  // --- Systems -------------------------------------------------------------------------------
  void AddSystem(EngineSystem* system, SystemOrder order = SystemOrder::Default);
  void RemoveSystem(EngineSystem* system);
  // The engine's own instance of a system type, made on first use and deleted after every object when the
  // engine goes (physics worlds, the UI event system, tweens).
  template <class T>
  T& GetOrCreateSystem(SystemOrder order = SystemOrder::Default) {
    auto it = ownedSystems_.find(std::type_index(typeid(T)));
    if (it != ownedSystems_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    ownedSystems_.emplace(std::type_index(typeid(T)), std::move(owned));
    AddSystem(&ref, order);
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = ownedSystems_.find(std::type_index(typeid(T)));
    return it == ownedSystems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- Objects -------------------------------------------------------------------------------
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Copies an object (a template or a scene object) with its children and components. Registered fields
  // are copied; references into the copied hierarchy point to the copies.
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
  // Destroys an object (with its children) or a component at the end of the frame, or `delay` game
  // seconds later.
  void Destroy(Object* target, float delay = 0.0f);
  // Keeps an object (a root) alive across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  // Stable order: creation order. Only objects active in hierarchy, no templates.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // By path "A/B/C" from a root, or by plain name (first active match).
  GameObject* Find(std::string_view pathOrName) const;
  // Like Find but also returns switched-off objects.
  GameObject* FindIncludingInactive(std::string_view pathOrName) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (go->destroyRequested_ || (!includeInactive && !go->activeInHierarchy())) continue;
      for (const auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && (includeInactive || t->enabled())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& go : objects_) {
      if (go->destroyRequested_ || (!includeInactive && !go->activeInHierarchy())) continue;
      for (const auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && (includeInactive || t->enabled())) out.push_back(t);
    }
    return out;
  }
  std::vector<GameObject*> RootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // --- Templates -----------------------------------------------------------------------------
  // A template file under the assets folder ("templates/food.json"), loaded once and kept for the run.
  // Null (with an error line) when it cannot be loaded.
  GameObject* LoadTemplate(std::string_view assetPath);
  // Every template file of an assets folder, by file name order.
  std::vector<GameObject*> LoadAllTemplates(std::string_view assetFolder);
  // An empty template (for code-built templates and tests).
  GameObject* CreateTemplate(std::string name);

  // --- Scenes --------------------------------------------------------------------------------
  using SceneBuilder = std::function<void(Engine&)>;
  // A scene by build index and name, made from a data file under assets (and/or a builder run after it).
  void RegisterScene(int buildIndex, std::string name, std::string dataFile, SceneBuilder builder = {});
  // Loads after the current frame (or at the next Frame() when called between frames).
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  Scene activeScene() const { return activeScene_; }
  bool scenePending() const { return pendingScene_.has_value(); }
  // Loads at once, outside the frame loop (start-up and tests).
  bool LoadSceneNow(int buildIndex);
  bool LoadSceneNow(std::string_view name);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  using SceneLoadedListener = std::function<void(Scene, LoadSceneMode)>;
  int AddSceneLoadedListener(SceneLoadedListener listener);
  void RemoveSceneLoadedListener(int id);
  // The error of the last scene or template load, empty when it worked.
  const std::string& lastLoadError() const { return lastLoadError_; }

  // --- Frame ---------------------------------------------------------------------------------
  void Frame();
  // One fixed step as Frame() runs it: every FixedUpdate, the physics step, the routines waiting for
  // the fixed step. Frame() runs as many as its time calls for; benchmarks run one alone.
  void FixedStep();
  void RunFrames(int count);
  // Runs frames until `seconds` of real (clock) time have passed.
  void RunFor(double seconds);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void SetFocus(bool hasFocus);
  // A recorder or replayer of the frames' input (RunRecorder.h), or null. One at a time.
  void SetInputTap(InputTap* tap) { inputTap_ = tap; }
  InputTap* inputTap() const { return inputTap_; }
  // Inside Frame() (else between two frames: a script's step, a test).
  bool inFrame() const { return inFrame_; }

  // --- Clock ---------------------------------------------------------------------------------
  struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;          // game seconds
    double unscaledTime = 0;  // real seconds, frame based
    double realTime = 0;      // real seconds at the start of this frame
    long long frameCount = 0;
    bool inFixedStep = false;
    long long fixedAccumulatorMicros = 0;  // game time not yet stepped, in whole microseconds
  };
  // The fixed step, defined here only: 20 000 µs, and the same in seconds.
  static constexpr long long kFixedStepMicros = 20000;
  static constexpr float kFixedDeltaTime = static_cast<float>(kFixedStepMicros) / 1e6f;
  static constexpr float kMaxFrameTime = 0.333f;
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Clock& clock() { return *clock_; }

  // --- Routines and delayed calls (used through Component) -------------------------------------
  Coroutine StartRoutine(Component* owner, Routine routine);
  void StopRoutine(const Coroutine& routine);
  void StopRoutinesOf(const Component* owner);
  void AddInvoke(Component* owner, std::string_view method, float delay, float repeat);
  void CancelInvokes(const Component* owner, std::string_view method);  // empty method: all
  bool IsInvoking(const Component* owner, std::string_view method) const;
  int routineCount() const { return static_cast<int>(routines_.size()); }
  // Game time as a routine sees it: inside a routine woken from a game-time wait, the moment the wait
  // ended; otherwise the frame's game time. Waits and delayed calls are measured from it.
  double routineNow() const { return resumeTime_ >= 0 ? resumeTime_ : time_.time; }

  // --- Used by GameObject and the scene loader ------------------------------------------------
  void OnActiveChanged(GameObject* object);
  void OnComponentEnabledChanged(Component* component);
  void ComponentAdded(Component* component);
  void Activate(GameObject* root);  // runs Awake/OnEnable where due (after loading or cloning)
  GameObject* NewObject(std::string name, bool isTemplate);
  // Scene-data loading: finishes objects built with callbacks held back, or throws them away.
  void FinishLoading(const std::vector<GameObject*>& created, const std::vector<GameObject*>& roots);
  void DiscardLoading(const std::vector<GameObject*>& created);
  GameObject* CloneForLoad(const GameObject* original, Transform* parent, std::vector<GameObject*>& created) {
    return CloneImpl(original, parent, nullptr, nullptr, false, &created);
  }

 private:
  struct InvokeEntry {
    Component* owner;
    std::weak_ptr<char> life;  // of the owner
    std::string method;
    double time;
    double repeat;
  };
  struct SceneEntry {
    int buildIndex;
    std::string name;
    std::string dataFile;
    SceneBuilder builder;
  };

  template <class F>
  void ForEachSystem(F&& hook);
  void RunStarts();
  void RunFixedSteps();
  void RunRoutines(WaitKind stage);
  void RunInvokes();
  void RunDestruction();
  void RunPendingSceneLoad();
  bool LoadSceneEntry(const SceneEntry& entry);
  void DestroyNow(GameObject* object);
  GameObject* CloneImpl(const GameObject* original, Transform* parent, const Vector3* position,
                        const Quaternion* rotation, bool activate = true,
                        std::vector<GameObject*>* createdOut = nullptr);
  void RefreshActive(GameObject* object, bool parentActive);
  void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const;
  void DisableSubtree(GameObject* root);
  static bool Due(const Component* c);
  // Inside a callback of a component (or a system hook, or a routine).
  bool InCallback() const { return walkDepth_ > 0 || walkingSystems_ > 0; }
  // Inside a frame, a callback or a scene load: what would change the lists being walked waits until
  // the walk is over.
  bool Walking() const { return inFrame_ || InCallback() || loadingScene_; }
  bool LoadNowOrAfterFrame(const SceneEntry& entry);
  // A callback into a component, counted as a walk and guarded.
  template <class F>
  void Call(Component& c, const char* what, F&& fn) {
    ++walkDepth_;
    Guarded(c, what, std::forward<F>(fn));
    --walkDepth_;
  }
  template <class Entry, class Keep>
  std::vector<Entry> CollectDue(std::vector<Entry>& entries, Keep keepAfterDue);
  void CompactComponents();
  const SceneEntry* FindScene(int buildIndex) const;
  const SceneEntry* FindScene(std::string_view name) const;

  std::unique_ptr<Clock> clock_;
  TimeState time_;
  double lastClock_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  int walkDepth_ = 0;
  bool loadingScene_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::map<std::string, GameObject*, std::less<>> templateFiles_;
  std::vector<Component*> components_;  // every live scene component, creation order
  // The components whose type has FixedUpdate / Update / LateUpdate, creation order.
  std::vector<Component*> fixedWalk_, updateWalk_, lateWalk_;
  std::vector<Component*> startQueue_;
  struct PendingDestroy {
    Object* target;
    std::weak_ptr<char> life;
    double time;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  bool componentsDirty_ = false;

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<InvokeEntry> invokes_;
  double resumeTime_ = -1;

  std::vector<std::pair<SystemOrder, EngineSystem*>> systems_;
  std::map<std::type_index, std::unique_ptr<EngineSystem>> ownedSystems_;
  std::vector<std::pair<SystemOrder, EngineSystem*>> pendingSystems_;
  int walkingSystems_ = 0;

  std::vector<SceneEntry> scenes_;
  Scene activeScene_;
  std::optional<Scene> pendingScene_;
  std::vector<std::pair<int, SceneLoadedListener>> sceneListeners_;
  int nextListenerId_ = 1;
  std::string lastLoadError_;
  InputTap* inputTap_ = nullptr;
};

// Shorthands for game code, on the current engine.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
void Destroy(Object* target, float delay = 0.0f);

namespace SceneManager {
bool LoadScene(int buildIndex);
bool LoadScene(std::string_view name);
Scene GetActiveScene();
}  // namespace SceneManager

}  // namespace wr
