/*
 * Fills an advertising tile with a picture and a link, and opens the link on a tap. Setup may run
 * again to change both, since the one listener reads _url at the time of the tap.
 */
#include "game/screens/PromoApp.h"

#include "platform/base/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace wr;

void PromoApp::Setup(std::string sprite, std::string url) {
  if (Image* img = _image.get()) img->sprite = std::move(sprite);
  _url = std::move(url);
  if (listening_) return;  // one listener, however often the tile is set up
  if (auto* b = GetComponent<Button>()) {
    Ref<PromoApp> self(this);
    b->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
    // Set only when a Button was found, so a later Setup can still attach the listener.
    listening_ = true;
  }
}

void PromoApp::OnClick() {
  Log::Error(_url + "_url");
  if (!_url.empty()) device::Services().OpenURL(_url);
}

WR_COMPONENT(PromoApp, t) {
  t.field("_image", &PromoApp::_image);
  t.field("_url", &PromoApp::_url);
  t.method("Setup", &PromoApp::Setup);
  t.method("OnClick", &PromoApp::OnClick);
}
