#pragma once
// Static properties over the saved progress. Each read goes to the preference store and each write is
// stored at once, so every screen sees the same values.
#include <string>

namespace wr {
// An integer in the preference store, used like a plain int: `int n = p; p = 3; p += 1;`.
class IntPref {
 public:
  constexpr IntPref(const char* key, int defaultValue) : key_(key), default_(defaultValue) {}
  operator int() const;
  IntPref& operator=(int value);
  IntPref& operator+=(int delta) { return *this = static_cast<int>(*this) + delta; }
  IntPref& operator-=(int delta) { return *this = static_cast<int>(*this) - delta; }
  const char* key() const { return key_; }

 private:
  const char* key_;
  int default_;
};
}  // namespace wr

class StaticVariablels {
 public:
  // Number (1-based) of the level the level scene plays.
  static inline wr::IntPref _iSelectedLevel{"SelectedLevel", 1};
  // Highest level reached so far.
  static inline wr::IntPref _iUnlockedLevels{"UnlockedLevels", 1};
  // Keys collected towards a chest, 0..3.
  static inline wr::IntPref _iTotalKeys{"TotalKeys", 0};
  // Index of the snake look in use.
  static inline wr::IntPref _iselectupgrade{"SelectUpgrade", 0};
};
