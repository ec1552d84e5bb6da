/*
 * Appends each value or record to one growing buffer in call order, so the caller must start with
 * Header and finish with MessageEnd.
 */
#include "platform/nrbf/NrbfWriter.h"

namespace wr::nrbf {

void NrbfWriter::I32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void NrbfWriter::String(std::string_view s) {
  // Low seven bits go first, with the top bit set while more follow: 300 becomes AC 02. The do
  // loop still writes one 00 byte for an empty string.
  uint64_t n = s.size();
  do {
    uint8_t b = n & 0x7F;
    n >>= 7;
    if (n) b |= 0x80;
    bytes_.push_back(b);
  } while (n);
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void NrbfWriter::Header(int32_t rootId) {
  U8(0x00);
  I32(rootId);
  I32(-1);
  I32(1);
  I32(0);
}

void NrbfWriter::Library(int32_t id, std::string_view name) {
  U8(0x0C);
  I32(id);
  String(name);
}

void NrbfWriter::MemberReference(int32_t id) {
  U8(0x09);
  I32(id);
}

void NrbfWriter::Int32Array(int32_t id, const std::vector<int32_t>& items) {
  U8(0x0F);
  I32(id);
  I32(static_cast<int32_t>(items.size()));
  U8(8);  // Int32
  for (int32_t v : items) I32(v);
}

void NrbfWriter::MessageEnd() {
  U8(0x0B);
}

}  // namespace wr::nrbf
