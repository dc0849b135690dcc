#pragma once
// Turns shapes in some local space into triangles of a DrawList, through a map from that space
// to reference pixels. Colours may vary across a shape (gradients) and are multiplied by a tint.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine.h"
#include "platform/render/DrawList.h"

namespace aloft {

enum class GradientDirection { None, Vertical, Horizontal };

struct Fill {
  Color color = Color::White();
  Color color2 = Color::White();  // the gradient's other end (top or right)
  GradientDirection gradient = GradientDirection::None;
  static Fill Solid(Color c) { return {c, c, GradientDirection::None}; }
  static Fill Vertical(Color bottom, Color top) {
    return {bottom, top, GradientDirection::Vertical};
  }
  static Fill Horizontal(Color left, Color right) {
    return {left, right, GradientDirection::Horizontal};
  }
};

Color Multiply(Color a, Color b);
Color Mix(Color a, Color b, float t);

class Painter {
 public:
  Painter(DrawList& list, Affine toScreen, Color tint = Color::White())
      : list_(list), map_(toScreen), tint_(tint) {}

  const Affine& map() const { return map_; }
  void setMap(const Affine& m) { map_ = m; }
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }

  // An axis-aligned rectangle of local space, from its lower-left corner to its upper-right.
  void rect(Vec2 min, Vec2 max, const Fill& fill);
  void rect(Vec2 min, Vec2 max, Color c) { rect(min, max, Fill::Solid(c)); }
  // A rectangle with rounded corners (radius in local units).
  void roundedRect(Vec2 min, Vec2 max, float radius, const Fill& fill);
  void ellipse(Vec2 centre, Vec2 radii, const Fill& fill);
  void circle(Vec2 centre, float radius, Color c) {
    ellipse(centre, {radius, radius}, Fill::Solid(c));
  }
  // A soft disc: full colour at the centre fading to `edge` at the rim.
  void radial(Vec2 centre, float radius, Color inner, Color edge);
  void ring(Vec2 centre, float radius, float thickness, Color c);
  // Any simple polygon (convex or not), counter-clockwise or clockwise.
  void polygon(const std::vector<Vec2>& points, const Fill& fill);
  // A thick segment with rounded ends, from a to b, tapering from width wa to wb.
  void capsule(Vec2 a, Vec2 b, float wa, float wb, Color c);
  void line(Vec2 a, Vec2 b, float width, Color c);
  // Triangles given in this painter's local space (three vertices each).
  void triangles(const std::vector<DrawVertex>& local);

 private:
  DrawVertex vertex(Vec2 local, Color c) const;
  Color fillAt(const Fill& f, Vec2 p, Vec2 min, Vec2 max) const;
  int segmentsFor(float localRadius) const;
  static void bounds(const std::vector<Vec2>& pts, Vec2& min, Vec2& max);

  DrawList& list_;
  Affine map_;
  Color tint_;
};

// Cuts triangles (three vertices each) to the box [min, max], interpolating colours.
std::vector<DrawVertex> ClipTriangles(const std::vector<DrawVertex>& tris, Vec2 min, Vec2 max);

// Triangulates a simple polygon by ear clipping; returns index triples.
std::vector<int> TriangulatePolygon(const std::vector<Vec2>& points);

}  // namespace aloft
