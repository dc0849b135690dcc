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
  // Set when the run lies inside a clipping rectangle (a scroll view's viewport): the
  // renderer shows only the part of it inside [clipMin, clipMax].
  bool clipped = false;
  Vec2 clipMin, clipMax;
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

  // Everything added until the matching popClip() is cut to the rectangle (intersected with
  // the clip already in force): triangles are cut here, text runs carry the rectangle.
  void pushClip(Vec2 min, Vec2 max);
  void popClip();
  bool clipping() const { return !clips_.empty(); }

  const std::vector<DrawBatch>& batches() const { return batches_; }
  std::size_t triangleCount() const;

 private:
  void addTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
  struct Clip {
    Vec2 min, max;
  };
  std::vector<DrawBatch> batches_;
  std::vector<Clip> clips_;
  std::vector<DrawVertex> scratch_;
};

}  // namespace aloft
