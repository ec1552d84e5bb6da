// The run record's wire form: what is encoded decodes to the same record, and every malformed or
// out-of-range record is refused with its reason before anything would replay it.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/RunRecord.h"

namespace wr {
namespace {

// Builds the valid record the tests start from, with fields set at their extremes (a seed of all
// ones, 16-bit pointer ends, axes at plus and minus 32767) so that a sign or width mistake shows
// up. The refusal cases change one thing in it, so it has to stay acceptable under the default
// limits.
RunRecord Sample() {
  RunRecord r;
  r.kind = RunKind::Level;
  r.level = 12;
  r.model = 3;
  r.seed = 0xFFFFFFFFu;
  r.ticket = "T-00042";
  r.buildId = "1.0.0+abc";
  InputSample idle{.screenW = 1080, .screenH = 1920};
  InputSample drag = idle;
  // Packs 1 into the low three bits and 2 into the bits from 3 up, giving 17; the touch phase case
  // below puts 7 in that upper part and is refused.
  drag.pointer = 1 | (2 << 3);
  drag.pointerX = -32768;
  drag.pointerY = 32767;
  drag.deltaX = -5;
  // Bit 52 needs a 64-bit operand, as shifting a plain int that far is undefined.
  drag.keysHeld = drag.keysDown = uint64_t{1} << 52;
  drag.axesSet = 3;
  drag.axisH = -32767;
  drag.axisV = 32767;
  // 40 + 1 + 7 = 48 frames. The limits of 47 and 89 and the patched count of 49 further down are
  // worked out from this total, so change them together.
  r.runs = {{40, idle}, {1, drag}, {7, idle}};
  r.startFrame = 300;
  return r;
}

TEST(RunRecord, RoundTripsEveryFieldAndCompressesRepeatedFrames) {
  const RunRecord r = Sample();
  const std::string bytes = EncodeRunRecord(r);
  RunRecord back;
  std::string error;
  ASSERT_TRUE(DecodeRunRecord(bytes, RunRecordLimits{}, back, error)) << error;
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.frameCount(), 48u);
  EXPECT_LT(bytes.size(), 120u);  // 48 frames in three stretches, not 48 samples

  // A record of the first version (no start frame) still reads, as starting with its scene.
  RunRecord v1 = r;
  v1.startFrame = 0;
  std::string old = EncodeRunRecord(v1);
  // The build id has nine characters, so offset 9 from its start is the frame count byte and
  // offset 10 the start frame. Zero takes a single byte there, which is why the start frame is
  // cleared before encoding and one erase is enough.
  old.erase(old.find("1.0.0+abc") + 10, 1);
  old.replace(0, 4, "WRR1");
  ASSERT_TRUE(DecodeRunRecord(old, RunRecordLimits{}, back, error)) << error;
  EXPECT_EQ(back, v1);

  // The writer merges equal frames into one stretch and replays them frame by frame.
  RunRecord written;
  RunRecordWriter writer(written);
  RunRecordReader reader(r);
  // Next fills the sample until the frames run out, so Add is called 48 times and must fold them
  // back into three stretches.
  for (InputSample s; reader.Next(s);) writer.Add(s);
  EXPECT_EQ(written.runs, r.runs);
}

TEST(RunRecord, EveryTruncationIsRefused) {
  const std::string bytes = EncodeRunRecord(Sample());
  // Stops one short of the full size, so every proper prefix is tried, including cuts that fall
  // exactly between two stretches.
  for (size_t n = 0; n < bytes.size(); ++n) {
    RunRecord out;
    std::string error;
    EXPECT_FALSE(DecodeRunRecord(bytes.substr(0, n), RunRecordLimits{}, out, error)) << n;
    EXPECT_FALSE(error.empty());
  }
}

TEST(RunRecord, MalformedRecordsAreRefusedWithTheirReason) {
  const std::string good = EncodeRunRecord(Sample());
  // Encodes a changed sample, which relies on the encoder writing bad values as they are and
  // leaving refusal to the decoder.
  auto with = [](auto change) {
    RunRecord r = Sample();
    change(r);
    return EncodeRunRecord(r);
  };
  RunRecordLimits small;
  small.maxFrames = 47;
  struct Case {
    const char* name;
    std::string bytes;
    RunRecordLimits limits;
    const char* reason;
  };
  // Bytes 0 to 3 are the format mark and byte 4 is the kind, hence the splices at 4 and 5. In the
  // menu frames case 48 frames fit under 89, but 42 + 48 = 90 does not.
  const Case cases[] = {
      {"empty", "", {}, "empty record"},
      {"oversized", good, {.maxBytes = good.size() - 1}, "record too large"},
      {"no frames", with([](RunRecord& r) { r.runs.clear(); }), {}, "empty record"},
      {"too many frames", good, small, "record too long: 48 frames"},
      {"not a record", "WRR3" + good.substr(4), {}, "not a run record"},
      {"menu frames past the bound",
       with([](RunRecord& r) { r.startFrame = 42; }),
       {.maxFrames = 89},
       "start frame out of range"},
      {"unknown kind", good.substr(0, 4) + '\x07' + good.substr(5), {}, "unknown run kind"},
      {"level out of range", with([](RunRecord& r) { r.level = 10001; }), {}, "level out of range"},
      {"empty ticket", with([](RunRecord& r) { r.ticket.clear(); }), {}, "bad ticket id"},
      {"ticket with a blank", with([](RunRecord& r) { r.ticket = "a b"; }), {}, "bad ticket id"},
      {"long build id", with([](RunRecord& r) { r.buildId.assign(65, 'x'); }), {}, "bad build id"},
      {"no screen", with([](RunRecord& r) { r.runs[0].sample.screenW = 0; }), {}, "no screen size"},
      {"axis past -1",
       with([](RunRecord& r) { r.runs[1].sample.axisH = -32768; }),
       {},
       "input field out of range"},
      {"touch phase",
       with([](RunRecord& r) { r.runs[1].sample.pointer = 7 << 3; }),
       {},
       "input field out of range"},
      {"bytes after the end", good + '\0', {}, "bytes after the last frame"},
  };
  for (const Case& c : cases) {
    RunRecord out;
    std::string error;
    EXPECT_FALSE(DecodeRunRecord(c.bytes, c.limits, out, error)) << c.name;
    EXPECT_EQ(error, c.reason) << c.name;
  }
  // A frame count that the stretches do not add up to.
  std::string miscounted = good;
  const size_t count = miscounted.find("1.0.0+abc") + 9;
  // Claims 49 frames where the stretches hold 48, so the decoder looks for one more stretch and
  // runs out of bytes.
  miscounted[count] = 49;
  RunRecord out;
  std::string error;
  EXPECT_FALSE(DecodeRunRecord(miscounted, RunRecordLimits{}, out, error));
  EXPECT_EQ(error, "record truncated");
}

}  // namespace
}  // namespace wr
