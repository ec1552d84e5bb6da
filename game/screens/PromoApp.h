#pragma once
// A tile that advertises another app: a picture and a link opened on a tap.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wr {
class Image;
}

class PromoApp : public wr::Component {
 public:
  wr::Ref<wr::Image> _image;
  std::string _url;

  void Setup(std::string sprite, std::string url);
  void OnClick();

 private:
  bool listening_ = false;
};
