// The balance heat map: each pairing's square in its colour, the hero numbers along both
// edges and the legend above, all inside the image.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "apps/sim/BalanceHeatMap.h"

namespace {

using aloft::RgbImage;
using aloft::sim::kHeatCell;

const unsigned char* At(const RgbImage& image, int x, int y) {
  return &image.pixels[static_cast<std::size_t>((y * image.width + x) * 3)];
}

bool Ink(const RgbImage& image, int x, int y) {
  return At(image, x, y)[0] > 200 && At(image, x, y)[2] > 200;
}

int InkIn(const RgbImage& image, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += Ink(image, x, y);
  return n;
}

TEST(BalanceHeatMap, ColoursEachPairingAndLabelsBothEdgesAndTheLegend) {
  const std::vector<int> heroes{1, 12, 7};
  const RgbImage image = aloft::sim::DrawHeatMap(heroes, [](int hero, int opponent) {
    if (hero == 1 && opponent == 12) return std::optional<double>(1.0);
    if (hero == 12 && opponent == 1) return std::optional<double>(0.0);
    return std::optional<double>();
  });
  const auto layout = aloft::sim::HeatMapLayoutFor(heroes.size());
  ASSERT_GE(image.width, layout.gridLeft + 3 * kHeatCell);
  ASSERT_GE(image.height, layout.gridTop + 3 * kHeatCell);
  ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height * 3));

  auto centre = [&](int row, int col) {
    return At(image, layout.gridLeft + col * kHeatCell + kHeatCell / 2,
              layout.gridTop + row * kHeatCell + kHeatCell / 2);
  };
  EXPECT_GT(centre(0, 1)[1], 150);  // hero 1 always beat hero 12: green
  EXPECT_LT(centre(0, 1)[0], 50);
  EXPECT_GT(centre(1, 0)[0], 150);  // and 12 never beat 1: red
  EXPECT_LT(centre(1, 0)[1], 50);
  EXPECT_EQ(centre(2, 2)[0], centre(2, 2)[1]);  // not fought: grey

  // Row labels left of the grid, column labels just above it: "1" has less ink than "12".
  int rowInk[3], colInk[3];
  for (int i = 0; i < 3; ++i) {
    rowInk[i] = InkIn(image, 0, layout.gridTop + i * kHeatCell, layout.gridLeft,
                      layout.gridTop + (i + 1) * kHeatCell);
    colInk[i] = InkIn(image, layout.gridLeft + i * kHeatCell, layout.gridTop - 14,
                      layout.gridLeft + (i + 1) * kHeatCell, layout.gridTop);
    EXPECT_GT(rowInk[i], 0) << "row " << i;
    EXPECT_EQ(rowInk[i], colInk[i]) << "the same number on both edges, hero " << heroes[i];
  }
  EXPECT_LT(rowInk[0], rowInk[1]);

  // The legend runs along the top, wider than this small grid yet inside the image.
  int legendRight = -1;
  for (int y = 0; y < layout.gridTop - 16; ++y)
    for (int x = 0; x < image.width; ++x)
      if (Ink(image, x, y)) legendRight = std::max(legendRight, x);
  EXPECT_GT(legendRight, layout.gridLeft + 3 * kHeatCell);
  EXPECT_LT(legendRight, image.width - 1);
}

TEST(BalanceHeatMap, EveryDigitAndLegendLetterHasItsOwnGlyph) {
  std::set<std::vector<bool>> seen;
  const std::string characters = std::string("0123456789") + "ROWSPLAYEHCUMNT";
  for (char c : characters) {
    RgbImage image;
    image.width = 3;
    image.height = 5;
    image.pixels.assign(3 * 5 * 3, 0);
    const unsigned char white[3] = {255, 255, 255};
    aloft::sim::DrawPixelText(image, 0, 0, std::string(1, c), 1, white);
    std::vector<bool> bits;
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 3; ++x) bits.push_back(Ink(image, x, y));
    EXPECT_TRUE(seen.insert(bits).second) << "'" << c << "' looks like another character";
  }
}

}  // namespace
