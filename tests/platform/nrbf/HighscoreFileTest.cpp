// The high-score file: the byte layout of both writers and member forms, the legal variations a reader
// must take, the faults it must refuse, and the file handling around it (atomic save, .bad copies).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "platform/nrbf/HighscoreFile.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

using namespace wr::nrbf;
namespace fs = std::filesystem;

namespace {

// Tokens are split on whitespace, so each piece of a dump below has to end in a space before its
// closing quote. Without it, "2d" and "43" would join to "2d43", which parses as 0x2d43 and is cut
// to 0x43, losing one byte without an error.
std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> out;
  std::istringstream in(hex);
  std::string byte;
  while (in >> byte) out.push_back(static_cast<uint8_t>(std::stoi(byte, nullptr, 16)));
  return out;
}

// {300, 200, 100} as a List<int> by the full-name writer: the published dump of this layout.
const std::string kListFile =
    "00 01 00 00 00 ff ff ff ff 01 00 00 00 00 00 00 00 0c 02 00 00 00 46 41 73 73 65 6d 62 6c 79 2d "
    "43 53 68 61 72 70 2c 20 56 65 72 73 69 6f 6e 3d 30 2e 30 2e 30 2e 30 2c 20 43 75 6c 74 75 72 65 "
    "3d 6e 65 75 74 72 61 6c 2c 20 50 75 62 6c 69 63 4b 65 79 54 6f 6b 65 6e 3d 6e 75 6c 6c 05 01 00 "
    "00 00 0a 48 69 67 68 73 63 6f 72 65 73 01 00 00 00 0a 68 69 67 68 73 63 6f 72 65 73 03 7e 53 79 "
    "73 74 65 6d 2e 43 6f 6c 6c 65 63 74 69 6f 6e 73 2e 47 65 6e 65 72 69 63 2e 4c 69 73 74 60 31 5b "
    "5b 53 79 73 74 65 6d 2e 49 6e 74 33 32 2c 20 6d 73 63 6f 72 6c 69 62 2c 20 56 65 72 73 69 6f 6e "
    "3d 34 2e 30 2e 30 2e 30 2c 20 43 75 6c 74 75 72 65 3d 6e 65 75 74 72 61 6c 2c 20 50 75 62 6c 69 "
    "63 4b 65 79 54 6f 6b 65 6e 3d 62 37 37 61 35 63 35 36 31 39 33 34 65 30 38 39 5d 5d 02 00 00 00 "
    "09 03 00 00 00 04 03 00 00 00 7e 53 79 73 74 65 6d 2e 43 6f 6c 6c 65 63 74 69 6f 6e 73 2e 47 65 "
    "6e 65 72 69 63 2e 4c 69 73 74 60 31 5b 5b 53 79 73 74 65 6d 2e 49 6e 74 33 32 2c 20 6d 73 63 6f "
    "72 6c 69 62 2c 20 56 65 72 73 69 6f 6e 3d 34 2e 30 2e 30 2e 30 2c 20 43 75 6c 74 75 72 65 3d 6e "
    "65 75 74 72 61 6c 2c 20 50 75 62 6c 69 63 4b 65 79 54 6f 6b 65 6e 3d 62 37 37 61 35 63 35 36 31 "
    "39 33 34 65 30 38 39 5d 5d 03 00 00 00 06 5f 69 74 65 6d 73 05 5f 73 69 7a 65 08 5f 76 65 72 73 "
    "69 6f 6e 07 00 00 08 08 08 09 04 00 00 00 03 00 00 00 03 00 00 00 0f 04 00 00 00 04 00 00 00 08 "
    "2c 01 00 00 c8 00 00 00 64 00 00 00 00 00 00 00 0b";

// The same scores as an int[] member.
const std::string kArrayFile =
    "00 01 00 00 00 ff ff ff ff 01 00 00 00 00 00 00 00 0c 02 00 00 00 46 41 73 73 65 6d 62 6c 79 2d "
    "43 53 68 61 72 70 2c 20 56 65 72 73 69 6f 6e 3d 30 2e 30 2e 30 2e 30 2c 20 43 75 6c 74 75 72 65 "
    "3d 6e 65 75 74 72 61 6c 2c 20 50 75 62 6c 69 63 4b 65 79 54 6f 6b 65 6e 3d 6e 75 6c 6c 05 01 00 "
    "00 00 0a 48 69 67 68 73 63 6f 72 65 73 01 00 00 00 0a 68 69 67 68 73 63 6f 72 65 73 07 08 02 00 "
    "00 00 09 03 00 00 00 0f 03 00 00 00 03 00 00 00 08 2c 01 00 00 c8 00 00 00 64 00 00 00 0b";

