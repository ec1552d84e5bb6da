#pragma once
// The verifier worker's loop (the program wrigglo-verify): answers the title's replay requests one at a
// time on a pair of streams, in the protocol of server/RunWorkerProcess.h. Every record is decoded and
// range-checked before anything is replayed; a record of another build is refused unplayed.
#include <iosfwd>

#include "platform/base/RunRecord.h"

namespace wr {

// Returns when `in` ends (0) or is out of step with the protocol (1).
int ServeReplays(std::istream& in, std::ostream& out, const RunRecordLimits& limits);

// One request's answer line (without the line end), for a record's bytes.
std::string ReplayAnswer(const std::string& bytes, const RunRecordLimits& limits);

}  // namespace wr
