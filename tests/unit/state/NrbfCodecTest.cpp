// Encoding and decoding the save record: round trips and byte-level agreement with .NET.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "state/nrbf/GamaDataCodec.h"
#include "unit/state/DotNetFixtures.h"
#include "unit/state/NrbfTestStreams.h"

namespace aloft {
namespace {

using nrbf_test::ExpectSameRecord;
using nrbf_test::SmallRecord;

// What a first launch saves: 200 heroes, 10 arenas, 1100 story levels.
GamaData FreshRecord() {
  GamaData data;
  data.UnLockHeros = Array<bool>::Make(200);
  // The true flags are scattered, 19 of 200 with the last at index 40, so a decoder that shifted
  // or reordered elements would not give back an equal record.
  for (int i : {0, 1, 2, 3, 8, 10, 11, 15, 25}) data.UnLockHeros[i] = true;
  for (int i = 31; i <= 40; ++i) data.UnLockHeros[i] = true;
  data.UnlockStage = Array<bool>::Make(10, true);
  data.star_1_S = Array<bool>::Make(1100);
  data.star_2_S = Array<bool>::Make(1100);
  data.star_3_S = Array<bool>::Make(1100);
  data.UnlockIndex = 1;
  data.PlayingFisrtTime = true;
  data.IsPlaying1stTimeFuturePenal = true;
  return data;
}

TEST(NrbfCodec, FreshRecordRoundTrips) {
  const GamaData fresh = FreshRecord();
  const auto bytes = EncodeGamaData(fresh);
  std::string error;
  const auto decoded = DecodeGamaData(bytes, &error);
  // ASSERT rather than EXPECT: the lines below dereference the optional, which is undefined when
  // decoding failed.
  ASSERT_TRUE(decoded) << error;
  ExpectSameRecord(*decoded, fresh);
  // Distinct arrays in the file are distinct objects again.
  EXPECT_FALSE(decoded->star_1_S.sameStorage(decoded->star_2_S));
}

// Both ends of the Int32 range and a negative count have to survive unclamped. Arrays not set
// here, star_3_S among them, stay null.
TEST(NrbfCodec, ExtremeValuesAndNullArraysRoundTrip) {
  GamaData data;
  data.CoinsCount = INT32_MIN;
  data.GemCount = INT32_MAX;
  data.HowManyStageIsUnlocked = -1;
  data.UnlockIndex = 199;
  data.UnLockHeros = Array<bool>(std::vector<bool>{});
  data.IsPlaying1stTimeFuturePenal = true;
  const auto decoded = DecodeGamaData(EncodeGamaData(data));
  ASSERT_TRUE(decoded);
  ExpectSameRecord(*decoded, data);
  EXPECT_EQ(decoded->UnLockHeros.size(), 0u);
  EXPECT_TRUE(decoded->star_3_S.isNull());
}

// Equal contents are not enough here: two members refer to one array, and after decoding they must
// again share storage instead of holding a copy apiece.
TEST(NrbfCodec, SharedArrayIsWrittenOnceAndStaysShared) {
  const GamaData data = SmallRecord();
  const auto decoded = DecodeGamaData(EncodeGamaData(data));
  ASSERT_TRUE(decoded);
  ExpectSameRecord(*decoded, data);
  EXPECT_TRUE(decoded->star_1_S.sameStorage(decoded->star_2_S));
}

// Our file is byte for byte what BinaryFormatter writes for the same object, once past the
// library record, whose name is the only thing that differs.
TEST(NrbfCodec, EncodingMatchesDotNetAfterTheLibraryName) {
  const auto ours = EncodeGamaData(SmallRecord());
  const auto& theirs = nrbf_test::kDotNetPropertiesFile;
  const std::size_t libraryNameAt = 17 + 1 + 4;  // header, record tag, library id
  // The 1 is the length byte before the name. One byte is enough while the name is shorter than
  // 128 bytes, since the prefix carries seven bits per byte. With libraryNameAt at 22, a 30-byte
  // name would put the class record at 22 + 1 + 30 = 53.
  const std::size_t ourClassAt = libraryNameAt + 1 + nrbf::kGamaDataLibraryName.size();
  const std::size_t theirClassAt = libraryNameAt + 1 + theirs[libraryNameAt];
  // Keeps ours.begin() + ourClassAt inside the vector for the second comparison.
  ASSERT_LT(ourClassAt, ours.size());
  EXPECT_TRUE(std::equal(ours.begin(), ours.begin() + libraryNameAt, theirs.begin()));
  // With both end iterators given, std::equal also demands equal lengths, so a surplus byte at the
  // end of either file fails too.
  EXPECT_TRUE(std::equal(ours.begin() + ourClassAt, ours.end(), theirs.begin() + theirClassAt,
                         theirs.end()));
}

TEST(NrbfCodec, DecodesDotNetFilesOfBothMemberNameForms) {
  for (const auto* file : {&nrbf_test::kDotNetPropertiesFile, &nrbf_test::kDotNetFieldsFile}) {
    std::string error;
    const auto decoded = DecodeGamaData(*file, &error);
    ASSERT_TRUE(decoded) << error;
    ExpectSameRecord(*decoded, SmallRecord());
    EXPECT_TRUE(decoded->star_1_S.sameStorage(decoded->star_2_S));
  }
}

TEST(NrbfCodec, RefusesToEncodeAnArrayItCouldNotReadBack) {
  GamaData data;
  // The cast comes before the + 1, so the sum is done in std::size_t. One element over the cap
  // gives no bytes at all, while a length of exactly the cap, tried next, still round trips.
  data.star_1_S = Array<bool>::Make(static_cast<std::size_t>(nrbf::kMaxArrayLength) + 1);
  EXPECT_TRUE(EncodeGamaData(data).empty());
  data.star_1_S = Array<bool>::Make(static_cast<std::size_t>(nrbf::kMaxArrayLength));
  EXPECT_TRUE(DecodeGamaData(EncodeGamaData(data)));
}

}  // namespace
}  // namespace aloft
