#pragma once
// What the physics tests record of contact callbacks: every callback of a recorder, as "Self.Kind(Other)",
// in one journal that a test clears and reads.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace wr::physics_test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

inline int Count(const std::string& entry) {
  return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
}

inline int CountContaining(const std::string& part) {
  return static_cast<int>(std::count_if(Journal().begin(), Journal().end(), [&](const std::string& e) {
    return e.find(part) != std::string::npos;
  }));
}

// The base of a world's recorder, which overrides that world's four callbacks with Note and NoteEnter.
template <class ColliderT, class CollisionT>
class ContactRecorder : public Component {
 public:
  CollisionT last;  // of the last collision that began

 protected:
  void Note(const char* kind, const ColliderT* other) {
    Journal().push_back(name() + "." + kind + "(" + (other ? other->name() : "?") + ")");
  }
  void NoteEnter(const CollisionT& c) {
    Note("CollisionEnter", c.collider);
    last = c;
  }
};

// Layer pairs for the layer switches of both worlds: in range or not.
struct LayerCase {
  int a, b;
  bool valid;
};
inline constexpr LayerCase kLayerCases[] = {
    {0, 31, true},  {31, 31, true},  {7, 7, true},   {-1, 0, false},
    {0, 32, false}, {32, 32, false}, {0, -5, false},
};

}  // namespace wr::physics_test
