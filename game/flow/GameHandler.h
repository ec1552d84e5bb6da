#pragma once
// The level scene's run state and level set-up: places the selected level template, colours fog and sky,
// starts the level music.
#include <cstdint>
#include <vector>

#include "game/flow/LevelData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

class GameHandler : public wr::Component {
 public:
  enum class e_GameState : int32_t { GamePlay = 0, Pause = 1, LC = 2, LF = 3 };

  // The live handler of the level scene (null once its scene is gone).
  static inline wr::Ref<GameHandler> _instance;

  e_GameState m_GameState = e_GameState::GamePlay;
  std::vector<wr::Ref<LevelData>> mlist_Levels;  // level n at index n - 1
  wr::Ref<LevelData> scr_LevelData;

  // True while the run is held (settings open, a skip reloading): the snake's bodies stand still then.
  static bool IsRunHeld() { return _instance && _instance->m_GameState == e_GameState::Pause; }
  // True while held, and once the run is lost: a lost run's chain stops where it is.
  static bool IsRunStopped() {
    return IsRunHeld() || (_instance && _instance->m_GameState == e_GameState::LF);
  }

  void OnEnable() override;
  void Start() override;
  void Set_InitialProperties();

  // The level actually placed (the stored one, clamped into 1..number of templates).
  int levelPlaced() const { return levelPlaced_; }
  wr::GameObject* levelObject() const { return levelObject_.get(); }

 private:
  int levelPlaced_ = 0;
  wr::Ref<wr::GameObject> levelObject_;
};

template <>
struct wr::EnumTraits<GameHandler::e_GameState> {
  static constexpr std::array names = {"GamePlay", "Pause", "LC", "LF"};
};
