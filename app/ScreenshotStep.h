#pragma once
// Offscreen drawing for scenario scripts: once enabled, the step {"screenshot": "FILE.png"} draws the current
// frame at the script's screen size and writes it at half that size (a phone-sized picture).
#include <string>

namespace wr {

// Opens an offscreen GL surface and a renderer for the rest of the process and registers the step. False
// with the reason when no GL context can be made here.
bool EnableScriptScreenshots(std::string& error);

}  // namespace wr
