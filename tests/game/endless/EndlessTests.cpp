// The endless mode in its own scenes: pause, game over and the high scores, pick-ups, falling cubes, the
// jump trigger, the menus that lead in and out.
#include <algorithm>

#include "game/endless/EndlessPickUp.h"
#include "game/endless/HighscoreTable.h"
#include "game/endless/JumpTriggerBypass.h"
#include "game/endless/SpawnCubes.h"
#include "game/snake/SnakeBodyMovement.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/nrbf/HighscoreFile.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/endless/EndlessFixture.h"

using namespace wr;
using nrbf::HighscoreDialect;
using nrbf::HighscoreFile;

namespace {
// Drives the endless mode by loading a scene with Start, calling the manager, the snake or a
// pick-up directly, and reading back scores, tagged objects, UI text and files. High-score files
// are written before Start, because the list is read as the scene comes up. Scene changes and
// destroyed objects are checked after at least one more frame, while scores and flags can be read
// straight after a call. The tests of HighscoreTable on its own need neither engine nor scene.
int Count(Engine& engine, const char* tag) {
  return static_cast<int>(engine.FindGameObjectsWithTag(tag).size());
}
}  // namespace

TEST_F(EndlessFixture, PauseStopsTheClockRefusesJumpsAndEndsWithTheRun) {
  Start("Main");
  engine->RunFor(1.0);  // past the head's first-jump delay, on the ground
  GameManager& gm = Manager();
  SnakeHeadMovement& head = *Snake().snakeHead;

  gm.Pause();
  EXPECT_TRUE(gm.Paused);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Find("Canvas/HUD/PauseMenu")->activeSelf());
  EXPECT_EQ(Find("Canvas/HUD/PauseButton/Icon")->GetComponent<Image>()->sprite, "play");
  // A jump that is accepted leaves an object tagged JumpTrigger, so counting them shows whether
  // the head obeyed: still 0 here, 1 after the pause ends.
  head.Jump();
  EXPECT_EQ(Count(*engine, "JumpTrigger"), 0) << "the head asks the manager whether the game is paused";

  InputFeed::KeyDown(KeyCode::Escape);
  engine->Frame();
  InputFeed::KeyUp(KeyCode::Escape);
  EXPECT_FALSE(gm.Paused) << "Escape toggles the pause of the main snake";
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Find("Canvas/HUD/PauseMenu")->activeSelf());
  EXPECT_EQ(Find("Canvas/HUD/PauseButton/Icon")->GetComponent<Image>()->sprite, "pause");
  head.Jump();
  EXPECT_EQ(Count(*engine, "JumpTrigger"), 1);

  // RestartLevel ends the run and shows the game-over panel; it does not load the scene again. The
  // tests below use it in the same way.
  gm.RestartLevel();
  gm.Pause();
  EXPECT_FALSE(gm.Paused) << "a finished run cannot be paused";
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the clock keeps running after the game is over";
}

TEST_F(EndlessFixture, MainMenuWhilePausedRestartsTheClock) {
  Start("Main");
  Manager().Pause();
  // The time scale is global and would stay at 0 in the start menu, so leaving has to put it back.
  // That happens within the call, while the scene itself changes in the next frame.
  Manager().MainMenu();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  engine->Frame();
  EXPECT_EQ(engine->activeScene().name, "StartMenu");
}

