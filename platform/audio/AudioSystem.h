#pragma once
// The engine's audio: the live sources and the backend they play through (silent by default; the desktop
// shell installs a device backend). Moves every source on after the frame's updates, on real frame time.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"

namespace wr {

class AudioSource;

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  static AudioSystem& Get();   // the current engine's (made on first use)
  static AudioSystem* Find();  // or null

  AudioBackend& backend() { return *backend_; }
  // Replaces the backend; voices of the old one are dropped (sources keep their states and restart their
  // sound on the new backend at their next play).
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  const std::vector<AudioSource*>& sources() const { return sources_; }

  void OnLateFrame() override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
};

}  // namespace wr
