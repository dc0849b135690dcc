/*
 * Breaks shapes down into triangles and quads and hands them to the draw list. Each corner gets
 * its colour first, from the fill in local space, and then goes through vertex(), which applies
 * the map and the tint. Round shapes are fans or strips whose segment count follows their size on
 * screen, while rounded rectangles and polygons are cut into triangles by TriangulatePolygon.
 * ClipTriangles stands apart from the painter: it works on plain vertex lists and neither maps nor
 * tints them.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace aloft {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

DrawVertex Painter::vertex(Vec2 local, Color c) const {
  Vec2 p = map_.apply(local);
  return {p.x, p.y, Multiply(c, tint_)};
}

// The position of p between min and max becomes the mixing factor: in a box from y = -0.5 to 0.5,
// a point at 0.25 gets 0.75, three quarters of the way to color2. A box without extent along the
// gradient uses 0, and so plain color, instead of dividing by zero.
Color Painter::fillAt(const Fill& f, Vec2 p, Vec2 min, Vec2 max) const {
  switch (f.gradient) {
    case GradientDirection::Vertical:
      return Mix(f.color, f.color2, max.y > min.y ? (p.y - min.y) / (max.y - min.y) : 0);
    case GradientDirection::Horizontal:
      return Mix(f.color, f.color2, max.x > min.x ? (p.x - min.x) / (max.x - min.x) : 0);
    case GradientDirection::None:
      break;
  }
  return f.color;
}

// The radius is measured in reference pixels, so the same shape gets more segments when the map
// enlarges it. A radius of 20 pixels gives 12 + 8 = 20 segments; from about 94 pixels on the count
// stays at 64.
int Painter::segmentsFor(float localRadius) const {
  float px = localRadius * map_.meanScale();
  return std::clamp(static_cast<int>(px * 0.6f) + 8, 8, 64);
}

// No points give a box of zero size at the default Vec2; otherwise the box starts at the first
// point, so the origin is not drawn into it.
void Painter::bounds(const std::vector<Vec2>& pts, Vec2& min, Vec2& max) {
  min = max = pts.empty() ? Vec2{} : pts[0];
  for (Vec2 p : pts) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
}

void Painter::rect(Vec2 min, Vec2 max, const Fill& fill) {
  Vec2 p0 = min, p1 = {max.x, min.y}, p2 = max, p3 = {min.x, max.y};
  list_.quad(vertex(p0, fillAt(fill, p0, min, max)), vertex(p1, fillAt(fill, p1, min, max)),
             vertex(p2, fillAt(fill, p2, min, max)), vertex(p3, fillAt(fill, p3, min, max)));
}

void Painter::roundedRect(Vec2 min, Vec2 max, float radius, const Fill& fill) {
  // The corners may not overlap, so the radius stops at half the shorter side: a 10 by 4 rectangle
  // asked for radius 3 gets 2. A radius of zero or less falls back to the plain rectangle.
  radius = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
  if (radius <= 0) {
    rect(min, max, fill);
    return;
  }
  std::vector<Vec2> pts;
  int seg = std::max(2, segmentsFor(radius) / 4);
  // The order matches the angles below: corner 0 sweeps -90 to 0 degrees around the centre at max
  // x and min y, and each next corner carries on 90 degrees further. Changing one without the
  // other would make the outline cross itself.
  const Vec2 centres[4] = {{max.x - radius, min.y + radius},
                           {max.x - radius, max.y - radius},
                           {min.x + radius, max.y - radius},
                           {min.x + radius, min.y + radius}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= seg; ++i) {
      // Both ends of each arc are included, and the step from one corner's last point to the next
      // corner's first makes the straight side.
      float ang = (-90.0f + 90.0f * corner + 90.0f * i / seg) * kDegToRad;
      pts.push_back(centres[corner] + Vec2{std::cos(ang), std::sin(ang)} * radius);
    }
  polygon(pts, fill);
}

void Painter::ellipse(Vec2 centre, Vec2 radii, const Fill& fill) {
  int seg = segmentsFor(std::max(radii.x, radii.y));
  Vec2 min = centre - radii, max = centre + radii;
  // The centre vertex takes the gradient's colour at the middle, and all the vertices share the
  // ellipse's own bounding box, so the gradient spans the full width or height.
  DrawVertex mid = vertex(centre, fillAt(fill, centre, min, max));
  Vec2 prev = centre + Vec2{radii.x, 0};
  for (int i = 1; i <= seg; ++i) {
    float ang = 2 * 3.14159265f * i / seg;
    Vec2 p = centre + Vec2{std::cos(ang) * radii.x, std::sin(ang) * radii.y};
    list_.triangle(mid, vertex(prev, fillAt(fill, prev, min, max)),
                   vertex(p, fillAt(fill, p, min, max)));
    prev = p;
  }
}

void Painter::radial(Vec2 centre, float radius, Color inner, Color edge) {
  int seg = segmentsFor(radius);
  DrawVertex mid = vertex(centre, inner);
  Vec2 prev = centre + Vec2{radius, 0};
  for (int i = 1; i <= seg; ++i) {
    float ang = 2 * 3.14159265f * i / seg;
    Vec2 p = centre + Vec2{std::cos(ang), std::sin(ang)} * radius;
    list_.triangle(mid, vertex(prev, edge), vertex(p, edge));
    prev = p;
  }
}

void Painter::ring(Vec2 centre, float radius, float thickness, Color c) {
  int seg = segmentsFor(radius);
  // The thickness is spread evenly about the radius: radius 10 and thickness 4 cover 8 to 12. When
  // the thickness exceeds twice the radius, the inner edge stops at 0 and the ring becomes a full
  // disc.
  float r0 = std::max(0.0f, radius - thickness * 0.5f), r1 = radius + thickness * 0.5f;
  for (int i = 0; i < seg; ++i) {
    float a0 = 2 * 3.14159265f * i / seg, a1 = 2 * 3.14159265f * (i + 1) / seg;
    Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    list_.quad(vertex(centre + d0 * r0, c), vertex(centre + d0 * r1, c),
               vertex(centre + d1 * r1, c), vertex(centre + d1 * r0, c));
  }
}

void Painter::polygon(const std::vector<Vec2>& points, const Fill& fill) {
  if (points.size() < 3) return;
  Vec2 min, max;
  // The gradient box covers the whole polygon, not one triangle, so triangles that share a corner
  // agree on its colour.
  bounds(points, min, max);
  std::vector<int> tris = TriangulatePolygon(points);
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vec2 a = points[tris[i]], b = points[tris[i + 1]], c = points[tris[i + 2]];
    list_.triangle(vertex(a, fillAt(fill, a, min, max)), vertex(b, fillAt(fill, b, min, max)),
                   vertex(c, fillAt(fill, c, min, max)));
  }
}

void Painter::capsule(Vec2 a, Vec2 b, float wa, float wb, Color c) {
  Vec2 d = b - a;
  float len = d.length();
  // Ends this close give no usable direction, and dividing by the length could blow up, so one
  // disc of the larger width stands in.
  if (len < 1e-5f) {
    circle(a, std::max(wa, wb) * 0.5f, c);
    return;
  }
  Vec2 n = Vec2{-d.y, d.x} * (1.0f / len);
  list_.quad(vertex(a + n * (wa * 0.5f), c), vertex(b + n * (wb * 0.5f), c),
             vertex(b - n * (wb * 0.5f), c), vertex(a - n * (wa * 0.5f), c));
  circle(a, wa * 0.5f, c);
  circle(b, wb * 0.5f, c);
}

void Painter::line(Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = b - a;
  float len = d.length();
  if (len < 1e-5f) return;
  // Normalising and halving the width happen in one factor: for d = (3, 4) and width 2 it is 1 /
  // 5, giving n = (-0.8, 0.6), which has length 1.
  Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
  list_.quad(vertex(a + n, c), vertex(b + n, c), vertex(b - n, c), vertex(a - n, c));
}

void Painter::triangles(const std::vector<DrawVertex>& local) {
  for (std::size_t i = 0; i + 2 < local.size(); i += 3)
    list_.triangle(vertex({local[i].x, local[i].y}, local[i].color),
                   vertex({local[i + 1].x, local[i + 1].y}, local[i + 1].color),
                   vertex({local[i + 2].x, local[i + 2].y}, local[i + 2].color));
}

// Each triangle is cut on its own. It stays convex through every cut, which is why a fan from its
// first vertex can turn the result back into triangles.
std::vector<DrawVertex> ClipTriangles(const std::vector<DrawVertex>& tris, Vec2 min, Vec2 max) {
  std::vector<DrawVertex> out;
  auto lerp = [](const DrawVertex& a, const DrawVertex& b, float t) {
    return DrawVertex{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Mix(a.color, b.color, t)};
  };
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    std::vector<DrawVertex> poly = {tris[i], tris[i + 1], tris[i + 2]};
    // One edge of the box at a time: keep what lies inside (Sutherland-Hodgman).
    for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
      auto inside = [&](const DrawVertex& v) {
        switch (edge) {
          case 0:
            return v.x >= min.x;
          case 1:
            return v.x <= max.x;
          case 2:
            return v.y >= min.y;
          default:
            return v.y <= max.y;
        }
      };
      // Called only when a and b lie on different sides of the edge, so the divisor is not zero.
      // With min.x = 0, a.x = -1 and b.x = 3, t is 1 / 4.
      auto cut = [&](const DrawVertex& a, const DrawVertex& b) {
        float t = 0;
        switch (edge) {
          case 0:
            t = (min.x - a.x) / (b.x - a.x);
            break;
          case 1:
            t = (max.x - a.x) / (b.x - a.x);
            break;
          case 2:
            t = (min.y - a.y) / (b.y - a.y);
            break;
          default:
            t = (max.y - a.y) / (b.y - a.y);
            break;
        }
        return lerp(a, b, t);
      };
      std::vector<DrawVertex> next;
      for (std::size_t k = 0; k < poly.size(); ++k) {
        const DrawVertex& a = poly[k];
        const DrawVertex& b = poly[(k + 1) % poly.size()];
        if (inside(a)) {
          next.push_back(a);
          if (!inside(b)) next.push_back(cut(a, b));
        } else if (inside(b)) {
          next.push_back(cut(a, b));
        }
      }
      poly = std::move(next);
    }
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
      out.push_back(poly[0]);
      out.push_back(poly[k]);
      out.push_back(poly[k + 1]);
    }
  }
  return out;
}

namespace {
// Twice the signed area of the triangle o, a, b; positive when it turns counter-clockwise with y
// up.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Works for either winding, and a point on the border counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}
}  // namespace

// Cuts off one convex corner holding no other remaining point, again and again, until three points
// are left. A square with corners 0 to 3 yields (3, 0, 1) and then (1, 2, 3). Fewer than three
// points yield nothing.
std::vector<int> TriangulatePolygon(const std::vector<Vec2>& pts) {
  std::vector<int> out;
  const int n = static_cast<int>(pts.size());
  if (n < 3) return out;
  float area = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 p = pts[i], q = pts[(i + 1) % n];
    area += p.x * q.y - q.x * p.y;
  }
  std::vector<int> idx(n);
  // Only the order of visiting is reversed for clockwise input; the numbers still index pts as the
  // caller passed it.
  for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;  // counter-clockwise
  int guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    const int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (Cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (int j : idx)
        if (j != ia && j != ib && j != ic && InTriangle(pts[j], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      // The erase has made m and the neighbours stale, so the search starts again on the shorter
      // list.
      break;
    }
    if (!clipped) break;  // degenerate input: fan what is left
  }
  for (std::size_t i = 1; i + 1 < idx.size(); ++i)
    out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
  return out;
}

}  // namespace aloft
