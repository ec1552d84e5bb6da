/*
 * Turns the player's choice and the detected renderer into the quality level to draw with. Load
 * and Choose set the choice in one process-wide State, which Choose also writes to the prefs;
 * SetRenderer adds the renderer's name and whether a window is drawn. InForce resolves these
 * afresh on each call, so the three may be called in any order and a change takes effect at the
 * next query.
 */
#include "platform/graphics/QualitySettings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

namespace wr::QualitySettings {
namespace {

// Indexed by the value of RenderQuality: NameOf, Parse and Next rely on this order matching the
// enum.
constexpr std::array<const char*, 4> kNames = {"Auto", "Low", "Medium", "High"};

struct State {
  RenderQuality chosen = RenderQuality::Auto;
  std::string renderer;
  bool window = true;
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
State& state() {
  static State s;
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

QualityProfile ProfileOf(RenderQuality level) {
  switch (level) {
    case RenderQuality::Low:
      return {RenderQuality::Low, 512, 1, 0, 0.75f};
    case RenderQuality::Medium:
      return {RenderQuality::Medium, 1024, 3, 2, 1};
    // Unresolved Auto shares High's numbers: 5 x 5 = 25 shadow taps, against 9 for Medium and 1
    // for Low.
    case RenderQuality::Auto:
    case RenderQuality::High:
      break;
  }
  return {RenderQuality::High, 2048, 5, 4, 1};
}

const char* NameOf(RenderQuality level) {
  return kNames[static_cast<size_t>(level)];
}

std::optional<RenderQuality> Parse(std::string_view name) {
  const std::string lower = Lower(name);
  for (size_t i = 0; i < kNames.size(); ++i)
    if (lower == Lower(kNames[i])) return static_cast<RenderQuality>(i);
  return std::nullopt;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
  // Mesa's CPU drivers, Microsoft's WARP/GDI ones and SwiftShader, as they name themselves.
  static constexpr std::array<const char*, 6> kSoftware = {
      "llvmpipe", "softpipe", "swrast", "swiftshader", "microsoft basic render", "gdi generic"};
  const std::string lower = Lower(glRenderer);
  // A substring search, because the reported text may hold more than the name. Entries must be
  // lower case, and an empty renderer name matches none.
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](const char* name) { return lower.find(name) != std::string::npos; });
}

RenderQuality AutoLevel(std::string_view glRenderer, bool window) {
  return window && IsSoftwareRasterizer(glRenderer) ? RenderQuality::Low : RenderQuality::High;
}

RenderQuality Resolve(RenderQuality chosen, std::string_view glRenderer, bool window) {
  return chosen == RenderQuality::Auto ? AutoLevel(glRenderer, window) : chosen;
}

RenderQuality chosen() {
  return state().chosen;
}

void Load() {
  // The default is itself a valid name, so a missing key gives Auto without the warning.
  const std::string stored = PlayerPrefs::GetString(kPrefKey, NameOf(RenderQuality::Auto));
  std::optional<RenderQuality> level = Parse(stored);
  if (!level)
    Log::Warning(std::string("Unknown ") + kPrefKey + " \"" + stored + "\" in the prefs: Auto is used");
  state().chosen = level.value_or(RenderQuality::Auto);
}

void Choose(RenderQuality level) {
  state().chosen = level;
  PlayerPrefs::SetString(kPrefKey, NameOf(level));
}

RenderQuality Next(RenderQuality level) {
  // Wraps by the table's size: High is 3, and (3 + 1) % 4 = 0 is Auto.
  return static_cast<RenderQuality>((static_cast<int>(level) + 1) % static_cast<int>(kNames.size()));
}

void SetRenderer(std::string glRenderer, bool window) {
  state().renderer = std::move(glRenderer);
  state().window = window;
}

const std::string& rendererName() {
  return state().renderer;
}

RenderQuality InForce() {
  return Resolve(state().chosen, state().renderer, state().window);
}

}  // namespace wr::QualitySettings
