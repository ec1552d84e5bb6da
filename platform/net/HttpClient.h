#pragma once
// Asynchronous HTTP client on libcurl. Transfers run on one worker thread (curl multi), so many can
// be in flight while frames go on; their completions are queued and run only inside Pump(), on the
// thread that calls Pump (the main thread), one at a time, in the order the answers arrived.
//
// TLS peers and host names are always verified. Only http and https are spoken, also on redirects, and
// an address with a user-info part ("user@host") is refused before anything is sent.
// Nothing about a request (address, headers, body) is logged here: headers carry session tickets.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/AsyncOperation.h"

namespace wr::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url{};
  HttpHeaders headers{};
  std::string body{};  // sent for Post and Put
  // Per-request limits in milliseconds; 0 takes the client's.
  long connectTimeoutMs = 0;
  long totalTimeoutMs = 0;
  // Off for calls that carry credentials in custom headers: curl would send those on to the host a
  // redirect points at.
  bool followRedirects = true;
  // False for a call that changes something on the server and carries no call id that the server
  // applies once. curl silently resends a request whose kept-alive connection died, and the server may
  // already have acted on the first copy; such a request therefore always gets a connection of its own.
  bool safeToRepeat = true;
};

// Why a request got no HTTP answer.
enum class TransportError {
  None,     // an answer arrived (its status may still be an error)
  Offline,  // SetNetworkAvailable(false), or the request was refused before sending
  Connect,  // name lookup or connection failed
  Timeout,  // connect or total time-out
  Tls,      // certificate or handshake failure
  Other,
};

// The three outcomes that callers branch on (success, connection error, protocol error).
enum class HttpResult { Success, ConnectionError, ProtocolError };

struct HttpResponse {
  long status = 0;  // 0 without an answer
  std::string body{};
  HttpHeaders headers{};  // of the final answer, in arrival order, names as sent
  TransportError transportError = TransportError::None;
  std::string error{};  // human-readable reason when transportError != None

  // A response without an answer.
  static HttpResponse Failed(TransportError kind, std::string reason);

  // ConnectionError without an answer, ProtocolError for a status of 400 or more, else Success.
  HttpResult result() const;
  bool ok() const { return result() == HttpResult::Success; }
  // First header with this name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

class HttpClient {
 public:
  struct Options {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    int maxRedirects = 5;
    // Open connections to one host at a time; further requests to it wait for one to be free (and
    // reuse it, kept alive).
    long maxConnectionsPerHost = 6;
  };

  HttpClient();
  explicit HttpClient(Options options);
  // Stops the worker and aborts unfinished transfers; completions not yet pumped are dropped.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request. `done` (may be empty) runs inside a later Pump(); the returned operation's
  // isDone turns true right before it. Never calls `done` from inside Send.
  AsyncOperationPtr Send(HttpRequest request, HttpCompletion done);

  AsyncOperationPtr Get(std::string url, HttpHeaders headers, HttpCompletion done);
  // Post and put a JSON text; "Content-Type: application/json" is added unless `headers` has one.
  AsyncOperationPtr PostJson(std::string url, std::string json, HttpHeaders headers, HttpCompletion done);
  AsyncOperationPtr PutJson(std::string url, std::string json, HttpHeaders headers, HttpCompletion done);

  // Queues a completion that needs no network (a request refused by its caller before sending). It
  // runs in the next Pump, after the answers that have arrived before it, like any other completion.
  AsyncOperationPtr Complete(HttpResponse response, HttpCompletion done);

  // Runs the completions queued so far, in arrival order. Completions queued while it runs (also by
  // the handlers themselves) wait for the next Pump. A nested call from a handler does nothing.
  void Pump();

  // Scripted runs advance a fixed game time per frame however fast the frames go, so an answer that
  // arrives "soon" in real time could land after any number of frames. With a wait set, Pump first
  // waits (at most that long) until every request in flight has its answer: each answer then runs
  // in the first frame after its request, and the same script gives the same run. Zero: no wait.
  void SetAnswerWait(std::chrono::milliseconds wait) { answerWait_ = wait; }

  // While false, every new request fails at once (in the next Pump) with TransportError::Offline.
  // Requests already in flight go on.
  void SetNetworkAvailable(bool available);
  bool IsNetworkAvailable() const;

  // Requests started and not yet pumped (in flight or waiting in the queue).
  std::size_t Outstanding() const { return waiting_.size(); }
  // Completions that have arrived and wait for Pump.
  std::size_t QueuedCompletions() const;

 private:
  struct Worker;
  struct Waiting {
    HttpCompletion done;
    AsyncOperationPtr op;
  };
  AsyncOperationPtr Track(uint64_t id, HttpCompletion done);

  std::unique_ptr<Worker> worker_;
  // Completion handlers stay on the calling thread; the worker only sees request ids.
  std::unordered_map<uint64_t, Waiting> waiting_;
  uint64_t nextId_ = 1;
  bool networkAvailable_ = true;
  bool pumping_ = false;
  std::chrono::milliseconds answerWait_{0};
};

// The process-wide client, made on first use. The engine pumps it once per frame.
HttpClient& Http();

}  // namespace wr::net
