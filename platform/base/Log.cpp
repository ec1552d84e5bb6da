/*
 * Turns each message into one LogLine and hands it to stderr, the open file and the listeners, in
 * that order and on the calling thread. Secrets are cut out before the first sink, so the sinks
 * all get the same redacted text. One process-wide state behind a recursive mutex holds the sinks,
 * secrets and time source, and the mutex stays locked while listeners run. Until OpenFile has
 * succeeded the file step does nothing, and a secret is hidden only in lines written after its
 * registration.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

namespace wr {

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

namespace Log {
namespace {

constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
constexpr int kKeptFiles = 3;

struct ListenerEntry {
  int id = 0;
  // Shared so that a copied entry keeps the function alive while it runs, even when the callback
  // removes itself.
  std::shared_ptr<Listener> fn;
};

struct State {
  // Recursive so that a listener or the time source may itself write a line without deadlocking.
  std::recursive_mutex mutex;
  bool console = true;
  std::function<double()> now;
  std::vector<std::string> secrets;
  std::vector<ListenerEntry> listeners;
  int nextListenerId = 1;

  std::FILE* file = nullptr;
  std::filesystem::path filePath;
  // Counted here so that no write has to ask the file system for the size.
  std::uintmax_t fileBytes = 0;
};

// Never destroyed: objects with static storage may still log from their destructors at exit.
State& GetState() {
  static State* state = new State;
  return *state;
}

// Replaces every occurrence of every secret by "***". Occurrences that overlap (of one secret or of
// two different ones) are covered by a single "***", so no fragment of either survives.
std::string Redact(std::string_view text, const std::vector<std::string>& secrets) {
  std::vector<std::pair<size_t, size_t>> spans;
  for (const std::string& secret : secrets) {
    // Resuming at pos + 1, not past the match, finds occurrences that overlap themselves: "abab"
    // in "xababab" starts at 1 and at 3.
    for (size_t pos = text.find(secret); pos != std::string_view::npos; pos = text.find(secret, pos + 1)) {
      spans.emplace_back(pos, pos + secret.size());
    }
  }
  if (spans.empty()) return std::string(text);
  // Spans were collected secret by secret; the merge below needs them ordered by start.
  std::sort(spans.begin(), spans.end());

  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (size_t i = 0; i < spans.size();) {
    size_t begin = spans[i].first;
    size_t end = spans[i].second;
    // Extends the span while the next one starts inside it: [1,5) and [3,7) become [1,7), so
    // "xababab" gives "x***". Spans that merely touch stay apart and give two marks.
    for (++i; i < spans.size() && spans[i].first < end; ++i) end = std::max(end, spans[i].second);
    out.append(text.substr(copied, begin - copied));
    out.append("***");
    copied = end;
  }
  out.append(text.substr(copied));
  return out;
}

std::filesystem::path RotatedPath(const std::filesystem::path& base, int index) {
  std::filesystem::path p = base;
  p.replace_filename("wrigglo." + std::to_string(index) + ".log");
  return p;
}

// wrigglo.log -> wrigglo.1.log -> ... -> wrigglo.<kKeptFiles>.log, the oldest dropped.
void RotateLocked(State& s) {
  std::fclose(s.file);
  s.file = nullptr;
  std::error_code ec;
  std::filesystem::remove(RotatedPath(s.filePath, kKeptFiles), ec);
  // Works from the oldest down, 2 to 3 and then 1 to 2, because a rename replaces its target; the
  // other order would overwrite files still to be moved. Numbers that do not exist yet just fail,
  // and ec is ignored.
  for (int i = kKeptFiles - 1; i >= 1; --i) {
    std::filesystem::rename(RotatedPath(s.filePath, i), RotatedPath(s.filePath, i + 1), ec);
  }
  std::filesystem::rename(s.filePath, RotatedPath(s.filePath, 1), ec);
  // When this fails the file stays null, and later lines skip the file sink until OpenFile
  // succeeds.
  s.file = std::fopen(s.filePath.c_str(), "w");
  s.fileBytes = 0;
}

// Real local time for the file, unlike LogLine::time, which comes from the time source.
std::string WallClockStamp() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[64];
  size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  // The milliseconds go over the terminator strftime wrote, padded to three digits: 7 becomes
  // ".007".
  std::snprintf(buffer + n, sizeof buffer - n, ".%03d", static_cast<int>(millis));
  return buffer;
}

void WriteFileLocked(State& s, const LogLine& line) {
  if (!s.file) return;
  std::string out = "[" + WallClockStamp() + "] [" + ToString(line.level) + "] " + line.text + "\n";
  // Rotates before the write, so a line is not split across files: at 1,048,500 bytes a 100-byte
  // line would pass 1,048,576 and starts a new file. The test for a non-empty file lets a line
  // above the limit go whole into a fresh one.
  if (s.fileBytes > 0 && s.fileBytes + out.size() > kRotateBytes) {
    RotateLocked(s);
    if (!s.file) return;
  }
  std::fwrite(out.data(), 1, out.size(), s.file);
  // Flushed per line so that the last lines before a crash are on disk.
  std::fflush(s.file);
  s.fileBytes += out.size();
}

void WriteConsoleLocked(const LogLine& line) {
  std::string out = std::string("[") + ToString(line.level) + "] " + line.text + "\n";
  std::fwrite(out.data(), 1, out.size(), stderr);
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  LogLine line;
  line.level = level;
  line.text = Redact(text, s.secrets);
  if (s.now) line.time = s.now();

  if (s.console) WriteConsoleLocked(line);
  WriteFileLocked(s, line);

  // A listener may add or remove listeners (a capture ending inside a callback), so walk a copy and
  // skip entries that were removed meanwhile.
  std::vector<ListenerEntry> current = s.listeners;
  for (const ListenerEntry& entry : current) {
    bool stillThere = std::any_of(s.listeners.begin(), s.listeners.end(),
                                  [&](const ListenerEntry& e) { return e.id == entry.id; });
    // The lock is still held, and a listener that logs re-enters Write: listeners further down the
    // list get the inner line before the outer one. A listener that logs on every call would
    // recurse without end.
    if (stillThere) (*entry.fn)(line);
  }
}

void Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void SetConsole(bool on) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.console = on;
}

bool OpenFile(const std::filesystem::path& dataDir) {
  std::string failure;
  {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    if (s.file) {
      std::fclose(s.file);
      s.file = nullptr;
    }
    std::filesystem::path dir = dataDir / "logs";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    s.filePath = dir / "wrigglo.log";
    s.file = ec ? nullptr : std::fopen(s.filePath.c_str(), "a");
    if (s.file) {
      // Appended bytes count towards the rotation limit too, so counting starts from what the file
      // already holds.
      s.fileBytes = std::filesystem::file_size(s.filePath, ec);
      if (ec) s.fileBytes = 0;
      return true;
    }
    failure = "Could not open the log file " + s.filePath.string() + (ec ? ": " + ec.message() : "");
  }
  // The old file is closed and no new one is open, so this reaches only the console and the
  // listeners.
  Warning(failure);
  return false;
}

void CloseFile() {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void SetTimeSource(std::function<double()> now) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.now = std::move(now);
}

void RegisterSecret(std::string secret) {
  // An empty secret would match at every position and fill each line with "***".
  if (secret.empty()) return;
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  if (std::find(s.secrets.begin(), s.secrets.end(), secret) == s.secrets.end()) {
    s.secrets.push_back(std::move(secret));
  }
}

int AddListener(Listener listener) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  // Ids start at 1 and are not reused, so removing one twice, or removing 0, does nothing.
  int id = s.nextListenerId++;
  s.listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
  return id;
}

// Takes the mutex that Write holds during callbacks, so a call from another thread returns only
// once no callback is running. The Capture destructor relies on this before lines_ goes away.
void RemoveListener(int id) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

Capture::Capture() {
  // The listener holds this object's address, so a Capture must stay where it was built.
  id_ = AddListener([this](const LogLine& line) { lines_.push_back(line); });
}

Capture::~Capture() {
  RemoveListener(id_);
}

bool Capture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

int Capture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace Log
}  // namespace wr
