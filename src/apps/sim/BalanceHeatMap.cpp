/*
 * Renders a square table of win rates as an RGB image in memory, text included. DrawHeatMap takes
 * the grid's origin from HeatMapLayoutFor, sizes and fills the image, writes the legend and
 * labels, then paints the cells, asking the callback for each rate. Text and cells both end in
 * SetPixel, which keeps the bounds. Labels are placed by TextWidth before they are drawn, so it
 * and DrawPixelText must keep the same spacing.
 */
#include "apps/sim/BalanceHeatMap.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace aloft::sim {

namespace {

constexpr int kGlyphWidth = 3, kGlyphHeight = 5, kTextScale = 2;
constexpr int kAdvance = (kGlyphWidth + 1) * kTextScale;  // one glyph and a blank column
constexpr int kTextHeight = kGlyphHeight * kTextScale;
constexpr int kPad = 4;
constexpr int kLabelDigits = 3;  // room for hero numbers up to 999

// Each glyph is five rows of three bits, the high bit on the left.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The tables are static, so the returned pointer stays valid after the call. A space, a lower-case
// letter or another unlisted character gives null, which the caller must test for.
const Glyph* GlyphFor(char c) {
  static const Glyph digits[10] = {
      {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
      {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
  };
  static const Glyph letters[26] = {
      {2, 5, 7, 5, 5},  // A
      {6, 5, 6, 5, 6},  // B
      {3, 4, 4, 4, 3},  // C
      {6, 5, 5, 5, 6},  // D
      {7, 4, 6, 4, 7},  // E
      {7, 4, 6, 4, 4},  // F
      {3, 4, 5, 5, 3},  // G
      {5, 5, 7, 5, 5},  // H
      {7, 2, 2, 2, 7},  // I
      {1, 1, 1, 5, 2},  // J
      {5, 5, 6, 5, 5},  // K
      {4, 4, 4, 4, 7},  // L
      {5, 7, 7, 5, 5},  // M
      {6, 5, 5, 5, 5},  // N
      {2, 5, 5, 5, 2},  // O
      {6, 5, 6, 4, 4},  // P
      {2, 5, 5, 6, 3},  // Q
      {6, 5, 6, 5, 5},  // R
      {3, 4, 2, 1, 6},  // S
      {7, 2, 2, 2, 2},  // T
      {5, 5, 5, 5, 7},  // U
      {5, 5, 5, 5, 2},  // V
      {5, 5, 7, 7, 5},  // W
      {5, 5, 2, 5, 5},  // X
      {5, 5, 2, 2, 2},  // Y
      {7, 1, 2, 4, 7},  // Z
  };
  static const Glyph colon{0, 2, 0, 2, 0}, comma{0, 0, 0, 2, 4}, apostrophe{2, 2, 0, 0, 0},
      dot{0, 0, 0, 0, 2};
  if (c >= '0' && c <= '9') return &digits[c - '0'];
  if (c >= 'A' && c <= 'Z') return &letters[c - 'A'];
  if (c == ':') return &colon;
  if (c == ',') return &comma;
  if (c == '\'') return &apostrophe;
  if (c == '.') return &dot;
  return nullptr;
}

// Pixels lie row by row, three bytes each. The bounds test matters for long labels: a four-digit
// hero number is 30 pixels wide, so its row label starts at x = -2.
void SetPixel(RgbImage& image, int x, int y, const unsigned char rgb[3]) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  auto* px = &image.pixels[static_cast<std::size_t>((y * image.width + x) * 3)];
  for (int c = 0; c < 3; ++c) px[c] = rgb[c];
}

// The last glyph's blank column is not counted: "41" is 2 * 8 - 2 = 14 pixels.
int TextWidth(const std::string& text) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * kAdvance - kTextScale;
}

// Red (never wins) through yellow to green (always wins); grey for a pairing not fought.
void PaintCell(RgbImage& image, int left, int top, std::optional<double> rate) {
  std::uint8_t rgb[3] = {90, 90, 90};
  if (rate) {
    // Outside 0..1 a channel could leave the byte range: 1.2 would make red -88. The two halves
    // meet at 0.5 with (220, 200, 40); 0.25 gives green 100 and 0.75 gives red 110.
    const double r = std::clamp(*rate, 0.0, 1.0);
    rgb[0] = static_cast<std::uint8_t>(r < 0.5 ? 220 : 220 * (1 - r) * 2);
    rgb[1] = static_cast<std::uint8_t>(r < 0.5 ? 200 * r * 2 : 200);
    rgb[2] = 40;
  }
  for (int y = 0; y < kHeatCell; ++y)
    for (int x = 0; x < kHeatCell; ++x) {
      // Only the left and top sides are drawn, so neighbouring cells share one line instead of
      // doubling it.
      const bool edge = x == 0 || y == 0;  // a thin grid
      const unsigned char grid[3] = {30, 30, 30};
      SetPixel(image, left + x, top + y, edge ? grid : rgb);
    }
}

}  // namespace

