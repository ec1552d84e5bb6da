/*
 * Opens the file, inspects the open descriptor rather than the path, so the checks and the read
 * concern the same file, and reads until the end or the cap. The result starts as Missing, is
 * Refused from the moment the file is open, and becomes Read only after a complete read, so the
 * failing branches only fill in the reason.
 */
#include "platform/base/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace wr {

DataFileRead ReadDataFile(const std::filesystem::path& file, size_t maxBytes) {
  DataFileRead result;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return result;
    result.status = DataFileRead::Status::Refused;
    result.error = std::string("cannot open it: ") + std::strerror(errno);
    return result;
  }
  result.status = DataFileRead::Status::Refused;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = std::string("cannot inspect it: ") + std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = "it is not a regular file";
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    result.error = "it holds " + std::to_string(info.st_size) + " bytes, more than the " +
                   std::to_string(maxBytes) + " allowed";
  } else {
    // The spare byte lets an unchanged file end without a resize: 10 bytes go into a buffer of 11,
    // and the next read returns 0.
    std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t used = 0;
    while (used < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.error = std::string("cannot read it: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      used += static_cast<size_t>(n);
      // A full buffer means the file grew. With a cap of 100, a buffer of 11 grows to 22, 44, 88
      // and 101.
      if (used == bytes.size() && used <= maxBytes) bytes.resize(std::min(maxBytes + 1, used * 2));
    }
    if (result.error.empty() && used > maxBytes) {
      result.error = "it grew past the " + std::to_string(maxBytes) + " bytes allowed while being read";
    } else if (result.error.empty()) {
      bytes.resize(used);
      result.bytes = std::move(bytes);
      result.status = DataFileRead::Status::Read;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace wr
