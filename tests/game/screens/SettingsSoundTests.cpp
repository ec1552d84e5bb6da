// The sound manager of the level scene, its settings page and the click sound.
#include "game/screens/Settingsui.h"
#include "game/sound/ButtonSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Animator.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;

namespace {

const std::string kSettings = "Canvas/Settings";

// The manager plays through five sources, Fx1 to Fx4 and Music. The switches live in the prefs
// and, while the program runs, in two statics; the tests compare these with the sources and with
// the page's knobs.
class AudioAdsSound : public ScreenFixture {
 protected:
  AudioSource* Source(const char* name) { return Get<AudioSource>(std::string("SoundManager/") + name); }
  // A new run of the program: the statics start afresh, the prefs stay.
  void Restart(int level = 2) {
    // The old scene goes first, so nothing of it can touch the statics after they are reset. What
    // the new scene knows about the switches then has to come from the prefs.
    engine.reset();
    SoundManager::ismutemusic = SoundManager::ismutesound = false;
    // The clock moves in fixed steps of 0.02 s, so a second is 50 frames.
    engine = std::make_unique<Engine>(std::make_unique<ManualClock>(0.02));
    engine->RegisterScene(1, "Level", "scenes/level.json");
    StartLevel(level);
  }
  bool SwitchOn(const char* row) {
    // Reads what the knob shows, not the pref, so the page and the stored value are checked
    // separately.
    return Get<Animator>(kSettings + "/Panel/" + row + "/Switch/Knob")->GetBool("isOn");
  }
};

TEST_F(AudioAdsSound, StoredSwitchesOfZeroMuteAndDisableTheirChannels) {
  // Stored before the scene loads, because the manager takes over the switches when it starts.
  PlayerPrefs::SetInt("soundsIsOn", 0);
  StartLevel(2);
  EXPECT_TRUE(SoundManager::ismutesound);
  for (const char* fx : {"Fx1", "Fx2", "Fx3", "Fx4"}) {
    EXPECT_TRUE(Source(fx)->mute) << fx;
    EXPECT_FALSE(Source(fx)->enabled()) << fx;
  }
  EXPECT_TRUE(Source("Music")->isPlaying()) << "music has its own switch";
  SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
  EXPECT_FALSE(Source("Fx3")->isPlaying()) << "button clicks are silent";

  PlayerPrefs::SetInt("soundsIsOn", 1);
  PlayerPrefs::SetInt("musicIsOn", 0);
  Restart();
  EXPECT_FALSE(SoundManager::ismutesound);
  EXPECT_TRUE(SoundManager::ismutemusic);
  EXPECT_FALSE(Source("Music")->enabled());
  EXPECT_FALSE(Source("Music")->isPlaying());
  // The same request that stayed silent above now plays, so the silence came from the switch and
  // not from the request.
  SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
  EXPECT_TRUE(Source("Fx3")->isPlaying());
}

TEST_F(AudioAdsSound, ChannelRequestsFollowTheirRules) {
  StartLevel(2);
  SoundManager& sm = *SoundManager::obj;
  sm.PlaySource4Clip(1, 0);
  ASSERT_TRUE(Source("Fx4")->isPlaying());
  EXPECT_EQ(Source("Fx4")->clip->name(), "key");
  // A request on a busy channel 4 is dropped: the key clip stays and is neither replaced nor
  // queued.
  sm.PlaySource4Clip(0, 0);
  EXPECT_EQ(Source("Fx4")->clip->name(), "key") << "channel 4 is busy";
  sm.PlaySource3Clip(9, 0, " no char sound");
  EXPECT_FALSE(Source("Fx3")->isPlaying()) << "an index outside the list does nothing";
  sm.PlaySource1Clip(1, 0);
  EXPECT_TRUE(Source("Fx1")->isPlaying()) << "a random clip of list 1";
  // Nothing is checked after this call; it just has to return with a number beyond the list.
  sm.PlaySource1Clip(3, 0);  // more than the list holds
  sm.setPitch(1.5f);
  EXPECT_FLOAT_EQ(Source("Fx4")->pitch, 1.5f);
  // The second argument becomes the source's loop flag, so this clip plays once.
  sm.PlayBgOf(2, false, 0);
  EXPECT_EQ(Source("Music")->clip->name(), "win");
  EXPECT_FALSE(Source("Music")->loop);
}

TEST_F(AudioAdsSound, TheSoundSwitchIsStoredAndStillOffAfterARestart) {
  StartLevel(3);
  OpenSettings();
  EXPECT_TRUE(SwitchOn("Sound"));
  // One tap has to change three things together: the knob, the static and the stored pref.
  Tap(kSettings + "/Panel/Sound");
  EXPECT_FALSE(SwitchOn("Sound"));
  EXPECT_TRUE(SoundManager::ismutesound);
  EXPECT_EQ(PlayerPrefs::GetInt("soundsIsOn", -1), 0);
  Restart(4);
  EXPECT_TRUE(SoundManager::ismutesound);
  EXPECT_TRUE(Source("Fx3")->mute);
  OpenSettings();
  EXPECT_FALSE(SwitchOn("Sound")) << "the page shows the stored switch";
  // The music switch was never touched, so it must still be on.
  EXPECT_TRUE(SwitchOn("Music"));
}

TEST_F(AudioAdsSound, SwitchingMusicBackOnRestartsTheLevelMusicLooping) {
  StartLevel(2);
  OpenSettings();
  Tap(kSettings + "/Panel/Music");
  EXPECT_FALSE(Source("Music")->isPlaying());
  EXPECT_EQ(PlayerPrefs::GetInt("musicIsOn", -1), 0);
  // If this request were remembered, the switch would bring back track 1 without looping. The
  // checks below expect the level music instead, looping and from its start.
  SoundManager::obj->PlayBgOf(1, false, 0);  // ignored while muted
  Tap(kSettings + "/Panel/Music");
  ASSERT_TRUE(Source("Music")->isPlaying());
  EXPECT_EQ(Source("Music")->clip->name(), "music_level");
  EXPECT_TRUE(Source("Music")->loop);
  EXPECT_LT(Source("Music")->time(), 0.05f);
  EXPECT_EQ(PlayerPrefs::GetInt("musicIsOn", -1), 1);
}

TEST_F(AudioAdsSound, TheVibrationSwitchVibratesOnceWhenTurnedOn) {
  StartLevel(2);
  OpenSettings();
  Tap(kSettings + "/Panel/Vibration");
  EXPECT_EQ(PlayerPrefs::GetInt("_vibration", -1), 0);
  // Turning the switch off doesn't vibrate; turning it on again does so once, as the single entry
  // below shows.
  EXPECT_TRUE(device->vibrations.empty());
  Tap(kSettings + "/Panel/Vibration");
  EXPECT_EQ(PlayerPrefs::GetInt("_vibration", -1), 1);
  EXPECT_EQ(device->vibrations, std::vector<int>{200});
}

TEST_F(AudioAdsSound, ClosingTheSettingsResumesThePlay) {
  StartLevel(2);
  OpenSettings();
  // OpenSettings has started the run from the menu, so there is a play state to pause and to
  // return to.
  EXPECT_EQ(GameHandler::_instance->m_GameState, GameHandler::e_GameState::Pause);
  Tap(kSettings + "/Panel/CloseButton");
  EXPECT_FALSE(Shown(kSettings));
  EXPECT_EQ(GameHandler::_instance->m_GameState, GameHandler::e_GameState::GamePlay);
  // Opened after the run was lost (the fail page is still on its way), the page neither holds the run nor
  // brings it back to life when it closes: the outcome stays.
  GameHandler::_instance->m_GameState = GameHandler::e_GameState::LF;
  // The menu is gone by now, so this goes straight to the settings button and leaves the lost
  // state alone.
  OpenSettings();
  EXPECT_EQ(GameHandler::_instance->m_GameState, GameHandler::e_GameState::LF);
  Tap(kSettings + "/Panel/CloseButton");
  EXPECT_EQ(GameHandler::_instance->m_GameState, GameHandler::e_GameState::LF);
}

TEST_F(AudioAdsSound, TheRateButtonOpensTheStorePage) {
  StartLevel(2);
  WithAds();
  // WithAds has to come first, as it creates the manager that Instance() returns. The name set
  // here becomes the id at the end of the store address.
  AdManager::Instance()->PackageName = "com.example.game";
  OpenSettings();
  Tap(kSettings + "/Panel/RateButton");
  ASSERT_EQ(device->openedUrls.size(), 1u);
  EXPECT_EQ(device->openedUrls[0], "https://play.google.com/store/apps/details?id=com.example.game");
}

TEST_F(AudioAdsSound, AButtonSoundClicksWithASoundManagerOnly) {
  StartLevel(2);
  GameObject* go = engine->CreateGameObject("Probe", Find("Canvas")->transform());
  auto* button = go->AddComponent<Button>();
  go->AddComponent<ButtonSound>();
  // The component hooks itself to the button when it first runs, so a frame has to pass before the
  // press.
  engine->Frame();
  button->Press();
  EXPECT_EQ(Source("Fx3")->clip->name(), "click");
  EXPECT_TRUE(Source("Fx3")->isPlaying());
  EXPECT_EQ(button->onClick.listenerCount(), 1u);

  GameObject* lone = engine->CreateGameObject("Lone");
  auto* other = lone->AddComponent<Button>();
  // Cleared before the component is added, because it looks for the manager when it starts.
  // Without one it attaches no listener, so a press would have nothing to call.
  SoundManager::obj = nullptr;
  lone->AddComponent<ButtonSound>();
  engine->Frame();
  EXPECT_EQ(other->onClick.listenerCount(), 0u);
}

}  // namespace
