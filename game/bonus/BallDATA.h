#pragma once
// A ball skin of the shop: its object's name is its identity (and part of its preference key
// name + "IsUnlocked"), with an icon and the mesh every ball takes when it is selected.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wr {
class Mesh;
}

class BallDATA : public wr::Component {
 public:
  std::string icon;  // sprite name, "" for none
  std::shared_ptr<wr::Mesh> mesh;
  wr::Color color{1, 1, 1, 1};  // the tile's tint of the icon
  bool isPreunklocked = false;

  const std::string& skinName() const { return name(); }
  bool IsUnlocked() const;
  void Unlock();
};
