#pragma once
// The engine's side of the input feed: the frame commit and the recorded form of a frame's input.
#include "platform/base/RunRecord.h"

namespace wr::InputFeed {
// Called by the engine once per frame, before anything reads input.
void CommitFrame();
// The frame's committed state as a recorded run keeps it. Capturing also rounds the live state to the
// record's units (whole pixels, axes in steps of 1/32767), so the live run reads what a replay will.
InputSample CaptureSample();
// Replaces the frame's committed state (a replay); events fed meanwhile are dropped.
void ApplySample(const InputSample& sample);
}  // namespace wr::InputFeed
