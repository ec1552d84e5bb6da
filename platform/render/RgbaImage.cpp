/*
 * Converts between in-memory RGBA pixels and PNG files through stb, reporting failures as false
 * plus a message, and looks up single pixels with edge clamping.
 */
#include "platform/render/RgbaImage.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace wr {

RgbaImage::Pixel RgbaImage::At(int x, int y) const {
  // Coordinates outside the picture read the nearest edge pixel: at width 4, x = 9 becomes 3 and x
  // = -2 becomes 0.
  x = std::clamp(x, 0, std::max(0, width - 1));
  y = std::clamp(y, 0, std::max(0, height - 1));
  const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool RgbaImage::WritePng(const std::filesystem::path& file, std::string& error) const {
  // stb gets only a bare pointer, so the buffer must hold exactly the bytes the dimensions imply,
  // e.g. 16 for 2 x 2.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
    error = "empty picture";
    return false;
  }
  std::error_code ec;
  // A folder that can't be created doesn't throw; it surfaces as the write failure below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool RgbaImage::ReadPng(const std::filesystem::path& file, RgbaImage& out, std::string& error) {
  int w = 0, h = 0, n = 0;
  // The final 4 makes stb expand any channel layout to RGBA, so n isn't needed for the size.
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  if (!data) {
    error = "cannot read " + file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "?");
    return false;
  }
  out.width = w;
  out.height = h;
  out.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace wr
