/*
 * Turns a list of scores into an NRBF byte stream and back, and keeps that stream in a file. Load
 * feeds the file's bytes to Decode, which parses them into a graph, walks from the root object to
 * the score collection and notes in a HighscoreDialect how the names and types were spelled. Save
 * runs the other way, through Encode, which lays out its records from the scores and that dialect.
 * Scores and dialect share one HighscoreData, so a caller that keeps the form of a file has to
 * save the struct it loaded, not a fresh one.
 */
#include "platform/nrbf/HighscoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/base/DataFile.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace wr::nrbf {

namespace {
// Far above any list the game keeps (a score is 4 bytes); a larger file is not one of ours.
constexpr size_t kMaxFileBytes = 1 << 20;

constexpr const char* kFullLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kShortLibrary = "Assembly-CSharp";
constexpr const char* kList40 =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr const char* kList20 =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=2.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// The prefix stops at the comma after the element type, so it matches both type names above,
// whatever mscorlib version follows.
constexpr std::string_view kListOfInt32 = "System.Collections.Generic.List`1[[System.Int32,";

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
// The dot admits a class in a namespace and the plus a nested one, as .NET writes such names;
// "Game.Highscores" passes and "OldHighscores" does not.
bool IsHighscoresClass(std::string_view name) {
  return name == "Highscores" || EndsWith(name, ".Highscores") || EndsWith(name, "+Highscores");
}
bool IsIntList(const Object& o) {
  return o.kind == Object::Kind::Class && o.className.rfind(kListOfInt32, 0) == 0;
}
bool IsIntArray(const Object& o) {
  return o.kind == Object::Kind::PrimitiveArray && o.elementType == PrimitiveType::Int32 && o.single;
}

// The scores held by a List<int> or an int[] object; the dialect learns which of the two it was.
bool ReadCollection(const Graph& g, const Object& o, HighscoreDialect& dialect, std::vector<int32_t>& out,
                    std::string& error) {
  // An int[] has no separate count, so every element is a score.
  if (IsIntArray(o)) {
    dialect.arrayMember = true;
    out = o.ints;
    return true;
  }
  if (!IsIntList(o)) {
    error = o.kind == Object::Kind::Class ? "the high scores are a '" + o.className + "', not a list of Int32"
                                          : "the high scores are not a list of Int32";
    return false;
  }
  // The object actually found decides the dialect and overrides what Decode took from the member's
  // declared type.
  dialect.arrayMember = false;
  dialect.listTypeName = o.className;
  // The backing array of a list usually has spare room; _size tells how many of its leading
  // elements are scores.
  const Value* size = o.Member("_size");
  if (!size || size->kind != Value::Kind::Primitive || size->primitive != PrimitiveType::Int32) {
    error = "the list has no Int32 _size";
    return false;
  }
  const Value* items = o.Member("_items");
  if (!items) {
    error = "the list has no _items";
    return false;
  }
  if (size->integer < 0) {
    error = "the list's _size is negative";
    return false;
  }
  // A null array can only belong to an empty list; with any other _size the scores are missing and
  // the file is refused.
  if (items->kind == Value::Kind::Null) {
    if (size->integer != 0) {
      error = "the list's _items is null but its _size is " + std::to_string(size->integer);
      return false;
    }
    out.clear();
    return true;
  }
  const Object* array = items->kind == Value::Kind::Reference ? g.Find(items->ref) : nullptr;
  if (!array || !IsIntArray(*array)) {
    error = "the list's _items is not an array of Int32";
    return false;
  }
  // This bound and the negative check above keep the iterator range below inside the array. With
  // _size 5 and length 8, the first five elements are taken and the three spare ones dropped.
  if (size->integer > array->length) {
    error = "the list's _size " + std::to_string(size->integer) + " exceeds its capacity " +
            std::to_string(array->length);
    return false;
  }
  out.assign(array->ints.begin(), array->ints.begin() + static_cast<std::ptrdiff_t>(size->integer));
  return true;
}

// Follows the doubling growth of a .NET list that starts at 4: no scores give 0, 1 to 4 give 4, 5
// gives 8 and 9 gives 16.
int32_t AddPolicyCapacity(size_t n) {
  if (n == 0) return 0;
  size_t capacity = 4;
  while (capacity < n) capacity *= 2;
  return static_cast<int32_t>(capacity);
}

// write may accept fewer bytes than asked, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated. On failure errno is left as write set it, for Save to
// report.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Tries ".bad", then ".bad.2" up to ".bad.999"; an empty path means that all of them are taken,
// and Load then leaves the file where it is.
std::filesystem::path FreeBadName(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path candidate = path.string() + ".bad";
  for (int i = 2; i <= 999 && std::filesystem::exists(candidate, ec); ++i)
    candidate = path.string() + ".bad." + std::to_string(i);
  return std::filesystem::exists(candidate, ec) ? std::filesystem::path{} : candidate;
}

}  // namespace

