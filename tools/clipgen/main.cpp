// Writes the game's sound clips: clipgen [output folder] (default: the assets/sounds folder of the source
// tree).
#include <cstdio>
#include <filesystem>

#include "tools/clipgen/ClipSynth.h"

int main(int argc, char** argv) {
  std::filesystem::path out = argc > 1 ? argv[1] : WRIGGLO_SOURCE_DIR "/assets/sounds";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  int failed = 0;
  for (const auto& r : wr::clipgen::Recipes()) {
    wr::WavData d = r.make();
    std::string error;
    std::filesystem::path file = out / (r.name + ".wav");
    if (!wr::WavFile::Write(file, d, error)) {
      std::fprintf(stderr, "clipgen: %s\n", error.c_str());
      ++failed;
      continue;
    }
    std::printf("%-12s %6.2f s  %s\n", r.name.c_str(), static_cast<double>(d.samples.size()) / d.sampleRate,
                file.string().c_str());
  }
  return failed == 0 ? 0 : 1;
}
