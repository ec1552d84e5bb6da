#pragma once
// One row of the tournament standings: rank, name, score and the prize marker of the leader.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace wr {
class Text;
}

class LeaderboardPlayerContainer : public wr::Component {
 public:
  wr::Ref<wr::Text> rankText;
  wr::Ref<wr::Text> nameText;
  wr::Ref<wr::Text> scoreText;
  wr::Ref<wr::GameObject> prize;

  // The three labels as texts (an absent label reads as empty and ignores writes).
  std::string rank() const;
  void set_rank(const std::string& value);
  std::string userName() const;
  void set_userName(const std::string& value);
  std::string score() const;
  void set_score(const std::string& value);
};
