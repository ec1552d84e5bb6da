/*
 * Plays a small state machine of tweens on one object. Each Update passes the frame time to
 * Advance, which may change state through a transition or a finished state's follower, and Apply
 * then writes the blended values to the transform and tint. Enter records where the blend starts,
 * normally the values last shown, so states join without a jump. Scale, position and rotation are
 * relative to a rest pose captured on first enabling, while colour and alpha are absolute. The
 * codecs at the end convert parameters, transitions and states to and from scene JSON.
 */
#include "platform/graphics/Animator.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Tintable.h"

namespace wr {

// ---------------------------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------------------------

const AnimatorParameter* Animator::FindParam(std::string_view name) const {
  for (const auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

// Looks up by name alone, so an existing parameter keeps its type whatever type is asked for; a
// missing one is added with value 0. The pointer goes into the vector and is valid only until the
// next parameter is added, so use it at once.
AnimatorParameter* Animator::Param(std::string_view name, AnimatorParameterType type) {
  for (auto& p : parameters)
    if (p.name == name) return &p;
  parameters.push_back({std::string(name), type, 0});
  return &parameters.back();
}

void Animator::SetBool(std::string name, bool v) {
  Param(name, AnimatorParameterType::Bool)->value = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  const AnimatorParameter* p = FindParam(name);
  return p && p->value != 0;
}
void Animator::SetFloat(std::string name, float v) {
  Param(name, AnimatorParameterType::Float)->value = v;
}
float Animator::GetFloat(std::string_view name) const {
  const AnimatorParameter* p = FindParam(name);
  return p ? p->value : 0.0f;
}
// The value stays 1 until a transition that tests it is taken or ResetTrigger clears it, so a
// trigger set early waits for its transition.
void Animator::SetTrigger(std::string name) {
  Param(name, AnimatorParameterType::Trigger)->value = 1;
}
void Animator::ResetTrigger(std::string name) {
  Param(name, AnimatorParameterType::Trigger)->value = 0;
}
// ---------------------------------------------------------------------------------------------
// States
// ---------------------------------------------------------------------------------------------

float Animator::normalizedTime() const {
  const AnimatorState* s = current();
  if (!s) return 0;
  // A state with a time parameter is scrubbed by that parameter and ignores elapsed time.
  if (!s->timeParameter.empty()) return Mathf::Clamp01(GetFloat(s->timeParameter));
  // Not wrapped or clamped: 3 s into a 2 s state gives 1.5, which looping and exit times build on.
  // A state without a duration counts as complete at once.
  return s->duration > 0 ? time_ / s->duration : 1.0f;
}

// Restarts the state even when it is already current, and applies it at once so its first values
// show without waiting for Update. An unknown name only logs a warning and leaves the current
// state running.
void Animator::Play(std::string stateName) {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) {
      Enter(static_cast<int>(i));
      Apply();
      return;
    }
  Log::Warning("Animator on '" + (gameObject() ? gameObject()->path() : std::string("?")) + "': no state '" +
               stateName + "'");
}

// The values last blended become the new start, so a scale interrupted at 1.5 on its way from 1 to
// 2 continues from 1.5. A track's own "from" overrides this. OnEnable passes -1 when there are no
// states.
void Animator::Enter(int index) {
  current_ = index;
  time_ = 0;
  scaleFrom_ = scale_;
  positionFrom_ = position_;
  rotationFrom_ = rotation_;
  alphaFrom_ = alpha_;
  colorFrom_ = color_;
  if (const AnimatorState* s = current()) {
    if (s->scale.from) scaleFrom_ = *s->scale.from;
    if (s->position.from) positionFrom_ = *s->position.from;
    if (s->rotation.from) rotationFrom_ = *s->rotation.from;
    if (s->alpha.from) alphaFrom_ = *s->alpha.from;
    if (s->color.from) colorFrom_ = *s->color.from;
  }
}

// Every condition must hold, and an empty list holds. An undeclared parameter reads as 0, so IfNot
// passes for it and If does not. Equals and NotEqual allow a tolerance of 1e-5 because values are
// floats.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    float v = GetFloat(c.parameter);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = std::fabs(v - c.threshold) < 1e-5f;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = std::fabs(v - c.threshold) >= 1e-5f;
        break;
    }
    if (!ok) return false;
  }
  if (t.hasExitTime) {
    // The time is not wrapped for loops, so an exitTime of 2.5 in a looping state waits for two
    // and a half rounds, and then stays satisfied until the state is left.
    const AnimatorState* s = current();
    if (!s || normalizedTime() < t.exitTime) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  // 1. One transition at most per step: the first that holds.
  const AnimatorState* cur = current();
  for (const auto& t : transitions) {
    bool anyState = t.from.empty() || t.from == "*";
    // A transition from any state is skipped while its target is current; otherwise a Bool that
    // stays true would restart the target at every step.
    if (anyState ? (cur && cur->name == t.to) : (!cur || cur->name != t.from)) continue;
    if (!ConditionsHold(t)) continue;
    int target = -1;
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == t.to) target = static_cast<int>(i);
    // Checked before triggers are cleared, so a transition to an unknown state does not use up a
    // trigger that a later one may need.
    if (target < 0) continue;
    // Clearing the triggers makes one SetTrigger cause one transition. Bools and floats keep their
    // values.
    for (const auto& c : t.conditions)
      if (AnimatorParameter* p = Param(c.parameter, AnimatorParameterType::Bool);
          p->type == AnimatorParameterType::Trigger)
        p->value = 0;
    Enter(target);
    dt = 0;  // the new state starts at its beginning this step
    break;
  }

  // 2. Time, and a finished state's follower.
  cur = current();
  if (!cur) return;
  time_ += dt * cur->speed;
  // Only a one-shot state driven by time hands over to its follower; looping and parameter-driven
  // states leave through transitions alone.
  if (!cur->loop && cur->timeParameter.empty() && !cur->next.empty() && time_ >= cur->duration) {
    // The surplus carries over so that chained states keep time: at 1.25 s in a 1 s state, the
    // follower starts at 0.25 s. Only one follower is entered per step, even if the surplus
    // exceeds its duration too.
    float over = time_ - cur->duration;
    // This must come before Enter, which copies the blended values as the follower's start.
    Apply();  // land exactly on the end values first
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == cur->next) {
        Enter(static_cast<int>(i));
        time_ = over;
        break;
      }
  }

  // 3. Effects.
  Apply();
}

