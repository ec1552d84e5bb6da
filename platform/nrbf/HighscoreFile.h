#pragma once
// The endless mode's high-score file: one [MS-NRBF] record of class `Highscores` whose member
// `highscores` is a list of 32-bit integers, as earlier builds of the game wrote it.
//
// Two writers exist in the wild: one names the game library in full and mscorlib 4.0.0.0 in the list's
// type name, the other writes the short library name and mscorlib 2.0.0.0. The member is a `List<int>`
// (its fields `_items`, `_size`, `_version`) or an `int[]`. Decode accepts all of them (and the legal
// variations of record order, ids and types); it remembers which form it read, and Encode writes that form
// again, so a file keeps the dialect of the build that made it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wr::nrbf {

struct HighscoreDialect {
  std::string libraryName;
  std::string listTypeName;  // the List`1[[System.Int32, mscorlib, ...]] name
  std::string className = "Highscores";
  std::string memberName = "highscores";
  bool arrayMember = false;  // an int[] member instead of a List<int>

  // The full library name with mscorlib 4.0.0.0: what new files get.
  static HighscoreDialect Full();
  // The short library name with mscorlib 2.0.0.0.
  static HighscoreDialect Short();
  static HighscoreDialect FullArray();
  static HighscoreDialect ShortArray();
  bool operator==(const HighscoreDialect&) const = default;
};

struct HighscoreData {
  std::vector<int32_t> scores;
  HighscoreDialect dialect = HighscoreDialect::Full();
};

class HighscoreFile {
 public:
  // All or nothing: the list and its dialect, or null and an error text.
  static std::optional<HighscoreData> Decode(std::span<const uint8_t> bytes, std::string& error);
  // A List<int> member gets the capacity and version a list filled by one Add per score would have.
  static std::vector<uint8_t> Encode(const HighscoreData& data);

  struct LoadResult {
    enum class Status { Missing, Loaded, Rejected };
    Status status = Status::Missing;
    HighscoreData data;  // empty, in the default dialect, unless Loaded
    std::string error;   // why a file was rejected
    // Where a rejected file was moved; empty when it could not be moved, in which case the caller must
    // not save over it.
    std::filesystem::path keptAs;
  };
  // Reads `path`. A file that cannot be read or decoded is moved aside to "<path>.bad" (numbered
  // "<path>.bad.2", ".3", ... when that name is taken) so that the next save cannot destroy it.
  static LoadResult Load(const std::filesystem::path& path);
  // Writes to "<path>.tmp", flushes it to disk and renames it over `path`, so a crash leaves either the
  // old file or the new one. False and an error text on failure (the old file is then untouched).
  static bool Save(const std::filesystem::path& path, const HighscoreData& data, std::string& error);
};

}  // namespace wr::nrbf
