// The screenshot encoder writes compressed PNG files that the reader (and any PNG viewer) can
// read back.
#include <gtest/gtest.h>

#include <cstring>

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

// Where the data of the first chunk of `type` starts, or 0.
std::size_t ChunkData(const std::vector<std::uint8_t>& png, const char* type) {
  for (std::size_t p = 8; p + 12 <= png.size();) {
    const std::size_t len = (std::size_t{png[p]} << 24) | (std::size_t{png[p + 1]} << 16) |
                            (std::size_t{png[p + 2]} << 8) | png[p + 3];
    if (std::memcmp(&png[p + 4], type, 4) == 0) return p + 8;
    p += 12 + len;
  }
  return 0;
}

}  // namespace

TEST(Png, RoundTripsSmallAndLargeImages) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{300, 300}}) {
    RgbImage in = Pattern(w, h), out;
    std::string error;
    ASSERT_TRUE(DecodePng(EncodePng(in), out, error)) << error;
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

TEST(Png, CompressesAScreenSizedPicture) {
  // A screen of flat colour with a band across it, as much of a fight's backdrop is.
  RgbImage img;
  img.width = 1280;
  img.height = 720;
  img.pixels.assign(static_cast<std::size_t>(img.width) * img.height * 3, 40);
  for (int y = 300; y < 340; ++y)
    for (int x = 0; x < img.width; ++x)
      img.pixels[(static_cast<std::size_t>(y) * 1280 + x) * 3] = 200;
  const auto bytes = EncodePng(img);
  EXPECT_LT(bytes.size(), img.pixels.size() / 50);
  RgbImage out;
  std::string error;
  ASSERT_TRUE(DecodePng(bytes, out, error)) << error;
  EXPECT_EQ(out.pixels, img.pixels);
}

TEST(Png, RefusesToEncodeAnImageWithoutEnoughPixels) {
  RgbImage img = Pattern(4, 4);
  img.pixels.resize(10);
  EXPECT_TRUE(EncodePng(img).empty());
  EXPECT_TRUE(EncodePng(RgbImage{}).empty());
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", Pattern(2, 2)));
}

TEST(Png, RejectsDamagedOrForeignFiles) {
  std::string error;
  RgbImage out;
  auto bytes = EncodePng(Pattern(4, 4));
  const std::size_t data = ChunkData(bytes, "IDAT");
  ASSERT_NE(data, 0u);
  auto damaged = bytes;
  damaged[data + 2] ^= 0x55;  // inside the compressed image data
  error.clear();
  EXPECT_FALSE(DecodePng(damaged, out, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(DecodePng({1, 2, 3}, out, error));
  EXPECT_EQ(error, "not a PNG file");
  std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + 30);
  EXPECT_FALSE(DecodePng(truncated, out, error));
}

TEST(Png, ReadsUpTo16384PixelsASide) {
  std::string error;
  RgbImage out;
  EXPECT_TRUE(DecodePng(EncodePng(Pattern(16384, 1)), out, error)) << error;
  EXPECT_FALSE(DecodePng(EncodePng(Pattern(16385, 1)), out, error));
  EXPECT_NE(error.find("16384"), std::string::npos) << error;
}
