// The one table of cloud functions: the server has a handler for each row and no other, and the function
// list of server/README.md is the table rendered.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend/CloudFunctions.h"
#include "server/CloudScripts.h"

namespace wr::server {
namespace {

// Rendered() turns kCloudFunctions into a Markdown table, which one test compares byte for byte
// with the text between the two markers in the README; the other test checks the table against the
// handlers in both directions.
constexpr std::string_view kBegin =
    "<!-- cloud-function-table: begin (rendered from platform/backend/CloudFunctions.h) -->";
constexpr std::string_view kEnd = "<!-- cloud-function-table: end -->";

std::string Rendered() {
  std::string out = "| function | access | parameters | answer |\n|---|---|---|---|\n";
  for (const backend::CloudFunction& f : backend::kCloudFunctions) {
    std::string parameters;
    for (const backend::CloudParameter& p : f.parameters) {
      // The first empty name ends the row's parameters; entries after it are not rendered.
      if (p.name.empty()) break;
      if (!parameters.empty()) parameters += "; ";
      parameters += "\"" + std::string(p.name) + "\" " + std::string(p.range);
    }
    out += "| \"" + std::string(f.name) + "\" | " +
           (f.access == backend::CloudAccess::Read ? "reads" : "writes") + " | " +
           (parameters.empty() ? "none" : parameters) + " | " + std::string(f.answer) + " |\n";
  }
  return out;
}

TEST(CloudFunctionTable, EveryRowHasAHandlerAndEveryHandlerARow) {
  for (const backend::CloudFunction& f : backend::kCloudFunctions) {
    EXPECT_TRUE(CloudScripts::IsKnown(f.name)) << f.name << " has no handler in server/CloudScripts.cpp";
    // Compares addresses, so f must stay a reference into the table: of two rows with one name,
    // the lookup can return only one, and the other fails here.
    EXPECT_EQ(backend::FindCloudFunction(f.name), &f) << f.name << " is listed twice";
  }
  for (std::string_view name : CloudScripts::HandlerNames())
    EXPECT_NE(backend::FindCloudFunction(name), nullptr) << name << " has a handler but no row";
  // Without this, an IsKnown that accepted every name would pass the first loop.
  EXPECT_FALSE(CloudScripts::IsKnown("noSuchFunction"));
}

TEST(CloudFunctionTable, TheReadmeListIsTheTableRendered) {
  std::ifstream in(std::string(WRIGGLO_SOURCE_DIR) + "/server/README.md");
  std::stringstream text;
  text << in.rdbuf();
  // An unreadable README gives an empty string, which fails at the first marker check.
  const std::string readme = text.str();
  const size_t begin = readme.find(kBegin), end = readme.find(kEnd);
  ASSERT_NE(begin, std::string::npos) << "server/README.md has no line " << kBegin;
  ASSERT_NE(end, std::string::npos) << "server/README.md has no line " << kEnd;
  // The extra 1 skips the newline after the begin marker.
  const size_t from = begin + kBegin.size() + 1;
  // With the end marker first or on the same line, the unsigned end - from would wrap around.
  ASSERT_LE(from, end);
  EXPECT_EQ(readme.substr(from, end - from), Rendered())
      << "server/README.md's function list differs from the table; put this between the two marker lines:\n"
      << Rendered();
}

}  // namespace
}  // namespace wr::server
