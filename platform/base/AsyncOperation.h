#pragma once
// Something that finishes later on the main thread (an HTTP request, a scene load). A routine can wait
// for it with `co_await wr::WaitAsync{op}`; the producer sets `isDone` from the main thread only.
#include <memory>

namespace wr {
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;  // 0..1
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;
}  // namespace wr
