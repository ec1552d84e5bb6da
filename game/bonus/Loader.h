#pragma once
// A scene-independent helper of the bonus game: the first copy survives scene loads, later ones remove
// themselves. Restart reloads the active scene.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class Loader : public wr::Component {
 public:
  static inline wr::Ref<Loader> instance;
  static inline int lastLevelIndex = 1;

  void Awake() override;
  void Restart();
};
