#pragma once
// PNG files for screenshots (8-bit RGB, compressed, through libpng), and a reader for tests and
// the screenshot checker.

#include <cstdint>
#include <string>
#include <vector>

namespace aloft {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, 3 bytes a pixel
};

// Empty when the image cannot be encoded (no pixels, or fewer bytes than its size needs).
std::vector<std::uint8_t> EncodePng(const RgbImage& image);
// Written atomically (temporary file, flush, rename). False when it cannot be written.
bool WritePng(const std::string& path, const RgbImage& image);

// Reads any PNG into 8-bit RGB (an alpha channel is dropped, not blended), up to 16384 pixels
// a side. False, with `error`, for a damaged or foreign file.
bool DecodePng(const std::vector<std::uint8_t>& file, RgbImage& out, std::string& error);

}  // namespace aloft
