// The graphics row of the settings page: it shows the quality choice and each tap picks the next one.
#include "game/screens/Settingsui.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/ui/Text.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;
namespace Q = wr::QualitySettings;

namespace {

const std::string kSettings = "Canvas/Settings";

class SettingsQuality : public ScreenFixture {
 protected:
  // The base set-up goes first because it opens the in-memory prefs that Load() reads the stored
  // choice from.
  void SetUp() override {
    ScreenFixture::SetUp();
    Q::SetRenderer("llvmpipe (LLVM 15.0.6, 256 bits)", true);
    Q::Load();
  }
  // The choice and the renderer are held outside the engine and would carry over into the next
  // test, so both are put back here.
  void TearDown() override {
    Q::Choose(RenderQuality::Auto);
    Q::SetRenderer("", true);
    ScreenFixture::TearDown();
  }
  std::string Shows() { return Get<Text>(kSettings + "/Panel/Quality/Value/Label")->text; }
};

TEST_F(SettingsQuality, EachTapPicksTheNextLevelAndStoresIt) {
  StartLevel(3);
  OpenSettings();
  EXPECT_EQ(Shows(), "AUTO (LOW)") << "Auto, resolved for the software rasteriser";
  struct Step {
    const char* shown;
    const char* stored;
    RenderQuality inForce;
  };
  // Four taps go once round the cycle and end on Auto again. The last step shows how the three
  // values differ: the label reads "AUTO (LOW)", the pref holds "Auto" and the level in force is
  // Low.
  const Step steps[] = {{"LOW", "Low", RenderQuality::Low},
                        {"MEDIUM", "Medium", RenderQuality::Medium},
                        {"HIGH", "High", RenderQuality::High},
                        {"AUTO (LOW)", "Auto", RenderQuality::Low}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown);
    Tap(kSettings + "/Panel/Quality");
    EXPECT_EQ(Shows(), s.shown);
    EXPECT_EQ(PlayerPrefs::GetString("renderQuality"), s.stored);
    EXPECT_EQ(Q::InForce(), s.inForce);
  }
}

TEST_F(SettingsQuality, TheStoredChoiceIsShownWhenThePageOpens) {
  PlayerPrefs::SetString("renderQuality", "Medium");
  Q::Load();  // as at start-up
  StartLevel(3);
  OpenSettings();
  EXPECT_EQ(Shows(), "MEDIUM");
  Tap(kSettings + "/Panel/CloseButton");
  EXPECT_FALSE(Shown(kSettings));
  // The choice changes while the page is closed and the level isn't reloaded, so the label is
  // right only if opening the page refreshes it.
  Q::Choose(RenderQuality::High);
  OpenSettings();
  EXPECT_EQ(Shows(), "HIGH");
}

}  // namespace
