#pragma once
// The browser build's transfers: the page's Fetch machinery (emscripten_fetch) instead of libcurl, no
// thread. Answers arrive on the page's event loop between frames and are queued for Pump like the
// desktop worker's. Included by HttpClient.cpp only, where HttpClient::Worker must be complete.
#include <emscripten/fetch.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace wr::net {

struct HttpClient::Worker {
  struct Finished {
    uint64_t id;
    HttpResponse response;
  };
  // What one fetch needs to outlive the call that starts it.
  struct Transfer {
    Worker* worker = nullptr;
    uint64_t id = 0;
    std::vector<std::string> headerText;
    std::vector<const char*> headerPointers;
    std::string body;
  };

  explicit Worker(Options o) : options(o) {}

  ~Worker() {
    // Fetches still running answer into nothing.
    for (auto& [fetch, transfer] : active) {
      transfer->worker = nullptr;
      emscripten_fetch_close(fetch);
    }
  }

  void Submit(uint64_t id, HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->worker = this;
    transfer->id = id;
    transfer->body = std::move(request.body);
    for (const auto& [name, value] : request.headers) {
      transfer->headerText.push_back(name);
      transfer->headerText.push_back(value);
    }
    for (const std::string& text : transfer->headerText) transfer->headerPointers.push_back(text.c_str());
    transfer->headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const char* method = request.method == HttpMethod::Post  ? "POST"
                         : request.method == HttpMethod::Put ? "PUT"
                                                             : "GET";
    std::strcpy(attr.requestMethod, method);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(request.totalTimeoutMs > 0 ? request.totalTimeoutMs
                                                                              : options.totalTimeoutMs);
    attr.requestHeaders = transfer->headerPointers.data();
    if (request.method != HttpMethod::Get) {
      attr.requestData = transfer->body.data();
      attr.requestDataSize = transfer->body.size();
    }
    attr.userData = transfer.get();
    attr.onsuccess = &Worker::Done;
    attr.onerror = &Worker::Done;
    Transfer* raw = transfer.get();
    pending.emplace(raw, std::move(transfer));
    if (emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.url.c_str())) {
      // The fetch may have finished inside the call already (a synchronous failure).
      auto it = pending.find(raw);
      if (it != pending.end()) {
        active.emplace(fetch, std::move(it->second));
        pending.erase(it);
      }
    } else {
      pending.erase(raw);
      Finish(id, HttpResponse::Failed(TransportError::Other, "The browser refused the request"));
    }
  }

  void Finish(uint64_t id, HttpResponse response) {
    std::lock_guard lock(mutex);
    finished.push_back({id, std::move(response)});
  }

  static void Done(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    Worker* self = transfer ? transfer->worker : nullptr;
    if (self) {
      HttpResponse response;
      if (fetch->status == 0) {
        // The browser gives no reason for a failed fetch (no answer, refused, timed out).
        response = HttpResponse::Failed(TransportError::Connect, "No answer from the server");
      } else {
        response.status = fetch->status;
        response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        const size_t length = emscripten_fetch_get_response_headers_length(fetch);
        std::string raw(length + 1, '\0');
        emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
        char** pairs = emscripten_fetch_unpack_response_headers(raw.c_str());
        for (char** p = pairs; p && p[0] && p[1]; p += 2) response.headers.emplace_back(p[0], p[1]);
        emscripten_fetch_free_unpacked_response_headers(pairs);
      }
      self->Finish(transfer->id, std::move(response));
    }
    // The transfer's own record goes with the fetch (unless the worker has gone first).
    if (self) {
      self->active.erase(fetch);
      self->pending.erase(transfer);
    }
    emscripten_fetch_close(fetch);
  }

  Options options;
  std::unordered_map<emscripten_fetch_t*, std::unique_ptr<Transfer>> active;
  std::unordered_map<Transfer*, std::unique_ptr<Transfer>> pending;  // started, fetch not yet returned
  mutable std::mutex mutex;                                          // Pump's protocol; one thread here
  std::deque<Finished> finished;
  std::condition_variable answered;  // never waited on: answers come between frames
};

}  // namespace wr::net
