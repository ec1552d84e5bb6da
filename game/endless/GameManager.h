#pragma once
// The endless mode's manager, on the object tagged "MainCamera": score, pause, game over and restart,
// the two cameras, falling cubes and the high scores.
#include <string>
#include <vector>

#include "game/endless/HighscoreTable.h"
#include "game/snake/SnakeRunHost.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SnakeController;
class SnakeHeadMovement;
namespace wr {
class Animator;
class AudioSource;
class Camera;
class Image;
class MeshRenderer;
class Text;
}  // namespace wr

class GameManager : public wr::Component, public SnakeRunHost {
 public:
  wr::Ref<wr::Camera> main, fps;
  wr::Ref<wr::GameObject> gameArea;
  wr::Ref<wr::MeshRenderer> rend;
  float spawnPadding = 1;
  wr::Ref<wr::Text> scoreText;
  wr::Ref<wr::Image> pausePlayImage;
  std::string pauseSprite = "pause", playSprite = "play";
  wr::Ref<wr::GameObject> mainMenuButton;
  wr::Ref<wr::GameObject> highscoresPanel;
  wr::Ref<wr::Animator> continueFlasher;
  float timeBeforeRestart = 1;
  wr::Ref<wr::AudioSource> collectSound;
  wr::Ref<wr::GameObject> fallingCube;
  wr::Ref<SnakeController> snakeController;
  wr::Ref<SnakeHeadMovement> snakeHead;
  int score = 0;
  bool Paused = false;
  bool GameOver = false;
  float currentTime = 0;
  std::vector<int> highscores;
  std::string highscorePath = HighscoreTable::kDefaultPath;
  // The game-over panel's texts: this run's score and the best scores.
  wr::Ref<wr::Text> finalScoreText;
  wr::Ref<wr::Text> highscoresText;

  void Awake() override;
  void Start() override;
  void Update() override;

  void addScore(int toAdd);
  void ResetCamera();
  void RestartLevel() override;
  void Pause();
  void SpawnFallingCube(int cubesToSpawn);
  void MainMenu();
  void Save();
  void Load();

  bool runPaused() const override { return Paused; }

  // A pick-up's share: its score and the collect sound.
  void Collect(int scoreValue);

  // The manager on the object tagged "MainCamera", if there is one.
  static GameManager* Find();
  // A pick-up's manager: the one it found when it first ran, else looked up now (a pick-up placed right
  // onto the snake may be touched before it first runs).
  static GameManager* For(wr::Ref<GameManager>& found);

 private:
  HighscoreTable table_;
};
