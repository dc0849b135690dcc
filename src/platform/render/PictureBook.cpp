/*
 * Turns picture files into Picture values and paints those through a Painter. LoadPictureBook
 * walks the folder and gives each file to ReadPicture, which reads shapes and the figure with
 * small helpers that check as they go. Colours stay as recipes relative to a tint until
 * PaintPicture resolves them, so one loaded picture serves any number of tints. The helpers count
 * on DataFileReader::fail not returning, since the lines after a check use the value as if it had
 * passed. Scope objects last until the end of their block, and nest as the reading descends into
 * the file.
 */
#include "platform/render/PictureBook.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/content/DataFileReader.h"

namespace aloft {

namespace {

using Json = nlohmann::json;
using Scope = DataFileReader::Scope;

// Most points a star or polygon may have; more would only be a mistake in a file.
constexpr std::size_t kMostPoints = 256;

// Tips and notches alternate at equal angles: 5 points make 10 corners, 36 degrees apart,
// beginning with a tip at turnDegrees.
std::vector<Vec2> Star(int points, float outer, float inner, float turnDegrees) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 ? inner : outer;
    float a = (turnDegrees + 180.0f * i / points) * kDegToRad;
    pts.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  return pts;
}

Vec2 ReadPoint(DataFileReader& r, const Json& j, const char* key) {
  // This check has to come first: on a const Json, operator[] with an absent key is undefined
  // behaviour.
  if (!j.contains(key)) r.fail(std::string("'") + key + "' is missing");
  Scope s(r, key);
  auto v = r.numbers(j[key], 2);
  return {v[0], v[1]};
}

Paint ReadPaint(DataFileReader& r, const Json& j) {
  Paint p;
  // A default Paint has no rgb and factors of 1, so it resolves to the tint unchanged.
  if (j.is_string() && j.get<std::string>() == "tint") return p;
  if (!j.is_object()) r.fail("expected \"tint\" or a colour object, got " + DescribeValue(j));
  r.onlyKeys(j, {"rgb", "shade", "alpha"});
  if (j.contains("rgb")) {
    Scope s(r, "rgb");
    auto v = r.numbers(j["rgb"], 3);
    // The 1 only fills the alpha slot; Paint::resolve takes alpha from the tint.
    p.rgb = Color{v[0], v[1], v[2], 1};
  }
  if (j.contains("shade")) {
    if (j["shade"].is_array()) {
      Scope s(r, "shade");
      auto v = r.numbers(j["shade"], 3);
      p.shade = {v[0], v[1], v[2], 1};
    } else {
      // A single number darkens or lightens the three channels alike, so 0.7 means the same as
      // [0.7, 0.7, 0.7].
      const float k = static_cast<float>(r.number(j, "shade", 1));
      p.shade = {k, k, k, 1};
    }
  }
  p.alpha = static_cast<float>(r.number(j, "alpha", 1));
  return p;
}

// Accepts either a gradient, an object whose one key is the direction, or anything ReadPaint
// understands, which becomes a solid fill. The two ends of a gradient are listed bottom first, or
// left first.
PaintFill ReadFill(DataFileReader& r, const Json& j) {
  PaintFill f;
  for (auto [key, direction] : {std::pair{"vertical", GradientDirection::Vertical},
                                std::pair{"horizontal", GradientDirection::Horizontal}}) {
    if (!j.is_object() || !j.contains(key)) continue;
    r.onlyKeys(j, {key});
    Scope s(r, key);
    const Json& ends = j[key];
    if (!ends.is_array() || ends.size() != 2) r.fail("expected two colours");
    f.gradient = direction;
    {
      // The inner braces end this scope before the one for the second colour opens; without them
      // index 1 would nest inside index 0.
      Scope at(r, std::size_t{0});
      f.from = ReadPaint(r, ends[0]);
    }
    Scope at(r, std::size_t{1});
    f.to = ReadPaint(r, ends[1]);
    return f;
  }
  // Both ends get the same paint, so code that looks only at from and code that passes the whole
  // fill on agree.
  f.from = f.to = ReadPaint(r, j);
  return f;
}

// For shapes that take a single colour. It goes straight to ReadPaint, which has no vertical or
// horizontal key, so a gradient is not accepted here.
PaintFill ReadSolid(DataFileReader& r, const Json& j, const char* key) {
  if (!j.contains(key)) r.fail(std::string("'") + key + "' is missing");
  Scope s(r, key);
  PaintFill f;
  f.from = f.to = ReadPaint(r, j[key]);
  return f;
}

PaintFill ReadFillAt(DataFileReader& r, const Json& j) {
  if (!j.contains("fill")) r.fail("'fill' is missing");
  Scope s(r, "fill");
  return ReadFill(r, j["fill"]);
}

float Positive(DataFileReader& r, const Json& j, const char* key) {
  const double v = r.number(j, key, 0, true);
  // Written as a negation so that a NaN would be refused as well as zero and negative numbers. The
  // scope opened inside adds the key to the place being reported.
  if (!(v > 0)) {
    Scope s(r, key);
    r.fail("must be more than 0");
  }
  return static_cast<float>(v);
}

// Returns the corners of either form. When a 'star' is present it decides the result, and 'points'
// is not read.
std::vector<Vec2> ReadPolygon(DataFileReader& r, const Json& j) {
  if (j.contains("star")) {
    Scope s(r, "star");
    const Json& star = r.object(j["star"]);
    r.onlyKeys(star, {"points", "outer", "inner", "turn"});
    const int points = r.whole(star, "points", 0, true);
    // A star has two corners per point, so its limit is half of kMostPoints: 128 points make 256
    // corners.
    if (points < 2 || points > static_cast<int>(kMostPoints / 2)) {
      Scope at(r, "points");
      r.fail("a star has 2 to " + std::to_string(kMostPoints / 2) + " points");
    }
    const float outer = Positive(r, star, "outer");
    const float inner = Positive(r, star, "inner");
    // By default the first tip points straight up, at 90 degrees.
    const float turn = static_cast<float>(r.number(star, "turn", 90));
    return Star(points, outer, inner, turn);
  }
  if (!j.contains("points")) r.fail("a polygon needs 'points' or a 'star'");
  Scope s(r, "points");
  const Json& list = r.array(j["points"]);
  if (list.size() < 3 || list.size() > kMostPoints)
    r.fail("a polygon has 3 to " + std::to_string(kMostPoints) + " points");
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Scope at(r, i);
    auto v = r.numbers(list[i], 2);
    out.push_back({v[0], v[1]});
  }
  return out;
}

