/*
 * Plays the level scene without a window and checks the rules of a run: growth, cuts, outcomes,
 * steering, timing and camera framing. Most tests load a level, start play, then hand a prop's
 * collider straight to the trigger handler of the head or a body part instead of steering into it.
 * Effects are read from the shared controllers: the chain from the snake controller, the run's
 * state from the game handler, the pages from the UI handler. Waiting is simulated time in steps
 * of 0.02 s, so timed checks allow about one frame. Loading must come before anything that uses
 * those controllers.
 */
#include <cmath>

#include "game/screens/ingameui.h"
#include "game/snake/LevelCourseCheck.h"
#include "game/snake/SnakeRunHost.h"
#include "platform/engine/Input.h"
#include "platform/engine/ReflectionCodecs.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"
#include "tests/game/snake/LevelFixture.h"

using namespace wr;
using State = GameHandler::e_GameState;

namespace {

// A mode manager as the endless mode has one: on the main camera, pausing jumps and counting restarts.
class RunHostStandIn : public Component, public SnakeRunHost {
 public:
  // Starts as paused so that a jump can first be refused, then allowed by clearing it.
  bool paused = true;
  int restarts = 0;
  bool runPaused() const override { return paused; }
  void RestartLevel() override { ++restarts; }
};

}  // namespace

// Placed outside the unnamed namespace, which is closed before it and opened again after it.
WR_LOCAL_COMPONENT(RunHostStandIn, t) {
  t.field("paused", &RunHostStandIn::paused);
}

namespace {

// Calls the head's trigger handler as the physics would for an overlap with `other`.
void Touch(Component& who, GameObject* other) {
  // The prop's position plays no part in the contact, so props can stand well ahead on the course.
  // `other` needs a collider on the object itself, since that is what the handler receives.
  who.OnTriggerEnter(other->GetComponent<Collider>());
}

// Loads the scene directly because StartLevel would store a level number first; here the values
// must come from empty prefs.
TEST_F(LevelFixture, FreshInstallPlaysLevelOneUnderItsOwnSky) {
  ASSERT_TRUE(engine->LoadSceneNow(1)) << engine->lastLoadError();
  engine->Frame();
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 1);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iUnlockedLevels), 1);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iTotalKeys), 0);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iselectupgrade), 0);
  GameHandler& gh = *GameHandler::_instance;
  EXPECT_EQ(gh.levelPlaced(), 1);
  EXPECT_EQ(gh.m_GameState, State::GamePlay);
  ASSERT_TRUE(gh.scr_LevelData);
  const Color sky = gh.scr_LevelData->clr_Sky;
  // Level numbers start at 1 and the template list at 0, so level 1 is entry 0.
  EXPECT_EQ(sky, gh.mlist_Levels[0]->clr_Sky);
  EXPECT_TRUE(RenderSettings::Active().fog);
  EXPECT_EQ(RenderSettings::Active().fogColor, sky);
  EXPECT_EQ(Camera::main()->backgroundColor, sky);
  // Without this the sky checks above could pass merely because the first two levels share a
  // colour.
  EXPECT_NE(gh.mlist_Levels[0]->clr_Sky, gh.mlist_Levels[1]->clr_Sky) << "each level has its own sky";
}

// 99 becomes 30 both for the level placed and in the stored selection, so the bad number does not
// survive the load.
TEST_F(LevelFixture, AStoredLevelOutsideTheTemplatesIsClamped) {
  StartLevel(99, 99);
  EXPECT_EQ(GameHandler::_instance->levelPlaced(), 30);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), 30);
}

TEST_F(LevelFixture, SnakeIsBuiltWithThreePartsOneLengthApart) {
  StartLevel(1);
  SnakeController& sc = Snake();
  ASSERT_EQ(sc.chainLength(), 3);
  EXPECT_EQ(sc.nBodyParts, 3);
  // A copy from before play starts; the lane check after the first step still compares with this
  // x.
  Vector3 head = Head().transform()->position();
  for (int i = 0; i < 3; ++i) {
    SnakeBodyMovement* part = sc.snakeBody[static_cast<size_t>(i)].get();
    EXPECT_EQ(part->bodyNum, i);
    EXPECT_EQ(part->gameObject()->name(), "Part_" + std::to_string(i));
    // Part i starts i + 1 units behind the head: part 0 at 1 unit, part 2 at 3.
    EXPECT_NEAR(part->transform()->position().z, head.z - (i + 1), 0.05);
    EXPECT_NEAR(part->transform()->position().x, head.x, 1e-3);
  }
  // The first physics step after the play button moves the parts along the head's lane, not sideways.
  Play();
  engine->Frame();
  for (auto& part : sc.snakeBody) EXPECT_NEAR(part->transform()->position().x, head.x, 1e-3);
}

