/*
 * Turns a recorded run into a compact byte string and back. Encoding flattens each sample into an
 * array of integers and writes, for each stretch of equal frames, the repeat count, a mask of the
 * fields that differ from the stretch before, and just those values. Decoding keeps one running
 * sample that starts from the same default and applies each stretch's changes to it, so both
 * directions must agree on field order, signedness and starting values. The first check that fails
 * ends decoding with a reason.
 */
#include "platform/base/RunRecord.h"

#include <array>

namespace wr {
namespace {

constexpr std::string_view kMagic = "WRR2";
// The first version, without the start frame (0).
constexpr std::string_view kMagicV1 = "WRR1";
constexpr size_t kMaxText = 64;
constexpr int kFields = 13;
constexpr int kMaxScreen = 16384;
constexpr int kAxisMax = 32767;
constexpr uint8_t kMaxTouchPhase = 4;

// Writes the low seven bits first and sets the top bit on each byte that has a successor: 300
// becomes 0xAC 0x02.
void PutVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}
// Moves the sign into bit 0 so that small negative numbers stay short as varints: -1 becomes 1, 1
// becomes 2, -2 becomes 3. The right shift gives all ones for a negative value and zero otherwise.
uint64_t ZigZag(int64_t v) {
  return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
}
// Bit 0 selects whether the remaining bits are inverted: 3 gives 1 ^ -1, which is -2.
int64_t UnZigZag(uint64_t v) {
  return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
}
void PutText(std::string& out, const std::string& text) {
  PutVarint(out, text.size());
  out += text;
}

// The fields of a sample as (value, is signed) in wire order.
std::array<int64_t, kFields> Fields(const InputSample& s) {
  return {static_cast<int64_t>(s.keysHeld),
          static_cast<int64_t>(s.keysDown),
          static_cast<int64_t>(s.keysUp),
          s.pointer,
          s.pointerX,
          s.pointerY,
          s.deltaX,
          s.deltaY,
          s.axesSet,
          s.axisH,
          s.axisV,
          s.screenW,
          s.screenH};
}
// Indexed like Fields() and the cases of SetField(): the pointer position, its deltas and the two
// axes are signed. A new or moved field must change all three together, or values are decoded into
// the wrong place.
constexpr std::array<bool, kFields> kSigned = {false, false, false, false, true,  true, true,
                                               true,  false, true,  true,  false, false};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Varint(uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (pos_ >= bytes_.size()) return false;
      const auto byte = static_cast<uint8_t>(bytes_[pos_++]);
      // The tenth byte has room for one bit only (bit 63); a larger value would lose bits in the
      // shift, so it is refused.
      if (shift == 63 && byte > 1) return false;
      v |= uint64_t{byte & 0x7Fu} << shift;
      if (!(byte & 0x80)) return true;
    }
    return false;
  }
  bool Byte(uint8_t& v) {
    if (pos_ >= bytes_.size()) return false;
    v = static_cast<uint8_t>(bytes_[pos_++]);
    return true;
  }
  bool Text(std::string& out) {
    uint64_t n = 0;
    // pos_ never passes the end, so the subtraction cannot wrap, and a huge length is refused
    // before substr is reached.
    if (!Varint(n) || n == 0 || n > kMaxText || n > bytes_.size() - pos_) return false;
    out.assign(bytes_.substr(pos_, n));
    pos_ += n;
    // Bytes from 0x80 up fail whether char is signed (below 0x21) or unsigned (above 0x7E). A
    // space is refused too.
    for (char c : out)
      if (c < 0x21 || c > 0x7E) return false;
    return true;
  }
  // Moves on only after a match, so the caller can try another literal at the same position.
  bool Literal(std::string_view what) {
    if (bytes_.substr(pos_, what.size()) != what) return false;
    pos_ += what.size();
    return true;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

// Checks a field's decoded value and stores it; false when out of its range.
bool SetField(InputSample& s, int field, int64_t v) {
  auto int16 = [&](int16_t& dst) {
    if (v < -32768 || v > 32767) return false;
    dst = static_cast<int16_t>(v);
    return true;
  };
  // One value narrower than int16_t: -32768 is refused, which keeps the axis range symmetric.
  auto axis = [&](int16_t& dst) { return v >= -kAxisMax && v <= kAxisMax && int16(dst); };
  auto screen = [&](uint16_t& dst) {
    // Zero is refused, so a screen size that has been set cannot go back to unset later in the
    // record.
    if (v < 1 || v > kMaxScreen) return false;
    dst = static_cast<uint16_t>(v);
    return true;
  };
  switch (field) {
    case 0:
      // The three key masks use all 64 bits; the trip through int64_t keeps the bit pattern, so
      // bit 63 needs no special case.
      s.keysHeld = static_cast<uint64_t>(v);
      return true;
    case 1:
      s.keysDown = static_cast<uint64_t>(v);
      return true;
    case 2:
      s.keysUp = static_cast<uint64_t>(v);
      return true;
    case 3:
      // Six bits are in use, and the phase is bits 3 to 5: 0x21 is phase 4 with bit 0 set and
      // passes, 0x29 is phase 5 and fails.
      if (v < 0 || v > 0x3F || ((v >> 3) & 7) > kMaxTouchPhase) return false;
      s.pointer = static_cast<uint8_t>(v);
      return true;
    case 4:
      return int16(s.pointerX);
    case 5:
      return int16(s.pointerY);
    case 6:
      return int16(s.deltaX);
    case 7:
      return int16(s.deltaY);
    case 8:
      if (v < 0 || v > 3) return false;
      s.axesSet = static_cast<uint8_t>(v);
      return true;
    case 9:
      return axis(s.axisH);
    case 10:
      return axis(s.axisV);
    case 11:
      return screen(s.screenW);
    case 12:
      return screen(s.screenH);
  }
  return false;
}

}  // namespace

