#pragma once
// The game's one log: normal, warning and error lines go to every sink (console, a rotating file in the
// data directory, and any capture that tests and the scenario runner install).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  double time = 0;  // game seconds since start, from the time source (0 without one)
  LogLevel level = LogLevel::Info;
  std::string text;
};

const char* ToString(LogLevel level);  // "info", "warning", "error"

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Console output on or off (on by default; the scenario runner turns it off and prints JSON lines).
void SetConsole(bool on);
// Opens <dir>/logs/wrigglo.log, rotated at 1 MiB with 3 old files kept. Returns false (and logs a
// warning to the other sinks) when the file cannot be opened.
bool OpenFile(const std::filesystem::path& dataDir);
void CloseFile();
// Where line time stamps come from (the engine sets its game clock).
void SetTimeSource(std::function<double()> now);

// A text that must never reach a sink (session tickets, SDK keys). Every line is searched for each
// registered secret, and each occurrence is replaced by "***". Empty texts are ignored.
void RegisterSecret(std::string secret);

// Listeners see every line after redaction; the id removes it again.
using Listener = std::function<void(const LogLine&)>;
int AddListener(Listener listener);
void RemoveListener(int id);

// Collects every line written while it lives. Tests read it; nesting is allowed.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  // The number of lines whose text contains `fragment`.
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int id_ = 0;
  std::vector<LogLine> lines_;
};
}  // namespace Log

}  // namespace wr