// Numbers come from nBodyParts, which a cut does not lower, while chainLength counts the parts
// still attached. Three parts plus two from food gives numbers 3 and 4; after a cut to one part,
// the next food adds 5 and 6 at positions 1 and 2. Position and number therefore differ after a
// cut.
TEST_F(LevelFixture, GrowthNumbersNewPartsFromTheCountEvenAfterACut) {
  StartLevel(1);
  SnakeController& sc = Snake();
  GameObject* food = Prop("templates/props/food_red.json", {0, 0.45f, 30});
  Touch(Head(), food);
  ASSERT_EQ(sc.chainLength(), 5);
  EXPECT_EQ(sc.nBodyParts, 5);
  EXPECT_EQ(sc.snakeBody[3]->bodyNum, 3);
  EXPECT_EQ(sc.snakeBody[4]->bodyNum, 4);
  EXPECT_NEAR(
      Vec3::Distance(sc.snakeBody[4]->transform()->position(), sc.snakeBody[2]->transform()->position()), 0,
      1e-3)
      << "new parts start on top of the tail";
  // Eating does not remove the object at once: it is retagged, its own mesh is hidden and its
  // first child is switched on until it is destroyed.
  EXPECT_EQ(food->tag(), "Done");
  EXPECT_FALSE(food->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(food->transform()->GetChild(0)->gameObject()->activeSelf());
  int coins = UiHandler::_instance->RewardCoins;
  // The reward varies, so only its range is checked, both ends included.
  EXPECT_GE(coins, 20);
  EXPECT_LE(coins, 49);

  // The argument is the first position to go, so only part 0 stays.
  sc.RemoveBodyParts(1);
  ASSERT_EQ(sc.chainLength(), 1);
  Touch(Head(), Prop("templates/props/food_blue.json", {0, 0.45f, 30}));
  ASSERT_EQ(sc.chainLength(), 3);
  EXPECT_EQ(sc.snakeBody[1]->bodyNum, 5);
  EXPECT_EQ(sc.snakeBody[2]->bodyNum, 6);
  // A Ref turns false once its object is destroyed; the plain pointer could not be tested after
  // that.
  Ref<GameObject> eaten = food;
  Run(2.1);
  EXPECT_FALSE(eaten) << "eaten food is gone 2 s later";
}

TEST_F(LevelFixture, FoodRecoloursTheWholeSnake) {
  StartLevel(1);
  GameObject* food = Prop("templates/props/food_purple.json", {0, 0.45f, 30});
  Color foodColour = food->GetComponent<MeshRenderer>()->sharedMaterial->GetColor("_BaseColor");
  Touch(Head(), food);
  EXPECT_EQ(Head().mat_Snake->GetColor("_BaseColor"), foodColour);
  EXPECT_EQ(Head().clr_Base, foodColour);
  // Scripts read the same colours through the head's registered fields.
  const Color emission = food->GetComponent<MeshRenderer>()->sharedMaterial->GetColor("_EmissionColor");
  bool found = false;
  EXPECT_EQ(ReadField(Head(), "mat_Snake._BaseColor", found), FieldCodec<Color>::Write(foodColour));
  EXPECT_EQ(ReadField(Head(), "mat_Snake._EmissionColor", found), FieldCodec<Color>::Write(emission));
  EXPECT_EQ(ReadField(Head(), "clr_Emmision", found), FieldCodec<Color>::Write(emission));
  EXPECT_TRUE(found);
  // Compares the material objects, not their colours: the part and the head share one material, so
  // a single colour change reaches both.
  auto* partSkin = Snake().snakeBody[0]->gameObject()->transform()->Find("Skin")->gameObject();
  EXPECT_EQ(partSkin->GetComponent<MeshRenderer>()->sharedMaterial.get(), Head().mat_Snake.get());
}

// Plays both orders, bomb then finish and finish then bomb. The first contact sets the state and
// the second must not change it.
TEST_F(LevelFixture, TheFirstOutcomeOfARunWins) {
  {
    StartLevel(4);
    Play();
    Log::Capture log;
    Touch(Head(), Prop("templates/props/bomb.json", {0, 0.5f, 20}));
    GameObject* finish = Prop("templates/props/finish.json", {0, 0, 40});
    Touch(Head(), finish);
    EXPECT_EQ(State(), State::LF);
    EXPECT_TRUE(log.Contains("----- Bomb : LF"));
    EXPECT_FALSE(log.Contains("----- Finish : LC")) << "a lost run stays lost";
    // Copied right after the contact, as the reference for the stop. The parts get a wider
    // tolerance than the head, 0.3 against 0.05.
    const Vector3 stopped = Head().transform()->position();
    std::vector<Vector3> parts;
    for (const auto& part : Snake().snakeBody) parts.push_back(part->transform()->position());
    // 1.4 s and then 0.2 s more put the two page checks on either side of the 1.5 s delay.
    Run(1.4);
    EXPECT_LT(glm::length(Head().transform()->position() - stopped), 0.05f) << "the chain stops with the run";
    for (size_t i = 0; i < parts.size() && i < Snake().snakeBody.size(); ++i)
      EXPECT_LT(glm::length(Snake().snakeBody[i]->transform()->position() - parts[i]), 0.3f) << i;
    EXPECT_FALSE(UiHandler::Find(UiPageId::LevelFail)->activeSelf());
    Run(0.2);
    EXPECT_TRUE(UiHandler::Find(UiPageId::LevelFail)->activeSelf())
        << "the fail page shows 1.5 s after a bomb";
    EXPECT_FALSE(UiHandler::Find(UiPageId::LevelComplete)->activeSelf());
  }
  {
    StartLevel(4);
    Play();
    Touch(Head(), Prop("templates/props/finish.json", {0, 0, 40}));
    Touch(Head(), Prop("templates/props/bomb.json", {0, 0.5f, 20}));
    EXPECT_EQ(State(), State::LC);
  }
}

TEST_F(LevelFixture, FinishWithTenPartsShrinksTheSnakeOnTimeThenShowsTheCompletePage) {
  StartLevel(1);
  Play();
  // Three starting parts plus seven make ten, so the shrinking has nine parts to take off.
  Snake().addBodyPart(7);
  ASSERT_EQ(Snake().chainLength(), 10);
  Touch(Head(), Prop("templates/props/finish.json", {0, 0, 60}));
  EXPECT_EQ(State(), State::LC);
  EXPECT_FALSE(Camera::main()) << "the level-complete camera takes over";
  EXPECT_TRUE(Snake()._gLCCam->activeInHierarchy());
  double start = Time::time();
  ASSERT_TRUE(RunUntil([&] { return Snake().chainLength() == 1; }, 2));
  double shrunk = Time::time() - start;
  // The schedule is a 0.01 s start plus nine removals of 0.035 s, 0.325 s in all. The tolerance is
  // just over one 0.02 s frame, since a change can only be seen at a frame's end.
  EXPECT_NEAR(shrunk, 0.01 + 9 * 0.035, 0.021) << "within a frame of the schedule";
  EXPECT_EQ(Snake().snakeBody[0]->bodyNum, 0) << "part 0 stays";
  EXPECT_FLOAT_EQ(Snake().speed, 0.1f);
  ASSERT_TRUE(RunUntil([&] { return UiHandler::Find(UiPageId::LevelComplete)->activeSelf(); }, 2));
  // Still measured from the finish contact: 0.325 s of shrinking plus 1 s, so 1.325 s.
  EXPECT_NEAR(Time::time() - start, 0.01 + 9 * 0.035 + 1.0, 0.021);
  EXPECT_FALSE(UiHandler::Find(UiPageId::InGame)->activeSelf());
}

// Three parts are below the shrinking limit, and the complete page must still come without it.
TEST_F(LevelFixture, FinishWithTooFewPartsStillCompletesTheLevel) {
  StartLevel(1);
  Play();
  Touch(Head(), Prop("templates/props/finish.json", {0, 0, 60}));
  EXPECT_EQ(State(), State::LC);
  EXPECT_EQ(Snake().chainLength(), 3) << "no shrinking with fewer than four parts";
  ASSERT_TRUE(RunUntil([&] { return UiHandler::Find(UiPageId::LevelComplete)->activeSelf(); }, 1.5));
}

TEST_F(LevelFixture, LevelAdvanceAndSkipMoveTheSavedProgress) {
  struct Case {
    int selected, unlocked;
    bool skip;
    int expected;
  };
  // Next from 3 gives 4 and from 30 wraps to 1. Level 2 with 5 already unlocked is loaded as level
  // 2 again. Skipping follows the same step and wrap, 7 to 8 and 30 to 1, but only after its page
  // has been shown.
  for (const Case& c : {Case{3, 3, false, 4}, Case{30, 30, false, 1}, Case{2, 5, false, 2},
                        Case{7, 7, true, 8}, Case{30, 30, true, 1}}) {
    StartLevel(c.selected, c.unlocked);
    c.skip ? UiHandler::_instance->Call_SkipLevel() : UiHandler::_instance->Call_NextLevel();
    if (c.skip) {
      EXPECT_EQ(State(), State::Pause);
      EXPECT_TRUE(UiHandler::Find(UiPageId::LevelSkip)->activeSelf());
      Run(1.4);
      EXPECT_EQ(GameHandler::_instance->levelPlaced(), c.selected) << "the skip page shows for 1.5 s";
    }
    // For a skip this brings the wait to 1.6 s, past the 1.5 s page; for next it is the whole
    // wait.
    Run(0.2);
    EXPECT_EQ(static_cast<int>(StaticVariablels::_iSelectedLevel), c.expected);
    EXPECT_EQ(GameHandler::_instance->levelPlaced(), c.expected)
        << c.selected << (c.skip ? " skip" : " next");
    EXPECT_EQ(State(), State::GamePlay);
  }
}

// Checks both sides of the limit: hidden on 20, shown on 21.
TEST_F(LevelFixture, PauseButtonShowsFromLevel21) {
  StartLevel(20);
  EXPECT_FALSE(UiHandler::_instance->_gPauseBtn->activeSelf());
  StartLevel(21);
  EXPECT_TRUE(UiHandler::_instance->_gPauseBtn->activeSelf());
}

TEST_F(LevelFixture, JoystickLeansPastThresholdsAndTheCorridorHoldsTheHead) {
  struct Case {
    float x;
    float yaw;
  };
  // The lean has a threshold and the slide has none: 0.19 keeps the head straight yet still moves
  // it about 1.9 units in a second, while 0.2 turns it by 20 degrees. The left lean is larger, 25
  // degrees.
  for (const Case& c : {Case{0.19f, 0}, Case{0.2f, 20}, Case{-0.2f, -25}, Case{0, 0}}) {
    // A new level for each case, so that neither the sideways offset nor the lean carries over.
    StartLevel(1);
    Play();
    Head()._joyStick->SetInput(c.x, 0);
    float x0 = Head().transform()->localPosition().x;
    Run(1.0);
    float yaw = Head().transform()->eulerAngles().y;
    // Euler angles can come back in the range 0 to 360, where a lean of -25 reads as 335.
    if (yaw > 180) yaw -= 360;
    EXPECT_NEAR(yaw, c.yaw, 0.5) << "joystick " << c.x;
    float moved = Head().transform()->localPosition().x - x0;
    EXPECT_NEAR(moved, 10.0f * c.x, 0.35f) << "the slide is proportional to the deflection";
  }
  StartLevel(1);
  Play();
  // At 10 units per second, two seconds of full deflection would carry the head 20 units; it must
  // stop at _XVal instead.
  Head()._joyStick->SetInput(1, 0);
  Run(2.0);
  EXPECT_NEAR(Head().transform()->localPosition().x, Head()._XVal, 1e-3);
  // Leaning, the slide also pulls back along z, so the head gains less than speed x time.
  EXPECT_GT(Head().transform()->position().z, 5) << "still running forward";
}

TEST_F(LevelFixture, HeadIgnoresSteeringWhenPausedOrFailedAndRunsStraightOnAfterTheFinish) {
  StartLevel(1);
  Play();
  Run(0.5);  // at full speed first: the hold must stop a moving snake
  // Sets the state alone, without opening a pause page, so the hold has to come from the snake's
  // own reading of it.
  GameHandler::_instance->m_GameState = State::Pause;
  Head()._joyStick->SetInput(1, 0);
  // Gives leftover motion a moment to die out before the reference positions are taken.
  Run(0.1);
  const Vector3 head = Head().transform()->position();
  const Vector3 tail = Snake().snakeBody.back()->transform()->position();
  Run(1.0);
  EXPECT_NEAR(Head().transform()->localPosition().x, 0, 1e-3);
  EXPECT_NEAR(Head().transform()->position().z, head.z, 0.02) << "a held run does not move";
  EXPECT_NEAR(Snake().snakeBody.back()->transform()->position().z, tail.z, 0.02);
  // The joystick is still fully to the right, so an unchanged x below shows that steering is
  // ignored after the finish too.
  GameHandler::_instance->m_GameState = State::LC;
  float z = Head().transform()->position().z;
  Run(0.5);
  EXPECT_NEAR(Head().transform()->localPosition().x, 0, 1e-3);
  // Half a second at the current speed; at speed 8, for example, that is 4 units.
  EXPECT_NEAR(Head().transform()->position().z - z, Snake().speed * 0.5f, 0.3f);
}

TEST_F(LevelFixture, ObstacleCutsTheChainAtTheTouchedPart) {
  StartLevel(1);
  Play();
  Snake().addBodyPart(7);
  ASSERT_EQ(Snake().chainLength(), 10);
  // Kept from before the cut, because the chain drops the removed parts and they could not be
  // checked through it any more.
  std::vector<Ref<SnakeBodyMovement>> parts = Snake().snakeBody;
  GameObject* blade = Prop("templates/props/fence.json", {0, 0.45f, 50});
  Log::Capture log;
  Touch(*parts[4], blade);
  // The touched part goes together with those behind it: a hit on part 4 of ten leaves parts 0 to
  // 3.
  EXPECT_EQ(Snake().chainLength(), 4);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(parts[static_cast<size_t>(i)]->gameObject()->activeSelf(), i < 4) << i;
  EXPECT_TRUE(log.Contains("----- Cut Snake Body From : 4"));
  EXPECT_EQ(blade->tag(), "Done");
  // Part 2 would shorten the chain to two, but the obstacle was retagged at its first cut and no
  // longer counts.
  Touch(*parts[2], blade);
  EXPECT_EQ(Snake().chainLength(), 4) << "a used obstacle cuts no more";

  Touch(*parts[0], Prop("templates/props/fence.json", {0, 0.45f, 55}));
  EXPECT_EQ(Snake().chainLength(), 0);
  EXPECT_EQ(State(), State::GamePlay) << "a snake with no parts runs on";
  Run(0.5);
  // The count of parts grown stays at ten although the chain is empty, which keeps later part
  // numbers from repeating.
  EXPECT_EQ(Snake().nBodyParts, 10);
}

TEST_F(LevelFixture, PartsSettleAboutHalfAUnitApartAtSpeedEight) {
  StartLevel(1);
  Play();
  // Parts start one unit apart, so the chain needs running time to close up to its moving
  // distance.
  Run(4.0);
  auto& body = Snake().snakeBody;
  ASSERT_GE(body.size(), 3u);
  float leader = Head().getPosition().z;
  for (size_t i = 0; i < 3; ++i) {
    float z = body[i]->transform()->position().z;
    // Each part is measured against the one in front of it, not against the head, with 8 / 16 =
    // 0.5 as the expected gap.
    EXPECT_NEAR(leader - z, 8.0f / 16.0f, 0.12f) << "part " << i;
    leader = z;
  }
}

TEST_F(LevelFixture, KeysAreCappedAtThree) {
  StartLevel(1);
  // One below the cap, so the first key is taken and the second is refused.
  StaticVariablels::_iTotalKeys = 2;
  GameObject* key = Prop("templates/props/key.json", {0, 0.8f, 30});
  Touch(Head(), key);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iTotalKeys), 3);
  EXPECT_FALSE(key->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(key->transform()->GetChild(1)->gameObject()->activeSelf());
  // Entry 2 belongs to the third key, as the list starts at 0.
  GameObject* anim = ingameui::_instance->mlist_AnimKeys[2].get();
  EXPECT_TRUE(anim->activeSelf()) << "the third flying key plays";
  GameObject* another = Prop("templates/props/key.json", {0, 0.8f, 35});
  Touch(Head(), another);
  EXPECT_EQ(static_cast<int>(StaticVariablels::_iTotalKeys), 3);
  EXPECT_TRUE(another->transform()->GetChild(0)->gameObject()->activeSelf()) << "a fourth key stays in place";
}