HighscoreDialect HighscoreDialect::Full() {
  HighscoreDialect d;
  d.libraryName = kFullLibrary;
  d.listTypeName = kList40;
  return d;
}
HighscoreDialect HighscoreDialect::Short() {
  HighscoreDialect d;
  d.libraryName = kShortLibrary;
  d.listTypeName = kList20;
  return d;
}
// Encode does not write the list type name for an int[] member. It stays set because Decode fills
// in the same name, so the two dialects compare equal.
HighscoreDialect HighscoreDialect::FullArray() {
  HighscoreDialect d = Full();
  d.arrayMember = true;
  return d;
}
HighscoreDialect HighscoreDialect::ShortArray() {
  HighscoreDialect d = Short();
  d.arrayMember = true;
  return d;
}

std::optional<HighscoreData> HighscoreFile::Decode(std::span<const uint8_t> bytes, std::string& error) {
  std::optional<Graph> graph = NrbfReader::Parse(bytes, error);
  if (!graph) return std::nullopt;
  const Graph& g = *graph;
  // Dereferenced without a check: this counts on Parse returning only graphs whose root id
  // resolves, as the lookup of the member's reference does further down.
  const Object& root = *g.Find(g.rootId);

  HighscoreData data;
  HighscoreDialect& dialect = data.dialect;
  if (root.kind == Object::Kind::Class && IsHighscoresClass(root.className)) {
    dialect.className = root.className;
    // When the id names no library, the default dialect's library name stays.
    if (auto lib = g.libraries.find(root.libraryId); lib != g.libraries.end())
      dialect.libraryName = lib->second;
    // The member by name, never by position: the class may have grown other fields.
    size_t index = root.memberNames.size();
    // The second spelling is the field a C# compiler makes for an auto-property. Whichever is
    // found goes into the dialect, so Encode writes the same one.
    for (size_t i = 0; i < root.memberNames.size(); ++i)
      if (root.memberNames[i] == "highscores" || root.memberNames[i] == "<highscores>k__BackingField") {
        index = i;
        break;
      }
    if (index == root.memberNames.size()) {
      error = "the Highscores record has no highscores member";
      return std::nullopt;
    }
    dialect.memberName = root.memberNames[index];
    // Records without type information leave memberTypes empty. Where a declared type exists it is
    // noted even so, because for a null member ReadCollection never runs and this is the only hint
    // of the form.
    if (index < root.memberTypes.size()) {
      const MemberType& type = root.memberTypes[index];
      dialect.arrayMember = type.binaryType == BinaryType::PrimitiveArray;
      if (!dialect.arrayMember && type.typeName.rfind(kListOfInt32, 0) == 0)
        dialect.listTypeName = type.typeName;
    }
    const Value& v = root.values[index];
    if (v.kind == Value::Kind::Reference) {
      if (!ReadCollection(g, *g.Find(v.ref), dialect, data.scores, error)) return std::nullopt;
    } else if (v.kind != Value::Kind::Null) {  // a null list reads as no scores
      error = "the highscores member is not an object";
      return std::nullopt;
    }
  } else if (IsIntList(root) || IsIntArray(root)) {
    // An early form kept the bare list as the root.
    if (!ReadCollection(g, root, dialect, data.scores, error)) return std::nullopt;
  } else {
    error = root.kind == Object::Kind::Class ? "the root record is a '" + root.className + "', not Highscores"
                                             : "the root record is not a Highscores record";
    return std::nullopt;
  }
  // The int[] form carries no list type name; keep the one the same writer would use.
  if (dialect.arrayMember) dialect.listTypeName = dialect.libraryName == kShortLibrary ? kList20 : kList40;
  return data;
}

