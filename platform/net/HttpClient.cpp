/*
 * Sends HTTP requests in the background and hands the answers back on the thread that calls Pump.
 * Send gives each request an id, records its handler in waiting_ and queues it for the Worker,
 * whose thread runs all transfers on one curl multi handle and queues the answers. Pump takes
 * those answers, matches them by id, marks the operations done and runs the handlers. Only the
 * Worker's queues and stop flag are locked; waiting_ and the ids are not, so Send and Pump belong
 * on one thread. Emscripten builds take their Worker from an included header instead.
 */
#include "platform/net/HttpClient.h"

#if !defined(__EMSCRIPTEN__)
#include <curl/curl.h>
#endif

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"
#include "platform/net/Url.h"

namespace wr::net {
namespace {

// The size test comes first because std::equal reads b for the whole length of a.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

#if defined(__EMSCRIPTEN__)
constexpr bool kAnswersBetweenFramesOnly = true;
#else
// Here a separate thread queues the answers, so they can arrive while Pump blocks.
constexpr bool kAnswersBetweenFramesOnly = false;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The back also loses CR and LF, because curl hands over header lines with their line ending.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

// Reduces curl's codes to the kinds of failure callers can tell apart; a code not listed, such as
// too many redirects, becomes Other.
TransportError Classify(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return TransportError::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return TransportError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return TransportError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return TransportError::Tls;
    default:
      return TransportError::Other;
  }
}

// One transfer owned by the worker thread.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  // curl reads the body from here without copying it, so it must stay unchanged until the transfer
  // ends.
  std::string requestBody;
  HttpResponse response;
  // curl keeps pointers to this buffer and to the Transfer itself. Transfers therefore live on the
  // heap, where their addresses hold while the list of active ones grows or shrinks.
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headerList) curl_slist_free_all(headerList);
    if (easy) curl_easy_cleanup(easy);
  }
};

// Runs on the worker thread, possibly many times per answer. Returning anything but the full byte
// count would make curl abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->response.body.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // A new answer starts (after a redirect or a 100 Continue): keep only the final one's headers.
    t->response.headers.clear();
    t->response.body.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Splits at the first colon, so colons within the value survive: "Content-Type: text/html"
    // gives "Content-Type" and "text/html". The blank line that ends the headers has no colon and
    // is skipped.
    t->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                     std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

#endif
}  // namespace

HttpResponse HttpResponse::Failed(TransportError kind, std::string reason) {
  HttpResponse r;
  r.transportError = kind;
  r.error = std::move(reason);
  return r;
}

// A transport failure outranks the status. 404 and 500 are ProtocolError, while a 302 that was not
// followed counts as Success.
HttpResult HttpResponse::result() const {
  if (transportError != TransportError::None) return HttpResult::ConnectionError;
  return status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
}

// Returns a copy of the first match; when a header is repeated, the later values are reachable
// only through headers.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return std::nullopt;
}

}  // namespace wr::net
#if defined(__EMSCRIPTEN__)
#include "platform/net/WebHttpWorker_local.h"
#endif
namespace wr::net {

#if !defined(__EMSCRIPTEN__)
struct HttpClient::Worker {
  struct Pending {
    uint64_t id;
    HttpRequest request;
  };
  struct Finished {
    uint64_t id;
    HttpResponse response;
  };

  explicit Worker(Options o) : options(o) {
    // curl's global set-up must happen once per process, however many clients are made.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
    // At least 1, because curl takes 0 to mean no limit.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, std::max(1L, options.maxConnectionsPerHost));
    // Started last, since Run uses the multi handle at once.
    thread = std::thread([this] { Run(); });
  }

