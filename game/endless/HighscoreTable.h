#pragma once
// The endless mode's best scores as the player sees them: at most kKept, best first, kept in the
// high-score file in the dialect it was read in. Loading a damaged file keeps the file aside (see
// wr::nrbf::HighscoreFile), logs a warning naming both files and starts an empty list.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/nrbf/HighscoreFile.h"

class HighscoreTable {
 public:
  static constexpr size_t kKept = 10;
  static constexpr const char* kDefaultPath = "highscores.dat";

  // A relative setting is a file in the data directory.
  static std::filesystem::path Resolve(const std::string& setting);

  // Replaces the list with the file's; false when there is no usable file (the list is then empty).
  bool Load(const std::filesystem::path& path);
  // Writes the list; false (and an error line) when it cannot. A file that could not be moved aside at
  // load is never overwritten.
  bool Save(const std::filesystem::path& path);

  // Adds a finished run's score: the list stays sorted best first and at most kKept long. The rank (0 is
  // the best) or -1 when the score did not make the list.
  int Record(int score);

  const std::vector<int>& scores() const { return scores_; }
  void set_scores(std::vector<int> scores) { scores_ = std::move(scores); }

  // "1.  120\n2.  80 ..." with the row of rank `mark` flagged ("NEW!" on a new best, an arrow below it);
  // "No scores yet" for an empty list.
  std::string Format(int mark = -1) const;

 private:
  std::vector<int> scores_;
  wr::nrbf::HighscoreDialect dialect_ = wr::nrbf::HighscoreDialect::Full();
  bool blocked_ = false;  // a bad file is still where we would write
};
