/*
 * Answers replay requests read from a stream with one JSON line each. ServeReplays first announces
 * the build id, then loops over requests made of a text line, "replay 12" for instance, followed
 * directly by that many raw bytes, which it passes to ReplayAnswer. A record that cannot be
 * decoded or replayed gets an error answer and the loop goes on, since its bytes were fully read;
 * a malformed request ends the loop with 1.
 */
#include "app/RunWorker.h"

#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/RunReplay.h"
#include "platform/base/BuildId.h"

namespace wr {

std::string ReplayAnswer(const std::string& bytes, const RunRecordLimits& limits) {
  RunRecord record;
  std::string error;
  if (!DecodeRunRecord(bytes, limits, record, error)) return nlohmann::json{{"error", error}}.dump();
  if (record.buildId != GameBuildId()) return nlohmann::json{{"error", "record from another build"}}.dump();
  const ReplayResult r = ReplayRun(record);
  if (!r.error.empty()) return nlohmann::json{{"error", r.error}}.dump();
  return nlohmann::json{{"ended", r.outcome.ended},
                        {"score", r.outcome.score},
                        {"coins", r.outcome.coins},
                        {"balls", r.outcome.balls}}
      .dump();
}

int ServeReplays(std::istream& in, std::ostream& out, const RunRecordLimits& limits) {
  out << nlohmann::json{{"build", GameBuildId()}}.dump() << '\n' << std::flush;
  std::string line, bytes;
  while (std::getline(in, line)) {
    constexpr std::string_view kVerb = "replay ";
    if (line.rfind(kVerb, 0) != 0) return 1;
    size_t size = 0;
    try {
      size = std::stoul(line.substr(kVerb.size()));
    } catch (const std::exception&) {
      return 1;
    }
    // Larger than any record taken: not worth reading, and the stream is no longer trusted.
    if (size > limits.maxBytes) {
      out << nlohmann::json{{"error", "record too large"}}.dump() << '\n' << std::flush;
      return 1;
    }
    bytes.resize(size);
    // A short read means the input ended inside a record, so there is no whole record to answer.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return 1;
    out << ReplayAnswer(bytes, limits) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace wr
