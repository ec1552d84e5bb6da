/*
 * Loads small JSON scenes into an Engine and checks the resulting objects, field values and
 * references, or the exact error text when a load is refused. A local component with fields of
 * many kinds is registered under its name, so the type, field and method keys in the documents
 * resolve to it. Each document gets an Engine of its own, which keeps the objects of one case out
 * of the next. The file name handed to LoadSceneJson comes back as the start of the error text.
 * The template test also changes the assets directory, which is shared state, and puts it back at
 * its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/engine/SceneData.h"
#include "tests/support/TempDir.h"

using namespace wr;

namespace {

enum class Mood { Calm, Angry };

class Settings : public Component {
 public:
  int lives = 0;
  float speed = 0;
  bool on = false;
  std::string title;
  Color sky;
  Vector3 offset{0, 0, 0};
  Mood mood = Mood::Calm;
  std::vector<Ref<GameObject>> targets;
  Ref<Transform> anchor;
  CallList onDone;
  // Adds lives so that the result depends on the instance: a call that reached another object, or
  // none, would give a different sum.
  int Add(int a, int b) { return a + b + lives; }
};

}  // namespace

// A specialisation must be declared in a namespace that encloses the template's own, so the
// unnamed namespace is closed around it. Mood stays visible here because the names of an unnamed
// namespace can be used in the scope around it.
template <>
struct wr::EnumTraits<Mood> {
  // The order must follow the enumerators: position 0 is Calm and position 1 is Angry. The tests
  // load mood both as a name and as a number, and expect 1 and "Angry" to mean the same value.
  static constexpr std::array names = {"Calm", "Angry"};
};

// The strings are the keys that the JSON documents use, so changing one breaks the documents below
// even if the member keeps its name. A key that is not registered here is refused as an unknown
// field.
WR_LOCAL_COMPONENT(Settings, t) {
  t.field("lives", &Settings::lives);
  t.field("speed", &Settings::speed);
  t.field("on", &Settings::on);
  t.field("title", &Settings::title);
  t.field("sky", &Settings::sky);
  t.field("offset", &Settings::offset);
  t.field("mood", &Settings::mood);
  t.field("targets", &Settings::targets);
  t.field("anchor", &Settings::anchor);
  t.field("onDone", &Settings::onDone);
  t.method("Add", &Settings::Add);
}

namespace {

using Json = nlohmann::json;

TEST(SceneDataTest, LoadsObjectsFieldsAndReferences) {
  Engine engine;
  // "Root/Kid" and "Other" are named before the objects themselves appear in the document, so the
  // load succeeds only if references are looked up once all the objects exist.
  Json doc = Json::parse(R"({"objects": [
    {"name": "Root", "tag": "Snake", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Settings", "lives": 3, "speed": 2.5, "on": true, "title": "hi",
                     "sky": "#ff8000", "offset": [0, 1, 0], "mood": "Angry",
                     "targets": ["Root/Kid", "Other"], "anchor": "Other"}],
     "children": [{"name": "Kid", "active": false}]},
    {"name": "Other"}]})");
  std::string error;
  ASSERT_TRUE(LoadSceneJson(engine, doc, "test.json", error)) << error;
  GameObject* root = engine.Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Snake");
  EXPECT_EQ(root->layer(), 8);
  auto* s = root->GetComponent<Settings>();
  EXPECT_EQ(s->lives, 3);
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_TRUE(s->on);
  EXPECT_EQ(s->title, "hi");
  // The green byte of "#ff8000" is hex 80, which is 128, so the channel is 128 / 255, about 0.502.
  // The tolerance allows for float rounding.
  EXPECT_NEAR(s->sky.g, 128 / 255.0f, 1e-6);
  EXPECT_EQ(s->mood, Mood::Angry);
  ASSERT_EQ(s->targets.size(), 2u);
  EXPECT_EQ(s->targets[0]->name(), "Kid");
  // An inactive object can still be the target of a reference.
  EXPECT_FALSE(s->targets[0]->activeSelf());
  // The document gives the path of an object, and the field receives that object's Transform.
  EXPECT_EQ(s->anchor->gameObject()->name(), "Other");

  bool found = false;
  // Reading gives back the form used in the document: the enumerator's name instead of its number,
  // and full paths for references, so "Root/Kid" and not just "Kid".
  EXPECT_EQ(ReadField(*s, "mood", found), Json("Angry"));
  EXPECT_EQ(ReadField(*s, "targets", found), Json::array({"Root/Kid", "Other"}));
  std::string err;
  // 2 + 4 plus the loaded lives of 3 makes 9.
  EXPECT_EQ(CallMethod(*s, "Add", Json::array({2, 4}), err), Json(9));
  // One argument for a method that takes two: the failure is reported through err, so the returned
  // value is not looked at.
  CallMethod(*s, "Add", Json::array({2}), err);
  EXPECT_NE(err.find("takes 2"), std::string::npos);
}

TEST(SceneDataTest, ErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* doc;
    const char* expected;
  };
  // Whole messages are compared, so wording and punctuation count. Several numbers are picked to
  // look valid after a careless narrowing: 4294967304 is 2^32 + 8 and would become layer 8, and
  // 4294967297 is 2^32 + 1 and would become mood 1. 2147483648 is one above the largest int, and
  // 1e39 lies above the largest float, about 3.4e38.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "f.json: object 'A': unknown component type 'Nope'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "lives": "x"}]}]})",
       "f.json: object 'A': component 'Settings': field 'lives': expected a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "bogus": 1}]}]})",
       "f.json: object 'A': component 'Settings': field 'bogus': unknown field"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Settings", "anchor": "Z"}]}]}]})",
       "f.json: object 'A/B': component 'Settings': field 'anchor': no object at path 'Z'"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "f.json: object 'A': field 'colour': unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "mood": 2}]}]})",
       "f.json: object 'A': component 'Settings': field 'mood': expected one of the enumeration's names or a "
       "number from 0 to 1"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "mood": -1}]}]})",
       "f.json: object 'A': component 'Settings': field 'mood': expected one of the enumeration's names or a "
       "number from 0 to 1"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "mood": "Happy"}]}]})",
       "f.json: object 'A': component 'Settings': field 'mood': expected one of the enumeration's names"},
      {R"({"things": []})", "f.json: a scene file needs an \"objects\" list"},
      // Integers out of their field's range are refused, never wrapped or cast undefined.
      {R"({"objects": [{"name": "A", "layer": 4294967304}]})",
       "f.json: object 'A': field 'layer': expected an integer 0..31"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "lives": 3e9}]}]})",
       "f.json: object 'A': component 'Settings': field 'lives': expected an integer from -2147483648 to "
       "2147483647"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "lives": 1e20}]}]})",
       "f.json: object 'A': component 'Settings': field 'lives': expected an integer from -2147483648 to "
       "2147483647"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "lives": 2147483648}]}]})",
       "f.json: object 'A': component 'Settings': field 'lives': expected an integer from -2147483648 to "
       "2147483647"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "lives": 2.5}]}]})",
       "f.json: object 'A': component 'Settings': field 'lives': expected an integer"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "speed": 1e300}]}]})",
       "f.json: object 'A': component 'Settings': field 'speed': number out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "mood": 4294967297}]}]})",
       "f.json: object 'A': component 'Settings': field 'mood': expected one of the enumeration's names or a "
       "number from 0 to 1"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Settings", "offset": [0, 1e39, 0]}]}]})",
       "f.json: object 'A': component 'Settings': field 'offset': element 1: number out of range"},
  };
  for (const Case& c : cases) {
    Engine engine;
    std::string error;
    // The texts are all well-formed JSON, so Json::parse succeeds and the refusal comes from the
    // scene loader.
    EXPECT_FALSE(LoadSceneJson(engine, Json::parse(c.doc), "f.json", error));
    EXPECT_EQ(error, c.expected);
    // This holds for the nested case as well: when the component of 'A/B' fails, the parent 'A'
    // must be gone too.
    EXPECT_TRUE(engine.RootObjects().empty()) << "a failed load keeps nothing";
  }
}

// A bound call that does not resolve is a load error naming the file, the object and the name, not a log
// line when it is first called.
TEST(SceneDataTest, BoundCallsThatDoNotResolveAreLoadErrors) {
  struct Case {
    const char* call;
    const char* expected;  // empty: the file loads
  };
  // The second case has no target and still loads: the call then applies to the object that holds
  // the list, whose own Settings has the method. The case with target "A" fails although A's child
  // Button has a Settings, so the component is looked for on the target itself and not below it.
  const Case cases[] = {
      {R"({"target": "B", "component": "Settings", "method": "Add", "args": [1, 2]})", ""},
      {R"({"component": "Settings", "method": "Add", "args": [1, 2]})", ""},
      {R"({"target": "B", "component": "Settings", "method": "Ad", "args": [1, 2]})",
       "'Settings' has no operation 'Ad'"},
      {R"({"target": "B", "component": "Setings", "method": "Add", "args": [1, 2]})",
       "the call to 'Add': unknown component type 'Setings'"},
      {R"({"target": "B", "method": "Add", "args": [1, 2]})", "the call to 'Add' names no component"},
      {R"({"target": "B", "component": "Settings", "method": "Add", "args": [1]})",
       "'Add' takes 2 argument(s), the call gives 1"},
      {R"({"target": "A", "component": "Settings", "method": "Add", "args": [1, 2]})",
       "the call to 'Add': 'A' has no component 'Settings'"},
      {R"({"target": "C", "component": "Settings", "method": "Add", "args": [1, 2]})",
       "no object at path 'C'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Engine engine;
    // The call under test is spliced into the onDone list of A/Button. B follows later in the
    // document, so a call that targets it refers forward.
    const std::string doc = std::string(R"({"objects": [{"name": "A", "children": [{"name": "Button",
        "components": [{"type": "Settings", "onDone": [)") +
                            c.call + R"(]}]}]},
        {"name": "B", "components": [{"type": "Settings"}]}]})";
    std::string error;
    const bool loaded = LoadSceneJson(engine, Json::parse(doc), "f.json", error);
    if (*c.expected == 0) {
      EXPECT_TRUE(loaded) << error;
      continue;
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(error,
              std::string("f.json: object 'A/Button': component 'Settings': field 'onDone': ") + c.expected);
  }
}

TEST(SceneDataTest, IntegersAtTheEdgesOfTheirRangeLoad) {
  Engine engine;
  // These are the outermost accepted values: layers 0 and 31, and the smallest and largest int.
  // 2147483647.0 is written as a floating-point number but has a whole value, so it loads into an
  // int field, whereas 2.5 is refused in the error cases above.
  Json doc = Json::parse(R"({"objects": [
    {"name": "Low", "layer": 31, "components": [{"type": "Settings", "lives": -2147483648, "mood": 1}]},
    {"name": "High", "layer": 0, "components": [{"type": "Settings", "lives": 2147483647.0}]}]})");
  std::string error;
  ASSERT_TRUE(LoadSceneJson(engine, doc, "edges.json", error)) << error;
  EXPECT_EQ(engine.Find("Low")->GetComponent<Settings>()->lives, std::numeric_limits<int>::min());
  EXPECT_EQ(engine.Find("Low")->GetComponent<Settings>()->mood, Mood::Angry);
  EXPECT_EQ(engine.Find("Low")->layer(), 31);
  EXPECT_EQ(engine.Find("High")->GetComponent<Settings>()->lives, std::numeric_limits<int>::max());
}

TEST(SceneDataTest, TemplateInstanceListingAComponentTwiceIsALoadError) {
  // Two entries for one component of the template, with reference lists of different lengths: the
  // second read of the list used to move it while the first entry's references waited to be resolved.
  test::TempDir assets;
  // The template path in the documents is relative to this directory, so it must be set before the
  // first load.
  Paths::SetAssetsDir(assets.path());
  std::filesystem::create_directories(assets / "templates");
  // The stream is a temporary that closes at the end of the statement, so the template is
  // completely written before a load reads it.
  std::ofstream(assets / "templates/t.json")
      << R"({"object": {"name": "T", "components": [{"type": "Settings"}]}})";
  {
    Engine engine;
    Json doc = Json::parse(R"({"objects": [
      {"name": "I", "template": "templates/t.json", "components": [
        {"type": "Settings", "targets": ["Other"]},
        {"type": "Settings", "targets": ["Other", "Other", "Other", "Other", "Other", "Other", "Other"]}]},
      {"name": "Other"}]})");
    std::string error;
    EXPECT_FALSE(LoadSceneJson(engine, doc, "dup.json", error));
    EXPECT_EQ(error,
              "dup.json: object 'I': component 'Settings' is listed twice; a template instance changes each "
              "component in one entry");
  }
  {
    // One entry per component overrides the template as before.
    Engine engine;
    // The same object may appear twice within one reference list, and both entries are kept. Only
    // a second entry for the same component is refused.
    Json doc = Json::parse(R"({"objects": [
      {"name": "I", "template": "templates/t.json", "components": [{"type": "Settings", "targets": ["Other", "Other"]}]},
      {"name": "Other"}]})");
    std::string error;
    ASSERT_TRUE(LoadSceneJson(engine, doc, "one.json", error)) << error;
    // The instance is found under its own name "I", not under the template's "T".
    auto* s = engine.Find("I")->GetComponent<Settings>();
    ASSERT_EQ(s->targets.size(), 2u);
    EXPECT_EQ(s->targets[1]->name(), "Other");
  }
  // Later tests in the same process would otherwise keep looking for assets in this test's
  // directory.
  Paths::SetAssetsDir({});
}

}  // namespace
