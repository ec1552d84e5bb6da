/*
 * Turns an MS-NRBF byte stream into a Graph in a single forward pass over one cursor. Run reads
 * the header, then record after record until MessageEnd; ReadObjectRecord dispatches on the type
 * byte, and ReadClass and ReadArray call it again for nested values. Records that define an object
 * go through Store into the graph and leave a Reference where they stood, so nesting ends up as
 * ids. A defect throws Fault, which Parse turns into an error text and an empty result. References
 * are checked after the last record, since they may point forward.
 */
#include "platform/nrbf/NrbfReader.h"

#include <stdexcept>

namespace wr::nrbf {

// A linear search in which the first of several equal names wins. The bound on both vectors
// matters because ReadClass stores an object with its names before its values are read.
const Value* Object::Member(const std::string& name) const {
  for (size_t i = 0; i < memberNames.size() && i < values.size(); ++i)
    if (memberNames[i] == name) return &values[i];
  return nullptr;
}

const Object* Graph::Find(int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

namespace {

// RecordTypeEnumeration.
enum Record : uint8_t {
  kHeader = 0x00,
  kClassWithId = 0x01,
  kSystemClassWithMembers = 0x02,
  kClassWithMembers = 0x03,
  kSystemClassWithMembersAndTypes = 0x04,
  kClassWithMembersAndTypes = 0x05,
  kBinaryObjectString = 0x06,
  kBinaryArray = 0x07,
  kMemberPrimitiveTyped = 0x08,
  kMemberReference = 0x09,
  kObjectNull = 0x0A,
  kMessageEnd = 0x0B,
  kBinaryLibrary = 0x0C,
  kObjectNullMultiple256 = 0x0D,
  kObjectNullMultiple = 0x0E,
  kArraySinglePrimitive = 0x0F,
  kArraySingleObject = 0x10,
  kArraySingleString = 0x11,
};

// Unwinds from any nesting depth straight to Parse, so the reading methods need no error returns.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The class layout a ClassWithId record may reuse.
struct ClassMeta {
  std::string name;
  int32_t libraryId = 0;
  std::vector<std::string> names;
  // Either empty, when the record carried no type information, or exactly parallel to names.
  std::vector<MemberType> types;
};

// Bytes of a fixed-size primitive, 0 for the variable-length ones (Char, Decimal), -1 for invalid types.
int FixedSize(PrimitiveType t) {
  // Also the validity test for type bytes: ReadPrimitiveType rejects whatever gives -1 here, which
  // includes Null and String.
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
      return 0;
    default:
      return -1;
  }
}

class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  Graph Run() {
    // The header comes first.
    if (U8() != kHeader) throw Fault("the stream does not start with a header record");
    graph_.rootId = I32();
    (void)I32();  // HeaderId: only meaningful for remoting calls
    const int32_t major = I32();
    const int32_t minor = I32();
    if (major != 1 || minor != 0)
      throw Fault("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

    for (;;) {
      // Offset of the type byte itself, taken before U8 advances, so that error texts point at the
      // start of the record.
      const size_t at = pos_;
      const uint8_t rt = U8();
      if (rt == kMessageEnd) break;
      if (rt == kBinaryLibrary) {
        ReadLibrary();
        continue;
      }
      // The returned reference is not needed: the object is already in the graph under its id.
      Value v = ReadObjectRecord(rt, 0, at);
      (void)v;
    }

    // This has to wait until MessageEnd, because a reference may precede the record that defines
    // its target.
    for (const auto& [id, where] : references_)
      if (!graph_.objects.count(id))
        throw Fault("reference to object " + std::to_string(id) + " at byte " + std::to_string(where) +
                    " is never defined");
    if (!graph_.objects.count(graph_.rootId))
      throw Fault("the root object " + std::to_string(graph_.rootId) + " is missing");
    // graph_ is a member, so it would be copied without the move. Run therefore works once per
    // Parser.
    return std::move(graph_);
  }

 private:
  // --- Bytes -------------------------------------------------------------------------------------------
  size_t Remaining() const { return bytes_.size() - pos_; }
  // Compares with what is left instead of adding n to pos_, so a huge n cannot wrap around. Each
  // read calls this before it moves the cursor, which keeps pos_ at or below the size of the
  // input.
  void Need(uint64_t n) const {
    if (n > Remaining())
      throw Fault("the stream ends inside a record (byte " + std::to_string(bytes_.size()) + ")");
  }
  uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }
  // Takes n from 0 to 8; 0 reads nothing and gives 0. The lowest byte comes first: 2C 01 gives
  // 0x2C + (0x01 << 8) = 300.
  uint64_t LittleEndian(int n) {
    Need(static_cast<uint64_t>(n));
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + static_cast<size_t>(i)]) << (8 * i);
    pos_ += static_cast<size_t>(n);
    return v;
  }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(4))); }
  // A count or length: never negative.
  int32_t Count(const char* what) {
    const int32_t n = I32();
    if (n < 0) throw Fault(std::string("negative ") + what + " " + std::to_string(n));
    return n;
  }
  // LengthPrefixedString: 7 bits per length byte, at most 5 bytes.
  std::string String() {
    // The low seven bits come first: the bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. Four
    // bytes supply 28 bits, so the fifth may add just three more, which caps the length at 2^31 -
    // 1.
    uint64_t length = 0;
    for (int i = 0;; ++i) {
      const uint8_t b = U8();
      if (i == 4 && (b & 0xF8) != 0) throw Fault("string length out of range");
      length |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
      if (i == 4) throw Fault("string length out of range");
    }
    // The length is checked before the string is built, so a false length cannot cause a large
    // allocation.
    Need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<size_t>(length));
    pos_ += static_cast<size_t>(length);
    return s;
  }

  // --- Records -----------------------------------------------------------------------------------------
  void ReadLibrary() {
    const int32_t id = I32();
    std::string name = String();
    // A repeated id is a fault even when the name is the same.
    if (!graph_.libraries.emplace(id, std::move(name)).second)
      throw Fault("library id " + std::to_string(id) + " is defined twice");
  }
  void CheckLibrary(int32_t id) const {
    if (!graph_.libraries.count(id))
      throw Fault("library " + std::to_string(id) + " is used before it is defined");
  }

  // The one way into the object map, which makes it the place where the object limit and the
  // uniqueness of ids are enforced.
  Object& Store(Object o) {
    if (graph_.objects.size() >= NrbfReader::kMaxObjects) throw Fault("too many objects");
    // Copied out first because o is moved from on the next line and the error text still needs the
    // id.
    const int32_t id = o.id;
    auto [it, added] = graph_.objects.emplace(id, std::move(o));
    if (!added) throw Fault("object id " + std::to_string(id) + " is defined twice");
    return it->second;
  }
  // Draws on one budget for the whole stream, so many object arrays together cannot exceed what a
  // single one may hold.
  void UseElements(uint64_t n) {
    if (n > elementBudget_) throw Fault("too many array elements");
    elementBudget_ -= n;
  }

  PrimitiveType ReadPrimitiveType() {
    const auto t = static_cast<PrimitiveType>(U8());
    if (FixedSize(t) < 0) throw Fault("invalid primitive type " + std::to_string(static_cast<int>(t)));
    return t;
  }

  // A bare primitive value of type `t` (MemberPrimitiveUnTyped).
  Value ReadPrimitive(PrimitiveType t) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.primitive = t;
    // Each case must consume exactly the bytes of its type, even where the value is dropped, or
    // the next record would be read from the wrong offset. Single, Double and Decimal are skipped
    // this way and leave integer at 0.
    switch (t) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
        v.integer = U8();
        break;
      case PrimitiveType::SByte:
        v.integer = static_cast<int8_t>(U8());
        break;
      case PrimitiveType::Int16:
        v.integer = static_cast<int16_t>(LittleEndian(2));
        break;
      case PrimitiveType::UInt16:
        v.integer = static_cast<int64_t>(LittleEndian(2));
        break;
      case PrimitiveType::Int32:
        // Sign extension happens in I32; the unsigned types below are widened without it, so FF FF
        // FF FF is -1 here and 4294967295 as UInt32.
        v.integer = I32();
        break;
      case PrimitiveType::UInt32:
        v.integer = static_cast<int64_t>(LittleEndian(4));
        break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        v.integer = static_cast<int64_t>(LittleEndian(8));
        break;
      case PrimitiveType::Single:
        LittleEndian(4);
        break;
      case PrimitiveType::Double:
        LittleEndian(8);
        break;
      case PrimitiveType::Char: {
        // One UTF-8 encoded character.
        const uint8_t lead = U8();
        // The lead byte tells how many bytes follow: 0x41 has none, while 0xE2 shifted right by
        // four is 0xE and has two. A continuation byte such as 0x80 cannot start a character and
        // gives -1.
        const int more = lead < 0x80           ? 0
                         : (lead >> 5) == 0x6  ? 1
                         : (lead >> 4) == 0xE  ? 2
                         : (lead >> 3) == 0x1E ? 3
                                               : -1;
        if (more < 0) throw Fault("invalid character value");
        LittleEndian(more);
        v.integer = lead;
        break;
      }
      case PrimitiveType::Decimal:
        (void)String();
        break;
      default:
        throw Fault("invalid primitive type " + std::to_string(static_cast<int>(t)));
    }
    return v;
  }

  // Reads the extra information that belongs to one type byte. Primitive kinds carry a primitive
  // type, SystemClass a name, and Class a name and a library id; the other valid kinds carry
  // nothing, so no byte may be consumed for them.
  MemberType ReadTypeInfo(BinaryType bt) {
    MemberType m;
    m.binaryType = bt;
    switch (bt) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        m.primitive = ReadPrimitiveType();
        if (m.primitive == PrimitiveType::Null || m.primitive == PrimitiveType::String)
          throw Fault("invalid primitive member type");
        break;
      case BinaryType::SystemClass:
        m.typeName = String();
        break;
      case BinaryType::Class:
        m.typeName = String();
        m.libraryId = I32();
        CheckLibrary(m.libraryId);
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        throw Fault("invalid member type " + std::to_string(static_cast<int>(bt)));
    }
    return m;
  }

  // Inline records and MemberReference records both end up here, so a consumer of the graph cannot
  // tell them apart and needs no separate handling.
  Value RefTo(int32_t id) {
    Value v;
    v.kind = Value::Kind::Reference;
    v.ref = id;
    return v;
  }

  // A record in a place where a value is expected: a member, an array element or the top level (depth 0).
  // Records that define an object are stored and come back as a reference to it.
  Value ReadObjectRecord(uint8_t rt, int depth, size_t at) {
    // Run starts at depth 0 and each nested member or element adds one, so a record at depth 64 is
    // still accepted and one at 65 is not.
    if (depth > NrbfReader::kMaxDepth) throw Fault("records nest too deeply");
    const bool top = depth == 0;
    switch (rt) {
      case kClassWithId:
      case kSystemClassWithMembers:
      case kClassWithMembers:
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes:
        return RefTo(ReadClass(rt, depth));
      case kBinaryObjectString: {
        Object o;
        o.kind = Object::Kind::String;
        o.id = I32();
        o.text = String();
        return RefTo(Store(std::move(o)).id);
      }
      case kArraySinglePrimitive:
      case kArraySingleObject:
      case kArraySingleString:
      case kBinaryArray:
        return RefTo(ReadArray(rt, depth));
      case kMemberReference:
        if (!top) {
          const int32_t id = I32();
          if (id <= 0) throw Fault("reference to invalid object id " + std::to_string(id));
          // The target is not looked up yet, as it may be defined later; the offset is kept for
          // the error text in Run.
          references_.emplace_back(id, at);
          return RefTo(id);
        }
        break;
      case kObjectNull:
        // A default Value has kind Null. Runs of several nulls are not handled here but in
        // ReadArray, which knows how many slots are left.
        if (!top) return Value{};
        break;
      case kMemberPrimitiveTyped:
        if (!top) return ReadPrimitive(ReadPrimitiveType());
        break;
      case kBinaryLibrary:
        // Libraries may precede the record that uses them, between member values too.
        if (!top) {
          ReadLibrary();
          const size_t next = pos_;
          return ReadObjectRecord(U8(), depth, next);
        }
        break;
      default:
        break;
    }
    throw Fault("unexpected record type 0x" + Hex(rt) + " at byte " + std::to_string(at));
  }

  static std::string Hex(uint8_t b) {
    const char* digits = "0123456789abcdef";
    return {digits[b >> 4], digits[b & 15]};
  }

  int32_t ReadClass(uint8_t rt, int depth) {
    Object o;
    o.kind = Object::Kind::Class;
    o.id = I32();
    ClassMeta meta;
    if (rt == kClassWithId) {
      const int32_t metadataId = I32();
      auto it = metas_.find(metadataId);
      if (it == metas_.end()) throw Fault("class metadata " + std::to_string(metadataId) + " is not defined");
      // Copies names, types and library from the earlier record. The id read here gets no entry in
      // metas_, so later records must name the one that spelled the layout out.
      meta = it->second;
    } else {
      meta.name = String();
      const int32_t n = Count("member count");
      Need(static_cast<uint64_t>(n));  // every name takes at least one byte
      meta.names.reserve(static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i) meta.names.push_back(String());
      if (rt == kSystemClassWithMembersAndTypes || rt == kClassWithMembersAndTypes) {
        Need(static_cast<uint64_t>(n));
        // All type bytes come first and their extra information follows in the same order, hence
        // two loops. A SystemClass member followed by two Int32 members is stored as 03 00 00,
        // then the class name, then 08 08.
        std::vector<BinaryType> kinds;
        for (int32_t i = 0; i < n; ++i) {
          const uint8_t bt = U8();
          if (bt > 7) throw Fault("invalid member type " + std::to_string(bt));
          kinds.push_back(static_cast<BinaryType>(bt));
        }
        for (BinaryType bt : kinds) meta.types.push_back(ReadTypeInfo(bt));
      }
      // The library id follows the type information, so it can be read only now. System classes
      // have none and keep 0.
      if (rt == kClassWithMembers || rt == kClassWithMembersAndTypes) {
        meta.libraryId = I32();
        CheckLibrary(meta.libraryId);
      }
      if (metas_.count(o.id)) throw Fault("object id " + std::to_string(o.id) + " is defined twice");
      // Registered before the members are read, so a nested ClassWithId can already reuse the
      // layout of the class that encloses it.
      metas_.emplace(o.id, meta);
    }
    o.className = meta.name;
    o.libraryId = meta.libraryId;
    o.memberNames = meta.names;
    o.memberTypes = meta.types;
    // Store before the members are read, so that a duplicate id inside them is caught.
    const int32_t id = o.id;
    Store(std::move(o));
    std::vector<Value> values;
    values.reserve(meta.names.size());
    for (size_t i = 0; i < meta.names.size(); ++i) {
      // With type information a primitive member is stored as bare bytes without a record type.
      // Without it every member is a full record, and a primitive arrives as MemberPrimitiveTyped.
      if (!meta.types.empty() && meta.types[i].binaryType == BinaryType::Primitive)
        values.push_back(ReadPrimitive(meta.types[i].primitive));
      else
        values.push_back(ReadObjectRecord(U8(), depth + 1, pos_));
    }
    // The object was moved into the map above, so its finished values are attached through the id.
    graph_.objects.at(id).values = std::move(values);
    return id;
  }

  int32_t ReadArray(uint8_t rt, int depth) {
    Object o;
    o.id = I32();
    uint64_t length = 0;
    bool primitive = false;
    PrimitiveType elem = PrimitiveType::Null;
    if (rt == kBinaryArray) {
      const uint8_t shape = U8();
      if (shape > 5) throw Fault("invalid array shape " + std::to_string(shape));
      const int32_t rank = Count("array rank");
      if (rank < 1 || rank > 32) throw Fault("invalid array rank " + std::to_string(rank));
      // The dimensions are multiplied into one flat element count: 3 by 4 gives 12. Checking after
      // each factor keeps the product below 2^20 * 2^31 = 2^51, so 64 bits cannot overflow.
      length = 1;
      for (int32_t i = 0; i < rank; ++i) {
        length *= static_cast<uint64_t>(Count("array length"));
        if (length > static_cast<uint64_t>(NrbfReader::kMaxArrayLength)) throw Fault("array too long");
      }
      if (shape >= 3)
        for (int32_t i = 0; i < rank; ++i) (void)I32();  // lower bounds
      const uint8_t bt = U8();
      if (bt > 7) throw Fault("invalid array element type " + std::to_string(bt));
      MemberType t = ReadTypeInfo(static_cast<BinaryType>(bt));
      primitive = t.binaryType == BinaryType::Primitive;
      elem = t.primitive;
      // Decided by the shape as well as the rank: an array whose shape carries lower bounds is not
      // single even if its bound is 0.
      o.single = shape == 0 && rank == 1;
    } else {
      length = static_cast<uint64_t>(Count("array length"));
      if (length > static_cast<uint64_t>(NrbfReader::kMaxArrayLength)) throw Fault("array too long");
      if (rt == kArraySinglePrimitive) {
        primitive = true;
        elem = ReadPrimitiveType();
        if (elem == PrimitiveType::Null || elem == PrimitiveType::String)
          throw Fault("invalid primitive array type");
      }
    }
    o.length = static_cast<int32_t>(length);

    if (primitive) {
      o.kind = Object::Kind::PrimitiveArray;
      o.elementType = elem;
      const int size = FixedSize(elem);
      // Char and Decimal have no fixed size but take at least one byte each, so 1 serves as the
      // lower bound. This check comes before the reserve, so a short file cannot claim a large
      // array.
      Need(length * static_cast<uint64_t>(size > 0 ? size : 1));
      if (elem == PrimitiveType::Int32) {
        o.ints.reserve(static_cast<size_t>(length));
        for (uint64_t i = 0; i < length; ++i) o.ints.push_back(I32());
      } else {
        // Other element types are read just to move the cursor past them; the object keeps their
        // type and count.
        for (uint64_t i = 0; i < length; ++i) (void)ReadPrimitive(elem);
      }
      // Storing afterwards is fine here, since primitive elements cannot define objects of their
      // own.
      return Store(std::move(o)).id;
    }

    o.kind = Object::Kind::ObjectArray;
    const int32_t id = o.id;
    // Stored before its elements, as in ReadClass, so that an element reusing this id is caught.
    Store(std::move(o));
    std::vector<Value> elements;
    uint64_t filled = 0;
    // The remaining bytes are no limit for this array, because a null run of a few bytes can fill
    // very many slots. The budget bounds the memory instead.
    UseElements(length);
    while (filled < length) {
      const size_t at = pos_;
      const uint8_t er = U8();
      uint64_t nulls = 0;
      if (er == kObjectNullMultiple256)
        nulls = U8();
      else if (er == kObjectNullMultiple)
        nulls = static_cast<uint64_t>(Count("null run"));
      if (er == kObjectNullMultiple256 || er == kObjectNullMultiple) {
        // With length 10 and 3 slots filled, a run may cover 1 to 7. An empty run is refused
        // because it would fill nothing.
        if (nulls == 0 || nulls > length - filled) throw Fault("null run beyond the end of the array");
        elements.resize(elements.size() + static_cast<size_t>(nulls));
        filled += nulls;
        continue;
      }
      elements.push_back(ReadObjectRecord(er, depth + 1, at));
      ++filled;
    }
    graph_.objects.at(id).values = std::move(elements);
    return id;
  }

  // Not owned: the bytes must stay valid while Run works. Strings and integers are copied out, so
  // the Graph does not depend on them.
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  Graph graph_;
  // Keyed by the object id of the class record that first gave the layout.
  std::map<int32_t, ClassMeta> metas_;
  std::vector<std::pair<int32_t, size_t>> references_;  // id, byte offset of the reference
  uint64_t elementBudget_ = static_cast<uint64_t>(NrbfReader::kMaxArrayLength);
};

}  // namespace

// Any partly built graph dies with the temporary Parser, so the caller gets a complete one or
// none. The error text is set on failure and left alone on success.
std::optional<Graph> NrbfReader::Parse(std::span<const uint8_t> bytes, std::string& error) {
  try {
    return Parser(bytes).Run();
  } catch (const Fault& f) {
    error = f.what();
  } catch (const std::bad_alloc&) {
    error = "out of memory";
  }
  return std::nullopt;
}

}  // namespace wr::nrbf