// The short-name dialect is expected to decode to exactly this text, so a change of one character
// here fails ShortNameWriterKeepsItsNames. The hand-built streams use it as their default list
// type.
const std::string kList20 =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=2.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// Lets a test leave out the error text. When it is asked for, it is overwritten on success too, so
// text from an earlier call does not linger.
std::optional<HighscoreData> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
  std::string e;
  auto d = HighscoreFile::Decode(bytes, e);
  if (error) *error = e;
  return d;
}

// Pieces for hand-built streams.
void ListRecord(NrbfWriter& w, int32_t id, int32_t itemsId, int32_t size, const std::string& name = kList20) {
  // 0x04 is the record for a class of the system library: it carries member names and types but no
  // library id, so a list can stand in a stream that defines no library. The items are only
  // referenced, and the caller must write the array with id itemsId before or after this record.
  w.U8(0x04);
  w.I32(id);
  w.String(name);
  w.I32(3);
  w.String("_items");
  w.String("_size");
  w.String("_version");
  // The format puts the kinds of all members first and the details of each after them: 7, 0, 0 are
  // primitive array, primitive, primitive, and the three 8s say Int32 for each. Pairing them up as
  // 7 8 0 8 0 8 would be misread.
  for (uint8_t b : {7, 0, 0, 8, 8, 8}) w.U8(b);
  w.MemberReference(itemsId);
  // The size is a separate argument from the array's length, so a test can make the two disagree.
  w.I32(size);
  w.I32(7);
}
void HighscoresHead(NrbfWriter& w, int32_t id, const std::string& className = "Highscores",
                    const std::string& member = "highscores") {
  // Stops after the library id, where the value of the one member is due, so the caller must write
  // that next as a reference, an inline record or a null. The library id is fixed at 2, and a
  // valid stream therefore needs Library(2, ...) before this call.
  w.U8(0x05);
  w.I32(id);
  w.String(className);
  w.I32(1);
  w.String(member);
  // Kind 3 is a system class, whose detail is the class name alone. A class from a library, kind
  // 4, would need a library id after its name.
  w.U8(3);
  w.String(kList20);
  w.I32(2);
}

class HighscoreFileOnDisk : public ::testing::Test {
 protected:
  // The process id and the test name keep parallel runs and neighbouring tests out of each other's
  // directory. The directory is emptied before use because a process that was killed leaves its
  // files behind and its id can come round again.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wrigglo_nrbf_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Truncation matters when a long file is followed by a shorter one, whose end would otherwise be
  // old bytes. The stream closes on return, so a Load right after it sees the whole content.
  void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path dir_;
};

}  // namespace

// The expected bytes do not come from the writer under test. A round trip alone would pass if
// writer and reader shared the same mistake; these dumps would not.
TEST(HighscoreFile, WritesThePublishedLayoutOfBothMemberForms) {
  HighscoreData list{{300, 200, 100}, HighscoreDialect::Full()};
  EXPECT_EQ(HighscoreFile::Encode(list), FromHex(kListFile));
  HighscoreData array{{300, 200, 100}, HighscoreDialect::FullArray()};
  EXPECT_EQ(HighscoreFile::Encode(array), FromHex(kArrayFile));
}

