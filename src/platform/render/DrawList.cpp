#include "platform/render/DrawList.h"

namespace aloft {

void DrawList::clear() {
  batches_.clear();
  clearColor = {0, 0, 0, 1};
}

void DrawList::triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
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
  batches_.push_back(std::move(b));
}

std::size_t DrawList::triangleCount() const {
  std::size_t n = 0;
  for (const auto& b : batches_) n += b.vertices.size() / 3;
  return n;
}

}  // namespace aloft