TEST_F(EndlessFixture, GameOverRecordsTheScoreOnceAmongTheBestTen) {
  std::vector<int32_t> old;
  // Ten scores, 100 down to 10, fill the table, so a new one can enter only by pushing out the
  // last.
  for (int s = 100; s >= 10; s -= 10) old.push_back(s);
  WriteFile("highscores.dat", HighscoreFile::Encode({old, HighscoreDialect::Short()}));
  Start("Main");
  GameManager& gm = Manager();
  ASSERT_EQ(gm.highscores.size(), 10u);

  Log::Capture log;
  gm.score = 55;
  gm.RestartLevel();
  gm.RestartLevel();  // a second cube, or the snake controller: nothing changes
  gm.addScore(50);    // a pick-up touched after the end
  EXPECT_EQ(gm.score, 55);
  EXPECT_TRUE(gm.GameOver);
  EXPECT_TRUE(Find("Canvas/GameOver")->activeSelf());
  EXPECT_EQ(Find("Canvas/GameOver/Panel/Hint")->GetComponent<Animator>()->currentState(),
            "PressToContinueClip");
  // 55 goes in sixth, between 60 and 50, and 10 drops off the end. A second recording would show
  // here as another 55 and the loss of 20.
  const std::vector<int> expected = {100, 90, 80, 70, 60, 55, 50, 40, 30, 20};
  EXPECT_EQ(gm.highscores, expected);
  EXPECT_EQ(log.Count("Endless: game over"), 1);
  // Ranks count from 0 but rows are printed from 1, so rank 5 is row "6."; the arrow marks the
  // score of this run.
  EXPECT_NE(Find("Canvas/GameOver/Panel/Board/Scores")->GetComponent<Text>()->text.find("6.  55  \u25c0"),
            std::string::npos);
  // Saved in the dialect the file was read in.
  EXPECT_EQ(ReadFile("highscores.dat"),
            HighscoreFile::Encode({{expected.begin(), expected.end()}, HighscoreDialect::Short()}));
}

TEST_F(EndlessFixture, UnreadableFileIsKeptAsBadAndTheListStartsEmpty) {
  const std::vector<uint8_t> junk = {0x00, 0x01, 0x00, 0x00, 0x00, 0x42};
  WriteFile("highscores.dat", junk);
  Log::Capture log;
  Start("Main");
  EXPECT_TRUE(Manager().highscores.empty());
  // The bytes must survive unchanged under the new name, which leaves the old name free for the
  // next save.
  EXPECT_EQ(ReadFile("highscores.dat.bad"), junk);
  EXPECT_TRUE(log.Contains("highscores.dat is unreadable"));
  EXPECT_TRUE(log.Contains("kept it as " + File("highscores.dat.bad").string()));

  Manager().score = 12;
  Manager().RestartLevel();
  // With nothing readable to take a dialect from, the save falls back to the full one. The list
  // began empty, so 12 is its only entry.
  auto saved = HighscoreFile::Load(File("highscores.dat"));
  EXPECT_EQ(saved.data.scores, std::vector<int32_t>{12});
  EXPECT_EQ(saved.data.dialect, HighscoreDialect::Full()) << "new files get the full library name";
}

