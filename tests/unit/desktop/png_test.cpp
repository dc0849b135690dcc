// The screenshot encoder writes PNG files that the reader (and any PNG viewer) can read back.
#include <gtest/gtest.h>

#include "platform/render/Png.h"

using namespace aloft;

namespace {

RgbImage Pattern(int w, int h) {
  RgbImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<std::size_t>(w) * h * 3);
  for (std::size_t i = 0; i < img.pixels.size(); ++i)
    img.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
  return img;
}

}  // namespace

TEST(Png, RoundTripsSmallAndLargeImages) {
  // 300 x 300 RGB needs several stored deflate blocks (each holds at most 65535 bytes).
  for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{300, 300}}) {
    RgbImage in = Pattern(w, h), out;
    std::string error;
    ASSERT_TRUE(DecodeStoredPng(EncodePng(in), out, error)) << error;
    EXPECT_EQ(out.width, w);
    EXPECT_EQ(out.height, h);
    EXPECT_EQ(out.pixels, in.pixels);
  }
}

TEST(Png, StartsWithTheSignatureAndAHeaderChunk) {
  auto bytes = EncodePng(Pattern(2, 2));
  const std::uint8_t signature[] = {137, 80, 78, 71, 13, 10, 26, 10};
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
}

TEST(Png, RejectsDamagedOrForeignFiles) {
  std::string error;
  RgbImage out;
  auto bytes = EncodePng(Pattern(4, 4));
  auto damaged = bytes;
  damaged[40] ^= 0x55;  // inside the image data: its checksum no longer matches
  EXPECT_FALSE(DecodeStoredPng(damaged, out, error));
  EXPECT_NE(error.find("checksum"), std::string::npos);
  EXPECT_FALSE(DecodeStoredPng({1, 2, 3}, out, error));
  std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + 30);
  EXPECT_FALSE(DecodeStoredPng(truncated, out, error));
}