void Animator::Apply() {
  const AnimatorState* s = current();
  if (!s || !gameObject()) return;
  float n = normalizedTime();
  // Folds the running time into one round. At n = 1.25 a ping-pong state is on its way back at
  // 0.75, while a plain loop is at 0.25 of its second round.
  if (s->loop && s->timeParameter.empty()) {
    if (s->pingPong) {
      float p = std::fmod(n, 2.0f);
      n = p <= 1 ? p : 2 - p;
    } else {
      n = n - std::floor(n);
    }
  }
  float e = Evaluate(s->ease, n);
  // Overshooting eases may leave 0..1, so blend without clamping.
  auto mix = [e](auto a, auto b) { return a + (b - a) * e; };
  Transform* t = transform();
  // Unused tracks are not written, so other code can drive those properties. The blend is applied
  // on top of the rest pose: a rest scale of 2 with a blended 1.5 gives 3.
  if (s->scale.used) {
    scale_ = mix(scaleFrom_, s->scale.to);
    t->set_localScale(restScale_ * scale_);
  }
  if (s->position.used) {
    position_ = mix(positionFrom_, s->position.to);
    t->set_localPosition(restPosition_ + position_);
  }
  if (s->rotation.used) {
    rotation_ = mix(rotationFrom_, s->rotation.to);
    // With the rest rotation on the left, the animated angles turn about the object's rested axes.
    t->set_localRotation(restRotation_ * Quat::Euler(rotation_));
  }
  if (s->alpha.used || s->color.used) {
    if (auto* tint = gameObject()->GetComponent<Tintable>()) {
      // Starting from the present tint lets a state that animates only alpha keep the red, green
      // and blue set elsewhere.
      Color c = tint->tint();
      if (s->color.used) {
        color_ = Color{mix(colorFrom_.r, s->color.to.r), mix(colorFrom_.g, s->color.to.g),
                       mix(colorFrom_.b, s->color.to.b), mix(colorFrom_.a, s->color.to.a)};
        c = color_;
        alpha_ = c.a;
      }
      // Runs after colour, so an alpha track wins over the colour track's alpha when both are
      // used. alpha_ and color_.a are kept equal so that a following state with either track
      // starts from the alpha on show.
      if (s->alpha.used) {
        alpha_ = mix(alphaFrom_, s->alpha.to);
        c.a = alpha_;
        color_.a = alpha_;
      }
      tint->set_tint(c);
    }
  }
}

void Animator::OnEnable() {
  // Captured only once, because on a later enabling the transform may still hold an animated pose.
  // Taking that as the rest would compound the effect: 2 * 1.5 = 3 would become 3 * 1.5 = 4.5.
  if (!restCaptured_) {
    restCaptured_ = true;
    restScale_ = transform()->localScale();
    restPosition_ = transform()->localPosition();
    restRotation_ = transform()->localRotation();
    if (auto* tint = gameObject()->GetComponent<Tintable>()) {
      // Colour is absolute, so the blend has to start from the object's real tint.
      color_ = tint->tint();
      alpha_ = color_.a;
    }
  }
  // Each enabling starts over in the default state, or in the first state if that name is not
  // found. Parameters and the last blended values are not reset, so a track without "from"
  // continues from where it stopped.
  current_ = -1;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == defaultState) current_ = static_cast<int>(i);
  if (current_ < 0 && !states.empty()) current_ = 0;
  Enter(current_);
  Apply();
}

