// The rendering-quality choice: which GL renderers count as software rasterisers, what Auto stands for,
// and the stored choice.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"
#include "platform/graphics/QualitySettings.h"

using namespace wr;
namespace Q = wr::QualitySettings;

namespace {

// The choice and the renderer are state of the QualitySettings namespace, not of an object, so
// each test has to start from known values and leave none behind.
class QualityChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Load, which reads the stored choice. Keeping the preferences in memory also
    // leaves a user's stored ones untouched.
    PlayerPrefs::OpenInMemory();
    Q::SetRenderer("", true);
    Q::Load();
  }
  void TearDown() override {
    Q::Choose(RenderQuality::Auto);
    Q::SetRenderer("", true);
  }
};

TEST_F(QualityChoice, AutoStandsForLowOnlyOnASoftwareRasteriserDrawingAWindow) {
  struct Case {
    const char* renderer;
    bool software;
  };
  // The match ignores case, as "LLVMPIPE" shows, but needs the whole name of a rasteriser. The
  // Radeon string also contains "LLVM 15.0.6", so looking for "llvm" alone would wrongly put a
  // real GPU on Low.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", false},  // no known software name in it: treated as a GPU
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"Microsoft Basic Render Driver", true},
      {"GDI Generic", true},
      {"LLVMPIPE", true},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderer);
    EXPECT_EQ(Q::IsSoftwareRasterizer(c.renderer), c.software);
    EXPECT_EQ(Q::AutoLevel(c.renderer, true), c.software ? RenderQuality::Low : RenderQuality::High);
    // Frames drawn only to be captured are not in a hurry.
    EXPECT_EQ(Q::AutoLevel(c.renderer, false), RenderQuality::High);
  }
}

TEST_F(QualityChoice, AChosenLevelOverridesTheDetection) {
  for (RenderQuality level : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    EXPECT_EQ(Q::Resolve(level, "llvmpipe (LLVM 15.0.6, 256 bits)", true), level);
    EXPECT_EQ(Q::Resolve(level, "NVIDIA GeForce GTX 1060/PCIe/SSE2", true), level);
  }
  // The renderer stays remembered while the choice changes: Auto gives Low for llvmpipe, High
  // overrides it, and going back to Auto gives Low again without another SetRenderer.
  Q::SetRenderer("llvmpipe (LLVM 15.0.6, 256 bits)", true);
  EXPECT_EQ(Q::InForce(), RenderQuality::Low);
  Q::Choose(RenderQuality::High);
  EXPECT_EQ(Q::InForce(), RenderQuality::High);
  Q::Choose(RenderQuality::Auto);
  EXPECT_EQ(Q::InForce(), RenderQuality::Low);
}

TEST_F(QualityChoice, LevelsCostLessFromHighToLow) {
  const QualityProfile low = Q::ProfileOf(RenderQuality::Low), medium = Q::ProfileOf(RenderQuality::Medium),
                       high = Q::ProfileOf(RenderQuality::High);
  EXPECT_EQ(high.level, RenderQuality::High);
  // ProfileOf sees only the level and not the renderer, so Auto gets the High profile here. Code
  // that wants the detection to count must resolve Auto first.
  EXPECT_EQ(Q::ProfileOf(RenderQuality::Auto).level, RenderQuality::High);
  // Low and Medium may share a shadow map size, while the filter and the sample count must differ
  // at each step.
  EXPECT_LE(low.shadowMapSize, medium.shadowMapSize);
  EXPECT_LT(medium.shadowMapSize, high.shadowMapSize);
  EXPECT_LT(low.shadowFilter, medium.shadowFilter);
  EXPECT_LT(medium.shadowFilter, high.shadowFilter);
  EXPECT_LT(low.msaaSamples, medium.msaaSamples);
  EXPECT_LT(medium.msaaSamples, high.msaaSamples);
  EXPECT_LT(low.renderScale, 1.0f);
  EXPECT_EQ(high.renderScale, 1.0f);
  // An odd width has a middle texel: 3 means one on either side of it.
  for (const QualityProfile& p : {low, medium, high}) EXPECT_EQ(p.shadowFilter % 2, 1) << "a centred filter";
}

TEST_F(QualityChoice, TheChoiceIsStoredUnderItsKeyAndReadBack) {
  EXPECT_EQ(Q::chosen(), RenderQuality::Auto) << "nothing stored: Auto";
  Q::Choose(RenderQuality::Medium);
  EXPECT_EQ(PlayerPrefs::GetString("renderQuality"), "Medium");
  // Moves the choice away from Medium, so that the Low seen after Load can only have come from the
  // stored text.
  Q::Choose(RenderQuality::Auto);
  PlayerPrefs::SetString("renderQuality", "Low");
  Q::Load();
  EXPECT_EQ(Q::chosen(), RenderQuality::Low);
  PlayerPrefs::SetString("renderQuality", "high");
  Q::Load();
  EXPECT_EQ(Q::chosen(), RenderQuality::High) << "case does not matter";
}

TEST_F(QualityChoice, AnUnknownStoredValueMeansAutoAndIsReported) {
  for (const char* stored : {"Ultra", "", "3", "Low "}) {
    SCOPED_TRACE(stored);
    // Starting from High makes the fallback visible: a Load that ignored the bad value would leave
    // High in place. "Low " shows that spaces are not trimmed, and "3" that a number is no level
    // name.
    Q::Choose(RenderQuality::High);
    PlayerPrefs::SetString("renderQuality", stored);
    Log::Capture capture;
    Q::Load();
    EXPECT_EQ(Q::chosen(), RenderQuality::Auto);
    EXPECT_EQ(capture.Count("Unknown renderQuality"), 1);
  }
  // Another kind under the key (an integer) reads as no text: Auto as well.
  PlayerPrefs::SetInt("renderQuality", 2);
  Q::Load();
  EXPECT_EQ(Q::chosen(), RenderQuality::Auto);
}

TEST_F(QualityChoice, NamesRoundTripAndNextCyclesThroughAllLevels) {
  RenderQuality q = RenderQuality::Auto;
  const RenderQuality order[] = {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High,
                                 RenderQuality::Auto};
  for (RenderQuality expected : order) {
    // q carries over from step to step, so the loop walks Auto, Low, Medium, High and back to
    // Auto.
    q = Q::Next(q);
    EXPECT_EQ(q, expected);
    EXPECT_EQ(Q::Parse(Q::NameOf(q)), q);
  }
  EXPECT_FALSE(Q::Parse("Ultra").has_value());
}

}  // namespace
