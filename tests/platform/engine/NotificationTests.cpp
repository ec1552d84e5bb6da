// The static notification: order, removal during a raise, ids that were never added, arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Notification.h"

namespace {

TEST(Notification, RaisesInOrderOfAddingAndCountsEveryRaise) {
  Notification<> n;
  std::vector<int> seen;
  n.Add([&] { seen.push_back(1); });
  // Removal goes by the id that Add returns, so only this callback's id is kept.
  int second = n.Add([&] { seen.push_back(2); });
  n.Add([&] { seen.push_back(3); });
  n.Raise();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  n.Remove(second);
  n.Remove(second);       // twice: nothing more
  n.Remove(second + 99);  // never added: nothing
  seen.clear();
  n.Raise();
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
  EXPECT_EQ(n.subscriberCount(), 2u);
  // Raises are counted, not callback calls: the two raises above made five calls, three and then
  // two.
  EXPECT_EQ(n.raisedCount(), 2);
  Notification<> empty;
  empty.Raise();
  EXPECT_EQ(empty.raisedCount(), 1) << "a raise with nobody listening still counts";
  EXPECT_FALSE(empty.hasSubscribers());
}

TEST(Notification, ChangesDuringARaiseApplyToTheNextOne) {
  Notification<> n;
  std::vector<std::string> seen;
  // Declared before the first callback and captured by reference, because the id exists only once
  // the second Add returns. The callback reads it during Raise, when it is already set.
  int later = 0;
  n.Add([&] {
    seen.push_back("first");
    n.Remove(later);                          // removed before its turn: skipped now
    n.Add([&] { seen.push_back("added"); });  // added meanwhile: not called now
  });
  later = n.Add([&] { seen.push_back("later"); });
  n.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  seen.clear();
  // The first callback runs again: its Remove finds nothing left to remove, and it adds another
  // callback that this raise does not call, so "added" appears once.
  n.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(Notification, ACallbackThatRemovesItselfIsNotCalledAgain) {
  Notification<> n;
  int calls = 0, self = 0;
  self = n.Add([&] {
    ++calls;
    n.Remove(self);
  });
  n.Raise();
  n.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(n.hasSubscribers());
}

TEST(Notification, ArgumentsReachEveryCallback) {
  Notification<std::function<void(int, const std::string&)>> n;
  std::vector<std::string> seen;
  n.Add([&](int v, const std::string& s) { seen.push_back(s + std::to_string(v)); });
  n.Add([&](int v, const std::string& s) { seen.push_back(std::to_string(v) + s); });
  // The first callback builds "x7" and the second "7x", so the result shows both the arguments and
  // the calling order.
  n.Raise(7, std::string("x"));
  EXPECT_EQ(seen, (std::vector<std::string>{"x7", "7x"}));
}

}  // namespace
