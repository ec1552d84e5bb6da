#pragma once
// A static event with arguments (the bonus game's money changed, a level was lost). Add returns an id for
// Remove; Raise calls the handlers present when it starts, in the order they were added, and skips one
// removed meanwhile. An event with no handlers does nothing.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class BonusEvent {
 public:
  using Handler = std::function<void(Args...)>;
  int Add(Handler handler) {
    entries_.push_back({next_, std::make_shared<Handler>(std::move(handler))});
    return next_++;
  }
  void Remove(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == id) {
        *it->second = nullptr;
        entries_.erase(it);
        return;
      }
  }
  void Raise(Args... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& [id, h] : snapshot)
      if (*h) (*h)(args...);
  }
  size_t subscriberCount() const { return entries_.size(); }

 private:
  std::vector<std::pair<int, std::shared_ptr<Handler>>> entries_;
  int next_ = 1;
};
