#pragma once
// Test helpers: a cpp-httplib server on an ephemeral loopback port, and pumping a client until
// something has happened (bounded, so a broken client fails the test instead of hanging it).
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"

namespace wr::test {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    // Enough workers that handlers which wait for each other cannot starve.
    server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
  }
  ~LoopbackServer() { Stop(); }

  httplib::Server& server() { return *server_; }

  // Routes are registered on server() before Start.
  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

// Pumps until `done` holds; false if it did not within the limit.
inline bool PumpUntil(net::HttpClient& http, const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(15)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    http.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Waits, without pumping, until `count` completions are queued.
inline bool WaitQueued(net::HttpClient& http, std::size_t count,
                       std::chrono::seconds limit = std::chrono::seconds(15)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (http.QueuedCompletions() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace wr::test
