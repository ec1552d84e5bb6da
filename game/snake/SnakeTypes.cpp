/*
 * Registers the snake components after the libraries and game modules they build on, and connects
 * the play button to the snake. Everything happens in one function that does its work on the first
 * call only.
 */
#include "game/snake/SnakeTypes.h"

#include "game/economy/EconomyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/UiHandler.h"
#include "game/snake/SnakeController.h"
#include "game/sound/SoundTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/physics3d/Physics3DTypes.h"
#include "platform/ui/UiTypes.h"

// One list feeds both the declarations and the calls below, so a new component is entered here
// once.
#define WR_SNAKE_TYPES(C, S) \
  C(CameraViewTrigger)       \
  C(Rotator)                 \
  C(RotateObject)            \
  C(Rotating)                \
  C(AutoDestroy)             \
  C(SpriteShadowRenderer)    \
  C(TextAnimation)           \
  C(Colorizer)               \
  C(ParticleSystemScaler)    \
  C(EvirmentController)      \
  C(SmoothFollow)            \
  C(SnakeBodyMovement)       \
  C(SnakeController)         \
  C(SnakeHeadMovement)       \
  C(Snake)                   \
  C(Snake_1)                 \
  C(SnakeMovement)

WR_DECLARE_ENTRIES(WR_SNAKE_TYPES)

void RegisterSnakeTypes() {
  // A repeated call must stop here, or the play listener below would be added a second time.
  if (!::wr::FirstRegistration(&RegisterSnakeTypes)) return;
  wr::RegisterPhysics3DTypes();
  wr::RegisterPhysics2DTypes();
  wr::RegisterGraphicsTypes();
  wr::RegisterUiTypes();
  wr::RegisterAudioTypes();
  ::RegisterFlowTypes();
  ::RegisterSoundTypes();
  ::RegisterEconomyTypes();
  WR_CALL_ENTRIES(WR_SNAKE_TYPES)
  // The play button of the start panel sets the snake going.
  UiHandler::playPressedEvent.Add([] {
    // The controller is looked up at the press, so it may be created after registration; without
    // one the press does nothing here.
    if (SnakeController::_instance) SnakeController::_instance->isStartGame = true;
  });
}
