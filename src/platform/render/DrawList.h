#pragma once
// What one frame draws, in reference pixels (1280 x 720, origin top left, y down), in drawing
// order: coloured triangles and text runs. Built without any windowing library, so tests can
// look at it; the desktop backend scales it into the letterboxed window.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace aloft {

inline constexpr float kReferenceWidth = 1280;
inline constexpr float kReferenceHeight = 720;

struct DrawVertex {
  float x = 0, y = 0;
  Color color;
};

struct TextRun {
  std::string text;
  Vec2 anchor;  // where the run sits: left, centre or right edge, vertical centre
  float pixelSize = 24;
  Color color;
  int alignment = 0;   // -1 left, 0 centre, 1 right
  float boxWidth = 0;  // wraps at this width when > 0
  bool bold = false;
};

// A batch is either triangles or one text run; consecutive triangles share one batch.
struct DrawBatch {
  enum class Kind { Triangles, Text } kind = Kind::Triangles;
  std::vector<DrawVertex> vertices;  // three per triangle
  TextRun text;
};

class DrawList {
 public:
  void clear();
  Color clearColor{0, 0, 0, 1};

  void triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
  void quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
  void text(TextRun run);

  const std::vector<DrawBatch>& batches() const { return batches_; }
  std::size_t triangleCount() const;

 private:
  std::vector<DrawBatch> batches_;
};

}  // namespace aloft