TEST_F(EndlessFixture, FallingCubesLandInsideTheFieldLessItsPadding) {
  Start("Main");
  GameManager& gm = Manager();
  const Vector3 centre = gm.gameArea->transform()->position();
  // As the box has edges of length 1 before scaling, the scale is the full width and depth of the
  // field, and half of it lies on each side of the centre.
  const Vector3 size = gm.gameArea->transform()->lossyScale();  // a unit box scaled
  const float tplY = engine->LoadTemplate("templates/endless/falling_cube.json")->transform()->position().y;
  gm.SpawnFallingCube(300);
  auto cubes = engine->FindGameObjectsWithTag("FallingCube");
  ASSERT_EQ(cubes.size(), 300u);
  float minX = 1e9f, maxX = -1e9f;
  for (GameObject* c : cubes) {
    const Vector3 p = c->transform()->position();
    // The padding is taken off at both edges; the 1e-4 only allows for float rounding.
    ASSERT_GE(p.x, centre.x - size.x / 2 + gm.spawnPadding - 1e-4f);
    ASSERT_LE(p.x, centre.x + size.x / 2 - gm.spawnPadding + 1e-4f);
    ASSERT_GE(p.z, centre.z - size.z / 2 + gm.spawnPadding - 1e-4f);
    ASSERT_LE(p.z, centre.z + size.z / 2 - gm.spawnPadding + 1e-4f);
    ASSERT_EQ(p.y, tplY);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  // The limits above would also hold if all the cubes fell on one spot. The strip they may use is
  // size.x less twice the padding wide, and 300 random places must span all but 2 units of it.
  EXPECT_GT(maxX - minX, size.x - 2 * gm.spawnPadding - 2) << "cubes spread over the whole field";
}

TEST_F(EndlessFixture, SpawnCubesWithNoCubesStillScoresAndDisappears) {
  Start("Main");
  const Vector3 head = Snake().snakeHead->transform()->position();
  // Three units ahead of the head and in its path, so the snake itself runs into it during the 0.8
  // seconds below.
  GameObject* pick = Spawn("templates/endless/pickup_cubes.json", {head.x, 0.75f, head.z + 3});
  pick->GetComponent<SpawnCubes>()->cubesToSpawn = 0;
  // A Ref turns false once its object is destroyed, whereas the plain pointer would be left
  // dangling and could not be tested.
  Ref<GameObject> alive(pick);
  const int before = Manager().score;
  engine->RunFor(0.8);
  EXPECT_EQ(Manager().score, before + 25);
  EXPECT_FALSE(alive) << "the pick-up is gone";
  EXPECT_EQ(Count(*engine, "FallingCube"), 0);
}

// Every pick-up: the head's touch scores its value once (a second touch in the same step adds nothing), its
// effect applies and it goes; a body part's touch collects only the cube drop, which anything sets off.
struct PickUpCase {
  // Also selects the effect checked at the end of the test and becomes part of the test's name,
  // where GoogleTest takes only letters, digits and underscores.
  const char* name;
  const char* templatePath;
  // What one collection must add to the manager's score, however many touches follow.
  int score;
  // Decides which touch scores. For Cubes the body's touch brings the 25 and the head's adds
  // nothing; for the others the body's adds nothing and the head's scores.
  bool bodyCollects;
};
class EndlessPickUps : public EndlessFixture, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(EndlessPickUps, TheRightToucherCollectsOnceAndTheEffectApplies) {
  const PickUpCase& c = GetParam();
  Start("Main");
  SnakeController& snake = Snake();
  Collider* head = snake.snakeHead->GetComponent<Collider>();
  ASSERT_NE(head, nullptr);
  GameObject* pick = Spawn(c.templatePath, {40, 0.75f, 40});  // away from the snake: touched by hand only
  EndlessPickUp* pickUp = pick->GetComponent<EndlessPickUp>();
  ASSERT_NE(pickUp, nullptr);
  engine->Frame();
  Ref<GameObject> alive(pick);
  const int score = Manager().score, parts = snake.chainLength();
  const float speed = snake.speed;
  auto* drop = pick->GetComponent<SpawnCubes>();
  const int cubes = drop ? drop->cubesToSpawn : 0;

  // A bare object with the tag and a collider stands in for a body part, so the real chain is left
  // alone.
  GameObject* bodyObject = engine->CreateGameObject("BodyProbe");
  bodyObject->set_tag("Body");
  Collider* body = bodyObject->AddComponent<SphereCollider>();
  pickUp->OnTriggerEnter(body);
  EXPECT_EQ(Manager().score, c.bodyCollects ? score + c.score : score) << "a body part's touch";
  pickUp->OnTriggerEnter(head);
  // No frame runs between the three touches, so the pick-up still exists and must itself remember
  // that it was collected.
  pickUp->OnTriggerEnter(body);
  EXPECT_EQ(Manager().score, score + c.score) << "collected once, whoever touches it again in the step";
  engine->Frame();
  EXPECT_FALSE(alive) << "the pick-up is gone";
  const std::string which = c.name;
  if (which == "Length") {
    // One length pick-up adds two parts to the chain.
    EXPECT_EQ(snake.chainLength(), parts + 2);
  } else if (which == "Speed") {
    EXPECT_GT(snake.speed, speed);
  } else if (which == "Fps") {
    EXPECT_TRUE(snake.snakeHead->isFPS);
  } else {
    // Any name not listed above ends up here, so a new kind of pick-up needs its own branch. Had a
    // second touch set off the drop again, the count would be twice `cubes`.
    EXPECT_EQ(Count(*engine, "FallingCube"), cubes) << "one drop, not two";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, EndlessPickUps,
    ::testing::Values(PickUpCase{"Length", "templates/endless/pickup_length.json", 10, false},
                      PickUpCase{"Speed", "templates/endless/pickup_speed.json", 15, false},
                      PickUpCase{"Fps", "templates/endless/pickup_fps.json", 20, false},
                      PickUpCase{"Cubes", "templates/endless/pickup_cubes.json", 25, true}),
    [](const ::testing::TestParamInfo<PickUpCase>& info) { return info.param.name; });

TEST_F(EndlessFixture, JumpTriggerMakesEachBodyPartJumpOnce) {
  Start("Main");
  engine->RunFor(0.5);
  GameObject* trigger = Spawn("templates/endless/jump_trigger.json", {0, -50, 0});  // out of everyone's way
  auto* bypass = trigger->GetComponent<JumpTriggerBypass>();
  engine->Frame();
  SnakeBodyMovement* part = Snake().snakeBody[1].get();
  Collider* collider = part->GetComponent<Collider>();
  ASSERT_TRUE(collider);
  // The part may already be rising or falling, so the jump is measured as a change of speed and
  // not as a speed.
  const float before = part->r->velocity().y;
  bypass->OnTriggerEnter(collider);
  const float after = part->r->velocity().y;
  EXPECT_NEAR(after - before, Snake().jumpValue, 1e-3f);
  bypass->OnTriggerEnter(collider);
  // No physics step runs between the two calls, so exact equality is right here: any difference
  // would come from a second jump.
  EXPECT_EQ(part->r->velocity().y, after) << "a part jumps once at each trigger";
  // Parts are remembered by their number, in a set that belongs to this one trigger.
  EXPECT_EQ(bypass->alreadyJumped, std::set<int>{part->bodyNum});
  bypass->OnTriggerEnter(Snake().snakeHead->GetComponent<Collider>());
  EXPECT_EQ(bypass->alreadyJumped.size(), 1u) << "only objects tagged Body jump";
}

TEST_F(EndlessFixture, MenusLeadIntoAndOutOfTheMode) {
  WriteFile("highscores.dat", HighscoreFile::Encode({{300, 200, 100}, HighscoreDialect::FullArray()}));
  Start("Level");
  std::string error;
  ASSERT_TRUE(UiDriver::Click("Canvas/MainMenu/EndlessButton", error)) << error;
  engine->Frame();
  ASSERT_EQ(engine->activeScene().name, "StartMenu");
  // The first frame switches the scene; the board's text is read after one more.
  engine->Frame();
  EXPECT_EQ(Find("Canvas/Menu/Board/Scores")->GetComponent<Text>()->text, "1.  300\n2.  200\n3.  100");
  ASSERT_TRUE(UiDriver::Click("Canvas/Menu/PlayButton", error)) << error;
  engine->Frame();
  EXPECT_EQ(engine->activeScene().name, "Main");
  Start("StartMenu");
  ASSERT_TRUE(UiDriver::Click("Canvas/Menu/BackButton", error)) << error;
  engine->Frame();
  EXPECT_EQ(engine->activeScene().buildIndex, 1);
}

TEST(HighscoreTable, KeepsTheBestTenBestFirst) {
  struct Case {
    std::vector<int> before;
    int score;
    // Counted from 0, or -1 when the score did not make the ten.
    int rank;
    std::vector<int> after;
  };
  // In the last case twelve stored scores and a new 11 make thirteen; the best ten are kept, so 1
  // and both zeros go. In the one before, 0 is below the lowest of a full ten and changes nothing.
  const std::vector<Case> cases = {
      {{}, 5, 0, {5}},
      {{5, 50, 20}, 30, 1, {50, 30, 20, 5}},  // another build's file need not be sorted
      {{9, 9}, 9, 2, {9, 9, 9}},              // a tie ranks after the older scores
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0, -1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}, 11, 0, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
  };
  for (const Case& c : cases) {
    HighscoreTable t;
    t.set_scores(c.before);
    EXPECT_EQ(t.Record(c.score), c.rank) << c.score;
    EXPECT_EQ(t.scores(), c.after) << c.score;
  }
}

// Whichever way the snake turns in the open field, the camera keeps its head on the screen, clear of the
// edges.
TEST_F(EndlessFixture, TheCameraKeepsTheHeadInViewWhereverTheSnakeTurns) {
  // A fixed course: on some courses the snake crashes before it has made every turn, and then the test
  // would measure less than it means to.
  wr::Random::InitState(2);
  // Loaded after the seed is set, so that random numbers drawn while the scene comes up follow the
  // fixed sequence too.
  Start("Main");
  SnakeHeadMovement& head = *Snake().snakeHead;
  ASSERT_TRUE(head._joyStick);
  // Smallest distances from an edge, as fractions of the screen. They start at 1 and only shrink:
  // a head at 30% of the width gives the lesser of 0.3 and 0.7, so 0.3.
  float worstSide = 1, worstHeight = 1;
  int frames = 0;
  for (float steer : {1.0f, 0.0f, -1.0f, -1.0f, 0.0f, 1.0f, 1.0f, -1.0f}) {
    head._joyStick->SetInput(steer, 0);
    for (int i = 0; i < 150 && !Manager().GameOver; ++i, ++frames) {
      engine->Frame();
      Camera* cam = Camera::main();
      if (!cam) continue;
      const Vector3 s = cam->WorldToScreenPoint(head.transform()->position());
      // A point behind the camera has no meaningful place on the screen, so depth is checked
      // before x and y are used.
      ASSERT_GT(s.z, 0) << "frame " << frames;
      worstSide = std::min({worstSide, s.x / Screen::width(), 1.0f - s.x / Screen::width()});
      worstHeight = std::min({worstHeight, s.y / Screen::height(), 1.0f - s.y / Screen::height()});
    }
  }
  // Eight turns of 150 frames make 1200 at most; a crash that cuts off 200 or more fails the test.
  EXPECT_GT(frames, 1000);
  // The head runs low on the screen, with the field ahead above it, and never near a side.
  EXPECT_GE(worstSide, 0.25) << "the head came within " << worstSide * 100 << "% of a side of the screen";
  EXPECT_GE(worstHeight, 0.1) << "the head came within " << worstHeight * 100 << "% of the bottom or top";
}

// After a game over, only a new press once the wait is over starts the next run: a finger held on from the
// last move does not, and neither does a tap on the panel's MAIN MENU button, which leads to the start menu.
TEST_F(EndlessFixture, ARestartNeedsANewPressAfterTheWaitAndTheMenuButtonLeadsOut) {
  Start("Main");
  GameManager& gm = Manager();
  // Pressed before the run ends and held throughout, so that it is an old press when the wait is
  // over.
  UiDriver::PointerDown({540, 1400});
  engine->Frame();
  gm.RestartLevel();
  // Frames run until half a second past the wait, so from then on only the lack of a new press can
  // be holding the restart back.
  const double over = Time::realtimeSinceStartup();
  while (Time::realtimeSinceStartup() < over + gm.timeBeforeRestart + 0.5) engine->Frame();
  EXPECT_EQ(engine->activeScene().name, "Main");
  EXPECT_TRUE(gm.GameOver) << "the held finger did not restart the run";
  UiDriver::PointerUp();
  engine->Frame();
  EXPECT_TRUE(gm.GameOver);
  Vector2 menu;
  // Taken while the panel is up. The same point is used for the panel of the next run.
  ASSERT_TRUE(UiDriver::ScreenCentre("Canvas/GameOver/Panel/MenuButton", menu));
  UiDriver::PointerDown({540, 1400});
  engine->Frame();
  UiDriver::PointerUp();
  engine->Frame();
  engine->Frame();
  // The press loaded the scene anew and `gm` refers to the old manager, so the manager has to be
  // looked up again from here on.
  ASSERT_NE(GameManager::Find(), nullptr);
  EXPECT_FALSE(GameManager::Find()->GameOver) << "a new press starts a new run";

  GameManager::Find()->RestartLevel();
  engine->RunFor(GameManager::Find()->timeBeforeRestart + 0.2);
  // This is also a new press after the wait, so it would restart the run if the button did not
  // come first.
  UiDriver::PointerDown(menu);
  engine->Frame();
  UiDriver::PointerUp();
  engine->Frame();
  engine->Frame();
  EXPECT_EQ(engine->activeScene().name, "StartMenu");
}

TEST(HighscoreFormat, OnlyANewBestIsNew) {
  HighscoreTable table;
  table.set_scores({300, 200, 100});
  EXPECT_EQ(table.Record(400), 0);
  EXPECT_EQ(table.Format(0), "1.  400  NEW!\n2.  300\n3.  200\n4.  100");
  // The table holds 400, 300, 200, 100 by now; the new 300 goes below the equal one, to rank 2,
  // which prints as row 3.
  EXPECT_EQ(table.Record(300), 2) << "a tie with a score kept goes below it";
  EXPECT_EQ(table.Format(2).find("NEW!"), std::string::npos);
  EXPECT_NE(table.Format(2).find("3.  300  \u25c0"), std::string::npos);
}
