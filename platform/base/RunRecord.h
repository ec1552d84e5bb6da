#pragma once
// A recorded run: what the player fed the simulation frame by frame, with the ticket and seed the title
// handed out for it. A recorded run advances by exactly one fixed step per frame (50 frames per game
// second), so a frame of the record is a fixed step of the run; frames while the game clock stands (a
// pause) are frames of the record too.
//
// Wire form (little-endian, varints are unsigned LEB128, signed values zig-zag coded):
//   "WRR2"  magic and version ("WRR1": the same without the start frame)
//   u8      kind (RunKind)
//   varint  level (0..maxLevel), snake model (0..maxModel)
//   varint  seed (0..2^32-1)
//   string  ticket, build id (varint length, then bytes; 1..64 printable ASCII characters each)
//   varint  frame count (1..maxFrames)
//   varint  start frame (0..maxFrames - frame count)
//   runs    until the frames add up: varint repeat (1..), varint mask of changed fields, then each
//           changed field of InputSample in declaration order (see kField*)
// Decoding never trusts the bytes: every count and value is range-checked and a record that does not
// add up exactly is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

enum class RunKind : uint8_t { Endless = 0, Level = 1, Bonus = 2 };
// "endless", "level", "bonus"; false for anything else.
bool ParseRunKind(std::string_view text, RunKind& out);
const char* RunKindName(RunKind kind);

// The input state the engine hands the frame's readers (keys, pointer, axes, screen size), in the
// units the simulation reads: pointer positions are whole pixels, axes are -32767..32767 for -1..1.
struct InputSample {
  uint64_t keysHeld = 0, keysDown = 0, keysUp = 0;  // bit i: KeyCode i
  uint8_t pointer = 0;  // bit 0 held, 1 went down, 2 went up; bits 3..5 the touch phase
  int16_t pointerX = 0, pointerY = 0, deltaX = 0, deltaY = 0;
  uint8_t axesSet = 0;  // bit 0 "Horizontal" set, bit 1 "Vertical" set (else the keys decide)
  int16_t axisH = 0, axisV = 0;
  uint16_t screenW = 0, screenH = 0;
  bool operator==(const InputSample&) const = default;
};

struct RunRecord {
  RunKind kind = RunKind::Endless;
  uint32_t level = 0;
  uint32_t model = 0;
  uint32_t seed = 0;
  std::string ticket;
  std::string buildId;
  // Frames the run's scene ran before the run started: a level's main menu, which is not recorded (it
  // reads nothing the level's simulation uses) but moves the scene on (its camera, its spinning food);
  // the replay runs as many frames without input first. 0 for a run that starts with its scene.
  uint32_t startFrame = 0;
  // One entry per stretch of equal frames.
  struct Run {
    uint32_t frames = 0;
    InputSample sample;
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
  uint32_t frameCount() const;
  bool operator==(const RunRecord&) const = default;
};

struct RunRecordLimits {
  uint32_t maxFrames = 90000;     // 30 minutes of play at 50 frames a second
  size_t maxBytes = 1024 * 1024;  // a 30-minute drag that never rests takes about 900 kB
  uint32_t maxLevel = 10000;
  uint32_t maxModel = 64;
};

std::string EncodeRunRecord(const RunRecord& record);
// Empty `error` on success; otherwise `out` is unspecified and `error` says what is wrong
// ("record too large", "empty record", "frame count 5 does not match 4 frames of input", ...).
bool DecodeRunRecord(std::string_view bytes, const RunRecordLimits& limits, RunRecord& out,
                     std::string& error);

// Appends frames to a record without allocating once its run list has grown to what the run needs.
class RunRecordWriter {
 public:
  explicit RunRecordWriter(RunRecord& record, size_t reserveRuns = 4096) : record_(record) {
    record_.runs.reserve(reserveRuns);
  }
  void Add(const InputSample& sample) {
    if (!record_.runs.empty() && record_.runs.back().sample == sample &&
        record_.runs.back().frames < kMaxRun) {
      ++record_.runs.back().frames;
      return;
    }
    record_.runs.push_back({1, sample});
  }

 private:
  static constexpr uint32_t kMaxRun = 1u << 30;
  RunRecord& record_;
};

// Steps through a decoded record frame by frame.
class RunRecordReader {
 public:
  explicit RunRecordReader(const RunRecord& record) : record_(record) {}
  // False once every frame has been handed out.
  bool Next(InputSample& out) {
    while (run_ < record_.runs.size() && used_ >= record_.runs[run_].frames) {
      ++run_;
      used_ = 0;
    }
    if (run_ >= record_.runs.size()) return false;
    out = record_.runs[run_].sample;
    ++used_;
    return true;
  }

 private:
  const RunRecord& record_;
  size_t run_ = 0;
  uint32_t used_ = 0;
};

}  // namespace wr