// Each branch first names the keys its shape may have, then reads them into the shared fields of
// PictureShape. What a and b mean therefore depends on kind, and PaintPicture has to read them the
// same way. A new shape needs a branch here, a case there and a place in the list of known names
// below.
PictureShape ReadShape(DataFileReader& r, const Json& j) {
  r.object(j);
  using Kind = PictureShape::Kind;
  PictureShape s;
  const std::string shape = r.text(j, "shape", "", true);
  if (shape == "rect" || shape == "roundedRect") {
    s.kind = shape == "rect" ? Kind::Rect : Kind::RoundedRect;
    if (s.kind == Kind::Rect)
      r.onlyKeys(j, {"shape", "min", "max", "fill"});
    else
      r.onlyKeys(j, {"shape", "min", "max", "radius", "fill"});
    s.a = ReadPoint(r, j, "min");
    s.b = ReadPoint(r, j, "max");
    if (s.kind == Kind::RoundedRect) s.radius = Positive(r, j, "radius");
    s.fill = ReadFillAt(r, j);
  } else if (shape == "circle" || shape == "ring") {
    s.kind = shape == "circle" ? Kind::Circle : Kind::Ring;
    if (s.kind == Kind::Circle)
      r.onlyKeys(j, {"shape", "centre", "radius", "color"});
    else
      r.onlyKeys(j, {"shape", "centre", "radius", "width", "color"});
    s.a = ReadPoint(r, j, "centre");
    s.radius = Positive(r, j, "radius");
    if (s.kind == Kind::Ring) s.width = Positive(r, j, "width");
    s.fill = ReadSolid(r, j, "color");
  } else if (shape == "ellipse") {
    s.kind = Kind::Ellipse;
    r.onlyKeys(j, {"shape", "centre", "radii", "fill"});
    s.a = ReadPoint(r, j, "centre");
    // Here b holds the two radii, not a second corner.
    s.b = ReadPoint(r, j, "radii");
    s.fill = ReadFillAt(r, j);
  } else if (shape == "radial") {
    s.kind = Kind::Radial;
    r.onlyKeys(j, {"shape", "centre", "radius", "inner", "edge"});
    s.a = ReadPoint(r, j, "centre");
    s.radius = Positive(r, j, "radius");
    // The fades of a radial are two separate paints, centre in from and rim in to. The gradient
    // stays None, because PaintPicture passes both colours to Painter::radial itself.
    s.fill.from = ReadSolid(r, j, "inner").from;
    s.fill.to = ReadSolid(r, j, "edge").from;
  } else if (shape == "polygon") {
    s.kind = Kind::Polygon;
    r.onlyKeys(j, {"shape", "points", "star", "fill"});
    s.points = ReadPolygon(r, j);
    s.fill = ReadFillAt(r, j);
  } else if (shape == "line") {
    s.kind = Kind::Line;
    r.onlyKeys(j, {"shape", "from", "to", "width", "color"});
    s.a = ReadPoint(r, j, "from");
    s.b = ReadPoint(r, j, "to");
    s.width = Positive(r, j, "width");
    s.fill = ReadSolid(r, j, "color");
  } else {
    Scope at(r, "shape");
    r.fail("unknown shape '" + shape +
           "' (known: rect, roundedRect, circle, ellipse, ring, radial, polygon, line)");
  }
  return s;
}

