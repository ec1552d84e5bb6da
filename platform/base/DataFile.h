#pragma once
// Reading a whole small file of the data directory. Anything there may have been replaced by the player,
// another program or a damaged backup: a link to a device, a pipe or a huge file must cost a bounded read,
// never an endless one or a hang.
#include <cstddef>
#include <filesystem>
#include <string>

namespace wr {

struct DataFileRead {
  enum class Status { Missing, Read, Refused };
  Status status = Status::Missing;
  std::string bytes;  // the whole file when Read
  std::string error;  // why it was refused: not a regular file, larger than the cap, a read error
};

// Reads `file` whole when it is a regular file (a link to one is followed) of at most `maxBytes`.
// Opening never waits (a pipe with no writer is refused at once), and no more than `maxBytes` + 1 bytes
// are read even when the file grows meanwhile.
DataFileRead ReadDataFile(const std::filesystem::path& file, size_t maxBytes);

}  // namespace wr
