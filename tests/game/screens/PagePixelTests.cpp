// The level scene's pages drawn offscreen (EGL, Mesa) and checked pixel by pixel.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace wr;

namespace {

class PagePixels : public ScreenFixture {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    window_ =
        GlWindow::Create({.width = 1080, .height = 1920, .offscreen = true, .vsync = false}, error).release();
    ASSERT_NE(window_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    ScreenFixture::SetUp();
    ASSERT_NE(window_, nullptr);
    Screen::SetSize(1080, 1920);
    std::string error;
    ASSERT_TRUE(renderer_.Init(error)) << error;
  }
  RgbaImage Draw() {
    renderer_.Render();
    return renderer_.Capture();
  }

  static GlWindow* window_;
  Renderer renderer_;
};
GlWindow* PagePixels::window_ = nullptr;

// The title's outline is drawn from the same lines as its text: every dark outline pixel lies within a few
// pixels of a yellow letter. (An outline wrapped at another width than its text was a second, two-line
// "LEVEL / COMPLETE!" squeezed behind the title, dark where no letter is.)
TEST_F(PagePixels, LevelCompleteTitleHasOneOutlineAroundItsLetters) {
  StartLevel(3);
  Win(120);
  engine->RunFrames(30);
  RgbaImage img = Draw();
  // The title's box (900 x 130 canvas units = pixels here), rows from the top of the picture; the area
  // runs from the panel's top edge to just above the level number under the title, inside the panel.
  const int cx = 540, cy = 1920 - (960 - 30 + 645);
  const int x0 = cx - 440, y0 = cy - 95, w = 881, h = 141;
  auto yellowAt = [&](int x, int y) {
    RgbaImage::Pixel p = img.At(x, y);
    return p.r > 200 && p.g > 160 && p.b < 120;
  };
  // Summed-area table of the yellow pixels, to ask "any yellow within `reach`?" for each dark pixel.
  std::vector<int> sum(static_cast<size_t>((w + 1) * (h + 1)), 0);
  auto S = [&](int x, int y) -> int& { return sum[static_cast<size_t>(y * (w + 1) + x)]; };
  int yellow = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = yellowAt(x0 + x, y0 + y) ? 1 : 0;
      yellow += v;
      S(x + 1, y + 1) = v + S(x, y + 1) + S(x + 1, y) - S(x, y);
    }
  ASSERT_GT(yellow, 2000) << "the title is drawn";
  const int reach = 4 + 3;  // outline width plus edge softness
  int dark = 0, stray = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      RgbaImage::Pixel p = img.At(x0 + x, y0 + y);
      if (!(p.r < 22 && p.g < 26 && p.b < 40)) continue;
      ++dark;
      const int ax = std::max(0, x - reach), ay = std::max(0, y - reach);
      const int bx = std::min(w, x + reach + 1), by = std::min(h, y + reach + 1);
      if (S(bx, by) - S(ax, by) - S(bx, ay) + S(ax, ay) == 0) ++stray;
    }
  ASSERT_GT(dark, 500) << "the title has its outline";
  EXPECT_LT(stray, 20) << "outline pixels away from the letters";
}

// The unlock page covers what lies under it completely: the same frame with and without the level-complete
// page beneath it is the same picture.
TEST_F(PagePixels, UpgradeUnlockPageIsOpaque) {
  StartLevel(5);
  Win(120);
  engine->RunFrames(30);
  UiHandler::Find(UiPageId::UpgradeUnlock)->SetActive(true);
  engine->RunFrames(40);
  RgbaImage over = Draw();
  UiHandler::Find(UiPageId::LevelComplete)->SetActive(false);
  RgbaImage alone = Draw();
  ASSERT_EQ(over.pixels.size(), alone.pixels.size());
  size_t differing = 0;
  for (size_t i = 0; i < over.pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(over.pixels[i + c] - alone.pixels[i + c]) > 2) {
        ++differing;
        break;
      }
  EXPECT_EQ(differing, 0u) << "pixels where the level-complete page shows through";
}

}  // namespace
