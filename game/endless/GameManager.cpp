/*
 * Holds the state of one endless run: score, pause, game over, cameras and best scores. Pick-ups
 * report through `Collect` and then apply their effect, while `RestartLevel`, despite its name,
 * ends the run, and `Update` loads the scene again on a later press. `GameOver` is the latch that
 * freezes the score and blocks pausing. The public `highscores` list and the private `table_` hold
 * the same scores, so each change has to be copied across before the other side is used.
 */
#include "game/endless/GameManager.h"

#include <cmath>

#include "game/online/RunSession.h"
#include "game/online/RunStatusLabel.h"
#include "game/snake/SnakeController.h"
#include "game/snake/SnakeHeadMovement.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

using namespace wr;

namespace {
// Only a mouse press made in this frame can be on a button, so a key pressed while the pointer
// rests on one still counts as a restart. Plain text or images under the pointer are not
// `Selectable` and do not block it either.
bool OnAButton(const Vector2& screen) {
  if (!Input::GetMouseButtonDown(0)) return false;
  Component* owner = nullptr;
  UiEventSystem::Get().HandlerAt(screen, &owner);
  return dynamic_cast<Selectable*>(owner) != nullptr;
}
}  // namespace

GameManager* GameManager::Find() {
  GameObject* cam = Engine::Current()->FindWithTag("MainCamera");
  return cam ? cam->GetComponent<GameManager>() : nullptr;
}

// The result is kept in the caller's own reference, so the tag search runs once per caller; if
// nothing was found, the next call searches again.
GameManager* GameManager::For(Ref<GameManager>& found) {
  if (!found) found = Find();
  return found.get();
}

// After the game over `addScore` ignores the points, but the sound still plays.
void GameManager::Collect(int scoreValue) {
  addScore(scoreValue);
  if (collectSound) collectSound->Play();
}

// The head is looked up here and not in `Start`, because `Start` calls `ResetCamera`, which clears
// the head's first-person flag.
void GameManager::Awake() {
  if (GameObject* head = Engine::Current()->FindWithTag("Head"))
    snakeHead = head->GetComponent<SnakeHeadMovement>();
}

void GameManager::Start() {
  // The time scale outlives a scene change, so a new run must not depend on what the last one
  // left.
  Time::set_timeScale(1);
  ResetCamera();
  if (GameObject* s = Engine::Current()->FindWithTag("Snake"))
    snakeController = s->GetComponent<SnakeController>();
  Load();
  if (scoreText) scoreText->text = std::to_string(score);
}

void GameManager::Update() {
  if (GameOver) {
    // A new press after the wait: a finger still held from the last move, or one that lands on the panel's
    // buttons, does not start the next run.
    const bool pressed = Input::anyKeyDown() && !OnAButton(Input::mousePosition());
    // Real time is used, so the wait does not depend on the time scale. With `currentTime` 40 and
    // a wait of 1, a press counts only after 41.
    if (Time::realtimeSinceStartup() > static_cast<double>(currentTime) + timeBeforeRestart && pressed) {
      SceneManager::LoadScene("Main");
      return;
    }
  }
  // Escape needs no game-over test here, since `Pause` returns by itself in that case.
  if (Input::GetKeyDown(KeyCode::Escape) && snakeController && snakeController->isMain) Pause();
}

void GameManager::addScore(int toAdd) {
  // The clock runs on after the game over and pick-ups may still be touched; the recorded score stands.
  if (GameOver) return;
  score += toAdd;
  if (scoreText) scoreText->text = std::to_string(score);
}

// Sets all three together, so the enabled camera and the way the head is steered do not disagree.
void GameManager::ResetCamera() {
  if (main) main->set_enabled(true);
  if (fps) fps->set_enabled(false);
  if (snakeHead) snakeHead->isFPS = false;
}

void GameManager::RestartLevel() {
  // The run ends once; later calls (another cube, the snake controller) change nothing.
  if (GameOver) return;
  if (highscoresPanel) highscoresPanel->SetActive(true);
  if (continueFlasher) continueFlasher->Play("PressToContinueClip");
  // From here on `addScore` refuses points, so the table, the panel and the run's claim below all
  // use the same score.
  GameOver = true;
  currentTime = static_cast<float>(Time::realtimeSinceStartup());

  // The run's score joins the best scores.
  table_.set_scores(highscores);
  // `rank` counts from 0 and is negative when the score did not make the list; the log adds 1, so
  // rank 0 is reported as "rank 1".
  const int rank = table_.Record(score);
  // Must come before `Save`, which copies `highscores` into the table again: without this line the
  // old list would overwrite the score just recorded.
  highscores = table_.scores();
  Save();
  if (finalScoreText) finalScoreText->text = "SCORE " + std::to_string(score);
  // The final score is the run's claim for the tournaments; the title replays the run before it counts.
  RunSession::Finish(RunKind::Endless, [this] { return nlohmann::json{{"score", score}}; });
  RunStatusLabel::AttachBelow(finalScoreText.get(), 790.0f);
  if (highscoresText) highscoresText->text = table_.Format(rank);
  Log::Info("Endless: game over with " + std::to_string(score) +
            (rank >= 0 ? ", rank " + std::to_string(rank + 1) : std::string(", not in the best scores")));
}

