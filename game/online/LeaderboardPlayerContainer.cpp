/*
 * Gives string access to the three labels of one leaderboard row. The labels themselves hold the
 * values, with no copy beside them, so a getter returns whatever text the label shows at that
 * moment, even if other code changed it.
 */
#include "game/online/LeaderboardPlayerContainer.h"

#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

using namespace wr;

namespace {
// A row without this label reads as empty text.
std::string Read(const Ref<Text>& label) {
  const Text* t = label.get();
  return t ? t->text : std::string();
}
// Without a label the value is dropped, and a later Read still gives empty text.
void Write(const Ref<Text>& label, const std::string& value) {
  if (Text* t = label.get()) t->text = value;
}
}  // namespace

std::string LeaderboardPlayerContainer::rank() const {
  return Read(rankText);
}
void LeaderboardPlayerContainer::set_rank(const std::string& value) {
  Write(rankText, value);
}
std::string LeaderboardPlayerContainer::userName() const {
  return Read(nameText);
}
void LeaderboardPlayerContainer::set_userName(const std::string& value) {
  Write(nameText, value);
}
std::string LeaderboardPlayerContainer::score() const {
  return Read(scoreText);
}
void LeaderboardPlayerContainer::set_score(const std::string& value) {
  Write(scoreText, value);
}

WR_COMPONENT(LeaderboardPlayerContainer, t) {
  t.field("rankText", &LeaderboardPlayerContainer::rankText);
  t.field("nameText", &LeaderboardPlayerContainer::nameText);
  t.field("scoreText", &LeaderboardPlayerContainer::scoreText);
  t.field("prize", &LeaderboardPlayerContainer::prize);
  // The three texts are registered for reading only; the setters are not in this table.
  t.getter("rank", [](const LeaderboardPlayerContainer& c) { return c.rank(); });
  t.getter("userName", [](const LeaderboardPlayerContainer& c) { return c.userName(); });
  t.getter("score", [](const LeaderboardPlayerContainer& c) { return c.score(); });
}