// Unscaled time keeps an animation running while the time scale is 0.
void Animator::Update() {
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// ---------------------------------------------------------------------------------------------
// Scene data
// ---------------------------------------------------------------------------------------------

namespace {

// Accepts a bare value as the target, or an object with "to" and an optional "from". Any JSON
// object is read as the second form. On failure the track may be partly filled, so the caller must
// drop it.
template <class V>
bool ReadTrack(const Json& j, const char* key, AnimatorTrack<V>& track, LoadContext& ctx, std::string& err) {
  if (!j.contains(key)) return true;
  const Json& t = j[key];
  track.used = true;
  if (t.is_object()) {
    for (auto it = t.begin(); it != t.end(); ++it)
      if (it.key() != "from" && it.key() != "to") {
        err = std::string("field '") + key + "': unknown field '" + it.key() + "'";
        return false;
      }
    if (t.contains("from")) {
      V v{};
      if (!FieldCodec<V>::Read(t["from"], v, ctx, err)) {
        err = std::string("field '") + key + "': from: " + err;
        return false;
      }
      // Without "from" this stays empty, which tells Enter to continue from the current value.
      track.from = v;
    }
    if (!t.contains("to")) {
      err = std::string("field '") + key + "': needs \"to\"";
      return false;
    }
    if (!FieldCodec<V>::Read(t["to"], track.to, ctx, err)) {
      err = std::string("field '") + key + "': to: " + err;
      return false;
    }
    return true;
  }
  if (!FieldCodec<V>::Read(t, track.to, ctx, err)) {
    err = std::string("field '") + key + "': " + err;
    return false;
  }
  return true;
}

// Writes the object form even for a track read from a bare value: 5 comes back as {"to": 5}.
// Unused tracks are left out, since a key's presence alone switches a track on when read.
template <class V>
void WriteTrack(Json& j, const char* key, const AnimatorTrack<V>& track) {
  if (!track.used) return;
  Json t = Json::object();
  if (track.from) t["from"] = FieldCodec<V>::Write(*track.from);
  t["to"] = FieldCodec<V>::Write(track.to);
  j[key] = t;
}

// Rejecting unknown keys turns a misspelt field into a load error instead of a silently kept
// default.
bool CheckKeys(const Json& j, std::initializer_list<const char*> keys, std::string& err) {
  if (!j.is_object()) {
    err = "expected an object";
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known |= it.key() == k;
    if (!known) {
      err = "unknown field '" + it.key() + "'";
      return false;
    }
  }
  return true;
}

// An absent key succeeds and leaves out as it was, so callers reset their target first to get
// defaults. Errors gain the field name on the way up.
template <class T>
bool ReadOpt(const Json& j, const char* key, T& out, LoadContext& ctx, std::string& err) {
  if (!j.contains(key)) return true;
  if (!FieldCodec<T>::Read(j[key], out, ctx, err)) {
    err = std::string("field '") + key + "': " + err;
    return false;
  }
  return true;
}

}  // namespace

bool FieldCodec<AnimatorParameter>::Read(const Json& j, AnimatorParameter& out, LoadContext& ctx,
                                         std::string& err) {
  if (!CheckKeys(j, {"name", "type", "value"}, err)) return false;
  out = {};
  if (!j.contains("name")) {
    err = "a parameter needs a \"name\"";
    return false;
  }
  // Values are stored as floats, so true and false are converted here to 1 and 0, as SetBool does.
  if (j.contains("value") && j["value"].is_boolean()) {
    out.value = j["value"].get<bool>() ? 1.0f : 0.0f;
    return ReadOpt(j, "name", out.name, ctx, err) && ReadOpt(j, "type", out.type, ctx, err);
  }
  return ReadOpt(j, "name", out.name, ctx, err) && ReadOpt(j, "type", out.type, ctx, err) &&
         ReadOpt(j, "value", out.value, ctx, err);
}
Json FieldCodec<AnimatorParameter>::Write(const AnimatorParameter& p) {
  return Json{
      {"name", p.name}, {"type", FieldCodec<AnimatorParameterType>::Write(p.type)}, {"value", p.value}};
}

bool FieldCodec<AnimatorTransition>::Read(const Json& j, AnimatorTransition& out, LoadContext& ctx,
                                          std::string& err) {
  if (!CheckKeys(j, {"from", "to", "conditions", "hasExitTime", "exitTime"}, err)) return false;
  out = {};
  if (!j.contains("to")) {
    err = "a transition needs \"to\"";
    return false;
  }
  if (!ReadOpt(j, "from", out.from, ctx, err) || !ReadOpt(j, "to", out.to, ctx, err) ||
      !ReadOpt(j, "hasExitTime", out.hasExitTime, ctx, err) ||
      !ReadOpt(j, "exitTime", out.exitTime, ctx, err))
    return false;
  if (j.contains("conditions")) {
    if (!j["conditions"].is_array()) {
      err = "field 'conditions': expected a list";
      return false;
    }
    for (const Json& c : j["conditions"]) {
      if (!CheckKeys(c, {"parameter", "mode", "threshold"}, err)) return false;
      // A fresh condition for each entry keeps omitted fields at their defaults instead of
      // inheriting those of the entry before.
      AnimatorCondition cond;
      if (!ReadOpt(c, "parameter", cond.parameter, ctx, err) || !ReadOpt(c, "mode", cond.mode, ctx, err) ||
          !ReadOpt(c, "threshold", cond.threshold, ctx, err))
        return false;
      out.conditions.push_back(cond);
    }
  }
  return true;
}
Json FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& t) {
  Json conds = Json::array();
  for (const auto& c : t.conditions)
    conds.push_back(Json{{"parameter", c.parameter},
                         {"mode", FieldCodec<AnimatorConditionMode>::Write(c.mode)},
                         {"threshold", c.threshold}});
  return Json{{"from", t.from},
              {"to", t.to},
              {"conditions", conds},
              {"hasExitTime", t.hasExitTime},
              {"exitTime", t.exitTime}};
}