// One call pauses and the next resumes. The button's picture shows what a press will do, so it is
// the play sprite while paused. After the game over nothing changes, which keeps the clock
// running.
void GameManager::Pause() {
  if (GameOver) return;
  if (!Paused) {
    if (pausePlayImage) pausePlayImage->sprite = playSprite;
    Paused = true;
    Time::set_timeScale(0);
    if (mainMenuButton) mainMenuButton->SetActive(true);
  } else {
    if (pausePlayImage) pausePlayImage->sprite = pauseSprite;
    Paused = false;
    Time::set_timeScale(1);
    if (mainMenuButton) mainMenuButton->SetActive(false);
  }
}

// Drops copies of the template at random places within the field, keeping `spawnPadding` from each
// edge. A count of zero or less drops none. Without a renderer or mesh the game area's scale alone
// is taken as its size.
void GameManager::SpawnFallingCube(int cubesToSpawn) {
  GameObject* tpl = fallingCube.get();
  if (!tpl || !gameArea) {
    Log::Warning("GameManager: no falling cube template or no game area");
    return;
  }
  // The field's extent: its renderer's bounds, i.e. the mesh's size times the object's scale.
  Vector3 size = gameArea->transform()->lossyScale();
  if (MeshRenderer* r = rend.get())
    if (auto* filter = r->gameObject()->GetComponent<MeshFilter>(); filter && filter->sharedMesh) {
      const Vector3 m = filter->sharedMesh->bounds().size;
      const Vector3 s = r->transform()->lossyScale();
      // A mirrored object has a negative scale; the absolute value keeps the size positive, so the
      // lower end of each range stays on its own side.
      size = {std::fabs(m.x * s.x), std::fabs(m.y * s.y), std::fabs(m.z * s.z)};
    }
  const Vector3 centre = gameArea->transform()->position();
  const Transform* t = tpl->transform();
  for (int i = 0; i < cubesToSpawn; ++i) {
    // With a mesh 10 wide at scale 2 the size is 20, so around centre 0 with padding 1 the cubes
    // land between -9 and 9.
    const float x = Random::Range(centre.x - size.x / 2 + spawnPadding, centre.x + size.x / 2 - spawnPadding);
    const float z = Random::Range(centre.z - size.z / 2 + spawnPadding, centre.z + size.z / 2 - spawnPadding);
    // Height and rotation come from the template, so raising it in the scene makes the cubes fall
    // from higher.
    Instantiate(tpl, Vector3{x, t->position().y, z}, t->rotation());
  }
}

void GameManager::MainMenu() {
  // Leaving a paused run must not take a stopped clock into the menu.
  Time::set_timeScale(1);
  SceneManager::LoadScene("StartMenu");
}

// The public list is what counts: it replaces the table's scores before the file is written, so
// changes made to `highscores` directly are saved too.
void GameManager::Save() {
  table_.set_scores(highscores);
  table_.Save(HighscoreTable::Resolve(highscorePath));
}

// Replaces `highscores` with what the table holds after loading; changes not yet saved are lost.
void GameManager::Load() {
  table_.Load(HighscoreTable::Resolve(highscorePath));
  highscores = table_.scores();
}

WR_COMPONENT(GameManager, t) {
  t.field("main", &GameManager::main);
  t.field("fps", &GameManager::fps);
  t.field("gameArea", &GameManager::gameArea);
  t.field("rend", &GameManager::rend);
  t.field("spawnPadding", &GameManager::spawnPadding);
  t.field("scoreText", &GameManager::scoreText);
  t.field("pausePlayImage", &GameManager::pausePlayImage);
  t.field("pauseSprite", &GameManager::pauseSprite);
  t.field("playSprite", &GameManager::playSprite);
  t.field("mainMenuButton", &GameManager::mainMenuButton);
  t.field("highscoresPanel", &GameManager::highscoresPanel);
  t.field("continueFlasher", &GameManager::continueFlasher);
  t.field("timeBeforeRestart", &GameManager::timeBeforeRestart);
  t.field("collectSound", &GameManager::collectSound);
  t.field("fallingCube", &GameManager::fallingCube);
  t.field("score", &GameManager::score);
  t.field("Paused", &GameManager::Paused);
  t.field("GameOver", &GameManager::GameOver);
  t.field("currentTime", &GameManager::currentTime);
  t.field("highscores", &GameManager::highscores);
  t.field("highscorePath", &GameManager::highscorePath);
  t.field("finalScoreText", &GameManager::finalScoreText);
  t.field("highscoresText", &GameManager::highscoresText);
  // The two view getters are worked out from the cameras' enabled state, so they report the real
  // view and not a stored flag.
  t.getter("fpsView", [](const GameManager& g) { return g.fps && g.fps->enabled(); });
  t.getter("overheadView", [](const GameManager& g) { return g.main && g.main->enabled(); });
  t.getter("snakeController", [](const GameManager& g) { return g.snakeController; });
  t.getter("snakeHead", [](const GameManager& g) { return g.snakeHead; });
  t.method("addScore", &GameManager::addScore);
  t.method("ResetCamera", &GameManager::ResetCamera);
  t.method("RestartLevel", &GameManager::RestartLevel);
  t.method("Pause", &GameManager::Pause);
  t.method("SpawnFallingCube", &GameManager::SpawnFallingCube);
  t.method("MainMenu", &GameManager::MainMenu);
  t.method("Save", &GameManager::Save);
  t.method("Load", &GameManager::Load);
}
