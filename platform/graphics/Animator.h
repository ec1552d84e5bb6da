#pragma once
// A small state machine that plays simple visual effects on its own object. Game code sets parameters by
// name (bool, float, int, trigger); transitions from the data table move between states; each state
// animates some of: scale (times the object's resting scale), position (offset from the resting local
// position), rotation (Euler offset in degrees), alpha and colour (of the object's Tintable: an image, a
// text, a sprite). Resting values are taken when the animator is first enabled.
//
// Scene data:
//   {"type": "Animator", "defaultState": "Off",
//    "parameters": [{"name": "isOn", "type": "Bool", "value": 0}],
//    "states": [{"name": "Off", "duration": 0.15, "ease": "OutQuad", "position": {"to": [-40, 0, 0]},
//                "color": {"to": "#c7c7cc"}},
//               {"name": "On", "duration": 0.15, "ease": "OutQuad", "position": [40, 0, 0], "color":
//               "#34c759"},
//               {"name": "Pulse", "duration": 0.6, "loop": true, "pingPong": true,
//                "scale": {"from": [1, 1, 1], "to": [1.1, 1.1, 1]}},
//               {"name": "Pop", "duration": 0.4, "ease": "OutBack", "scale": {"from": [0, 0, 0], "to": [1, 1,
//               1]},
//                "next": "Idle"},
//               {"name": "Fill", "timeParameter": "CompleteLevel", "scale": {"from": [1, 0, 1], "to": [1, 1,
//               1]}}],
//    "transitions": [{"from": "Off", "to": "On", "conditions": [{"parameter": "isOn", "mode": "If"}]},
//                    {"from": "On", "to": "Off", "conditions": [{"parameter": "isOn", "mode": "IfNot"}]},
//                    {"from": "*", "to": "Pop", "conditions": [{"parameter": "pop", "mode": "If"}]}]}
// A track given as a bare value means {"to": value}; a track without "from" starts from where the channel
// is when the state is entered. "from": "*" (or "") is any state. A trigger stays set until a transition
// uses it or ResetTrigger clears it. A state's "next" is entered when it ends (non-looping states).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/graphics/Ease.h"

namespace wr {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float value = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // "*" or "": any state (never into itself)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;  // also wait until the state's normalised time reaches exitTime
  float exitTime = 1;
};

template <class V>
struct AnimatorTrack {
  bool used = false;
  std::optional<V> from;
  V to{};
};

struct AnimatorState {
  std::string name;
  float duration = 1;  // seconds for normalised time 0..1
  float speed = 1;
  bool loop = false;
  bool pingPong = false;  // with loop: forwards, then backwards
  Ease ease = Ease::Linear;
  std::string timeParameter;  // when set, normalised time = that float parameter (0..1)
  std::string next;
  AnimatorTrack<Vector3> scale, position, rotation;
  AnimatorTrack<float> alpha;
  AnimatorTrack<Color> color;
};

class Animator : public Component {
 public:
  std::string defaultState;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Setting an unknown parameter declares it.
  void SetBool(std::string name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string name);
  void ResetTrigger(std::string name);

  // Enters a state at once (a warning when there is none of that name).
  void Play(std::string stateName);
  const std::string& currentState() const { return current() ? current()->name : empty_; }
  // Time in the current state / its duration (growing past 1 for looping states).
  float normalizedTime() const;

  // Transitions, then time, then the effects; Update calls it with the frame time.
  void Advance(float dt);

  void OnEnable() override;
  void Update() override;

 private:
  AnimatorParameter* Param(std::string_view name, AnimatorParameterType type);
  const AnimatorParameter* FindParam(std::string_view name) const;
  const AnimatorState* current() const {
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? &states[current_] : nullptr;
  }
  void Enter(int state);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Apply();

  int current_ = -1;  // index into states
  float time_ = 0;
  bool restCaptured_ = false;
  Vector3 restScale_{1, 1, 1}, restPosition_{0, 0, 0};
  Quaternion restRotation_{1, 0, 0, 0};
  // Channel values now, and where each track of the current state started.
  Vector3 scale_{1, 1, 1}, position_{0, 0, 0}, rotation_{0, 0, 0};
  float alpha_ = 1;
  Color color_{1, 1, 1, 1};
  Vector3 scaleFrom_{1, 1, 1}, positionFrom_{0, 0, 0}, rotationFrom_{0, 0, 0};
  float alphaFrom_ = 1;
  Color colorFrom_{1, 1, 1, 1};
  inline static const std::string empty_;
};

template <>
struct EnumTraits<AnimatorParameterType> {
  static constexpr std::array names = {"Float", "Int", "Bool", "Trigger"};
};
template <>
struct EnumTraits<AnimatorConditionMode> {
  static constexpr std::array names = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
};
template <>
struct EnumTraits<AnimatorUpdateMode> {
  static constexpr std::array names = {"Normal", "UnscaledTime"};
};

template <>
struct FieldCodec<AnimatorParameter> {
  static bool Read(const Json& j, AnimatorParameter& out, LoadContext& ctx, std::string& err);
  static Json Write(const AnimatorParameter& p);
  static void Remap(AnimatorParameter&, const CloneMap&) {}
};
template <>
struct FieldCodec<AnimatorTransition> {
  static bool Read(const Json& j, AnimatorTransition& out, LoadContext& ctx, std::string& err);
  static Json Write(const AnimatorTransition& t);
  static void Remap(AnimatorTransition&, const CloneMap&) {}
};
template <>
struct FieldCodec<AnimatorState> {
  static bool Read(const Json& j, AnimatorState& out, LoadContext& ctx, std::string& err);
  static Json Write(const AnimatorState& s);
  static void Remap(AnimatorState&, const CloneMap&) {}
};

}  // namespace wr