// Works on the level templates alone, without starting a run: the course is collected from each
// template and judged by the course check, whose reason is printed on failure.
TEST_F(LevelFixture, EveryLevelCanBeWonWithFourOrMoreParts) {
  for (int n = 1; n <= 30; ++n) {
    char path[64];
    // Two digits with a leading zero, so level 7 is read from levels/level_07.json.
    std::snprintf(path, sizeof path, "levels/level_%02d.json", n);
    GameObject* level = engine->LoadTemplate(path);
    ASSERT_NE(level, nullptr) << path << ": " << engine->lastLoadError();
    CourseCheckResult r = CheckCourse(CollectCourse(level), CourseParams{});
    EXPECT_TRUE(r.winnable) << path << ": " << r.reason;
    EXPECT_GE(r.bestParts, 4) << path;
  }
}

// The camera frames the run so that the head runs in the lower fifth of the screen and its chain stays
// below it however long it grows; the course ahead keeps the rest of the screen.
TEST_F(LevelFixture, TheChainNeverCoversMoreThanTheLowerFifthOfTheScreen) {
  StartLevel(1);
  Play();
  Run(0.3);
  // Brings the chain to 30 parts, far longer than at the start.
  Snake().addBodyPart(27);
  for (int step = 0; step < 16; ++step) {
    Run(0.25);
    // The course can cut the chain during these four seconds. A short one would pass the screen
    // check too easily, so the test stops if fewer than 20 parts remain.
    ASSERT_GE(Snake().chainLength(), 20);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    // Screen y grows upwards from the bottom edge, so the lower fifth is everything up to 0.2 of
    // the height.
    const float limit = Screen::height() * 0.2f;
    for (const auto& part : Snake().snakeBody) {
      // The highest point of the part's drawn skin (a ball of radius 0.5) on the screen: its centre moved
      // by the radius along the camera's up direction.
      Vector3 top = part->transform()->position() + cam->transform()->up() * 0.5f;
      Vector3 screen = cam->WorldToScreenPoint(top);
      if (screen.z <= 0) continue;  // behind the camera, not drawn
      EXPECT_LE(screen.y, limit) << part->gameObject()->name() << " at step " << step;
    }
    Vector3 head = cam->WorldToScreenPoint(Head().transform()->position());
    // The head may stand slightly above the chain's limit: on a screen 1000 high it must lie
    // between 100 and 250, the parts at or below 200.
    EXPECT_LE(head.y, Screen::height() * 0.25f);
    EXPECT_GE(head.y, Screen::height() * 0.1f) << "the head itself stays in view";
  }
}

