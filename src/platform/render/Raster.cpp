/*
 * Fills triangles and coverage masks into a 32-bit pixel buffer that the raster either owns or
 * borrows. A frame is cut into bands of rows; each band walks the whole list of steps in order and
 * clips them to its own rows. A triangle becomes one horizontal span a row, and the span picks the
 * pixels, steps the colours and blends. Since bands share no rows, they can write to the same
 * buffer at once, but the buffer must stay in place until the drawing ends.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace aloft {

namespace {

inline std::uint32_t Pack(float r, float g, float b) {
  auto c = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
  return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// dst = src * a + dst * (1 - a), a in 0..256.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
  // Red and blue share one multiply: a channel times 256 is at most 65280, so it stays within its
  // own 16 bits. With src 200, dst 100 and a 64, the result is (200 * 64 + 100 * 192) >> 8 = 125.
  const std::uint32_t na = 256 - a;
  const std::uint32_t rb = (((src & 0xFF00FF) * a + (dst & 0xFF00FF) * na) >> 8) & 0xFF00FF;
  const std::uint32_t g = (((src & 0x00FF00) * a + (dst & 0x00FF00) * na) >> 8) & 0x00FF00;
  return 0xFF000000u | rb | g;
}

}  // namespace

void Raster::resize(int width, int height) {
  w_ = std::max(0, width);
  h_ = std::max(0, height);
  pitch_ = w_;
  px_.assign(static_cast<std::size_t>(w_) * h_, 0xFF000000u);
  // Taken after the assign, which may move the storage.
  data_ = px_.data();
}

void Raster::attach(std::uint32_t* pixels, int width, int height, int pitch) {
  // Emptying the own buffer makes ownsPixels() false while the borrowed memory is in use.
  px_.clear();
  data_ = pixels;
  w_ = width;
  h_ = height;
  pitch_ = pitch;
}

void Raster::clear(Color c) {
  const std::uint32_t v = Pack(c.r, c.g, c.b);
  for (int y = 0; y < h_; ++y) std::fill(row(y), row(y) + w_, v);
}

void Raster::triangles(const std::vector<DrawVertex>& v, float scale, Vec2 offset) {
  trianglesIn(v, scale, offset, 0, h_);
}

void Raster::trianglesIn(const std::vector<DrawVertex>& v, float scale, Vec2 offset, int top,
                         int end) {
  // Adding on the left keeps the test right for an empty list, and one or two leftover vertices
  // are ignored.
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const DrawVertex &a = v[i], &b = v[i + 1], &c = v[i + 2];
    // Skipped only when all three corners are transparent; one visible corner still gives a fade
    // to draw.
    if (a.color.a <= 0.002f && b.color.a <= 0.002f && c.color.a <= 0.002f) continue;
    triangle({a.x * scale + offset.x, a.y * scale + offset.y},
             {b.x * scale + offset.x, b.y * scale + offset.y},
             {c.x * scale + offset.x, c.y * scale + offset.y}, a.color, b.color, c.color, top, end);
  }
}

void Raster::span(int y, float xl, float xr, const float* cl, const float* cr) {
  // A pixel belongs to the span when its centre lies in [xl, xr). From 2.5 to 5.5 that is pixels
  // 2, 3 and 4; a neighbour starting at 5.5 begins with pixel 5, so a shared edge is neither drawn
  // twice nor left open.
  int x0 = static_cast<int>(std::ceil(xl - 0.5f));
  int x1 = static_cast<int>(std::ceil(xr - 0.5f));  // exclusive
  if (x0 < 0) x0 = 0;
  if (x1 > w_) x1 = w_;
  if (x0 >= x1) return;
  std::uint32_t* row = this->row(y);
  // Alpha runs to 256, not 255, so that full opacity replaces the pixel exactly after the shift by
  // 8.
  auto alphaOf = [](float a) { return static_cast<std::uint32_t>(Clamp01(a) * 256.0f + 0.5f); };
  const std::uint32_t leftColour = Pack(cl[0], cl[1], cl[2]),
                      rightColour = Pack(cr[0], cr[1], cr[2]);
  const std::uint32_t leftAlpha = alphaOf(cl[3]), rightAlpha = alphaOf(cr[3]);
  // One colour across the span (flat shapes, and vertical gradients row by row).
  if (leftColour == rightColour && leftAlpha == rightAlpha) {
    if (leftAlpha >= 256) {
      std::fill(row + x0, row + x1, leftColour);
    } else if (leftAlpha > 0) {
      for (int x = x0; x < x1; ++x) row[x] = Blend(row[x], leftColour, leftAlpha);
    }
    return;
  }
  // Colours move across the span: step them in 16.16 fixed point.
  const float width = xr - xl;
  const float inv = width > 1e-6f ? 1.0f / width : 0.0f;
  // Measured from the true left edge, so clipping does not shift the gradient: with xl -10 and a
  // width of 20, pixel 0 starts at 10.5 / 20 = 0.525.
  const float t0 = (x0 + 0.5f - xl) * inv;
  std::int32_t c[4], d[4];
  for (int k = 0; k < 4; ++k) {
    const float scale = k == 3 ? 256.0f * 65536.0f : 255.0f * 65536.0f;
    const float from = Clamp01(cl[k]), to = Clamp01(cr[k]);
    // The added half makes the later shift by 16 round to nearest; the clamps in the loop absorb
    // the error that builds up while stepping.
    c[k] = static_cast<std::int32_t>((from + (to - from) * t0) * scale + 0.5f * 65536.0f);
    d[k] = static_cast<std::int32_t>((to - from) * inv * scale);
  }
  for (int x = x0; x < x1; ++x) {
    const auto clampByte = [](std::int32_t v) {
      return static_cast<std::uint32_t>(std::clamp(v >> 16, 0, 255));
    };
    const std::uint32_t src =
        0xFF000000u | (clampByte(c[0]) << 16) | (clampByte(c[1]) << 8) | clampByte(c[2]);
    const std::uint32_t a = static_cast<std::uint32_t>(std::clamp(c[3] >> 16, 0, 256));
    if (a >= 256)
      row[x] = src;
    else if (a > 0)
      row[x] = Blend(row[x], src, a);
    for (int k = 0; k < 4; ++k) c[k] += d[k];
  }
}

void Raster::triangle(Vec2 a, Vec2 b, Vec2 c, const Color& ca, const Color& cb, const Color& cc,
                      int top, int end) {
  // Sort by y (top first).
  const Color* col[3] = {&ca, &cb, &cc};
  // Colours are swapped along with their points, so each corner keeps its own.
  Vec2 p[3] = {a, b, c};
  if (p[1].y < p[0].y) {
    std::swap(p[0], p[1]);
    std::swap(col[0], col[1]);
  }
  if (p[2].y < p[0].y) {
    std::swap(p[0], p[2]);
    std::swap(col[0], col[2]);
  }
  if (p[2].y < p[1].y) {
    std::swap(p[1], p[2]);
    std::swap(col[1], col[2]);
  }
  const float y0 = p[0].y, y1 = p[1].y, y2 = p[2].y;
  // A triangle without height covers no row, and the long edge below divides by this height.
  if (y2 - y0 < 1e-6f) return;
  int rowTop = static_cast<int>(std::ceil(y0 - 0.5f));
  int rowEnd = static_cast<int>(std::ceil(y2 - 0.5f));  // exclusive
  // Only the rows are cut to the band. The edges are still worked out from the full triangle, so
  // neighbouring bands agree on them.
  rowTop = std::max(rowTop, top);
  rowEnd = std::min(rowEnd, end);
  if (rowTop >= rowEnd) return;
  // Bounding box test against the raster.
  const float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
  if (maxX < 0 || minX > static_cast<float>(w_)) return;

  float c0[4] = {col[0]->r, col[0]->g, col[0]->b, col[0]->a};
  float c1[4] = {col[1]->r, col[1]->g, col[1]->b, col[1]->a};
  float c2[4] = {col[2]->r, col[2]->g, col[2]->b, col[2]->a};
  // Which side the middle vertex is on decides left and right edges.
  const float cross = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
  // With y growing downward, the corners (0,0), (-5,5), (0,10) give -5 * 10 - 5 * 0 = -50, so the
  // middle one is on the left.
  const bool middleLeft = cross < 0;
  for (int y = rowTop; y < rowEnd; ++y) {
    const float yc = y + 0.5f;
    // The long edge 0 -> 2.
    const float tl = (yc - y0) / (y2 - y0);
    float xLong = p[0].x + (p[2].x - p[0].x) * tl;
    float cLong[4];
    for (int k = 0; k < 4; ++k) cLong[k] = c0[k] + (c2[k] - c0[k]) * tl;
    // The short edge: 0 -> 1 above the middle vertex, 1 -> 2 below it.
    float xShort, cShort[4];
    if (yc < y1) {
      const float ts = y1 - y0 > 1e-6f ? (yc - y0) / (y1 - y0) : 0;
      xShort = p[0].x + (p[1].x - p[0].x) * ts;
      for (int k = 0; k < 4; ++k) cShort[k] = c0[k] + (c1[k] - c0[k]) * ts;
    } else {
      const float ts = y2 - y1 > 1e-6f ? (yc - y1) / (y2 - y1) : 1;
      xShort = p[1].x + (p[2].x - p[1].x) * ts;
      for (int k = 0; k < 4; ++k) cShort[k] = c1[k] + (c2[k] - c1[k]) * ts;
    }
    if (middleLeft)
      span(y, xShort, xLong, cShort, cLong);
    else
      span(y, xLong, xShort, cLong, cShort);
  }
}

void Raster::mask(const std::uint8_t* coverage, int mw, int mh, int pitch, int x, int y,
                  Color colour) {
  RasterOp op;
  op.coverage = coverage;
  op.maskWidth = mw;
  op.maskHeight = mh;
  op.pitch = pitch;
  op.x = x;
  op.y = y;
  op.colour = colour;
  maskIn(op, 0, h_);
}

void Raster::maskIn(const RasterOp& op, int top, int end) {
  const std::uint8_t* coverage = op.coverage;
  const int mw = op.maskWidth, mh = op.maskHeight, pitch = op.pitch, x = op.x, y = op.y;
  const Color colour = op.colour;
  const std::uint32_t src = Pack(colour.r, colour.g, colour.b);
  const std::uint32_t alpha = static_cast<std::uint32_t>(Clamp01(colour.a) * 256.0f + 0.5f);
  // Starts at the first mask row inside the band: a mask at y 10 in a band from row 40 begins with
  // its row 30.
  for (int j = std::max(top - y, 0); j < mh && y + j < end; ++j) {
    const std::uint8_t* m = coverage + static_cast<std::size_t>(j) * pitch;
    std::uint32_t* row = this->row(y + j);
    for (int i = std::max(0, -x); i < mw && x + i < w_; ++i) {
      if (!m[i]) continue;
      // Stretches 255 to 256 and leaves 127 as it is, so full coverage in an opaque colour
      // replaces the pixel.
      const std::uint32_t cover = m[i] + (m[i] >> 7);  // 0..256
      row[x + i] = Blend(row[x + i], src, (cover * alpha) >> 8);
    }
  }
}

void Raster::draw(const std::vector<RasterOp>& ops, float scale, Vec2 offset, int threads) {
  // Allows one band per 16 rows at most: 100 rows give up to 6 bands whatever `threads` says, and
  // a small raster stays on one.
  const int bands = std::clamp(threads, 1, std::max(1, h_ / 16));
  auto band = [&](int i) {
    // Each band ends where the next begins, so rounding loses no row: 100 rows in 3 bands are
    // 0-33, 33-66 and 66-100, ends exclusive.
    const int top = h_ * i / bands, end = h_ * (i + 1) / bands;
    for (const RasterOp& op : ops) {
      if (op.triangles)
        trianglesIn(*op.triangles, scale, offset, top, end);
      else if (op.coverage)
        maskIn(op, top, end);
    }
  };
  if (bands == 1) {
    band(0);
    return;
  }
  // A pool with more workers than needed is kept; only one that is too small is replaced.
  if (!pool_ || pool_->workers() < bands - 1) pool_ = std::make_unique<BandPool>(bands - 1);
  pool_->run(bands, band);
}

}  // namespace aloft
