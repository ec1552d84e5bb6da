#include "app/EndlessSteps.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/base/DataFile.h"
#include "platform/base/Paths.h"
#include "platform/crypto/Base64.h"

namespace wr {
namespace {

using Json = nlohmann::json;

// A script names files of the data directory only: a plain file name, never a path.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// Standard Base64 with "=" padding; whitespace is not allowed.
std::optional<std::vector<uint8_t>> Base64Decode(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<size_t>(k)];
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad || (v[k] = value(c)) < 0) return std::nullopt;
    }
    const uint32_t n = static_cast<uint32_t>(v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3]);
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

}  // namespace

std::string WriteScriptFiles(const Json& files) {
  if (!files.is_object()) return "\"files\" must be an object of NAME: BASE64";
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (!PlainName(it.key()))
      return "file name '" + it.key() + "' must be a plain name in the data directory";
    if (!it.value().is_string()) return "file '" + it.key() + "' must be given as a Base64 text";
    std::optional<std::vector<uint8_t>> bytes = Base64Decode(it.value().get<std::string>());
    if (!bytes) return "file '" + it.key() + "' is not valid Base64";
    const std::filesystem::path path = Paths::DataDir() / it.key();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!out) return "cannot write " + path.string();
  }
  return "";
}

std::string ReadScriptFile(const Json& name, Json& line) {
  if (!name.is_string() || !PlainName(name.get<std::string>()))
    return "\"file\" takes the plain name of a file in the data directory";
  line = {{"kind", "file"}, {"name", name}};
  const std::filesystem::path path = Paths::DataDir() / name.get<std::string>();
  const DataFileRead read = ReadDataFile(path, 16u << 20);
  if (read.status == DataFileRead::Status::Missing) {
    line["missing"] = true;
    return "";
  }
  if (read.status == DataFileRead::Status::Refused) return "cannot read " + path.string() + ": " + read.error;
  line["base64"] =
      crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size()));
  return "";
}

}  // namespace wr
