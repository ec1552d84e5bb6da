/*
 * Lets a scenario script put files into the data directory and read them back, with the bytes
 * carried as Base64 so that binary content survives JSON. Both directions accept a name only if
 * PlainName does, then join it to Paths::DataDir().
 */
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
  // The zero character is refused as well, since a system call would end the name there.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

std::string WriteScriptFiles(const Json& files) {
  if (!files.is_object()) return "\"files\" must be an object of NAME: BASE64";
  // Entries are checked and written one at a time, so files ahead of a bad entry stay written.
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (!PlainName(it.key()))
      return "file name '" + it.key() + "' must be a plain name in the data directory";
    if (!it.value().is_string()) return "file '" + it.key() + "' must be given as a Base64 text";
    std::optional<std::vector<uint8_t>> bytes = crypto::Base64Decode(it.value().get<std::string>());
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
  // Reads with a limit of 16u << 20, which is 16777216 bytes.
  const DataFileRead read = ReadDataFile(path, 16u << 20);
  if (read.status == DataFileRead::Status::Missing) {
    // A missing file is a result the script can test for, not an error.
    line["missing"] = true;
    return "";
  }
  if (read.status == DataFileRead::Status::Refused) return "cannot read " + path.string() + ": " + read.error;
  line["base64"] =
      crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size()));
  return "";
}

}  // namespace wr
