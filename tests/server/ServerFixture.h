#pragma once
// A title server started in-process on an ephemeral loopback port, and a small HTTP client that
// speaks the backend's REST shape to it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "server/TitleServer.h"

namespace wr::server::testing {

using nlohmann::json;

struct Reply {
  int status = 0;  // 0 when the connection failed
  json body;       // the parsed answer (null when not JSON)
};

struct Player {
  std::string id;
  std::string ticket;
};

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Settings of the server the test starts; override to change limits.
  virtual TitleServerOptions Options() { return {}; }
  // Tests fund their players through "addPoint" (GrantPoints): the title allows client grants unless this
  // says otherwise.
  virtual bool ClientGrants() { return true; }

  // POST /Client/<api> with a JSON body and (when not empty) X-Authorization.
  Reply Call(const std::string& api, const json& body, const std::string& ticket = "");
  Player Login(const std::string& customId);
  // ExecuteCloudScript; the whole reply (the FunctionResult is body["data"]["FunctionResult"]).
  Reply Cloud(const Player& player, const std::string& function, const json& parameter = nullptr);
  // ExecuteCloudScript that must succeed at the API level; returns the FunctionResult.
  json Result(const Player& player, const std::string& function, const json& parameter = nullptr);
  // The "error" name of a refused call ("" when the call succeeded).
  static std::string ErrorOf(const Reply& reply);

  // POST /__control/<action> with the control token.
  Reply Control(const std::string& action, const json& body);
  // The server's clock in seconds, read from the world-time endpoint.
  int64_t ServerNow();
  // Runs the payment-service authorisation and "getUserData" for the player.
  void LinkPaymentAccount(const Player& player);
  // Lets the player post `score` to a statistic: enrols it in the current period of `statistic` (paying
  // the fee with granted Zorit) and books `score` as a verified score, which also posts it.
  void EnterWithScore(const Player& player, const std::string& statistic, int score);
  // Points for the player through addPoint, in grants of at most 100.
  void GrantPoints(const Player& player, int amount);

  std::unique_ptr<TitleServer> server_;
  std::unique_ptr<httplib::Client> http_;
};

}  // namespace wr::server::testing
