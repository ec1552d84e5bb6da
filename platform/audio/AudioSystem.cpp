/*
 * Owns the backend and ticks the registered sources once per late frame with unscaled time.
 * Sources add themselves on first play and leave when destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Time.h"

namespace wr {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

// Needs a current engine; Find copes with having none.
AudioSystem& AudioSystem::Get() {
  return Engine::Current()->GetOrCreateSystem<AudioSystem>(SystemOrder::Audio);
}

AudioSystem* AudioSystem::Find() {
  Engine* e = Engine::Current();
  return e ? e->FindSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null selects the silent backend, so backend() always has an object to return.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  for (AudioSource* s : sources_) s->BackendChanged();
}

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  std::erase(sources_, source);
}

void AudioSystem::OnLateFrame() {
  const float dt = Time::unscaledDeltaTime();
  // Iterates over a copy, and checks each source against the live list because an earlier Tick may
  // have unregistered it.
  auto list = sources_;  // a source may stop others
  for (AudioSource* s : list)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Tick(dt);
}

}  // namespace wr
