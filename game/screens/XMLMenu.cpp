#include "game/screens/XMLMenu.h"

#include "game/ads/AdManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

using namespace wr;

void XMLMenu::Start() {
  if (AdManager* ads = AdManager::Instance())
    ads->Callnextscene();
  else
    SceneManager::LoadScene(1);  // a boot scene without the facade still moves on
}

WR_COMPONENT(XMLMenu, t) {
  (void)t;
}
