// The software rasteriser: coverage, the shared-edge rule, gradients, clipping and text masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>

#include "platform/render/BandPool.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/Raster.h"

using namespace aloft;

namespace {

std::uint32_t At(const Raster& r, int x, int y) { return r.pixels()[y * r.width() + x]; }
int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }

std::vector<DrawVertex> Draw(const std::function<void(Painter&)>& paint) {
  DrawList list;
  Painter p(list, Affine{});
  paint(p);
  std::vector<DrawVertex> v;
  for (const auto& b : list.batches()) v.insert(v.end(), b.vertices.begin(), b.vertices.end());
  return v;
}

}  // namespace

TEST(Raster, HalfTransparentShapeMadeOfManyTrianglesBlendsEachPixelOnce) {
  // A circle is a fan of triangles sharing edges: a pixel on a shared edge must not be
  // blended twice, or seams would show through a see-through shape.
  Raster r;
  r.resize(64, 64);
  r.clear({0, 0, 0, 1});
  r.triangles(Draw([](Painter& p) { p.circle({32, 32}, 28, {1, 0, 0, 0.5f}); }), 1, {0, 0});
  std::set<std::uint32_t> inside;
  for (int y = 12; y < 52; ++y)
    for (int x = 12; x < 52; ++x)
      if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 20 * 20) inside.insert(At(r, x, y));
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_NEAR(Red(*inside.begin()), 128, 1);
  EXPECT_EQ(At(r, 1, 1), 0xFF000000u);  // outside: untouched
}

TEST(Raster, SquareCoversExactlyThePixelsWhoseCentresItContains) {
  Raster r;
  r.resize(10, 10);
  r.clear({0, 0, 0, 1});
  r.triangles(Draw([](Painter& p) { p.rect({2, 3}, {6, 8}, Color{1, 1, 1, 1}); }), 1, {0, 0});
  int lit = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool expected = x >= 2 && x < 6 && y >= 3 && y < 8;
      EXPECT_EQ(At(r, x, y) == 0xFFFFFFFFu, expected) << x << "," << y;
      lit += At(r, x, y) == 0xFFFFFFFFu;
    }
  EXPECT_EQ(lit, 20);
}

TEST(Raster, VerticalGradientRunsFromOneColourToTheOther) {
  Raster r;
  r.resize(8, 100);
  // Painter space has y growing downward here: "bottom" is the first colour at min.y.
  r.triangles(Draw([](Painter& p) {
                p.rect({0, 0}, {8, 100}, Fill::Vertical({1, 0, 0, 1}, {0, 1, 0, 1}));
              }),
              1, {0, 0});
  EXPECT_GT(Red(At(r, 4, 0)), 245);
  EXPECT_GT(Green(At(r, 4, 99)), 245);
  for (int y = 1; y < 100; ++y) EXPECT_LE(Red(At(r, 4, y)), Red(At(r, 4, y - 1)));
}

TEST(Raster, ShapesPartlyOrWhollyOutsideAreClipped) {
  Raster r;
  r.resize(20, 20);
  r.clear({0, 0, 0, 1});
  r.triangles(Draw([](Painter& p) {
                p.rect({-1e6f, -1e6f}, {1e6f, 10}, Color{1, 1, 1, 1});  // huge, covers the top half
                p.circle({-500, -500}, 30, {1, 0, 0, 1});               // nowhere near
              }),
              1, {0, 0});
  EXPECT_EQ(At(r, 0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(At(r, 19, 9), 0xFFFFFFFFu);
  EXPECT_EQ(At(r, 19, 10), 0xFF000000u);
}

TEST(Raster, LetterboxScaleAndOffsetPlaceReferencePixels) {
  Raster r;
  r.resize(40, 40);
  r.clear({0, 0, 0, 1});
  r.triangles(Draw([](Painter& p) { p.rect({0, 0}, {5, 5}, Color{1, 1, 1, 1}); }), 2, {10, 20});
  EXPECT_EQ(At(r, 10, 20), 0xFFFFFFFFu);
  EXPECT_EQ(At(r, 19, 29), 0xFFFFFFFFu);
  EXPECT_EQ(At(r, 20, 30), 0xFF000000u);
  EXPECT_EQ(At(r, 9, 20), 0xFF000000u);
}

TEST(Raster, TextMaskBlendsItsColourByCoverageAndClipsAtTheEdges) {
  Raster r;
  r.resize(4, 2);
  r.clear({0, 0, 0, 1});
  const std::uint8_t mask[] = {255, 128, 0, 255, 255, 255};
  r.mask(mask, 3, 2, 3, 2, 0, Color{1, 1, 1, 1});  // starts at x = 2: its last column falls off
  EXPECT_EQ(At(r, 2, 0), 0xFFFFFFFFu);
  EXPECT_NEAR(Red(At(r, 3, 0)), 128, 1);
  EXPECT_EQ(At(r, 0, 0), 0xFF000000u);
  EXPECT_EQ(At(r, 3, 1), 0xFFFFFFFFu);
}

TEST(Raster, BandsDrawnByKeptThreadsMatchOneThreadFrameAfterFrame) {
  const auto shapes = Draw([](Painter& p) {
    p.circle({40, 30}, 25, Color{1, 0, 0, 0.5f});
    p.rect({10, 5}, {50, 40}, Color{0, 1, 0, 0.5f});
  });
  RasterOp op;
  op.triangles = &shapes;
  const std::vector<RasterOp> ops{op};
  Raster one, banded;
  one.resize(80, 64);
  banded.resize(80, 64);
  one.clear(Color{0, 0, 0, 1});
  one.draw(ops, 1, {0, 0}, 1);
  // Several frames, with fewer and more bands than before: the same picture each time.
  for (int threads : {4, 4, 2, 6, 3}) {
    banded.clear(Color{0, 0, 0, 1});
    banded.draw(ops, 1, {0, 0}, threads);
    ASSERT_TRUE(std::equal(one.pixels(), one.pixels() + 80 * 64, banded.pixels())) << threads;
  }
}

TEST(BandPool, RunsEveryBandOnceAndEndsCleanly) {
  for (int workers : {0, 1, 3}) {
    BandPool pool(workers);
    for (int count : {1, 2, 4, 7}) {
      std::vector<std::atomic<int>> ran(count);
      pool.run(count, [&](int i) { ++ran[i]; });
      for (int i = 0; i < count; ++i) EXPECT_EQ(ran[i], 1) << workers << " " << count << " " << i;
    }
  }
}

TEST(Painter, TriangulatesConcavePolygonsInEitherWinding) {
  const std::vector<Vec2> ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};  // area 6
  for (bool reversed : {false, true}) {
    std::vector<Vec2> pts = ell;
    if (reversed) std::reverse(pts.begin(), pts.end());
    std::vector<int> tris = TriangulatePolygon(pts);
    ASSERT_EQ(tris.size(), 12u);  // n - 2 triangles
    float area = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
      Vec2 a = pts[tris[i]], b = pts[tris[i + 1]], c = pts[tris[i + 2]];
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    EXPECT_NEAR(area, 6.0f, 1e-4f);
  }
}
