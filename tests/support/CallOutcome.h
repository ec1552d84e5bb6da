#pragma once
// Collects which handler of one title-client call ran, how often, and with what.
#include "platform/backend/PlayFabClient.h"

namespace wr::test {

template <typename Result>
struct Outcome {
  int successes = 0, failures = 0;
  Result result{};
  backend::PlayFabError error;
  backend::PlayFabClient::ResultCallback<Result> ok() {
    return [this](const Result& r) {
      ++successes;
      result = r;
    };
  }
  backend::PlayFabClient::ErrorCallback fail() {
    return [this](const backend::PlayFabError& e) {
      ++failures;
      error = e;
    };
  }
  bool done() const { return successes + failures > 0; }
};

}  // namespace wr::test
