#pragma once
// What the physics tests record of contact callbacks: every callback of a recorder, as "Self.Kind(Other)",
// in one journal that a test clears and reads.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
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

// A world's layer switches (`ignore(a, b, on)`, `get(a, b)`) over layer pairs in range and out of it: every
// pair in range switches both ways, every other one is refused with an error and reads as not ignored.
template <class Ignore, class Get>
void ExpectLayerSwitchesTake0To31(Ignore ignore, Get get) {
  struct Case {
    int a, b;
    bool valid;
  };
  const Case cases[] = {{0, 31, true},  {31, 31, true},  {7, 7, true},  {-1, 0, false},
                        {0, 32, false}, {32, 32, false}, {0, -5, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.a) + "/" + std::to_string(k.b));
    Log::Capture log;
    ignore(k.a, k.b, true);
    EXPECT_EQ(get(k.a, k.b), k.valid);
    EXPECT_EQ(get(k.b, k.a), k.valid);
    EXPECT_EQ(log.Count("layers are 0..31"), k.valid ? 0 : 1);
    ignore(k.a, k.b, false);
    EXPECT_FALSE(get(k.a, k.b));
  }
  // Only the pair named is switched.
  ignore(31, 0, true);
  EXPECT_FALSE(get(31, 1));
  EXPECT_FALSE(get(30, 0));
  ignore(31, 0, false);
}

}  // namespace wr::physics_test
