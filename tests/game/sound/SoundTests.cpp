// The sound layer's components on their own, in a scene of their own.
#include "game/sound/BackgroundMusic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/HeadlessFixture.h"

using namespace wr;

namespace {

class SoundAlone : public HeadlessFixture {};

TEST_F(SoundAlone, OneBackgroundMusicPlayerLoopsItsTrackForTheRun) {
  auto make = [&](const char* name) {
    GameObject* go = engine->CreateGameObject(name);
    // The object stays inactive while it is put together, so the track list is already filled when
    // activation wakes the player. The source must be playing right after this function returns,
    // before any frame has run.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    auto* bm = go->AddComponent<BackgroundMusic>();
    bm->backgroundMusic = {Music{"A", AudioClip::Load("music_menu")},
                           Music{"B", AudioClip::Load("music_level")}};
    go->SetActive(true);
    return std::make_pair(src, bm);
  };
  auto [src, first] = make("Music1");
  ASSERT_TRUE(src->isPlaying());
  make("Music2");
  engine->Frame();
  EXPECT_EQ(BackgroundMusic::Instance(), first);
  EXPECT_EQ(Find("Music2"), nullptr) << "a second player destroys itself";
  // Stopping the source by hand has the effect of a track that ran out. A single frame is then
  // enough to start playback again.
  src->Stop();
  engine->Frame();
  EXPECT_TRUE(src->isPlaying()) << "the chosen track plays again";
  EXPECT_TRUE(Find("Music1")->survivesLoads());
}

}  // namespace
