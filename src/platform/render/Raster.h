#pragma once
// A small software rasteriser for DrawList triangles: pixel-centre sampling with a consistent
// fill rule (a pixel shared by two triangles of one shape is drawn once), colours interpolated
// across each triangle and blended over what is there. Used where drawing has no graphics card
// (the software renderer); spans of one colour are filled directly.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/BandPool.h"
#include "platform/render/DrawList.h"

namespace aloft {

// One step of a frame: triangles, or a coverage mask (a text run) blended in one colour.
struct RasterOp {
  const std::vector<DrawVertex>* triangles = nullptr;
  const std::uint8_t* coverage = nullptr;
  int maskWidth = 0, maskHeight = 0, pitch = 0, x = 0, y = 0;
  Color colour;
};

class Raster {
 public:
  void resize(int width, int height);
  // Draws into memory owned elsewhere (a locked texture) until resize() or another attach();
  // `pitch` counts pixels per row.
  void attach(std::uint32_t* pixels, int width, int height, int pitch);
  int width() const { return w_; }
  int height() const { return h_; }
  // 0xAARRGGBB per pixel, row by row.
  std::uint32_t* pixels() { return data_; }
  const std::uint32_t* pixels() const { return data_; }
  int pitch() const { return pitch_; }
  bool ownsPixels() const { return !px_.empty() && data_ == px_.data(); }

  void clear(Color c);
  // Triangles in reference pixels, placed with `scale` and `offset` (the letterbox).
  void triangles(const std::vector<DrawVertex>& v, float scale, Vec2 offset);
  // Blends `colour` through an 8-bit coverage mask at (x, y).
  void mask(const std::uint8_t* coverage, int maskWidth, int maskHeight, int pitch, int x, int y,
            Color colour);
  // A whole frame, in order, split into bands of rows drawn by `threads` threads at once (each
  // band sees every step, so the result is the same as drawing them one by one). The helper
  // threads are kept between frames and end with the raster.
  void draw(const std::vector<RasterOp>& ops, float scale, Vec2 offset, int threads);

 private:
  void trianglesIn(const std::vector<DrawVertex>& v, float scale, Vec2 offset, int top, int end);
  void maskIn(const RasterOp& op, int top, int end);
  void triangle(Vec2 a, Vec2 b, Vec2 c, const Color& ca, const Color& cb, const Color& cc, int top,
                int end);
  void span(int y, float xl, float xr, const float* cl, const float* cr);
  std::uint32_t* row(int y) { return data_ + static_cast<std::size_t>(y) * pitch_; }
  int w_ = 0, h_ = 0, pitch_ = 0;
  std::vector<std::uint32_t> px_;
  std::uint32_t* data_ = nullptr;
  std::unique_ptr<BandPool> pool_;
};

}  // namespace aloft
