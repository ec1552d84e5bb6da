/*
 * Picks one random index and uses it for all three colour lists, so the wall, sand and background
 * colours come from the same entry.
 */
#include "game/bonus/LevelTheme.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Reflection.h"
#include "platform/graphics/Material.h"

using namespace wr;

void LevelTheme::OnEnable() {
  // The shortest list bounds the index: lengths 4, 3 and 5 give n = 3. One empty list makes n zero
  // and leaves the materials untouched.
  const size_t n = std::min({sandColors.size(), wallColors.size(), bgColors.size()});
  if (n == 0) return;
  if (n != sandColors.size() || n != wallColors.size() || n != bgColors.size())
    Log::Warning("LevelTheme: the colour lists differ in length; only the first " + std::to_string(n) +
                 " are used");
  const size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
  if (wall) wall->set_color(wallColors[i]);
  // The sand's side walls take the sand colour, not the wall colour.
  if (sandWall) sandWall->set_color(sandColors[i]);
  if (sand) sand->set_color(sandColors[i]);
  if (bg) bg->set_color(bgColors[i]);
}

WR_COMPONENT(LevelTheme, t) {
  t.field("sandColors", &LevelTheme::sandColors);
  t.field("wallColors", &LevelTheme::wallColors);
  t.field("bgColors", &LevelTheme::bgColors);
  t.field("wall", &LevelTheme::wall);
  t.field("sand", &LevelTheme::sand);
  t.field("sandWall", &LevelTheme::sandWall);
  t.field("bg", &LevelTheme::bg);
}