int DrawPixelText(RgbImage& image, int x, int y, const std::string& text, int scale,
                  const unsigned char rgb[3]) {
  const int advance = (kGlyphWidth + 1) * scale;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph* glyph = GlyphFor(text[i]);
    // The position comes from i, so a character without a glyph still takes up its space.
    if (!glyph) continue;
    const int left = x + static_cast<int>(i) * advance;
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col) {
        // Column 0 tests bit 2: a row of 6 (binary 110) lights the left two columns.
        if (!((*glyph)[row] >> (kGlyphWidth - 1 - col) & 1)) continue;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx)
            SetPixel(image, left + col * scale + dx, y + row * scale + dy, rgb);
      }
  }
  return text.empty() ? 0 : static_cast<int>(text.size()) * advance - scale;
}

HeatMapLayout HeatMapLayoutFor(std::size_t) {
  HeatMapLayout layout;
  // Three digits of 8 pixels and two pads put the grid at x = 32; two text lines of 10 and three
  // pads put it at y = 32 too.
  layout.gridLeft = kPad + kLabelDigits * kAdvance + kPad;
  layout.gridTop = kPad + kTextHeight + kPad + kTextHeight + kPad;
  return layout;
}

RgbImage DrawHeatMap(const std::vector<int>& heroes,
                     const std::function<std::optional<double>(int, int)>& winRate) {
  const HeatMapLayout layout = HeatMapLayoutFor(heroes.size());
  const int grid = static_cast<int>(heroes.size()) * kHeatCell;
  RgbImage image;
  // The legend is 302 pixels wide, so it sets the image width up to eleven heroes; from twelve on
  // the grid does.
  image.width = std::max(layout.gridLeft + grid, kPad + TextWidth(kHeatMapLegend)) + kPad;
  image.height = layout.gridTop + grid + kPad;
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height * 3), 16);

  const unsigned char ink[3] = {235, 235, 235};
  DrawPixelText(image, kPad, kPad, kHeatMapLegend, kTextScale, ink);
  const int columnLabelTop = kPad + kTextHeight + kPad;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const std::string label = std::to_string(heroes[i]);
    const int cell = static_cast<int>(i) * kHeatCell;
    // Column labels centred over their column; row labels right-aligned against the grid.
    DrawPixelText(image, layout.gridLeft + cell + (kHeatCell - TextWidth(label)) / 2,
                  columnLabelTop, label, kTextScale, ink);
    DrawPixelText(image, layout.gridLeft - kPad - TextWidth(label),
                  layout.gridTop + cell + (kHeatCell - kTextHeight) / 2, label, kTextScale, ink);
  }
  for (std::size_t r = 0; r < heroes.size(); ++r)
    for (std::size_t c = 0; c < heroes.size(); ++c)
      PaintCell(image, layout.gridLeft + static_cast<int>(c) * kHeatCell,
                layout.gridTop + static_cast<int>(r) * kHeatCell, winRate(heroes[r], heroes[c]));
  return image;
}

}  // namespace aloft::sim
