#pragma once
// The client's side of verified runs. A run of the endless mode or of a level is played on a ticket of
// the title: the session keeps one ticket of each kind ready (asked for ahead, as soon as the login has
// answered, so a run rarely waits for the network). An endless run starts with its scene; a level
// starts at the play button (the session is the flow's PlayGate), which waits a moment for a ticket
// still on its way. At its start the run seeds the engine's random generator with the ticket's seed
// and records the run's input frame by frame. At the end of the run the record is submitted with the
// claimed result, and the title's verdict is asked for until it comes. Without a ticket the run plays
// as before and stays local ("offline: not ranked"); nothing is then asked of the title. A bonus level
// is a run too, and starts with its scene like an endless run.
//
// Recorded runs must step one fixed step per frame: the window paces its frames to the fixed step and
// the headless runs use a clock of that frame time.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/RunRecord.h"

namespace wr {
class Engine;
}

namespace RunSession {

enum class Verdict { None, Offline, Checking, Verified, Refused };

// Plugs the session into the engine (a scene-loaded listener and a frame hook) and asks for tickets.
void Install(wr::Engine& engine);
void Uninstall();
// Called when a run's scene has loaded (the installed listener does it for "Main", build index 1 (a
// level) and build index 2 (the bonus game)): an endless run or a bonus level starts; a level waits for
// its play button.
void OnRunSceneLoaded(wr::RunKind kind, int level);
// The run ends: its claim ({"score": n}, {"coins": n} or {"balls": n}) is read at the end of this frame
// (nothing in the frame may change it after), the record is closed and submitted.
void Finish(wr::RunKind kind, std::function<nlohmann::json()> claim);
// The level's token point is the title's to book when the level was played on a ticket.
bool RunIsTicketed();
Verdict verdict();
// A ticket of this kind is at hand for the next run.
bool TicketReady(wr::RunKind kind);
// What the run's end pages show: "checking…", "Verified: 270 — rank 3 this week", the refusal's
// reason, "offline: not ranked"; empty before a run ended.
std::string StatusText();

}  // namespace RunSession