TEST(HighscoreFile, EveryDialectRoundTripsByteForByte) {
  // The lists cover no scores, the limits of int32, and lengths of 5 and 17, each one past a point
  // (4 and 16) where a .NET list that doubles its capacity has just grown.
  const std::vector<std::vector<int32_t>> lists = {
      {}, {42}, {300, 200, 100}, {9, 8, 7, 6, 5}, {INT32_MAX, 0, -1, INT32_MIN}, std::vector<int32_t>(17, 3)};
  for (const HighscoreDialect& dialect : {HighscoreDialect::Full(), HighscoreDialect::Short(),
                                          HighscoreDialect::FullArray(), HighscoreDialect::ShortArray()}) {
    for (const auto& scores : lists) {
      SCOPED_TRACE(dialect.libraryName + (dialect.arrayMember ? " int[] " : " List ") +
                   std::to_string(scores.size()));
      // The bytes are encoded a second time from what was decoded, so the dialect the reader
      // recovers must hold all that the writer needs. Loading and saving a file then leaves its
      // form unchanged.
      const std::vector<uint8_t> bytes = HighscoreFile::Encode({scores, dialect});
      std::string error;
      auto back = Decode(bytes, &error);
      ASSERT_TRUE(back) << error;
      EXPECT_EQ(back->scores, scores);
      EXPECT_EQ(back->dialect, dialect);
      EXPECT_EQ(HighscoreFile::Encode(*back), bytes);
    }
  }
}

TEST(HighscoreFile, ShortNameWriterKeepsItsNames) {
  auto bytes = HighscoreFile::Encode({{5}, HighscoreDialect::Short()});
  // R2 of the short-name writer is 21 bytes: 0C, id, 0F "Assembly-CSharp".
  ASSERT_GT(bytes.size(), 38u);
  // The header takes 17 bytes, one for the record type and four int32 values, so the library
  // record starts at 17. Its id fills 18 to 21, the length byte is at 22, and the 15 letters run
  // from 23 up to 38.
  EXPECT_EQ(bytes[17], 0x0C);
  EXPECT_EQ(bytes[22], 0x0F);
  EXPECT_EQ(std::string(bytes.begin() + 23, bytes.begin() + 38), "Assembly-CSharp");
  auto back = Decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dialect.listTypeName, kList20);
}

