#pragma once
// The one rendering-quality setting. The player picks Auto (the default), Low, Medium or High on the
// settings page; the choice is kept in the prefs under "renderQuality" ("Auto", "Low", "Medium", "High").
// Auto is resolved from the GL renderer in use: a software rasteriser (Mesa's llvmpipe, softpipe, swrast
// and the like) drawing a window gets Low, anything else High. Frames drawn only to be captured (no window)
// are never in a hurry, so Auto draws them at High.
//
// A level sets the costly parts of a frame together: the shadow map's size and its filter taps, and the
// samples of the multisampled frame. The renderer reads the level in force every frame, so a change on the
// settings page shows on the next frame.
#include <optional>
#include <string>
#include <string_view>

namespace wr {

enum class RenderQuality { Auto, Low, Medium, High };

struct QualityProfile {
  RenderQuality level = RenderQuality::High;
  int shadowMapSize = 2048;  // texels per side
  int shadowFilter = 5;      // the shadow filter is shadowFilter x shadowFilter taps (1: one tap)
  int msaaSamples = 4;       // 0: no multisampling
  float renderScale = 1;     // the frame is drawn at this fraction of the screen's pixels, then scaled up
};

namespace QualitySettings {

inline constexpr const char* kPrefKey = "renderQuality";

// The level's costs (Auto resolves to High here; resolve it first).
QualityProfile ProfileOf(RenderQuality level);
// "Auto", "Low", "Medium", "High".
const char* NameOf(RenderQuality level);
// The level of a name as NameOf writes it (case ignored); nothing for any other text.
std::optional<RenderQuality> Parse(std::string_view name);

// True for the GL_RENDERER text of a rasteriser that runs on the CPU.
bool IsSoftwareRasterizer(std::string_view glRenderer);
// The level that Auto stands for with this renderer; `window`: frames are shown as they are drawn.
RenderQuality AutoLevel(std::string_view glRenderer, bool window);
// The choice with Auto resolved.
RenderQuality Resolve(RenderQuality chosen, std::string_view glRenderer, bool window);

// The player's choice: read from the prefs by Load (a missing or unknown value is Auto), written by Choose.
RenderQuality chosen();
void Load();
void Choose(RenderQuality level);
// The choice after Auto, Low, Medium, High (then Auto again): what one tap on the settings row picks.
RenderQuality Next(RenderQuality level);

// What the renderer found when it started (GL_RENDERER and whether it draws a window); until then no
// renderer is known and Auto resolves as for a hardware GPU.
void SetRenderer(std::string glRenderer, bool window);
const std::string& rendererName();
// The level in force: the choice with Auto resolved for the renderer in use.
RenderQuality InForce();

}  // namespace QualitySettings
}  // namespace wr
