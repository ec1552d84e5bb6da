#pragma once
// Deep links on the desktop: a start of the game with --deeplink first offers the link to the game
// already running on the same data folder (platform/device/DeepLinkSocket.h), and the running game
// takes links from later starts as deep links of the phone's services, once a frame.
#include <string>

namespace wr {
class Engine;

// True when a game running on the data folder (Paths::DataDir()) took `url`; this start then ends.
bool HandLinkToRunningGame(const std::string& url);
// Listens for links of later starts and delivers each to device::Services() as a deep link.
void ListenForDeepLinks(Engine& engine);
}  // namespace wr
