#pragma once
// Scenario-script access to files in the data directory (the endless mode's high-score file and the like):
// a top-level "files": {"NAME": "BASE64"} writes files before the start scene loads, and a step
// {"file": "NAME"} reports a file's bytes.
#include <string>

#include <nlohmann/json.hpp>

namespace wr {

// Writes every entry; an error text (and nothing more written) on the first bad entry.
std::string WriteScriptFiles(const nlohmann::json& files);
// Fills `line` with {"kind": "file", "name", "base64"} or {"kind": "file", "name", "missing": true}.
std::string ReadScriptFile(const nlohmann::json& name, nlohmann::json& line);

}  // namespace wr
