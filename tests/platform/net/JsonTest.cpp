#include <gtest/gtest.h>

#include <string>

#include "platform/net/HttpStatus.h"
#include "platform/net/Json.h"
#include "platform/net/Url.h"

namespace wr::net {
namespace {

TEST(NetJson, ParseNeverThrowsAndTellsWhy) {
  const char* bad[] = {"", "{", "not json", "{\"a\":1,}", "[1,2", "{\"a\":1} trailing", "\"\xff\""};
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(ParseJson(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
  const auto ok = ParseJson(R"({"type":"getPoints","success":true,"data":"50"})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(GetString(*ok, "data"), "50");
}

TEST(NetJson, TypedReadersFallBackOnMissingNullOrWrongKind) {
  const nlohmann::json j = nlohmann::json::parse(R"({
    "text": "hi", "flag": true, "int": 42, "neg": -7, "whole": 3.0, "frac": 3.5, "big": 4294967296,
    "float": 2.5, "null": null, "list": [1], "numText": "12"
  })");
  EXPECT_EQ(FindString(j, "text"), "hi");
  EXPECT_EQ(FindString(j, "int"), std::nullopt);
  EXPECT_EQ(FindString(j, "null"), std::nullopt);
  EXPECT_EQ(FindBool(j, "flag"), true);
  EXPECT_EQ(FindBool(j, "int"), std::nullopt);
  EXPECT_EQ(FindInt(j, "int"), 42);
  EXPECT_EQ(FindInt(j, "neg"), -7);
  EXPECT_EQ(FindInt(j, "whole"), 3);
  EXPECT_EQ(FindInt(j, "frac"), std::nullopt);
  EXPECT_EQ(FindInt(j, "big"), std::nullopt);  // beyond 32 bits
  EXPECT_EQ(FindInt64(j, "big"), 4294967296LL);
  EXPECT_EQ(FindInt(j, "numText"), std::nullopt);
  EXPECT_EQ(FindNumber(j, "float"), 2.5);
  EXPECT_EQ(FindKey(j, "null"), nullptr);
  EXPECT_EQ(FindKey(j, "absent"), nullptr);

  EXPECT_EQ(GetString(j, "absent", "dflt"), "dflt");
  EXPECT_EQ(GetBool(j, "text"), false);
  EXPECT_EQ(GetInt(j, "list", -1), -1);
  EXPECT_FLOAT_EQ(GetFloat(j, "int"), 42.0f);
  EXPECT_FLOAT_EQ(GetFloat(j, "absent"), 0.0f);

  // Not an object at all.
  const nlohmann::json list = nlohmann::json::array({1, 2});
  EXPECT_EQ(FindInt(list, "0"), std::nullopt);
  EXPECT_EQ(GetString(nlohmann::json("text"), "x"), "");
}

TEST(NetJson, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  const nlohmann::json j = {{"name", std::string("ab\xff")}};
  std::string text;
  EXPECT_NO_THROW(text = DumpJson(j));
  EXPECT_EQ(text, "{\"name\":\"ab\xEF\xBF\xBD\"}");
  nlohmann::ordered_json ordered;
  ordered["z"] = 1;
  ordered["a"] = 2;
  EXPECT_EQ(DumpJson(ordered), R"({"z":1,"a":2})");
}

TEST(NetUrl, PercentEncodeKeepsOneSegment) {
  const std::pair<std::string, std::string> cases[] = {
      {"plainTag_1.-~", "plainTag_1.-~"},
      {"a/b", "a%2Fb"},
      {"../up", "..%2Fup"},
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"x y&z=1?#", "x%20y%26z%3D1%3F%23"},
      {"\xc3\xa9", "%C3%A9"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(PercentEncode(in), out) << in;
}

TEST(NetHttpStatus, NamesAreOneWordAndUnknownCodesHaveNone) {
  EXPECT_EQ(HttpStatusName(200), "OK");
  EXPECT_EQ(HttpStatusName(429), "TooManyRequests");
  EXPECT_EQ(HttpStatusName(413), "RequestEntityTooLarge");
  for (long code = 100; code < 600; ++code) {
    const std::string_view name = HttpStatusName(code);
    EXPECT_EQ(name.find(' '), std::string_view::npos) << code;
  }
  EXPECT_EQ(HttpStatusName(299), "");
  EXPECT_EQ(HttpStatusName(0), "");
}

TEST(NetUrl, OutboundRuleJudgesTheHostCurlConnectsTo) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://title.example.com/Client/Login", true},
      {"http://127.0.0.1:18283/x", true},
      {"http://localhost", true},
      {"HTTP://LOCALHOST:80/", true},
      {"http://[::1]:8080/", true},
      {"http://title.example.com", false},
      // A user-info part makes the text before '@' look like the host; curl goes to the part after it.
      {"http://localhost:80@192.0.2.2:18283", false},
      {"http://127.0.0.1:x@192.0.2.2/", false},
      {"http://[::1]@192.0.2.2/", false},
      {"https://user:pass@title.example.com/", false},
      {"https://@title.example.com/", false},
      {"http://localhost.evil.example/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"ftp://127.0.0.1/", false},
      {"127.0.0.1:8080", false},
      {"", false},
      {"http://", false},
      {"http://loc alhost/", false},
  };
  for (const Case& c : cases) {
    const std::string refusal = CheckOutboundUrl(c.url, "backend.baseUrl");
    EXPECT_EQ(refusal.empty(), c.allowed) << c.url << ": " << refusal;
    if (!c.allowed) {
      EXPECT_NE(refusal.find("backend.baseUrl"), std::string::npos) << c.url;
    }
  }
  std::string error;
  EXPECT_FALSE(ParseUrl(std::string_view("http://localhost\0@evil/", 23), error));
  const auto parsed = ParseUrl("https://Title.Example.com/a/b?q=1", error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->host, "title.example.com");
  EXPECT_EQ(parsed->port, 443);
  EXPECT_EQ(parsed->path, "/a/b");
}

}  // namespace
}  // namespace wr::net
