/*
 * Collects triangles and text into batches in the order they are submitted. Consecutive triangles
 * share a batch, and text closes it, so triangle, text, triangle gives three batches and later
 * shapes stay above earlier ones. The top of the clip stack applies at submission: triangles are
 * cut at once, while text carries its clip rectangle along.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/Painter.h"

namespace aloft {

void DrawList::clear() {
  batches_.clear();
  // Dropping leftover clips keeps an unmatched pushClip from cutting whatever is drawn next.
  clips_.clear();
  clearColor = {0, 0, 0, 1};
}

void DrawList::triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  if (clips_.empty()) {
    addTriangle(a, b, c);
    return;
  }
  const Clip& k = clips_.back();
  const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  // Compares bounding boxes first, so only triangles that may cross the clip's border pay for
  // cutting. Merely touching an edge counts as outside.
  if (maxX <= k.min.x || minX >= k.max.x || maxY <= k.min.y || minY >= k.max.y) return;
  if (minX >= k.min.x && maxX <= k.max.x && minY >= k.min.y && maxY <= k.max.y) {
    addTriangle(a, b, c);
    return;
  }
  scratch_ = ClipTriangles({a, b, c}, k.min, k.max);
  for (std::size_t i = 0; i + 2 < scratch_.size(); i += 3)
    addTriangle(scratch_[i], scratch_[i + 1], scratch_[i + 2]);
}

void DrawList::addTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  if (batches_.empty() || batches_.back().kind != DrawBatch::Kind::Triangles)
    batches_.emplace_back();
  auto& v = batches_.back().vertices;
  v.push_back(a);
  v.push_back(b);
  v.push_back(c);
}

void DrawList::quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                    const DrawVertex& d) {
  triangle(a, b, c);
  triangle(a, c, d);
}

void DrawList::text(TextRun run) {
  DrawBatch b;
  b.kind = DrawBatch::Kind::Text;
  b.text = std::move(run);
  // A run that already has a clip is narrowed to the overlap of both; otherwise it takes the
  // current one.
  if (!clips_.empty()) {
    const Clip& k = clips_.back();
    if (b.text.clipped) {
      b.text.clipMin = {std::max(b.text.clipMin.x, k.min.x), std::max(b.text.clipMin.y, k.min.y)};
      b.text.clipMax = {std::min(b.text.clipMax.x, k.max.x), std::min(b.text.clipMax.y, k.max.y)};
    } else {
      b.text.clipped = true;
      b.text.clipMin = k.min;
      b.text.clipMax = k.max;
    }
  }
  batches_.push_back(std::move(b));
}

void DrawList::pushClip(Vec2 min, Vec2 max) {
  if (!clips_.empty()) {
    const Clip& k = clips_.back();
    min = {std::max(min.x, k.min.x), std::max(min.y, k.min.y)};
    max = {std::min(max.x, k.max.x), std::min(max.y, k.max.y)};
  }
  // Rectangles that don't overlap would leave max below min. Pushing 20 to 30 inside 0 to 10 gives
  // min 20 and max 10, and raising max to 20 makes the clip empty instead of inverted.
  max = {std::max(max.x, min.x), std::max(max.y, min.y)};
  clips_.push_back({min, max});
}

void DrawList::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

std::size_t DrawList::triangleCount() const {
  std::size_t n = 0;
  // Text batches hold no vertices and so add nothing.
  for (const auto& b : batches_) n += b.vertices.size() / 3;
  return n;
}

}  // namespace aloft