bool ParseRunKind(std::string_view text, RunKind& out) {
  // The texts come from RunKindName(), so a new kind belongs in this list, in that switch and in
  // the upper bound DecodeRunRecord() checks.
  for (RunKind k : {RunKind::Endless, RunKind::Level, RunKind::Bonus})
    if (text == RunKindName(k)) {
      out = k;
      return true;
    }
  return false;
}

const char* RunKindName(RunKind kind) {
  switch (kind) {
    case RunKind::Endless:
      return "endless";
    case RunKind::Level:
      return "level";
    case RunKind::Bonus:
      return "bonus";
  }
  return "?";
}

uint32_t RunRecord::frameCount() const {
  // Summed in 64 bits so that many long stretches cannot wrap; the total is capped at UINT32_MAX.
  uint64_t n = 0;
  for (const Run& r : runs) n += r.frames;
  return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
}

std::string EncodeRunRecord(const RunRecord& record) {
  std::string out(kMagic);
  out.push_back(static_cast<char>(record.kind));
  PutVarint(out, record.level);
  PutVarint(out, record.model);
  PutVarint(out, record.seed);
  PutText(out, record.ticket);
  PutText(out, record.buildId);
  PutVarint(out, record.frameCount());
  PutVarint(out, record.startFrame);
  // The decoder starts from the same default sample, so the first stretch lists only the fields
  // that differ from it.
  std::array<int64_t, kFields> previous = Fields(InputSample{});
  for (const RunRecord::Run& run : record.runs) {
    // The decoder refuses a repeat of zero. Skipping before `previous` changes keeps the next mask
    // relative to the last stretch written.
    if (run.frames == 0) continue;
    const std::array<int64_t, kFields> now = Fields(run.sample);
    uint64_t mask = 0;
    // Bit i stands for field i, and the value sent is the new one, not a difference. If only
    // pointerX moves from 100 to 103, the mask is 16 and the value is 206, the zig-zag form of
    // 103.
    for (int i = 0; i < kFields; ++i)
      if (now[i] != previous[i]) mask |= uint64_t{1} << i;
    PutVarint(out, run.frames);
    PutVarint(out, mask);
    for (int i = 0; i < kFields; ++i)
      if (mask & (uint64_t{1} << i))
        PutVarint(out, kSigned[i] ? ZigZag(now[i]) : static_cast<uint64_t>(now[i]));
    previous = now;
  }
  return out;
}