bool FieldCodec<AnimatorState>::Read(const Json& j, AnimatorState& out, LoadContext& ctx, std::string& err) {
  if (!CheckKeys(j,
                 {"name", "duration", "speed", "loop", "pingPong", "ease", "timeParameter", "next", "scale",
                  "position", "rotation", "alpha", "color"},
                 err))
    return false;
  out = {};
  if (!j.contains("name")) {
    err = "a state needs a \"name\"";
    return false;
  }
  // The chain stops at the first failure, so err describes that field and later ones stay unread.
  return ReadOpt(j, "name", out.name, ctx, err) && ReadOpt(j, "duration", out.duration, ctx, err) &&
         ReadOpt(j, "speed", out.speed, ctx, err) && ReadOpt(j, "loop", out.loop, ctx, err) &&
         ReadOpt(j, "pingPong", out.pingPong, ctx, err) && ReadOpt(j, "ease", out.ease, ctx, err) &&
         ReadOpt(j, "timeParameter", out.timeParameter, ctx, err) && ReadOpt(j, "next", out.next, ctx, err) &&
         ReadTrack(j, "scale", out.scale, ctx, err) && ReadTrack(j, "position", out.position, ctx, err) &&
         ReadTrack(j, "rotation", out.rotation, ctx, err) && ReadTrack(j, "alpha", out.alpha, ctx, err) &&
         ReadTrack(j, "color", out.color, ctx, err);
}
// Each key written here must also be in the list Read accepts, or saved data would fail to load.
Json FieldCodec<AnimatorState>::Write(const AnimatorState& s) {
  Json j{{"name", s.name},
         {"duration", s.duration},
         {"speed", s.speed},
         {"loop", s.loop},
         {"pingPong", s.pingPong},
         {"ease", FieldCodec<Ease>::Write(s.ease)},
         {"timeParameter", s.timeParameter},
         {"next", s.next}};
  WriteTrack(j, "scale", s.scale);
  WriteTrack(j, "position", s.position);
  WriteTrack(j, "rotation", s.rotation);
  WriteTrack(j, "alpha", s.alpha);
  WriteTrack(j, "color", s.color);
  return j;
}

// The strings are the names used by scene data and scripts, so renaming one breaks what refers to
// it. The current state has only a getter; Play is the registered way to change it directly.
WR_COMPONENT(Animator, t) {
  t.field("defaultState", &Animator::defaultState);
  t.field("parameters", &Animator::parameters);
  t.field("states", &Animator::states);
  t.field("transitions", &Animator::transitions);
  t.field("updateMode", &Animator::updateMode);
  t.method("SetBool", &Animator::SetBool);
  t.method("SetFloat", &Animator::SetFloat);
  t.method("SetTrigger", &Animator::SetTrigger);
  t.method("ResetTrigger", &Animator::ResetTrigger);
  t.method("Play", &Animator::Play);
  t.getter("state", [](const Animator& a) { return a.currentState(); });
}

}  // namespace wr
