/*
 * Keeps the endless mode's best scores in memory and moves them between that list and the
 * high-score file. Load fills the list and remembers two things for a later Save: the dialect the
 * file was read in, and whether a damaged file still sits at the path. Record puts the list in
 * order before it places a score, while Format prints the list as it stands.
 */
#include "game/endless/HighscoreTable.h"

#include <algorithm>
#include <functional>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

using namespace wr;

std::filesystem::path HighscoreTable::Resolve(const std::string& setting) {
  std::filesystem::path p(setting.empty() ? kDefaultPath : setting);
  return p.is_absolute() ? p : Paths::DataDir() / p;
}

bool HighscoreTable::Load(const std::filesystem::path& path) {
  using Status = nrbf::HighscoreFile::LoadResult::Status;
  nrbf::HighscoreFile::LoadResult r = nrbf::HighscoreFile::Load(path);
  scores_.clear();
  dialect_ = r.data.dialect;
  blocked_ = false;
  if (r.status == Status::Missing) return false;
  if (r.status == Status::Rejected) {
    // An empty keptAs means the damaged file is still at path, so Save refuses to write until
    // another Load clears blocked_.
    if (r.keptAs.empty()) {
      blocked_ = true;
      Log::Warning("Highscores: " + path.string() + " is unreadable (" + r.error +
                   ") and could not be moved aside; it is left as it is and no scores are saved");
    } else {
      Log::Warning("Highscores: " + path.string() + " is unreadable (" + r.error + "); kept it as " +
                   r.keptAs.string() + " and started an empty list");
    }
    return false;
  }
  for (int32_t s : r.data.scores) scores_.push_back(s);
  return true;
}

bool HighscoreTable::Save(const std::filesystem::path& path) {
  if (blocked_) {
    Log::Warning("Highscores: not saved, " + path.string() + " still holds an unreadable file");
    return false;
  }
  nrbf::HighscoreData data;
  data.scores.assign(scores_.begin(), scores_.end());
  data.dialect = dialect_;
  std::string error;
  if (!nrbf::HighscoreFile::Save(path, data, error)) {
    Log::Error("Highscores: " + error);
    return false;
  }
  return true;
}

int HighscoreTable::Record(int score) {
  // Files of other builds need not be sorted; the table always is.
  std::stable_sort(scores_.begin(), scores_.end(), std::greater<int>());
  // Under this order upper_bound finds the first entry below the score, so a tie goes behind its
  // equals: 80 into 120, 80, 50 gets rank 2.
  auto at = std::upper_bound(scores_.begin(), scores_.end(), score, std::greater<int>());
  const auto rank = static_cast<size_t>(at - scores_.begin());
  // Only a list that already holds kKept or more can give such a rank; a shorter one takes any
  // score.
  if (rank >= kKept) {
    if (scores_.size() > kKept) scores_.resize(kKept);
    return -1;
  }
  scores_.insert(at, score);
  if (scores_.size() > kKept) scores_.resize(kKept);
  return static_cast<int>(rank);
}

std::string HighscoreTable::Format(int mark) const {
  if (scores_.empty()) return "No scores yet";
  std::string out;
  for (size_t i = 0; i < scores_.size() && i < kKept; ++i) {
    if (i) out += "\n";
    out += std::to_string(i + 1) + ".  " + std::to_string(scores_[i]);
    // The run's own row: "NEW!" only on a new best score, an arrow on a lower place.
    if (static_cast<int>(i) == mark) out += mark == 0 ? "  NEW!" : "  \u25c0";
  }
  return out;
}