// Streams other writers may legally produce; each reads as {7, 8}.
TEST(HighscoreFile, ReadsLegalAlternativeForms) {
  struct Case {
    const char* name;
    std::function<void(NrbfWriter&)> build;
  };
  const std::vector<Case> cases = {
      {"array before the list, arbitrary and negative ids",
       [](NrbfWriter& w) {
         // The root is found by matching this id with the one on the class record, here -5 in both
         // places. Everything it refers to has already been read by then, so the references point
         // backwards.
         w.Header(-5);
         w.Library(90, "Game-firstpass");
         // Four slots with a _size of 2: the two zeros are spare capacity and must not turn up as
         // scores.
         w.Int32Array(77, {7, 8, 0, 0});
         ListRecord(w, 40, 77, 2);
         w.U8(0x05);
         w.I32(-5);
         w.String("Ns.Outer+Highscores");
         w.I32(1);
         w.String("highscores");
         w.U8(3);
         w.String(kList20);
         w.I32(90);
         w.MemberReference(40);
         w.MessageEnd();
       }},
      {"extra members, auto-property name, library between members, inline list",
       [](NrbfWriter& w) {
         w.Header(1);
         w.Library(2, "Assembly-CSharp");
         w.U8(0x05);
         w.I32(1);
         w.String("Highscores");
         w.I32(3);
         w.String("version");
         w.String("<highscores>k__BackingField");
         w.String("owner");
         // Kinds for the three members in order, then their details in the same order: 8 for the
         // Int32, the type name for the list, and a name with a library id for the last.
         w.U8(0);  // Int32
         w.U8(3);
         w.U8(4);  // Class
         w.U8(8);
         w.String(kList20);
         w.String("Player");
         // The first 2 completes the type of "owner"; the second is the library of the Highscores
         // class itself.
         w.I32(2);
         w.I32(2);
         w.I32(12);  // version
         // The list stands in place of the member value instead of a reference to it, and a
         // library record may come before the next value.
         ListRecord(w, 3, 4, 2);
         w.Library(5, "Other");
         w.U8(0x0A);  // owner: null
         w.Int32Array(4, {7, 8});
         w.MessageEnd();
       }},
      {"members without types, values as typed primitives, generic array for _items, trailing bytes",
       [](NrbfWriter& w) {
         w.Header(1);
         w.Library(2, "Assembly-CSharp");
         // This record gives no member types, so the reader cannot know that a raw int32 follows.
         // Each value has to be a record of its own.
         w.U8(0x03);  // ClassWithMembers
         w.I32(1);
         w.String("Highscores");
         w.I32(1);
         w.String("highscores");
         w.I32(2);
         w.MemberReference(3);
         w.U8(0x02);  // SystemClassWithMembers
         w.I32(3);
         w.String(kList20);
         w.I32(2);
         // _size comes before _items, so the reader has to match members by name and not by
         // position.
         w.String("_size");
         w.String("_items");
         // A typed primitive is the record byte, the type (8 for Int32) and then the value, here a
         // _size of 2. It leaves the 99 in the third slot of the array out of the scores.
         w.U8(0x08);
         w.U8(8);
         w.I32(2);
         w.MemberReference(4);
         w.U8(0x07);  // BinaryArray: single, rank 1, Primitive Int32
         w.I32(4);
         w.U8(0);
         w.I32(1);
         w.I32(3);
         w.U8(0);
         w.U8(8);
         w.I32(7);
         w.I32(8);
         w.I32(99);
         w.MessageEnd();
         for (int i = 0; i < 9; ++i) w.U8(0x55);
       }},
      {"the bare list as the root",
       [](NrbfWriter& w) {
         w.Header(1);
         ListRecord(w, 1, 2, 2);
         w.Int32Array(2, {7, 8, 1234, 5678});  // unused slots hold old values
         w.MessageEnd();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NrbfWriter w;
    c.build(w);
    std::string error;
    auto data = Decode(w.bytes(), &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->scores, (std::vector<int32_t>{7, 8}));
  }
}

TEST(HighscoreFile, NullMemberIsAnEmptyListInTheDeclaredForm) {
  NrbfWriter w;
  w.Header(1);
  w.Library(2, "Assembly-CSharp");
  w.U8(0x05);
  w.I32(1);
  w.String("Highscores");
  w.I32(1);
  w.String("highscores");
  // With a null there is no value to show whether the member was a list or an array, so the form
  // can only come from the declared kind: 7 with element type 8 is int[].
  w.U8(7);
  w.U8(8);
  w.I32(2);
  w.U8(0x0A);
  w.MessageEnd();
  auto data = Decode(w.bytes());
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->scores.empty());
  EXPECT_EQ(data->dialect, HighscoreDialect::ShortArray());
}

TEST(HighscoreFile, RefusesFaultyStreams) {
  // Builds a stream that is valid with the default arguments and an end record, so each case made
  // from it has a single fault. The tail runs after the last object, which is where duplicates and
  // unknown records are added.
  auto listFile = [](std::function<void(NrbfWriter&)> tail, int32_t size = 2,
                     const std::string& listName = kList20, uint8_t arrayType = 8) {
    NrbfWriter w;
    w.Header(1);
    w.Library(2, "Assembly-CSharp");
    HighscoresHead(w, 1);
    w.MemberReference(3);
    ListRecord(w, 3, 4, size, listName);
    w.U8(0x0F);
    w.I32(4);
    w.I32(2);
    w.U8(arrayType);
    // An Int64 takes two int32 writes, so two elements need four. The length then stays right and
    // only the element type is left to refuse.
    for (int i = 0; i < (arrayType == 9 ? 4 : 2); ++i) w.I32(i);
    tail(w);
    return w.Take();
  };
  auto end = [](NrbfWriter& w) { w.MessageEnd(); };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> badVersion = listFile(end);
  // Byte 0 is the record type, 1 to 4 the root id and 5 to 8 the header id, so byte 9 is the low
  // byte of the major version.
  badVersion[9] = 2;  // major version
  std::vector<uint8_t> longList =
      listFile(end, 2,
               "System.Collections.Generic.List`1[[System.Int64, mscorlib, "
               "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
  NrbfWriter unresolved;
  unresolved.Header(1);
  unresolved.Library(2, "A");
  HighscoresHead(unresolved, 1);
  unresolved.MemberReference(3);
  unresolved.MessageEnd();
  NrbfWriter noRoot;
  noRoot.Header(9);
  noRoot.Int32Array(1, {1});
  noRoot.MessageEnd();
  NrbfWriter undefinedLibrary;
  undefinedLibrary.Header(1);
  HighscoresHead(undefinedLibrary, 1);
  undefinedLibrary.U8(0x0A);
  undefinedLibrary.MessageEnd();
  NrbfWriter hugeCount;
  hugeCount.Header(1);
  hugeCount.U8(0x0F);
  hugeCount.I32(1);
  // Claims 100000 elements, or 400000 bytes of Int32, and the stream ends right after the element
  // type.
  hugeCount.I32(100000);
  hugeCount.U8(8);
  NrbfWriter longLength;
  longLength.Header(1);
  longLength.Library(2, "A");
  // A string record with id 5 whose length is stored seven bits to a byte: 127 + (127 << 7) + (3
  // << 14) = 65535, with no characters behind it.
  for (uint8_t b : {0x06, 0x05, 0, 0, 0, 0xFF, 0xFF, 0x03}) longLength.U8(b);
  NrbfWriter deep;
  deep.Header(1);
  // Each record is the inline value of "next" in the one before, so a reader that recurses into
  // values would go 100 levels down before it met the null.
  for (int i = 0; i < 100; ++i) {
    deep.U8(0x04);
    deep.I32(i + 1);
    deep.String("Node");
    deep.I32(1);
    deep.String("next");
    deep.U8(2);  // Object
  }
  deep.U8(0x0A);
  deep.MessageEnd();

  const std::vector<Case> cases = {
      {"no message end", listFile([](NrbfWriter&) {})},
      {"empty stream", {}},
      {"format version 2.0", badVersion},
      {"a list of Int64", longList},
      {"_items of Int64", listFile(end, 2, kList20, 9)},
      {"_size beyond the capacity", listFile(end, 3)},
      {"negative _size", listFile(end, -1)},
      {"duplicate object id", listFile([](NrbfWriter& w) {
         w.Int32Array(4, {1});
         w.MessageEnd();
       })},
      {"duplicate library id", listFile([](NrbfWriter& w) {
         w.Library(2, "B");
         w.MessageEnd();
       })},
      {"remoting call record", listFile([](NrbfWriter& w) {
         w.U8(0x15);
         w.MessageEnd();
       })},
      {"unknown record type", listFile([](NrbfWriter& w) {
         w.U8(0x30);
         w.MessageEnd();
       })},
      {"reference that never resolves", unresolved.Take()},
      {"missing root object", noRoot.Take()},
      {"library used before it is defined", undefinedLibrary.Take()},
      {"array count larger than the file", hugeCount.Take()},
      {"string length larger than the file", longLength.Take()},
      {"string length of more than five bytes",
       FromHex("00 01 00 00 00 ff ff ff ff 01 00 00 00 00 00 00 00 0c 02 00 00 00 ff ff ff ff 7f")},
      {"records nested too deeply", deep.Take()},
  };
  // The message has to be filled in as well, since a refusal without a reason would tell the
  // caller nothing.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST_F(HighscoreFileOnDisk, SaveReplacesTheFileAndLeavesNoTemporary) {
  // "sub" does not exist yet, so the first save has to create it. The second save then meets an
  // existing file.
  const fs::path file = dir_ / "sub" / "highscores.dat";
  std::string error;
  ASSERT_TRUE(HighscoreFile::Save(file, {{3, 2, 1}, HighscoreDialect::Short()}, error)) << error;
  ASSERT_TRUE(HighscoreFile::Save(file, {{9}, HighscoreDialect::Short()}, error)) << error;
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  auto loaded = HighscoreFile::Load(file);
  ASSERT_EQ(loaded.status, HighscoreFile::LoadResult::Status::Loaded);
  EXPECT_EQ(loaded.data.scores, std::vector<int32_t>{9});
  EXPECT_EQ(loaded.data.dialect, HighscoreDialect::Short());

  // A save that cannot happen leaves the old file as it was.
  fs::create_directories(file.string() + ".tmp");
  // The entry inside makes the blocking directory non-empty, so neither opening the temporary as a
  // file nor a plain remove can get past it.
  fs::create_directories(file.string() + ".tmp/x");
  EXPECT_FALSE(HighscoreFile::Save(file, {{1}, HighscoreDialect::Short()}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(HighscoreFile::Load(file).data.scores, std::vector<int32_t>{9});
}

TEST_F(HighscoreFileOnDisk, MissingFileIsAnEmptyListInTheFullForm) {
  auto loaded = HighscoreFile::Load(dir_ / "none.dat");
  EXPECT_EQ(loaded.status, HighscoreFile::LoadResult::Status::Missing);
  EXPECT_TRUE(loaded.data.scores.empty());
  EXPECT_EQ(loaded.data.dialect, HighscoreDialect::Full());
}

// Every prefix of a valid file, and thousands of randomly damaged copies: the reader either refuses the
// file (list empty, the file moved to .bad, numbered when .bad is taken) or, where the damage left a valid
// file, reads it; it never crashes and never loses the damaged file.
TEST_F(HighscoreFileOnDisk, TruncatedAndCorruptedFilesAreKeptAsBad) {
  const fs::path file = dir_ / "highscores.dat";
  const std::vector<std::vector<uint8_t>> originals = {
      FromHex(kListFile), FromHex(kArrayFile), HighscoreFile::Encode({{}, HighscoreDialect::Short()})};
  // Counts refusals from both loops, for the check at the end that the damage really did make bad
  // files.
  int rejected = 0;
  for (const auto& original : originals)
    for (size_t n = 0; n < original.size(); ++n) {
      // Stops one byte short of the whole file at most, so even the longest prefix lacks the
      // closing record and must be refused.
      std::vector<uint8_t> prefix(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(n));
      Write(file, prefix);
      auto r = HighscoreFile::Load(file);
      ASSERT_EQ(r.status, HighscoreFile::LoadResult::Status::Rejected) << "prefix " << n;
      ASSERT_TRUE(r.data.scores.empty());
      ASSERT_EQ(r.keptAs, fs::path(file.string() + ".bad"));
      ASSERT_FALSE(fs::exists(file));
      ASSERT_EQ(Read(r.keptAs), prefix);
      // Frees the .bad name, or the next prefix would be kept under a number and the check of
      // keptAs would fail.
      fs::remove(r.keptAs);
      ++rejected;
    }

  // The fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  for (int i = 0; i < 3000; ++i) {
    std::vector<uint8_t> bytes = originals[static_cast<size_t>(i) % originals.size()];
    const int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f) {
      const size_t at = rng() % bytes.size();
      // One write in three is 0xFF, which makes large lengths and negative counts likely. A write
      // may also hit on the old value and leave the file valid.
      bytes[at] = static_cast<uint8_t>(rng() % 3 == 0 ? 0xFF : rng());
    }
    Write(file, bytes);
    std::string error;
    // Decode on the same bytes decides what to expect, so this checks that Load agrees with it and
    // handles the file to match.
    const bool valid = Decode(bytes, &error).has_value();
    auto r = HighscoreFile::Load(file);
    if (valid) {
      ASSERT_EQ(r.status, HighscoreFile::LoadResult::Status::Loaded);
      // A loaded file stays where it is, and the next round's Write replaces it.
      continue;
    }
    ASSERT_EQ(r.status, HighscoreFile::LoadResult::Status::Rejected);
    ASSERT_FALSE(r.error.empty());
    ASSERT_TRUE(r.data.scores.empty());
    ASSERT_EQ(Read(r.keptAs), bytes);
    fs::remove(r.keptAs);
    ++rejected;
  }
  EXPECT_GT(rejected, 2000);

  // A second bad file does not replace the first one.
  Write(file, {1, 2, 3});
  EXPECT_EQ(HighscoreFile::Load(file).keptAs, fs::path(file.string() + ".bad"));
  Write(file, {4, 5, 6});
  EXPECT_EQ(HighscoreFile::Load(file).keptAs, fs::path(file.string() + ".bad.2"));
  EXPECT_EQ(Read(file.string() + ".bad"), (std::vector<uint8_t>{1, 2, 3}));
}

// What the player's folder may hold instead of a file: each is refused at once and moved aside like any
// other bad file, and is never read without bound.
TEST_F(HighscoreFileOnDisk, EndlessOrSpecialFilesAreRefusedAtOnceAndKeptAsBad) {
  const fs::path file = dir_ / "highscores.dat";
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a pipe with no writer", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a file of 2 MB", [&] { Write(file, std::vector<uint8_t>(2u << 20, 0)); }},
  };
  for (const auto& [what, make] : cases) {
    make();
    auto r = HighscoreFile::Load(file);
    EXPECT_EQ(r.status, HighscoreFile::LoadResult::Status::Rejected) << what;
    EXPECT_FALSE(r.error.empty()) << what;
    EXPECT_EQ(r.keptAs, fs::path(file.string() + ".bad")) << what;
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << what;
    fs::remove_all(r.keptAs);
  }
}
