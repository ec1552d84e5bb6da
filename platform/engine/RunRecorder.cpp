/*
 * Three taps stand in the engine's input slot: one captures each frame's sample into a record, one
 * applies recorded samples, and one applies the same sample every frame.
 */
#include "platform/engine/RunRecorder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Input_local.h"

namespace wr {

RunRecorder::RunRecorder(Engine& engine, RunRecord& record, size_t reserveRuns)
    : engine_(engine), writer_(record, reserveRuns) {
  engine_.SetInputTap(this);
}

// A recorder may outlive its engine (a client session kept across engines): only a live one is touched.
RunRecorder::~RunRecorder() {
  // Another tap may have taken the slot since, so it is cleared only while it still holds this
  // one.
  if (Engine::Current() == &engine_ && engine_.inputTap() == this) engine_.SetInputTap(nullptr);
}

void RunRecorder::OnFrameInput() {
  writer_.Add(InputFeed::CaptureSample());
  ++frames_;
}

RunReplayer::RunReplayer(Engine& engine, const RunRecord& record) : engine_(engine), reader_(record) {
  engine_.SetInputTap(this);
}

RunReplayer::~RunReplayer() {
  if (Engine::Current() == &engine_ && engine_.inputTap() == this) engine_.SetInputTap(nullptr);
}

void RunReplayer::OnFrameInput() {
  InputSample sample;
  if (!finished_ && reader_.Next(sample)) {
    InputFeed::ApplySample(sample);
    // The idle sample follows the recorded screen size, so frames after the end keep the last one.
    idle_.screenW = sample.screenW;
    idle_.screenH = sample.screenH;
    ++frames_;
    return;
  }
  // From here on the reader is not asked again and frames_ stands still.
  finished_ = true;
  InputFeed::ApplySample(idle_);
}

IdleInputTap::IdleInputTap(const RunRecord& record) {
  if (!record.runs.empty()) {
    sample_.screenW = record.runs.front().sample.screenW;
    sample_.screenH = record.runs.front().sample.screenH;
  }
}

void IdleInputTap::OnFrameInput() {
  InputFeed::ApplySample(sample_);
}

}  // namespace wr
