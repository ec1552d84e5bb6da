#pragma once
// The silent backend of headless runs and tests: it hands out voice ids and counts what it was asked.
#include "platform/audio/AudioBackend.h"

namespace wr {

class NullAudioBackend final : public AudioBackend {
 public:
  int Start(const std::shared_ptr<AudioClip>&, bool, float, float) override;
  void Stop(int) override { ++stops_; }
  void SetVolume(int, float) override {}
  void SetPitch(int, float) override {}
  int starts() const { return starts_; }
  int stops() const { return stops_; }

 private:
  int next_ = 0, starts_ = 0, stops_ = 0;
};

}  // namespace wr
