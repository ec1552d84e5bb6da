#pragma once
// Builds an [MS-NRBF] byte stream: little-endian integers, length-prefixed strings and the record headers
// the high-score file needs. It writes what it is told; the layout of a record is the caller's.
#include <cstdint>
#include <string_view>
#include <vector>

namespace wr::nrbf {

class NrbfWriter {
 public:
  void U8(uint8_t b) { bytes_.push_back(b); }
  void I32(int32_t v);
  // LengthPrefixedString: the UTF-8 byte length in 7-bit groups, then the bytes.
  void String(std::string_view s);

  // SerializationHeaderRecord with HeaderId -1 and version 1.0.
  void Header(int32_t rootId);
  void Library(int32_t id, std::string_view name);
  void MemberReference(int32_t id);
  void Int32Array(int32_t id, const std::vector<int32_t>& items);  // ArraySinglePrimitive of Int32
  void MessageEnd();

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace wr::nrbf
