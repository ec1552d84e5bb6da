#include "audio_ads/XMLMenu.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Reflection.h"

using namespace wr;

void XMLMenu::Start() {
  // The facade hides its loading overlay as it loads the level game; without one the level loads directly.
  if (const TypeInfo* facade = TypeRegistry::Get().Find("AdManager"); facade && facade->instance) {
    if (Component* ads = facade->instance()) {
      std::string err;
      CallMethod(*ads, "Callnextscene", Json::array(), err);
      if (err.empty()) return;
      Log::Warning("XMLMenu: " + err);
    }
  }
  SceneManager::LoadScene(1);
}

WR_COMPONENT(XMLMenu, t) {
  (void)t;
}
