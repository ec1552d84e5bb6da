/*
 * Runs audio sources on a manual clock and compares what they report with what reached the
 * backend. A recording backend, handed to the global AudioSystem before each fixture test, takes
 * the place of a device and keeps a list of every voice started. Further tests cover WAV encoding
 * and parsing, the shipped clips against the recipes that make them, and the SDL backend on its
 * dummy driver. The backend and the listener's volume are reached through global calls, so the
 * fixture sets both again each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tools/clipgen/ClipSynth.h"

using namespace wr;

namespace {

// Records what the sources asked for.
class RecordingBackend final : public AudioBackend {
 public:
  // One started sound with the last volume and pitch it was given. A stopped voice is only marked,
  // so tests can still inspect it.
  struct Voice {
    std::string clip;
    bool loop;
    float volume, pitch;
    bool stopped = false;
  };
  std::vector<Voice> voices;
  // The handle is the index of the new entry, 0 for the first voice and 1 for the second. Entries
  // are never removed, so a handle stays valid for the backend's life.
  int Start(const std::shared_ptr<AudioClip>& c, bool loop, float v, float p) override {
    voices.push_back({c->name(), loop, v, p});
    return static_cast<int>(voices.size()) - 1;
  }
  // at() throws on a handle that Start never gave out, so a stray call fails the test.
  void Stop(int v) override { voices.at(static_cast<size_t>(v)).stopped = true; }
  void SetVolume(int v, float vol) override { voices.at(static_cast<size_t>(v)).volume = vol; }
  void SetPitch(int v, float p) override { voices.at(static_cast<size_t>(v)).pitch = p; }
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto b = std::make_unique<RecordingBackend>();
    // The system takes ownership of the backend, so this pointer is good only until another
    // backend is set.
    backend = b.get();
    AudioSystem::Get().SetBackend(std::move(b));
    AudioListener::set_volume(1);
  }
  // A clip of `seconds` at 1000 Hz (short clips keep the test fast).
  static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    // The samples are all zero because only the length matters: 0.5 s becomes 500 mono samples.
    return std::make_shared<AudioClip>(name, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0), 1,
                                       1000);
  }
  AudioSource* Source(std::shared_ptr<AudioClip> clip) {
    auto* s = engine.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return s;
  }
  Engine engine{std::make_unique<ManualClock>(0.1)};
  RecordingBackend* backend = nullptr;
};

TEST_F(AudioTest, APlayedClipStopsPlayingWhenItsLengthOfRealTimeHasPassed) {
  AudioSource* s = Source(Clip("eat", 0.5f));
  Time::set_timeScale(0);  // sound ignores the game clock
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  ASSERT_EQ(backend->voices.size(), 1u);
  EXPECT_EQ(backend->voices[0].clip, "eat");
  // Each frame advances the clock by 0.1 s, so four frames play 0.4 s of the 0.5 s clip and the
  // fifth ends it.
  engine.RunFrames(4);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.4f, 1e-4);
  engine.RunFrames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend->voices[0].stopped);
  Time::set_timeScale(1);

  s->loop = true;
  s->Play();
  // Twenty frames are 2 s, four times the clip's length, so only looping can keep it playing.
  engine.RunFrames(20);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend->voices[1].stopped);
}

TEST_F(AudioTest, PlayDelayedCountsAsPlayingAndStartsTheSoundLater) {
  AudioSource* s = Source(Clip("music", 1));
  s->PlayDelayed(0.25f);
  EXPECT_TRUE(s->isPlaying());
  engine.RunFrames(2);  // 0.2 s
  EXPECT_TRUE(backend->voices.empty());
  engine.RunFrames(1);  // 0.3 s after it was asked
  ASSERT_EQ(backend->voices.size(), 1u);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, DisabledMutedAndDestroyedSources) {
  AudioSource* s = Source(Clip("click", 1));
  {
    Log::Capture log;
    s->set_enabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
    // The refused Play started no voice, so voices[0] below belongs to the muted one.
    EXPECT_TRUE(backend->voices.empty());
  }
  s->set_enabled(true);
  s->mute = true;
  s->volume = 0.5f;
  s->Play();
  EXPECT_TRUE(s->isPlaying());  // muted sources keep playing, silently
  EXPECT_FLOAT_EQ(backend->voices[0].volume, 0);
  s->mute = false;
  // The listener's volume multiplies the source's, 0.5 * 0.5 = 0.25, and reaches the running voice
  // without a new Play.
  AudioListener::set_volume(0.5f);
  engine.Frame();
  engine.Frame();
  EXPECT_FLOAT_EQ(backend->voices[0].volume, 0.25f);
  // Hiding stops it; so does destroying.
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(backend->voices[0].stopped);
  s->gameObject()->SetActive(true);
  s->PlayOneShot(Clip("coin", 0.2f));
  EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's clip
  engine.Destroy(s->gameObject());
  engine.Frame();
  EXPECT_TRUE(AudioSystem::Get().sources().empty());
  // The last voice is the 0.2 s one-shot. Only 0.1 s has passed, so it was stopped by the
  // destruction and did not run out.
  EXPECT_TRUE(backend->voices.back().stopped);
}

TEST_F(AudioTest, WavFilesRoundTripAndBadFilesGiveErrors) {
  WavData d;
  d.channels = 1;
  d.sampleRate = 22050;
  d.samples = {0, 1000, -1000, 32767, -32768};
  std::vector<uint8_t> bytes = WavFile::Encode(d);
  WavData back;
  std::string error;
  ASSERT_TRUE(WavFile::Parse(bytes, back, error)) << error;
  EXPECT_EQ(back.samples, d.samples);
  EXPECT_EQ(back.sampleRate, 22050);

  struct Case {
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // The header still announces 10 bytes of samples (five of two bytes each), but only 6 are left.
  std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 4);
  std::vector<uint8_t> floatFormat = bytes;
  // Byte 20 starts the format tag of the fmt chunk, where 1 means PCM and 3 means floating point.
  floatFormat[20] = 3;
  // The first 36 bytes hold the 12-byte RIFF header and the 24-byte fmt chunk, so the data chunk
  // is gone.
  std::vector<uint8_t> noData(bytes.begin(), bytes.begin() + 36);
  const Case cases[] = {{{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
                        {truncated, "chunk runs past the end of the file"},
                        {floatFormat, "only PCM is supported"},
                        {noData, "no data chunk"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(WavFile::Parse(c.bytes, back, error));
    EXPECT_EQ(error, c.error);
  }
  Log::Capture log;
  EXPECT_EQ(AudioClip::Load("../secrets"), nullptr);
  EXPECT_EQ(AudioClip::Load("no_such_sound"), nullptr);
  EXPECT_EQ(log.Count("Sound"), 2);
}

TEST_F(AudioTest, ShippedClipsAreWhatTheGeneratorMakes) {
  for (const auto& recipe : clipgen::Recipes()) {
    std::shared_ptr<AudioClip> shipped = AudioClip::Load(recipe.name);
    ASSERT_TRUE(shipped) << recipe.name;
    WavData made = recipe.make();
    EXPECT_EQ(shipped->frequency(), 22050) << recipe.name;
    EXPECT_EQ(shipped->channels(), 1) << recipe.name;
    ASSERT_EQ(shipped->samples().size(), made.samples.size()) << recipe.name;
    // Allow a step of rounding for another maths library; anything more means the file is stale.
    int worst = 0;
    // The 16-bit samples are promoted to int before the subtraction, so even 32767 - (-32768) =
    // 65535 does not overflow. The size check above keeps both indexes in range.
    for (size_t i = 0; i < made.samples.size(); ++i)
      worst = std::max(worst, std::abs(shipped->samples()[i] - made.samples[i]));
    EXPECT_LE(worst, 2) << recipe.name << ": run clipgen to refresh assets/sounds";
    EXPECT_GT(shipped->length(), 0.04f) << recipe.name;
  }
}

TEST_F(AudioTest, TheMusicLoopsJoinWithoutAClick) {
  for (const char* name : {"music_level", "music_menu"}) {
    std::shared_ptr<AudioClip> c = AudioClip::Load(name);
    ASSERT_TRUE(c);
    EXPECT_GE(c->length(), 4.0f);
    const auto& s = c->samples();
    // The jump from the last sample to the first is no bigger than the usual step inside the clip.
    long long sum = 0;
    // The sum is 64 bits wide because 4 s at 22050 Hz has about 88,000 steps of up to 65535 each,
    // too much for 32 bits.
    for (size_t i = 1; i < s.size(); ++i) sum += std::abs(s[i] - s[i - 1]);
    double typical = static_cast<double>(sum) / static_cast<double>(s.size() - 1);
    // With an average step of 100, for example, the jump may be up to 1000. The fixed 200 leaves
    // room in very quiet clips.
    EXPECT_LE(std::abs(s.front() - s.back()), typical * 8 + 200) << name;
  }
}

TEST_F(AudioTest, TheSdlBackendPlaysThroughTheDummyDevice) {
  // The final 0 keeps a driver that the environment has already chosen.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::Open(error);
  ASSERT_TRUE(sdl) << error;
  std::shared_ptr<AudioClip> clip = AudioClip::Load("coin");
  ASSERT_TRUE(clip);
  int a = sdl->Start(clip, false, 1, 1);
  int b = sdl->Start(clip, true, 0.5f, 1.5f);
  EXPECT_GE(a, 0);
  EXPECT_GE(b, 0);
  EXPECT_NE(a, b);
  sdl->SetPitch(b, 0.8f);
  sdl->SetVolume(b, 0.2f);
  sdl->Stop(a);
  sdl->Stop(b);
  sdl->Stop(12345);  // unknown voices are ignored
  AudioSystem::Get().SetBackend(std::move(sdl));
  AudioSource* s = Source(clip);
  s->Play();
  engine.RunFrames(2);
  EXPECT_TRUE(s->isPlaying());
  AudioSystem::Get().SetBackend(nullptr);  // back to silence, the source keeps its state
  EXPECT_TRUE(s->isPlaying());
}

// Where nothing can play sound, the backend takes SDL's silent driver instead of letting the system's sound
// library search (and print errors); a playback node or a sound server's socket counts as somewhere to play.
TEST(SoundOutput, FoundFromPlaybackNodesOrServerSockets) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder. Leftovers under
  // the same id are removed first.
  const fs::path root = fs::temp_directory_path() / ("wrigglo-snd-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "snd");
  fs::create_directories(root / "run");
  const char* pulse = std::getenv("PULSE_SERVER");
  // The value is copied before unsetenv, which may invalidate the pointer from getenv. Without the
  // variable, the answers below depend on the two folders.
  const std::string savedPulse = pulse ? pulse : "";
  unsetenv("PULSE_SERVER");
  auto present = [&] {
    return SdlAudioBackend::SoundOutputPresent((root / "snd").string(), (root / "run").string());
  };

  EXPECT_FALSE(present()) << "empty";
  std::ofstream(root / "snd" / "controlC0");
  // In ALSA's device names a final c marks a capture node and a final p a playback node.
  std::ofstream(root / "snd" / "pcmC0D0c");
  EXPECT_FALSE(present()) << "a capture-only card cannot play";
  std::ofstream(root / "snd" / "pcmC0D0p");
  EXPECT_TRUE(present());
  // The playback node goes away again, so only the PulseAudio entry can make the next answer true.
  fs::remove(root / "snd" / "pcmC0D0p");
  fs::create_directories(root / "run" / "pulse");
  std::ofstream(root / "run" / "pulse" / "native");
  EXPECT_TRUE(present()) << "a PulseAudio socket";
  EXPECT_FALSE(SdlAudioBackend::SoundOutputPresent((root / "missing").string(), "")) << "no such folders";

  if (!savedPulse.empty()) setenv("PULSE_SERVER", savedPulse.c_str(), 1);
  fs::remove_all(root);
}

}  // namespace