// Every key is optional; what is left out keeps the defaults of PictureFigure, no scaling and a
// clip to the whole unit box.
PictureFigure ReadFigure(DataFileReader& r, const Json& j) {
  r.object(j);
  r.onlyKeys(j, {"offset", "scale", "clip"});
  PictureFigure f;
  if (j.contains("offset")) f.offset = ReadPoint(r, j, "offset");
  if (j.contains("scale")) f.scale = Positive(r, j, "scale");
  if (j.contains("clip")) {
    Scope s(r, "clip");
    const Json& clip = j["clip"];
    if (!clip.is_array() || clip.size() != 2) r.fail("expected two corners");
    for (std::size_t i = 0; i < 2; ++i) {
      Scope at(r, i);
      auto v = r.numbers(clip[i], 2);
      (i == 0 ? f.clipMin : f.clipMax) = {v[0], v[1]};
    }
  }
  return f;
}

}  // namespace

// The rgb replaces the tint's channels but not its alpha, so a picture fades with its tint even
// where its colours are fixed. With tint (0.5, 1, 0.2, 0.8), shade 0.5 and alpha 0.5 the result is
// (0.25, 0.5, 0.1, 0.4).
Color Paint::resolve(Color tint) const {
  const Color base = rgb ? *rgb : tint;
  return {base.r * shade.r, base.g * shade.g, base.b * shade.b, tint.a * alpha};
}

Fill PaintFill::resolve(Color tint) const {
  return {from.resolve(tint), to.resolve(tint), gradient};
}

// Shapes go to the painter in file order, so later ones cover earlier ones. The tint given here is
// resolved into the colours first; the painter's own tint is then multiplied in on top.
void PaintPicture(const Picture& picture, Painter& p, Color tint) {
  using Kind = PictureShape::Kind;
  for (const auto& s : picture.shapes) {
    switch (s.kind) {
      case Kind::Rect:
        p.rect(s.a, s.b, s.fill.resolve(tint));
        break;
      case Kind::RoundedRect:
        p.roundedRect(s.a, s.b, s.radius, s.fill.resolve(tint));
        break;
      case Kind::Circle:
        p.circle(s.a, s.radius, s.fill.from.resolve(tint));
        break;
      case Kind::Ellipse:
        p.ellipse(s.a, s.b, s.fill.resolve(tint));
        break;
      case Kind::Ring:
        p.ring(s.a, s.radius, s.width, s.fill.from.resolve(tint));
        break;
      case Kind::Radial:
        p.radial(s.a, s.radius, s.fill.from.resolve(tint), s.fill.to.resolve(tint));
        break;
      case Kind::Polygon:
        p.polygon(s.points, s.fill.resolve(tint));
        break;
      case Kind::Line:
        p.line(s.a, s.b, s.width, s.fill.from.resolve(tint));
        break;
    }
  }
}

Picture ReadPicture(DataFileReader& r, const Json& j) {
  r.object(j);
  r.onlyKeys(j, {"shapes", "figure"});
  Picture picture;
  if (j.contains("shapes")) {
    Scope s(r, "shapes");
    const Json& shapes = r.array(j["shapes"]);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      Scope at(r, i);
      picture.shapes.push_back(ReadShape(r, shapes[i]));
    }
  }
  if (j.contains("figure")) {
    Scope s(r, "figure");
    picture.figure = ReadFigure(r, j["figure"]);
  }
  // An empty 'shapes' list counts as none, while a figure alone is enough.
  if (picture.shapes.empty() && !picture.figure) r.fail("a picture needs 'shapes' or a 'figure'");
  return picture;
}

// Books are kept for the life of the program, one per root path, and callers with the same root
// share one object. Changes to the files after a successful load are not picked up.
std::shared_ptr<const PictureBook> LoadPictureBook(ContentLibrary& content) {
  static std::map<std::string, std::shared_ptr<const PictureBook>> cache;
  const std::string key = content.root().string();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto book = std::make_shared<PictureBook>();
  for (const auto& name : JsonFilesUnder(content.root() / "pictures")) {
    DataFileReader reader(content, "pictures/" + name + ".json");
    (*book)[name] = ReadPicture(reader, reader.root());
  }
  // Stored only once every file has been read: if one throws, nothing is cached and the next call
  // reads the folder again.
  cache[key] = book;
  return book;
}

}  // namespace aloft
