#pragma once
// The project's own sounds, synthesised: short effects and two music loops, 16-bit mono at 22050 Hz.
// Everything is computed from fixed formulas and a fixed-seed generator, so a run gives the same files.
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"

namespace wr::clipgen {

constexpr int kRate = 22050;

struct ClipRecipe {
  std::string name;  // file name without ".wav"
  WavData (*make)();
};

// Every clip the game ships, in a fixed order.
const std::vector<ClipRecipe>& Recipes();

}  // namespace wr::clipgen
