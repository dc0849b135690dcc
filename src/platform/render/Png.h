#pragma once
// A small PNG encoder (8-bit RGB, deflate's uncompressed "stored" blocks, so no zlib) for
// screenshots, and a decoder for exactly what it writes (tests and the screenshot checker).

#include <cstdint>
#include <string>
#include <vector>

namespace aloft {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, 3 bytes a pixel
};

std::vector<std::uint8_t> EncodePng(const RgbImage& image);
// Written atomically (temporary file, flush, rename). False when it cannot be written.
bool WritePng(const std::string& path, const RgbImage& image);

// Reads a PNG whose image data uses stored deflate blocks only (what EncodePng writes), 8-bit
// RGB or RGBA. False, with `error`, for anything else.
bool DecodeStoredPng(const std::vector<std::uint8_t>& file, RgbImage& out, std::string& error);

}  // namespace aloft
