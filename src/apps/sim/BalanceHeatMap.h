#pragma once
// The balance run's heat map: one square per pairing, red (the player's hero never wins)
// through yellow to green (it always wins), grey where no fight was run; hero numbers along
// both edges and a legend line on top, in a small built-in pixel font (no text rasteriser is
// needed headless).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Png.h"

namespace aloft::sim {

constexpr int kHeatCell = 24;  // pixels a side of one pairing

// The legend written on top of the map.
inline constexpr const char* kHeatMapLegend = "ROWS: PLAYER'S HERO, COLUMNS: OPPONENT";

// Where the grid starts inside the image (left of it the row labels, above it the legend and
// the column labels).
struct HeatMapLayout {
  int gridLeft = 0, gridTop = 0;
};
HeatMapLayout HeatMapLayoutFor(std::size_t heroCount);

// `winRate(row, column)` gives the player's win rate (0..1) for those heroes, or nothing when
// the pairing was not fought.
RgbImage DrawHeatMap(const std::vector<int>& heroes,
                     const std::function<std::optional<double>(int, int)>& winRate);

// Draws `text` (digits, capital letters, space and ' : , .) with its top left at (x, y), each
// font pixel `scale` image pixels wide; other characters are left blank. Returns the width
// drawn.
int DrawPixelText(RgbImage& image, int x, int y, const std::string& text, int scale,
                  const unsigned char rgb[3]);

}  // namespace aloft::sim
