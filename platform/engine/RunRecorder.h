#pragma once
// Recording and replaying what a run's simulation reads from the player. A tap on the engine's input
// layer sees every frame's committed input right after it is gathered, before any system or component
// reads it: the recorder keeps it (rounded to the record's units), the replayer puts the recorded
// frame in its place. A recorded run moves one fixed step per frame: the live game paces its frames
// to the fixed step and a replay runs on a clock of exactly that frame time (ManualClock(kFrameTime)).
#include <cstdint>

#include "platform/base/RunRecord.h"

namespace wr {

class Engine;

class InputTap {
 public:
  virtual ~InputTap() = default;
  // Once per frame, after the frame's input is committed.
  virtual void OnFrameInput() = 0;
};

class RunRecorder final : public InputTap {
 public:
  // Records into `record` (kept by the caller) from the next frame on; the header fields are the
  // caller's. `reserveRuns` stretches of input are allocated up front, so a run that changes its input
  // that many times allocates nothing after it started.
  RunRecorder(Engine& engine, RunRecord& record, size_t reserveRuns = 16384);
  ~RunRecorder() override;
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;
  void OnFrameInput() override;
  uint32_t frames() const { return frames_; }

 private:
  Engine& engine_;
  RunRecordWriter writer_;
  uint32_t frames_ = 0;
};

class RunReplayer final : public InputTap {
 public:
  RunReplayer(Engine& engine, const RunRecord& record);
  ~RunReplayer() override;
  RunReplayer(const RunReplayer&) = delete;
  RunReplayer& operator=(const RunReplayer&) = delete;
  void OnFrameInput() override;
  // True once every recorded frame has been fed; later frames read no input at all.
  bool finished() const { return finished_; }
  uint32_t frames() const { return frames_; }

 private:
  Engine& engine_;
  RunRecordReader reader_;
  InputSample idle_;
  uint32_t frames_ = 0;
  bool finished_ = false;
};

// The frames before a recorded run starts (a level's main menu): no input but the screen's size the
// record names.
class IdleInputTap final : public InputTap {
 public:
  explicit IdleInputTap(const RunRecord& record);
  void OnFrameInput() override;

 private:
  InputSample sample_;
};

}  // namespace wr