TEST_F(LevelFixture, TheSnakeAsksTheRunHostOnTheMainCameraAboutPausesAndRestarts) {
  ASSERT_TRUE(engine->LoadSceneNow(1)) << engine->lastLoadError();
  // Added before the first frame, so the head and the snake can find it when they start.
  // StartLevel would already have run that frame.
  auto* host = engine->FindWithTag("MainCamera")->AddComponent<RunHostStandIn>();
  engine->Frame();
  EXPECT_EQ(Head().gameManager.get(), host);
  EXPECT_EQ(Snake().gameManager.get(), host);
  Play();
  // A jump also needs ground contact and an elapsed delay. Waiting for both leaves the host's
  // pause as the only reason for the first refusal.
  ASSERT_TRUE(RunUntil([&] { return Head().OnGround() && Head().curTime > Head().loadJumpDelay; }, 3));

  Rigidbody& body = *Head().r;
  const float before = body.velocity().y;
  Head().Jump();
  EXPECT_EQ(body.velocity().y, before) << "no jump while the run is paused";
  host->paused = false;
  Head().Jump();
  // The jump adds jumpValue to the vertical speed the body already has.
  EXPECT_FLOAT_EQ(body.velocity().y, before + Snake().jumpValue);

  // Set by hand, then the head's own collider is passed in, so the collision check runs without
  // bending the chain back onto the head.
  Snake().isMain = true;
  Snake().checkCollision(Head().GetComponent<Collider>());
  EXPECT_EQ(host->restarts, 1) << "the head ran into its own chain";
}