// The object ids are fixed: 1 is the Highscores object, 2 the library, 3 the list or int[], and 4
// the list's backing array. References are written before the objects they name, so the ids here
// and below must agree.
std::vector<uint8_t> HighscoreFile::Encode(const HighscoreData& data) {
  const HighscoreDialect& d = data.dialect;
  NrbfWriter w;
  w.Header(1);
  w.Library(2, d.libraryName);
  // Highscores, object 1: one member.
  w.U8(0x05);
  w.I32(1);
  w.String(d.className);
  w.I32(1);
  w.String(d.memberName);
  if (d.arrayMember) {
    w.U8(7);  // PrimitiveArray of Int32
    w.U8(8);
  } else {
    w.U8(3);  // SystemClass
    w.String(d.listTypeName);
  }
  // The class record closes with its library id; the member's value, a reference to object 3,
  // follows.
  w.I32(2);
  w.MemberReference(3);
  if (d.arrayMember) {
    w.Int32Array(3, data.scores);
  } else {
    // The List<int>, object 3: _items -> array 4, _size, _version.
    w.U8(0x04);
    w.I32(3);
    w.String(d.listTypeName);
    w.I32(3);
    w.String("_items");
    w.String("_size");
    w.String("_version");
    // The three member types come first (an array of primitives, then two primitives), followed by
    // the primitive type of each, Int32 in all three cases.
    w.U8(7);
    w.U8(0);
    w.U8(0);
    w.U8(8);
    w.U8(8);
    w.U8(8);
    w.MemberReference(4);
    const auto n = static_cast<int32_t>(data.scores.size());
    // _size and then _version: each Add raises the version by one, so both equal the number of
    // scores. Five scores give 5, 5 and an array of 8 whose last three elements are 0.
    w.I32(n);
    w.I32(n);
    std::vector<int32_t> items = data.scores;
    items.resize(static_cast<size_t>(AddPolicyCapacity(items.size())), 0);
    w.Int32Array(4, items);
  }
  w.MessageEnd();
  return w.Take();
}

HighscoreFile::LoadResult HighscoreFile::Load(const std::filesystem::path& path) {
  LoadResult result;
  std::error_code ec;
  std::string error;
  DataFileRead read = ReadDataFile(path, kMaxFileBytes);
  if (read.status == DataFileRead::Status::Missing) return result;
  if (read.status == DataFileRead::Status::Refused) error = "the file cannot be read (" + read.error + ")";
  if (error.empty())
    if (std::optional<HighscoreData> data = Decode(
            std::span(reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size()), error)) {
      result.status = LoadResult::Status::Loaded;
      result.data = std::move(*data);
      return result;
    }

  result.status = LoadResult::Status::Rejected;
  result.error = error;
  std::filesystem::path bad = FreeBadName(path);
  // keptAs is set only once the rename has succeeded, since the caller reads an empty path as
  // "still in place".
  if (!bad.empty()) {
    std::filesystem::rename(path, bad, ec);
    if (!ec) result.keptAs = bad;
  }
  return result;
}

bool HighscoreFile::Save(const std::filesystem::path& path, const HighscoreData& data, std::string& error) {
  std::error_code ec;
  // A failure here is not reported by itself; the open below then fails and supplies the error
  // text.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path tmp = path.string() + ".tmp";
  const std::vector<uint8_t> bytes = Encode(data);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + tmp.string() + ": " + std::strerror(errno);
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved at once because close may overwrite errno.
  const int writeErrno = errno;
  // close stands first so that it runs even after a failed write; otherwise the descriptor would
  // leak.
  if (::close(fd) != 0 || !written) {
    error = "cannot write " + tmp.string() + ": " + std::strerror(written ? errno : writeErrno);
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot replace " + path.string() + ": " + ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace wr::nrbf
