#pragma once
// Pictures drawn from shapes (no bitmaps), read from assets/pictures/<name>.json. A picture
// fills the unit box [-0.5, 0.5]^2 with shapes painted in order:
//
//   {"shapes": [{"shape": "roundedRect", "min": [-0.5, -0.5], "max": [0.5, 0.5],
//                "radius": 0.1, "fill": {"vertical": [{"shade": 0.7}, "tint"]}},
//               {"shape": "circle", "centre": [0, 0], "radius": 0.2,
//                "color": {"rgb": [1, 1, 1], "alpha": 0.3}}]}
//
// Colours are relative to the tint the picture is drawn with: "tint" is the tint itself;
// an object may give "rgb" (instead of the tint's), "shade" (a factor, or one per channel)
// and "alpha" (a factor of the tint's). Shapes: rect, roundedRect, circle, ellipse, ring,
// radial, polygon (its "points", or a "star"), line.
//
// A picture with a "figure" draws a skeleton over its shapes, named after it:
// "<picture>/<skeleton>[/<skin>]" ({"figure": {"offset": [0, -0.6], "scale": 1.5,
// "clip": [[-0.45, -0.45], [0.45, 0.45]]}}).

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"

namespace aloft {

class ContentLibrary;
class DataFileReader;

// A colour worked out from the tint.
struct Paint {
  std::optional<Color> rgb;  // instead of the tint's channels (its alpha is unused)
  Color shade{1, 1, 1, 1};   // factors of the channels
  float alpha = 1;           // factor of the tint's alpha
  Color resolve(Color tint) const;
};

struct PaintFill {
  Paint from, to;  // bottom and top, or left and right
  GradientDirection gradient = GradientDirection::None;
  Fill resolve(Color tint) const;
};

struct PictureShape {
  enum class Kind { Rect, RoundedRect, Circle, Ellipse, Ring, Radial, Polygon, Line };
  Kind kind = Kind::Rect;
  Vec2 a, b;  // min and max, centre and radii, or the ends of a line
  float radius = 0, width = 0;
  std::vector<Vec2> points;
  PaintFill fill;  // solid fills use `from`; radial fades from `from` to `to`
};

struct PictureFigure {
  Vec2 offset;
  float scale = 1;
  Vec2 clipMin{-0.5f, -0.5f}, clipMax{0.5f, 0.5f};
};

struct Picture {
  std::vector<PictureShape> shapes;
  std::optional<PictureFigure> figure;
};

using PictureBook = std::map<std::string, Picture, std::less<>>;

// Paints the picture's shapes (not its figure) tinted by `tint`.
void PaintPicture(const Picture& picture, Painter& painter, Color tint);

Picture ReadPicture(DataFileReader& reader, const nlohmann::json& j);
// Every picture under assets/pictures/, by name, read once per content folder. Throws
// ContentError naming the first broken file.
std::shared_ptr<const PictureBook> LoadPictureBook(ContentLibrary& content);

}  // namespace aloft