// Every level's run, steered towards the food ahead as a player would: on every frame until its page shows,
// the head is on the screen, in front of the camera, with nothing of the course between it and the camera.
TEST_F(LevelFixture, TheCameraKeepsTheHeadInViewThroughEveryLevel) {
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(level);
    StartLevel(level);
    Play();
    // Counted over the whole level, while `first` keeps only the earliest problem for the failure
    // message.
    int offScreen = 0, hidden = 0, frames = 0;
    std::string first;
    // Ends when a result page shows, or after 3000 frames, which is 60 s of play.
    while (frames < 50 * 60 && !UiHandler::Find(UiPageId::LevelComplete)->activeSelf() &&
           !UiHandler::Find(UiPageId::LevelFail)->activeSelf()) {
      SnakeHeadMovement& head = Head();
      const Vector3 h = head.transform()->position();
      float best = 1e9f, targetX = 0;
      for (GameObject* food : engine->FindGameObjectsWithTag("Food")) {
        const Vector3 p = food->transform()->position();
        const float ahead = p.z - h.z;
        // Picks the nearest food between 1 and 16 units ahead. With none in that range targetX
        // stays 0 and the head is steered back to the middle.
        if (ahead > 1.0f && ahead < 16.0f && ahead < best) {
          best = ahead;
          targetX = p.x;
        }
      }
      const float dx = targetX - h.x;
      // Offsets under 0.15 give no input, which avoids swinging around the target. Beyond that the
      // input is 0.6 times the offset, limited to 1: an offset of 1 gives 0.6, an offset of 2
      // gives 1.
      head._joyStick->SetInput(std::abs(dx) < 0.15f ? 0.0f : Mathf::Clamp(dx * 0.6f, -1.0f, 1.0f), 0);
      engine->Frame();
      ++frames;
      // The last camera to draw the course (the UI camera draws only the pages).
      Camera* cam = nullptr;
      for (Camera* c : Camera::allCameras())
        if (c != UiHandler::_instance->UIcam.get()) cam = c;
      // Frames after a lost run are not judged.
      if (!cam || State() == State::LF) continue;
      // Read again because the frame has moved the head since `h` was taken; the camera has to be
      // compared with the same moment.
      const Vector3 at = Head().transform()->position();
      const Vector3 screen = cam->WorldToScreenPoint(at);
      const bool inside = screen.z > 0 && screen.x >= 0 && screen.x <= Screen::width() && screen.y >= 0 &&
                          screen.y <= Screen::height();
      if (!inside) {
        if (first.empty()) first = "off screen at frame " + std::to_string(frames);
        ++offScreen;
      }
      const Vector3 eye = cam->transform()->position();
      const Vector3 toHead = at - eye;
      const float distance = glm::length(toHead);
      RaycastHit hit;
      // The ray ends 0.8 short of the head's centre, so at a distance of 10 it is 9.2 long. The
      // distance test keeps that length positive and the division away from zero. Hits on the head
      // or on tags containing "Body" do not count as cover.
      if (distance > 1 && Physics::Raycast(eye, toHead / distance, distance - 0.8f, &hit) && hit.collider &&
          !hit.collider->gameObject()->CompareTag("Head") &&
          hit.collider->gameObject()->tag().find("Body") == std::string::npos) {
        if (first.empty())
          first = "hidden by " + hit.collider->gameObject()->name() + " at frame " + std::to_string(frames);
        ++hidden;
      }
    }
    EXPECT_EQ(offScreen, 0) << first;
    // Up to five covered frames per level, 0.1 s in all, are tolerated, but not a single one off
    // the screen.
    EXPECT_LE(hidden, 5) << first << " (" << hidden << " of " << frames << " frames)";
  }
}

}  // namespace
