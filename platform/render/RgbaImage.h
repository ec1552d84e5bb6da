#pragma once
// An RGBA picture in memory, rows from the top, 8 bits per channel; and PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wr {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width x height x 4, first row = top

  struct Pixel {
    uint8_t r, g, b, a;
  };
  // x from the left, y from the top.
  Pixel At(int x, int y) const;

  bool WritePng(const std::filesystem::path& file, std::string& error) const;
  static bool ReadPng(const std::filesystem::path& file, RgbaImage& out, std::string& error);
};

}  // namespace wr
