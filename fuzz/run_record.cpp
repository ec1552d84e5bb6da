// The run record decoder a verifier runs on every submitted record: any bytes decode to a record or to a
// reason, never a crash; what decodes is inside the limits, and encodes to bytes that decode to the same
// record and encode to themselves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/RunRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  wr::RunRecordLimits limits;
  limits.maxFrames = 5000;
  limits.maxBytes = 8192;
  wr::RunRecord record;
  std::string error;
  if (!wr::DecodeRunRecord(bytes, limits, record, error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (record.frameCount() == 0 || record.frameCount() > limits.maxFrames) __builtin_trap();
  const std::string written = wr::EncodeRunRecord(record);
  wr::RunRecord again;
  limits.maxBytes = written.size();
  if (!wr::DecodeRunRecord(written, limits, again, error) || !(again == record)) __builtin_trap();
  if (wr::EncodeRunRecord(again) != written) __builtin_trap();
  return 0;
}