bool DecodeRunRecord(std::string_view bytes, const RunRecordLimits& limits, RunRecord& out,
                     std::string& error) {
  // Fields are filled in as they are read, so after a failure this holds whatever was decoded up
  // to that point.
  out = RunRecord{};
  auto fail = [&](std::string why) {
    error = std::move(why);
    return false;
  };
  if (bytes.empty()) return fail("empty record");
  if (bytes.size() > limits.maxBytes) return fail("record too large");
  Reader r(bytes);
  const bool v1 = r.Literal(kMagicV1);
  if (!v1 && !r.Literal(kMagic)) return fail("not a run record");
  uint8_t kind = 0;
  if (!r.Byte(kind) || kind > static_cast<uint8_t>(RunKind::Bonus)) return fail("unknown run kind");
  out.kind = static_cast<RunKind>(kind);
  uint64_t v = 0;
  if (!r.Varint(v) || v > limits.maxLevel) return fail("level out of range");
  out.level = static_cast<uint32_t>(v);
  if (!r.Varint(v) || v > limits.maxModel) return fail("snake model out of range");
  out.model = static_cast<uint32_t>(v);
  if (!r.Varint(v) || v > UINT32_MAX) return fail("seed out of range");
  out.seed = static_cast<uint32_t>(v);
  if (!r.Text(out.ticket)) return fail("bad ticket id");
  if (!r.Text(out.buildId)) return fail("bad build id");
  uint64_t frames = 0;
  if (!r.Varint(frames)) return fail("record truncated");
  if (frames == 0) return fail("empty record");
  if (frames > limits.maxFrames) return fail("record too long: " + std::to_string(frames) + " frames");
  if (!v1) {
    if (!r.Varint(v)) return fail("record truncated");
    // `frames` is at most maxFrames by now, so the subtraction cannot wrap: with a limit of 90000
    // and 89000 frames, the start frame may be up to 1000.
    if (v > limits.maxFrames - frames) return fail("start frame out of range");
    out.startFrame = static_cast<uint32_t>(v);
  }

  InputSample sample;
  uint64_t seen = 0;
  bool screenSet = false;
  while (seen < frames) {
    uint64_t repeat = 0, mask = 0;
    if (!r.Varint(repeat) || !r.Varint(mask)) return fail("record truncated");
    // Keeps `seen` from passing `frames`, so the loop ends exactly at the declared count and the
    // repeat fits in 32 bits.
    if (repeat == 0 || repeat > frames - seen) return fail("frames do not add up to the frame count");
    // The value of an unknown field would otherwise be read as the next stretch's repeat count.
    if (mask >> kFields) return fail("unknown input field");
    for (int i = 0; i < kFields; ++i) {
      if (!(mask & (uint64_t{1} << i))) continue;
      uint64_t raw = 0;
      if (!r.Varint(raw)) return fail("record truncated");
      const int64_t value = kSigned[i] ? UnZigZag(raw) : static_cast<int64_t>(raw);
      // The unsigned fields after the key masks are at most 16 bits wide. Testing the raw value
      // catches large numbers before their signed form matters.
      if (!kSigned[i] && i >= 3 && raw > 0xFFFF) return fail("input field out of range");
      if (!SetField(sample, i, value)) return fail("input field out of range");
    }
    screenSet = screenSet || (sample.screenW > 0 && sample.screenH > 0);
    // This also fails on the first stretch, so that one must carry both width and height.
    if (!screenSet) return fail("no screen size");
    if (out.runs.size() >= limits.maxFrames) return fail("record too long");
    out.runs.push_back({static_cast<uint32_t>(repeat), sample});
    seen += repeat;
  }
  if (!r.AtEnd()) return fail("bytes after the last frame");
  error.clear();
  return true;
}

}  // namespace wr
