/*
 * Builds small UI scenes from JSON, steps them with a manual clock and checks layout, hit testing,
 * clicks, the joystick, text entry, sliders and scrolling. A test loads its scene, puts pointer,
 * key or text events into the input feed and runs a frame so that the engine handles them. Results
 * are read back from the components, and clicks from a logging component that the buttons call by
 * name. The input feed and the screen size are static state that outlives a test's engine, so the
 * fixture sets both again before each test. At 1080 x 1920 a canvas unit is a pixel, so numbers in
 * the JSON compare directly with pointer positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneData.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"

using namespace wr;

namespace {

// Counts clicks per button name.
class ClickLog : public Component {
 public:
  // Names in the order the clicks arrived, so a test can check the sequence as well as the number.
  std::vector<std::string> clicks;
  // Reached through a button's onClick entry, whose "args" supply the name.
  void Clicked(std::string name) { clicks.push_back(std::move(name)); }
};

}  // namespace

// The scenes refer to the component and its method by the strings "ClickLog" and "Clicked", so
// both must be registered under exactly these names.
WR_LOCAL_COMPONENT(ClickLog, t) {
  t.method("Clicked", &ClickLog::Clicked);
}

namespace {

// Base fixture: googletest constructs it anew for each test, so each one starts with an empty
// engine and loads its own scene.
class UiTest : public ::testing::Test {
 protected:
  // Runs before the scene is loaded, so that no press or key left from an earlier test reaches it
  // and the first layout already uses this screen size.
  void SetUp() override {
    InputFeed::Reset();
    Screen::SetSize(1080, 1920);  // canvas units = pixels
  }
  void TearDown() override { InputFeed::Reset(); }
  // Runs one frame after loading, so the boxes are laid out when the test first looks at them. A
  // failed ASSERT here leaves this helper alone, not the calling test, and skips that frame.
  void Load(const std::string& doc) {
    std::string error;
    ASSERT_TRUE(LoadSceneJson(engine, Json::parse(doc), "ui.json", error)) << error;
    engine.Frame();
  }
  // The press and the release get a frame each, so the UI sees the button held before it is let
  // go. A tap therefore advances the clock by two steps, 0.1 s.
  void Tap(Vector2 p) {
    InputFeed::PointerDown(p);
    engine.Frame();
    InputFeed::PointerUp();
    engine.Frame();
  }
  // Needs an object "Log" with a ClickLog in the loaded scene; the lookup is not checked for null.
  // The reference points into that component and follows later clicks.
  const std::vector<std::string>& Clicks() { return engine.Find("Log")->GetComponent<ClickLog>()->clicks; }
  // A frame is a fixed 0.05 s whatever the real time, so durations can be counted in frames: a
  // tween of 0.1 s takes two.
  Engine engine{std::make_unique<ManualClock>(0.05)};
};

// A button at a centre point with a size; clicking logs its name.
std::string ButtonJson(const std::string& name, float x, float y, float w, float h,
                       const std::string& extra = "") {
  // Both anchors sit at the parent's bottom-left corner, so x and y count from there. The text in
  // extra is spliced in between the name and the components, so it must end with a comma, as in
  // "active": false, . The button's own name is the argument of its click.
  return R"({"name": ")" + name + R"(", )" + extra + R"("components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
         std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
         std::to_string(h) + R"(]},
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Log", "component": "ClickLog", "method": "Clicked", "args": [")" +
         name + R"("]}]}]})";
}

TEST_F(UiTest, LayoutFollowsAnchorsAndTheCanvasScale) {
  Screen::SetSize(540, 960);  // half the reference size: one canvas unit is half a pixel
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
      "pivot": [0.5, 1], "anchoredPosition": [0, -20], "sizeDelta": [-40, 200]}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [1, 0.5],
       "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-10, 0], "sizeDelta": [100, 100]}]}]}]}]})");
  auto* canvas = engine.Find("Canvas")->GetComponent<Canvas>();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  auto* top = engine.Find("Canvas/Top")->GetComponent<RectTransform>();
  // In canvas units. The anchors span the canvas width of 1080 and sizeDelta takes off 40, giving
  // 1040; vertically the anchors coincide, so the height is sizeDelta's 200 itself.
  EXPECT_EQ(top->size(), Vector2(1040, 200));
  Vector3 corners[4];
  top->GetWorldCorners(corners);  // screen pixels
  // Corner 0 is the bottom left and corner 2 the top right. The box runs from 20 to 1060 units
  // across and from 1700 to 1900 up, and the scale of 0.5 halves these to 10, 530, 850 and 950
  // pixels.
  EXPECT_NEAR(corners[0].x, 10, 1e-3);
  EXPECT_NEAR(corners[2].x, 530, 1e-3);
  EXPECT_NEAR(corners[2].y, 950, 1e-3);
  EXPECT_NEAR(corners[0].y, 850, 1e-3);
  GameObject* icon = engine.Find("Canvas/Top/Icon");
  // A box's position is that of its pivot, here the middle of its right edge: 10 units inside the
  // parent's right edge at 1060 gives 1050 units, or 525 pixels.
  EXPECT_NEAR(icon->transform()->position().x, 525, 1e-3);
  EXPECT_NEAR(icon->transform()->position().y, 900, 1e-3);

  // Moving the transform (a tween, say) moves the box; the move becomes its anchored position.
  Tweens::Move(icon->transform(), {400, 900, 0}, 0.1f);
  // Three steps of 0.05 s carry the tween of 0.1 s past its end, so the icon rests exactly on the
  // target.
  engine.RunFrames(3);
  // The move from 525 to 400 is 125 pixels, which at a scale of 0.5 is 250 canvas units on top of
  // the original -10.
  EXPECT_NEAR(icon->GetComponent<RectTransform>()->anchoredPosition().x, -10 - 250, 1e-2);
  // A resize keeps anchored positions: the icon stays 260 units left of the right edge.
  Screen::SetSize(1080, 1920);
  engine.Frame();
  // The scale is now 1: the parent's right edge lies at 1080 - 20 = 1060, and 260 units to its
  // left is 800.
  EXPECT_NEAR(icon->transform()->position().x, 1080 - 20 - 260, 1e-2);
}

TEST_F(UiTest, HitTestingFollowsDrawingOrderAndSkipsHiddenThings) {
  // Several boxes share a spot on purpose. Under covers 200 to 400 both ways and Over 250 to 450,
  // so they overlap from 250 to 400; Panel and Covered share the centre (1000, 300) on canvases of
  // sorting order 5 and -1.
  Load(R"({"objects": [{"name": "Log", "components": [{"type": "ClickLog"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
       ButtonJson("Under", 300, 300, 200, 200) + "," + ButtonJson("Over", 350, 350, 200, 200) + "," +
       ButtonJson("Hidden", 700, 300, 200, 200, R"("active": false, )") + "," +
       ButtonJson("Beneath", 700, 300, 200, 200) + "," + ButtonJson("Right", 1000, 1000, 100, 100) + "," +
       R"({"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "anchoredPosition": [1000, 1000], "sizeDelta": [100, 100]}, {"type": "Text", "text": "not a target"}]},
      {"name": "Pass", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "anchoredPosition": [300, 1500], "sizeDelta": [300, 300]}, {"type": "CanvasGroup", "blocksRaycasts": false},
         {"type": "Image"}]},
      )" +
       ButtonJson("Behind", 300, 1500, 100, 100) +
       R"(]},
    {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "anchoredPosition": [1000, 300], "sizeDelta": [200, 200]}, {"type": "Image"}]}]},
    {"name": "Back", "components": [{"type": "Canvas", "sortingOrder": -1}], "children": [)" +
       ButtonJson("Covered", 1000, 300, 100, 100) + "]}]}");
  Tap({220, 220});    // only Under
  Tap({360, 360});    // the overlap: the later sibling is on top
  Tap({700, 300});    // the hidden button is skipped
  Tap({1000, 1000});  // a label on top does not take taps
  Tap({300, 1500});   // a group with blocksRaycasts off lets taps through
  // Panel has an Image and no Button, and that is enough to take the tap, so nothing is logged.
  Tap({1000, 300});   // a panel on a higher canvas blocks the button below
  Tap({600, 1000});   // nothing there
  // Seven taps leave five names: the last two, on the panel and on the empty spot, add none.
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"Under", "Over", "Beneath", "Right", "Behind"}));

  // A click needs the down and the up on the same button.
  InputFeed::PointerDown({300, 300});
  // This frame registers the press, on Over, which is above Under at (300, 300). The release below
  // lands on Right, so neither of the two may log a click.
  engine.Frame();
  InputFeed::PointerMove({1000, 1000});
  InputFeed::PointerUp();
  engine.Frame();
  EXPECT_EQ(Clicks().size(), 5u);

  // A button that is not interactable takes the tap and does nothing.
  engine.Find("Canvas/Over")->GetComponent<Button>()->interactable = false;
  Tap({360, 360});
  // Under also covers (360, 360); had the tap been passed down to it, there would be six clicks.
  EXPECT_EQ(Clicks().size(), 5u);
}

// The list of raycast targets answers every point as a walk over the whole drawing order does, after each
// kind of change, and is rebuilt once per change (not while nothing changed).
TEST_F(UiTest, HitListAnswersAsTheFullWalkAfterEveryKindOfChange) {
  // The text in rest must close the components array that is left open here: it starts either with
  // "]" or with further components followed by "]", and may then add keys such as children. The
  // object's own closing brace is added at the end.
  auto box = [](const std::string& name, float x, float y, float w, float h, const std::string& rest) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]}" + rest + "}";
  };
  // Child boxes count from their parent's bottom-left corner. P at (150, 150) in Page, whose
  // corner is (550, 550), is centred on (700, 700); Row is 300 wide inside the 200 wide List, so
  // the mask cuts it on each side.
  Load(R"({"objects": [{"name": "Log", "components": [{"type": "ClickLog"}]}, {"name": "World"},
    {"name": "Main", "components": [{"type": "Canvas"}], "children": [)" +
       ButtonJson("A", 300, 300, 200, 200) + "," + ButtonJson("B", 380, 380, 200, 200) + "," +
       ButtonJson("C", 1000, 300, 100, 100) + "," +
       box("Page", 700, 700, 300, 300,
           "], \"active\": false, \"children\": [" + ButtonJson("P", 150, 150, 300, 300) + "]") +
       "," + ButtonJson("Below", 300, 1500, 100, 100) + "," +
       box("Group", 300, 1500, 300, 300, R"(, {"type": "CanvasGroup"}, {"type": "Image"}])") + "," +
       box("List", 800, 1400, 200, 200,
           R"(, {"type": "RectMask2D"}], "children": [)" + ButtonJson("Row", 100, 100, 300, 300) + "]") +
       R"(]},
    {"name": "Top", "components": [{"type": "Canvas"}], "children": [)" +
       box("Cover", 1000, 300, 150, 150, R"(, {"type": "Image"}])") + "]}]}");
  UiEventSystem& ui = UiEventSystem::Get();
  // Page starts out inactive, so the lookup has to see inactive objects too.
  auto find = [&](const char* path) { return engine.FindIncludingInactive(path); };
  // An empty string stands for a point where nothing is hit.
  auto nameAt = [&](Vector2 p) {
    Graphic* g = ui.RaycastGraphic(p);
    return std::string(g ? g->gameObject()->name() : "");
  };
  // Leaving the parent and joining it again makes the object the last sibling, which is drawn, and
  // so hit, on top of the others.
  auto moveToEnd = [](GameObject* go) {
    Transform* parent = go->transform()->parent();
    go->transform()->SetParent(nullptr, false);
    go->transform()->SetParent(parent, false);
  };
  // One change to the scene and what a hit test must answer after it.
  struct Case {
    const char* change;
    Vector2 probe;
    const char* expected;  // the object hit at the probe afterwards
    int rebuilds;          // of the list, over the whole check
    std::function<void()> apply;
  };
  auto rect = [&](const char* path) { return find(path)->GetComponent<RectTransform>(); };
  auto image = [&](const char* path) { return find(path)->GetComponent<Image>(); };
  // The cases run in this order on one scene and build on each other, so reordering them changes
  // the expected names. B, for instance, is moved to (700, 1000) first and is later turned and
  // squashed at that place.
  const Case cases[] = {
      {"nothing", {450, 450}, "B", 1, [] {}},  // the first hit test builds the list
      {"nothing again", {450, 450}, "B", 0, [] {}},
      {"the world moves, the UI does not",
       {450, 450},
       "B",
       0,
       [&] {
         // World belongs to no canvas, so moving it must leave the list as it is: no rebuild.
         find("World")->transform()->set_localPosition({1, 2, 3});
       }},
      {"a page activated", {700, 700}, "P", 1, [&] { find("Main/Page")->SetActive(true); }},
      {"a page deactivated", {700, 700}, "", 1, [&] { find("Main/Page")->SetActive(false); }},
      {"a button moved",
       {390, 390},
       "A",
       1,
       [&] {
         // The probe lies in both A (200 to 400) and B (280 to 480), and B was on top; once B is
         // gone, A answers.
         rect("Main/B")->set_anchoredPosition({700, 1000});
       }},
      {"a button grown",
       {130, 130},
       "A",
       1,
       [&] {
         // Growing about its centre, A now reaches from 100 to 500 and takes in (130, 130), which
         // lay outside its old edge at 200.
         rect("Main/A")->sizeDelta = {400, 400};
       }},
      {"raycastTarget off", {300, 300}, "", 1, [&] { image("Main/A")->raycastTarget = false; }},
      {"raycastTarget on", {300, 300}, "A", 1, [&] { image("Main/A")->raycastTarget = true; }},
      {"a group lets taps through",
       {300, 1500},
       "Below",
       1,
       [&] { find("Main/Group")->GetComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"the group blocks again",
       {300, 1500},
       "Group",
       1,
       [&] { find("Main/Group")->GetComponent<CanvasGroup>()->blocksRaycasts = true; }},
      {"a sibling drawn last", {300, 1500}, "Below", 1, [&] { moveToEnd(find("Main/Below")); }},
      {"a canvas sorted below",
       {1000, 300},
       "C",
       1,
       [&] { find("Top")->GetComponent<Canvas>()->sortingOrder = -1; }},
      {"a graphic switched off", {1000, 300}, "Cover", 1, [&] { image("Main/C")->set_enabled(false); }},
      {"a button turned",
       {700, 1125},
       "B",
       1,
       [&] {
         // Upright, B ends at y = 1100. Turned by 45 degrees, its corner reaches 1000 + 141 =
         // 1141, so the probe at 1125 falls inside.
         find("Main/B")->transform()->set_localEulerAngles({0, 0, 45});
       }},
      // Squashed to a line, a box takes the whole strip along it (as the walk has it).
      {"a button squashed flat",
       {417, 717},
       "B",
       1,
       [&] {
         // With the turn of 45 degrees still in force, the probe is 400 units from B's centre
         // along the squashed axis and 0 along the other. The squashed axis no longer limits the
         // hit; the other still does, at 100 units to each side.
         find("Main/B")->transform()->set_localScale({0, 1, 1});
       }},
      {"a mask shrunk",
       {850, 1400},
       "",
       1,
       [&] {
         // List now spans 780 to 820. Row still lies under the probe at 850, but the mask cuts it
         // off there.
         rect("Main/List")->sizeDelta = {40, 200};
       }},
      {"a button destroyed",
       {300, 300},
       "",
       1,
       [&] {
         // The frame lets the destruction be carried out before the check, and it runs before the
         // rebuild count is read.
         engine.Destroy(find("Main/A"));
         engine.Frame();
       }},
      {"a button made",
       {540, 960},
       "New",
       1,
       [&] {
         // The new box sits in the middle of the canvas. B's strip passes through that point too,
         // but New is the last sibling and lies on top.
         GameObject* go = engine.CreateGameObject("New", find("Main")->transform());
         go->AddComponent<RectTransform>()->sizeDelta = {100, 100};
         go->AddComponent<Image>();
       }},
      {"the screen resized",
       {270, 480},
       "New",
       1,
       [&] {
         // At half the scale the middle of the canvas moves to (270, 480). No frame runs here, so
         // the canvases are told to lay themselves out.
         Screen::SetSize(540, 960);
         Canvas::ForceUpdateCanvases();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    // Read after the change and before the first hit test, so only rebuilds caused by hit tests
    // count. Apart from the destroyed button, no case runs a frame after its change, so the hit
    // test itself has to notice that the list is out of date.
    const uint64_t before = ui.raycastTargets().rebuilds();
    EXPECT_EQ(nameAt(c.probe), c.expected);
    // A grid of 55 by 97 points, 5335 in all, compared with the plain walk. Together with the
    // probe they may cost one rebuild at most, which shows that the list is reused between
    // queries.
    for (float x = 0; x <= 1080; x += 20)
      for (float y = 0; y <= 1920; y += 20) {
        Graphic* walked = UiEventSystem::RaycastGraphicByWalk({x, y});
        // ASSERT stops at the first point that differs instead of reporting thousands.
        ASSERT_EQ(ui.RaycastGraphic({x, y}), walked) << "at " << x << ", " << y << ": the walk finds "
                                                     << (walked ? walked->gameObject()->path() : "nothing");
      }
    EXPECT_EQ(ui.raycastTargets().rebuilds() - before, static_cast<uint64_t>(c.rebuilds));
  }
}

// A click through the driver either succeeds or returns false with a message naming the obstacle.
// The scene holds one button for the success and one for each of three obstacles: hidden, locked
// and covered.
TEST_F(UiTest, DriverClicksLikeAFingerAndSaysWhyItCannot) {
  Load(R"({"objects": [{"name": "Log", "components": [{"type": "ClickLog"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
       ButtonJson("Play", 300, 300, 200, 200) + "," +
       ButtonJson("Off", 600, 300, 100, 100, R"("active": false, )") + "," +
       ButtonJson("Locked", 800, 300, 100, 100) + "," + ButtonJson("Under", 300, 900, 100, 100) + "," +
       ButtonJson("Cover", 300, 900, 300, 300) + "]}]}");
  engine.Find("Canvas/Locked")->GetComponent<Button>()->interactable = false;
  std::string error;
  EXPECT_TRUE(UiDriver::Click("Canvas/Play", error)) << error;
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"Play"}));
  struct Case {
    const char* path;
    const char* error;
  };
  // Cover has the same centre as Under and comes later among the siblings, so it lies on top. The
  // last two paths differ: nothing exists at the first, while Log exists but has nothing to click.
  const Case cases[] = {{"Canvas/Off", "'Canvas/Off' is hidden"},
                        {"Canvas/Locked", "'Canvas/Locked' is not interactable"},
                        {"Canvas/Under", "'Canvas/Under' is covered by 'Canvas/Cover'"},
                        {"Canvas/Nope", "no object at 'Canvas/Nope'"},
                        {"Log", "'Log' has no button or other widget"}};
  for (const Case& c : cases) {
    // The same string is passed each time, so a refusal must replace the message of the one
    // before.
    EXPECT_FALSE(UiDriver::Click(c.path, error));
    EXPECT_EQ(error, c.error);
  }
  // Still just the click on Play: a refused click reaches no button, not even the one that covers
  // the target.
  EXPECT_EQ(Clicks().size(), 1u);
}

// Fixture with a joystick whose touch area is the lower half of the screen, y from 0 to 960, and a
// pause button lying on top of that area.
class UiJoystickTest : public UiTest {
 protected:
  // The base set-up comes first, since loading already lays out the scene for the current screen.
  // The area's image is fully transparent yet still takes the finger.
  void SetUp() override {
    UiTest::SetUp();
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Stick", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5],
        "pivot": [0.5, 0.5], "sizeDelta": [0, 0]}, {"type": "Image", "color": [1, 1, 1, 0]},
        {"type": "FloatingJoystick", "background": "Canvas/Stick/Background", "handle": "Canvas/Stick/Background/Handle"}],
       "children": [{"name": "Background", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                     {"type": "Image"}],
                     "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]},
                                  {"type": "Image"}]}]}]},
      {"name": "Pause", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "anchoredPosition": [100, 100], "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]}]}]})");
    stick = engine.Find("Canvas/Stick")->GetComponent<FloatingJoystick>();
    // The joystick has hidden its background by the end of the first frame, so a lookup of active
    // objects would not find it.
    background = engine.FindIncludingInactive("Canvas/Stick/Background");
  }
  FloatingJoystick* stick = nullptr;
  GameObject* background = nullptr;
};

TEST_F(UiJoystickTest, AppearsWhereTheFingerGoesDownAndFollowsWithinItsRadius) {
  EXPECT_FALSE(background->activeSelf());
  InputFeed::PointerDown({500, 400});
  engine.Frame();
  EXPECT_TRUE(background->activeSelf());
  EXPECT_NEAR(background->transform()->position().x, 500, 1e-3);
  // The finger's own position becomes the centre, so a press without movement gives no deflection.
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
  struct Case {
    Vector2 pointer;
    float h, v;
  };
  // The deflection is the offset from the press point (500, 400) divided by the radius, and is
  // shortened to length 1 when longer. For (400, 500) the offset (-100, 100) is 141 long, which
  // gives -0.7071 and 0.7071. The centre stays put even after the finger has been 300 away, or
  // this last case would come out differently.
  const Case cases[] = {{{550, 400}, 0.5f, 0},             // half the radius of 100 to the right
                        {{500, 330}, 0, -0.7f},            // down
                        {{800, 400}, 1, 0},                // beyond the radius: full deflection
                        {{400, 500}, -0.7071f, 0.7071f}};  // clamped to the circle
  for (const Case& c : cases) {
    InputFeed::PointerMove(c.pointer);
    engine.Frame();
    EXPECT_NEAR(stick->Horizontal(), c.h, 1e-3) << c.pointer.x << "," << c.pointer.y;
    EXPECT_NEAR(stick->Vertical(), c.v, 1e-3) << c.pointer.x << "," << c.pointer.y;
  }
  // The handle sits at the deflection, within the background.
  GameObject* handle = engine.Find("Canvas/Stick/Background/Handle");
  // 0.7071 of the radius of 100, to the left of the centre at 500.
  EXPECT_NEAR(handle->transform()->position().x, 500 - 70.71f, 1e-2);
  InputFeed::PointerUp();
  engine.Frame();
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
  EXPECT_FALSE(background->activeSelf());
}

TEST_F(UiJoystickTest, IgnoresFingersOutsideItsAreaOrOnAButtonAbove) {
  InputFeed::PointerDown({500, 1500});  // above the area (lower half of the screen)
  engine.Frame();
  InputFeed::PointerMove({600, 1500});
  engine.Frame();
  // The joystick must not start from a finger that went down outside its area, wherever that
  // finger moves afterwards.
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
  InputFeed::PointerUp();
  // No frame runs between the release above and this press, so both are handled in the same one.
  InputFeed::PointerDown({100, 100});  // on the pause button
  engine.Frame();
  InputFeed::PointerMove({200, 100});
  engine.Frame();
  EXPECT_FALSE(background->activeSelf());
  EXPECT_EQ(stick->Horizontal(), 0);
  // Scripts may set a deflection directly.
  stick->SetInput(0.3f, -2);
  // Each axis is limited to -1 to 1 on its own: -2 becomes -1 and 0.3 stays. Unlike a finger's
  // offset, the pair is not shortened to the circle.
  EXPECT_EQ(stick->Direction(), Vector2(0.3f, -1));
}

// Fixture with an input field limited to 6 characters, its text and hint labels, and a plain image
// elsewhere to tap on.
class UiInputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Name", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "anchoredPosition": [500, 1000], "sizeDelta": [600, 120]}, {"type": "Image"},
        {"type": "InputField", "textComponent": "Canvas/Name/Text", "placeholder": "Canvas/Name/Hint",
         "characterLimit": 6}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]},
                    {"name": "Hint", "components": [{"type": "Text", "text": "Your name"}]}]},
      {"name": "Elsewhere", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "anchoredPosition": [500, 300], "sizeDelta": [300, 120]}, {"type": "Image"}]}]}]})");
    field = engine.Find("Canvas/Name")->GetComponent<InputField>();
    // The listeners are added after loading, so the lists hold just what the test itself causes.
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
  }
  InputField* field = nullptr;
  // The text passed with each notice, in order: one list for changes while typing, one for
  // finished edits.
  std::vector<std::string> changes, ends;
};

TEST_F(UiInputFieldTest, TypingNeedsFocusAndRespectsTheLimit) {
  // The field has no focus yet, so this text must be dropped and not kept for later.
  InputFeed::Text("ignored");
  engine.Frame();
  EXPECT_EQ(field->text(), "");
  Tap({500, 1000});
  EXPECT_TRUE(field->isFocused());
  InputFeed::Text("Zoë");
  engine.Frame();
  EXPECT_EQ(field->text(), "Zoë");
  EXPECT_EQ(engine.Find("Canvas/Name/Text")->GetComponent<Text>()->text, "Zoë");
  EXPECT_FALSE(engine.Find("Canvas/Name/Hint")->GetComponent<Text>()->enabled());
  InputFeed::KeyDown(KeyCode::Backspace);  // removes the two-byte "ë" whole
  // Down and up fall into the same frame; the key press must still count once.
  InputFeed::KeyUp(KeyCode::Backspace);
  engine.Frame();
  EXPECT_EQ(field->text(), "Zo");
  InputFeed::Text("rro\x01!!!");  // control characters never enter; the limit is 6 characters
  engine.Frame();
  // "Zo" takes "rro" and one "!" to reach 6 characters. The control character uses up no room, and
  // the other two "!" are dropped.
  EXPECT_EQ(field->text(), "Zorro!");
  InputFeed::KeyDown(KeyCode::Return);
  engine.Frame();
  EXPECT_FALSE(field->isFocused());
  // A notice comes once per frame of input, not per character: the three letters of "Zoë" arrive
  // as one change. Neither the ignored text nor the Return adds an entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zo", "Zorro!"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Zorro!"}));
}

TEST_F(UiInputFieldTest, ATapElsewhereEndsTheEditAndNumbersFilter) {
  field->contentType = InputContentType::IntegerNumber;
  Tap({500, 1000});
  InputFeed::Text("-12a3.5");
  engine.Frame();
  // The letter and the decimal point are left out and the leading minus stays. The result has 5
  // characters, so the limit of 6 plays no part.
  EXPECT_EQ(field->text(), "-1235");
  Tap({500, 300});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"-1235"}));
  field->set_text("");
  // No frame runs after set_text, so the hint must come back at once when the text becomes empty.
  EXPECT_TRUE(engine.Find("Canvas/Name/Hint")->GetComponent<Text>()->enabled());
}

TEST_F(UiTest, SliderToggleAndFillClampAndNotify) {
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
      "anchoredPosition": [540, 500], "sizeDelta": [400, 50]}, {"type": "Image"},
      {"type": "Slider", "maxValue": 200, "value": 50, "fillRect": "Canvas/Bar/Fill"}],
     "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Switch", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
      "anchoredPosition": [540, 900], "sizeDelta": [100, 100]}, {"type": "Image"},
      {"type": "Toggle", "isOn": false, "checkmark": "Canvas/Switch/Check"}],
     "children": [{"name": "Check", "components": [{"type": "Image"}]}]}]}]})");
  auto* slider = engine.Find("Canvas/Bar")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 50);
  // The fill is sized through its anchor: 50 of 200 puts its right edge at a quarter of the bar.
  EXPECT_FLOAT_EQ(engine.Find("Canvas/Bar/Fill")->GetComponent<RectTransform>()->anchorMax.x, 0.25f);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](const float& v) { seen.push_back(v); });
  // Cut to the maximum of 200 before the listener hears of it, so the notice carries 200 and the
  // second call changes nothing.
  slider->set_value(500);
  slider->set_value(500);              // no change, no notice
  InputFeed::PointerDown({440, 500});  // a quarter along the bar
  engine.Frame();
  InputFeed::PointerUp();
  engine.Frame();
  // The bar runs from 340 to 740, so the press at 440 is 100 of 400 along, which is 50 of 200. The
  // press sets the value by itself and the release adds no notice.
  EXPECT_EQ(seen, (std::vector<float>{200, 50}));

  auto* toggle = engine.Find("Canvas/Switch")->GetComponent<Toggle>();
  // The checkmark follows isOn from loading onwards, before the first tap.
  EXPECT_FALSE(engine.Find("Canvas/Switch/Check")->GetComponent<Image>()->enabled());
  Tap({540, 900});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(engine.Find("Canvas/Switch/Check")->GetComponent<Image>()->enabled());

  auto* fill = engine.Find("Canvas/Bar/Fill")->GetComponent<Image>();
  fill->set_fillAmount(1.4f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  fill->set_fillAmount(-0.1f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

}  // namespace

namespace {

// A scroll list of ten rows of 100 in a view 300 high, each row a button.
class UiScrollTest : public UiTest {
 protected:
  // The content hangs from the view's top edge with its pivot there, so it grows downwards as rows
  // are added, and its height of 0 is replaced by fitContent. Inertia is off so that the list
  // stops where the finger leaves it and positions can be checked exactly.
  void SetUp() override {
    UiTest::SetUp();
    std::string rows;
    for (int i = 0; i < 10; ++i) {
      if (i) rows += ",";
      rows += R"({"name": "Row)" + std::to_string(i) +
              R"(", "components": [{"type": "RectTransform", "sizeDelta": [0, 100]},
        {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Log", "component": "ClickLog",
        "method": "Clicked", "args": ["Row)" +
              std::to_string(i) + R"("]}]}]})";
    }
    Load(R"({"objects": [{"name": "Log", "components": [{"type": "ClickLog"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "List", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "anchoredPosition": [540, 1000], "sizeDelta": [400, 300]}, {"type": "Image"}, {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "Canvas/List/Content", "inertia": false}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
         "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
         {"type": "LayoutGroup", "spacing": 10, "padding": [5, 5, 5, 5], "fitContent": true}],
         "children": [)" +
         rows + "]}]}]}]}");
    scroll = engine.Find("Canvas/List")->GetComponent<ScrollRect>();
  }
  // Corner 1 is the top left. The value is in screen pixels, equal to canvas units at this screen
  // size.
  float RowTop(int i) {
    Vector3 c[4];
    engine.Find("Canvas/List/Content/Row" + std::to_string(i))
        ->GetComponent<RectTransform>()
        ->GetWorldCorners(c);
    return c[1].y;
  }
  ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollTest, RowsStackDownwardsAndTheContentFitsThem) {
  auto* content = engine.Find("Canvas/List/Content")->GetComponent<RectTransform>();
  // Padding of 5 at both ends, ten rows of 100 and nine gaps of 10 make 1100.
  EXPECT_FLOAT_EQ(content->size().y, 5 + 10 * 100 + 9 * 10 + 5);
  EXPECT_FLOAT_EQ(RowTop(0), 1150 - 5);  // the view's top is at 1000 + 150
  EXPECT_FLOAT_EQ(RowTop(1), 1150 - 5 - 110);
  // 1 means scrolled to the top, 0 to the bottom.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // Rows below the view are clipped away from taps.
  Tap({540, 1150 - 5 - 3 * 110 - 50});
  // The tap at 765 hits the middle of Row3 (715 to 815), but the view ends at 850, so the mask
  // keeps it from the button.
  EXPECT_TRUE(Clicks().empty());
  Tap({540, 1150 - 5 - 50});
  EXPECT_EQ(Clicks(), (std::vector<std::string>{"Row0"}));
}

TEST_F(UiScrollTest, ADragThatStartsOnARowScrollsWithinTheLimitsAndDoesNotClick) {
  // This is on Row0, a button spanning 1045 to 1145, so the press could still turn into a click.
  InputFeed::PointerDown({540, 1100});
  engine.Frame();
  InputFeed::PointerMove({540, 1300});  // up by 200
  engine.Frame();
  InputFeed::PointerUp();
  engine.Frame();
  // Row0 moved along with the finger and spans 1245 to 1345 at the release, so the pointer is
  // still over the button that was pressed. The drag must cancel the click all the same.
  EXPECT_TRUE(Clicks().empty());
  EXPECT_NEAR(RowTop(0), 1145 + 200, 1e-3);
  // Far beyond the end: the last row's bottom rests on the view's bottom.
  InputFeed::PointerDown({540, 1100});
  engine.Frame();
  InputFeed::PointerMove({540, 5000});
  engine.Frame();
  InputFeed::PointerUp();
  engine.Frame();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  // The content can move by 1100 - 300 = 800 at most. Row9's top then lies at 1145 + 800 - 990 =
  // 955, and taking off its height and the padding gives the view's bottom, 850.
  EXPECT_NEAR(RowTop(9) - 100 - 5, 850, 1e-3);
  scroll->set_verticalNormalizedPosition(1);
  // Takes effect without a frame in between.
  EXPECT_NEAR(RowTop(0), 1145, 1e-3);
}

// The layout skips a canvas that did not change since its last pass, so each change below must still
// reach the boxes: after it, the places are those a full pass from scratch gives.
TEST_F(UiScrollTest, TheLayoutSkipsAnUnchangedCanvasAndFollowsEveryChange) {
  // Gathered once, before the changes, with inactive boxes included. The pointers are kept through
  // the whole test, so no change below may destroy one of these boxes.
  std::vector<const Transform*> boxes;
  for (const RectTransform* rt : engine.Find("Canvas")->GetComponentsInChildren<RectTransform>(true))
    boxes.push_back(rt->transform());
  auto places = [&] {
    std::vector<Vector3> out;
    for (const Transform* t : boxes) out.push_back(t->position());
    return out;
  };
  auto rect = [&](const std::string& path) {
    return engine.FindIncludingInactive(path)->GetComponent<RectTransform>();
  };
  Canvas::ForceUpdateCanvases();
  // Read after a forced update, so whatever loading left unsettled is not counted against the
  // frame that follows.
  const uint64_t passes = Canvas::layoutPasses();
  engine.Frame();
  EXPECT_EQ(Canvas::layoutPasses(), passes) << "nothing changed, yet the canvas was laid out again";

  // The changes pile up in this order. Several write plain fields such as sizeDelta, pivot or
  // anchored_ with no setter involved, so the layout has to find out by itself that the values
  // differ.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a row's height", [&] { rect("Canvas/List/Content/Row2")->sizeDelta.y = 180; }},
      {"the view's anchors",
       [&] {
         rect("Canvas/List")->anchorMin = rect("Canvas/List")->anchorMax = {0.5f, 0};
       }},
      {"the view's pivot",
       [&] {
         rect("Canvas/List")->pivot = {0, 0};
       }},
      {"a row switched off", [&] { engine.Find("Canvas/List/Content/Row1")->SetActive(false); }},
      {"the group's spacing",
       [&] { engine.Find("Canvas/List/Content")->GetComponent<LayoutGroup>()->spacing = 30; }},
      {"the group switched off and a row moved",
       [&] {
         // The group goes off first, since while it is on it decides where the rows stand and
         // would override the place given to Row0.
         engine.Find("Canvas/List/Content")->GetComponent<LayoutGroup>()->set_enabled(false);
         rect("Canvas/List/Content/Row0")->anchored_ = {20, -40};
       }},
      {"a plain object between the view and its content",
       [&] {
         // Holder gets no RectTransform, so the chain of boxes from the view to its content is
         // interrupted by a plain transform, whose own movement must be noticed as well.
         GameObject* holder = engine.CreateGameObject("Holder", engine.Find("Canvas/List")->transform());
         holder->transform()->set_localPosition({15, 25, 0});
         // From here on the content's path runs through Holder, which is why the later entries
         // look it up as Canvas/List/Holder/Content.
         engine.Find("Canvas/List/Content")->transform()->SetParent(holder->transform(), false);
       }},
      {"the holder moved",
       [&] {
         engine.Find("Canvas/List/Holder")->transform()->set_localPosition({-5, 5, 0});
       }},
      {"a new box in the content",
       [&] {
         GameObject* extra =
             engine.CreateGameObject("Extra", engine.Find("Canvas/List/Holder/Content")->transform());
         extra->AddComponent<RectTransform>()->sizeDelta = {50, 60};
       }},
      {"the screen size", [&] { Screen::SetSize(540, 960); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    // As in a frame: before input and before drawing (a content that fits its rows settles in the
    // second pass).
    Canvas::ForceUpdateCanvases();
    Canvas::ForceUpdateCanvases();
    const std::vector<Vector3> after = places();
    Canvas* canvas = engine.Find("Canvas")->GetComponent<Canvas>();
    // Applied to the canvas directly, twice for the same reason as above. Had the updates before
    // it wrongly skipped the canvas, the boxes would move now and the two lists would differ.
    canvas->ApplyLayout();
    canvas->ApplyLayout();
    // Compared exactly, without a tolerance: laying out a settled canvas again must not shift a
    // box even by a rounding error.
    EXPECT_EQ(places(), after);
  }
}

}  // namespace
