// The test controls' refusal log: a client hammering the controls with bad tokens must not flood it.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/base/Log.h"
#include "server/ControlPanel.h"

namespace wr::server {
namespace {

using namespace std::chrono_literals;

TEST(ControlPanelLog, BadTokensAreLoggedOncePerAddressAMinuteWithTheirCount) {
  ControlPanel panel;
  Log::Capture log;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 500; ++i) panel.LogRefusedToken("127.0.0.1", t0 + i * 100ms);  // 50 s
  for (int i = 0; i < 3; ++i) panel.LogRefusedToken("127.0.0.2", t0 + i * 1s);
  EXPECT_EQ(log.Count("refused a control request"), 2);
  EXPECT_EQ(log.Count("from 127.0.0.1"), 1);
  EXPECT_EQ(log.Count("from 127.0.0.2"), 1);
  // A minute after an address's last line, its next refusal is logged with the count since that line.
  panel.LogRefusedToken("127.0.0.1", t0 + 60s);
  EXPECT_EQ(log.Count("refused a control request"), 3);
  EXPECT_TRUE(log.Contains("from 127.0.0.1 (500 refused since the last line about it)"))
      << log.lines().back().text;
  panel.LogRefusedToken("127.0.0.1", t0 + 61s);
  EXPECT_EQ(log.Count("refused a control request"), 3);
}

}  // namespace
}  // namespace wr::server
