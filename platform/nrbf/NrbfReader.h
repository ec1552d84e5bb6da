#pragma once
// A reader of the .NET remoting binary format [MS-NRBF]: the records a BinaryFormatter stream of plain
// classes, primitive arrays, object arrays and strings is made of. It parses every record into a map
// id -> object and checks the graph (ids unique, references resolved, libraries defined before use) after
// MessageEnd; it never interprets what the objects mean (see HighscoreFile for that).
//
// Every length and count is checked against the bytes that remain before anything is allocated, inline
// records nest at most kMaxDepth deep and a stream holds at most kMaxObjects objects, so a hostile or
// truncated file costs little and fails with an error text, never with a crash.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wr::nrbf {

// PrimitiveTypeEnumeration (values as stored).
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// BinaryTypeEnumeration: the declared type of a class member.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
  std::string typeName;                           // SystemClass and Class
  int32_t libraryId = 0;                          // Class
};

// One member value or array element.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::Null;
  int64_t integer = 0;  // the value of integral primitives (Boolean, Byte, Int16/32/64, ...)
  int32_t ref = 0;      // the object id of a Reference (also of an inline record)
};

struct Object {
  enum class Kind : uint8_t { Class, PrimitiveArray, ObjectArray, String };
  Kind kind = Kind::Class;
  int32_t id = 0;
  // Class: its name, library (0 for system classes), members and, when the record carried them, types.
  std::string className;
  int32_t libraryId = 0;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // empty for records without type information
  std::vector<Value> values;            // member values (Class) or elements (ObjectArray)
  // PrimitiveArray: the element type, the length and, for Int32, the elements.
  PrimitiveType elementType = PrimitiveType::Null;
  int32_t length = 0;
  bool single = true;  // one dimension, lower bound 0 (a BinaryArray may be anything else)
  std::vector<int32_t> ints;
  // String: its text.
  std::string text;

  // The value of the member called `name`, or null.
  const Value* Member(const std::string& name) const;
};

struct Graph {
  int32_t rootId = 0;
  std::map<int32_t, Object> objects;
  std::map<int32_t, std::string> libraries;  // library id -> name

  const Object* Find(int32_t id) const;
};

class NrbfReader {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr size_t kMaxObjects = 4096;
  static constexpr int32_t kMaxArrayLength = 1 << 20;

  // Parses a whole stream. Bytes after MessageEnd are ignored (a file rewritten in place without being
  // truncated keeps the tail of an older, longer one). Null and an error text on any fault.
  static std::optional<Graph> Parse(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace wr::nrbf