  // The order matters: set the flag, wake the thread out of its poll, join it, and only then free
  // the multi handle it was using.
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Submit(uint64_t id, HttpRequest request) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back({id, std::move(request)});
    }
    // Cuts the poll in Run short, so the request need not wait for its timeout. A wake-up sent
    // while the thread is not polling makes its next poll return at once, so none is lost.
    curl_multi_wakeup(multi);
  }

  // Called by the worker thread and, through HttpClient::Complete, by the client's own thread; the
  // lock covers both.
  void Finish(uint64_t id, HttpResponse response) {
    {
      std::lock_guard lock(mutex);
      finished.push_back({id, std::move(response)});
    }
    answered.notify_all();
  }

  // The worker thread's loop: take new requests, advance all transfers, report the finished ones,
  // then sleep until there is something to do.
  void Run() {
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
      std::deque<Pending> fresh;
      {
        std::lock_guard lock(mutex);
        // Requests still queued or in flight at this point end without an answer.
        if (stopping) break;
        // Swapping keeps the lock short: the requests are set up after it is released, and Start
        // can call Finish, which takes the same mutex.
        fresh.swap(incoming);
      }
      for (Pending& p : fresh) {
        if (auto t = Start(p)) active.push_back(std::move(t));
      }

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active.begin(), active.end(), [&](const std::unique_ptr<Transfer>& t) {
          return t->easy == msg->easy_handle;
        });
        if (it == active.end()) continue;
        Transfer& t = **it;
        // Read before the handle is removed, because the removal invalidates msg.
        const CURLcode code = msg->data.result;
        curl_multi_remove_handle(multi, t.easy);
        if (code == CURLE_OK) {
          curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
        } else {
          // Drops whatever had arrived, so a failed response never carries part of a body or stale
          // headers.
          t.response.status = 0;
          t.response.body.clear();
          t.response.headers.clear();
          t.response.transportError = Classify(code);
          // The buffer holds the more specific text but may be empty; then curl's general text for
          // the code is used.
          t.response.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        }
        Finish(t.id, std::move(t.response));
        active.erase(it);
      }
      // Sleeps until a socket is ready, a wake-up comes or a second has passed.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before the Transfer destructors clean them up.
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
  }

  // Sets up one easy handle; a request that cannot be set up finishes at once with an error.
  std::unique_ptr<Transfer> Start(Pending& p) {
    auto t = std::make_unique<Transfer>();
    t->id = p.id;
    HttpRequest& r = p.request;
    for (const auto& [name, value] : r.headers) {
      // A line break would end the header early and send the rest as a header of its own.
      if (HasLineBreak(name) || HasLineBreak(value) || name.empty()) {
        Finish(p.id, HttpResponse::Failed(TransportError::Other,
                                          "Request refused: a header name or value holds a line break"));
        return nullptr;
      }
    }
    t->easy = curl_easy_init();
    if (!t->easy) {
      Finish(p.id, HttpResponse::Failed(TransportError::Other, "curl_easy_init failed"));
      return nullptr;
    }
    CURL* e = t->easy;
    // curl copies this string, so the Pending may go once Start returns.
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    // Keeps curl from using signals for timeouts, which does not work well with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits where a redirect may lead, as the line above does for the first URL.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Send() refused user-info already; this keeps a redirect from bringing one back.
    curl_easy_setopt(e, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    if (!r.safeToRepeat) {
      // curl resends only on a reused connection; a new one that is closed after the answer never is.
      curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
      curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    }
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
    // A request's timeout of 0 or less means the client's default; the total timeout below follows
    // the same rule.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     r.connectTimeoutMs > 0 ? r.connectTimeoutMs : options.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.totalTimeoutMs > 0 ? r.totalTimeoutMs : options.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "wrigglo3d");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());

    if (r.method != HttpMethod::Get) {
      t->requestBody = std::move(r.body);
      // Replaces only the method word; the POST options below still make curl send the body.
      if (r.method == HttpMethod::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
      // The explicit size lets a body hold zero bytes; without it curl would stop at the first
      // one.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
      // Small bodies: skip the extra round trip of "Expect: 100-continue".
      t->headerList = curl_slist_append(t->headerList, "Expect:");
    }
    for (const auto& [name, value] : r.headers) {
      // "Name;" is curl's way of sending a header with an empty value ("Name:" would remove it).
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      t->headerList = curl_slist_append(t->headerList, line.c_str());
    }
    if (t->headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

    // On failure the Transfer is destroyed on return, which frees the handle and header list.
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      Finish(p.id, HttpResponse::Failed(TransportError::Other, "curl_multi_add_handle failed"));
      return nullptr;
    }
    return t;
  }

  // Read by both threads without the lock, as it does not change after construction.
  Options options;
  // Driven by the worker thread; other threads only call curl_multi_wakeup on it while that thread
  // runs.
  CURLM* multi = nullptr;
  std::thread thread;
  mutable std::mutex mutex;
  std::deque<Pending> incoming;   // guarded by mutex
  std::deque<Finished> finished;  // guarded by mutex
  std::condition_variable answered;
  bool stopping = false;  // guarded by mutex
};

#endif

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : worker_(std::make_unique<Worker>(options)) {}

// Defined here because Worker must be a complete type to be deleted. Deleting it joins the thread.
HttpClient::~HttpClient() = default;

AsyncOperationPtr HttpClient::Track(uint64_t id, HttpCompletion done) {
  auto op = std::make_shared<AsyncOperation>();
  waiting_.emplace(id, Waiting{std::move(done), op});
  return op;
}

// Refusals take the same path as real answers: the handler runs in a later Pump, not inside Send,
// so callers need handle only one order of events.
AsyncOperationPtr HttpClient::Send(HttpRequest request, HttpCompletion done) {
  if (!networkAvailable_) {
    return Complete(HttpResponse::Failed(TransportError::Offline, "Network is unavailable"), std::move(done));
  }
  if (std::string error; !ParseUrl(request.url, error)) {
    return Complete(HttpResponse::Failed(TransportError::Other, "Request refused: " + error),
                    std::move(done));
  }
  const uint64_t id = nextId_++;
  // Registered before the worker gets the request, because Pump discards answers whose id is not
  // in waiting_.
  AsyncOperationPtr op = Track(id, std::move(done));
  worker_->Submit(id, std::move(request));
  return op;
}

AsyncOperationPtr HttpClient::Get(std::string url, HttpHeaders headers, HttpCompletion done) {
  HttpRequest request;
  request.url = std::move(url);
  request.headers = std::move(headers);
  return Send(std::move(request), std::move(done));
}

namespace {
HttpRequest JsonRequest(HttpMethod method, std::string url, std::string json, HttpHeaders headers) {
  // A caller's own Content-Type wins, in whatever case it is written.
  const bool hasType = std::any_of(headers.begin(), headers.end(),
                                   [](const auto& h) { return EqualsIgnoreCase(h.first, "Content-Type"); });
  if (!hasType) headers.emplace_back("Content-Type", "application/json");
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.body = std::move(json);
  return request;
}
}  // namespace

AsyncOperationPtr HttpClient::PostJson(std::string url, std::string json, HttpHeaders headers,
                                       HttpCompletion done) {
  return Send(JsonRequest(HttpMethod::Post, std::move(url), std::move(json), std::move(headers)),
              std::move(done));
}

AsyncOperationPtr HttpClient::PutJson(std::string url, std::string json, HttpHeaders headers,
                                      HttpCompletion done) {
  return Send(JsonRequest(HttpMethod::Put, std::move(url), std::move(json), std::move(headers)),
              std::move(done));
}

AsyncOperationPtr HttpClient::Complete(HttpResponse response, HttpCompletion done) {
  const uint64_t id = nextId_++;
  AsyncOperationPtr op = Track(id, std::move(done));
  worker_->Finish(id, std::move(response));
  return op;
}

void HttpClient::Pump() {
  // A handler that calls Pump returns here at once, so handlers do not nest.
  if (pumping_) return;
  std::deque<Worker::Finished> batch;
  {
    std::unique_lock lock(worker_->mutex);
    // In the browser answers arrive between frames only: waiting here would hold them back.
    if (answerWait_.count() > 0 && !kAnswersBetweenFramesOnly)
      worker_->answered.wait_for(lock, answerWait_,
                                 [&] { return worker_->finished.size() >= waiting_.size(); });
    // Takes the whole queue and releases the lock before any handler runs, so handlers may call
    // Send. Answers queued from now on wait for the next Pump.
    batch.swap(worker_->finished);
  }
  pumping_ = true;
  for (Worker::Finished& f : batch) {
    auto it = waiting_.find(f.id);
    if (it == waiting_.end()) continue;
    // Moved out and erased first, because a handler that sends a request adds to waiting_ and
    // could invalidate the iterator.
    Waiting w = std::move(it->second);
    waiting_.erase(it);
    w.op->progress = 1.0f;
    // Set before the handler runs, so the handler already sees the operation as done.
    w.op->isDone = true;
    if (!w.done) continue;
    // One faulty handler must not swallow the completions queued behind it.
    try {
      w.done(f.response);
    } catch (const std::exception& e) {
      Log::Error(std::string("HTTP completion handler threw: ") + e.what());
    } catch (...) {
      Log::Error("HTTP completion handler threw an unknown exception");
    }
  }
  pumping_ = false;
}

void HttpClient::SetNetworkAvailable(bool available) {
  // Affects later calls to Send only; requests already submitted carry on.
  networkAvailable_ = available;
}

bool HttpClient::IsNetworkAvailable() const {
  return networkAvailable_;
}

// Counts answers ready for Pump, not requests still in flight.
std::size_t HttpClient::QueuedCompletions() const {
  std::lock_guard lock(worker_->mutex);
  return worker_->finished.size();
}

// The shared client, with default options; its worker thread starts on the first call and is
// joined at program exit.
HttpClient& Http() {
  static HttpClient client;
  return client;
}

}  // namespace wr::net
