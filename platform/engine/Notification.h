#pragma once
// A static notification with no result (the coins balance changed, the player rated; with arguments, the
// bonus wallet's new value).
// Add returns an id for Remove; removing an id that was never added, or twice, does nothing. Raise calls the
// callbacks present when it starts, in the order they were added; one removed meanwhile is skipped. Every
// raise is counted (scripts and tests read the count).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class Callback = std::function<void()>>
class Notification {
 public:
  int Add(Callback callback) {
    entries_.push_back({next_, std::make_shared<Callback>(std::move(callback))});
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
  // The arguments go to every callback (none for the plain std::function<void()>).
  template <class... Args>
  void Raise(const Args&... args) const {
    ++raised_;
    auto snapshot = entries_;
    for (auto& [id, cb] : snapshot)
      if (*cb) (*cb)(args...);
  }
  bool hasSubscribers() const { return !entries_.empty(); }
  size_t subscriberCount() const { return entries_.size(); }
  // How many times Raise ran.
  int64_t raisedCount() const { return raised_; }

 private:
  std::vector<std::pair<int, std::shared_ptr<Callback>>> entries_;
  int next_ = 1;
  mutable int64_t raised_ = 0;
};
