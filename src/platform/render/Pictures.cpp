#include "platform/render/Pictures.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDrawer.h"
#include "platform/skeleton/SkeletonPose.h"

namespace aloft {

namespace {

using Draw = std::function<void(Painter&, Color)>;

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

std::vector<Vec2> Star(int points, float outer, float inner, float turnDegrees = 90) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float r = i % 2 ? inner : outer;
    float a = (turnDegrees + 180.0f * i / points) * kDegToRad;
    pts.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  return pts;
}

const std::map<std::string, Draw, std::less<>>& Library() {
  static const std::map<std::string, Draw, std::less<>> lib = {
      {"square",
       [](Painter& p, Color c) {
         p.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, c);
       }},
      {"panel",
       [](Painter& p, Color c) {
         p.roundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.08f, Fill::Vertical(Shade(c, 0.8f), c));
       }},
      {"button",
       [](Painter& p, Color c) {
         p.roundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.18f, Fill::Vertical(Shade(c, 0.7f), c));
         p.roundedRect({-0.44f, 0.05f}, {0.44f, 0.44f}, 0.14f, Fill::Solid({1, 1, 1, 0.18f * c.a}));
       }},
      {"circle",
       [](Painter& p, Color c) {
         p.circle({0, 0}, 0.5f, c);
       }},
      {"roundButton",
       [](Painter& p, Color c) {
         p.circle({0, 0}, 0.5f, Shade(c, 0.55f));
         p.ellipse({0, 0.02f}, {0.45f, 0.45f}, Fill::Vertical(Shade(c, 0.8f), c));
         p.ellipse({0, 0.2f}, {0.3f, 0.18f}, Fill::Solid({1, 1, 1, 0.2f * c.a}));
       }},
      {"ring",
       [](Painter& p, Color c) {
         p.ring({0, 0}, 0.45f, 0.1f, c);
       }},
      {"glow",
       [](Painter& p, Color c) {
         p.radial({0, 0}, 0.5f, c, Alpha(c, 0));
       }},
      {"star", [](Painter& p, Color c) { p.polygon(Star(5, 0.5f, 0.21f), Fill::Solid(c)); }},
      {"shuriken",
       [](Painter& p, Color c) {
         p.polygon(Star(4, 0.5f, 0.12f, 45), Fill::Solid(c));
         p.circle({0, 0}, 0.08f, Shade(c, 0.3f));
       }},
      {"diamond",
       [](Painter& p, Color c) {
         p.polygon({{0, 0.5f}, {0.4f, 0}, {0, -0.5f}, {-0.4f, 0}},
                   Fill::Vertical(Shade(c, 0.6f), c));
       }},
      {"gem",
       [](Painter& p, Color c) {
         p.polygon({{-0.45f, 0.15f}, {-0.25f, 0.4f}, {0.25f, 0.4f}, {0.45f, 0.15f}, {0, -0.45f}},
                   Fill::Vertical(Shade(c, 0.6f), c));
         p.polygon({{-0.25f, 0.4f}, {0.25f, 0.4f}, {0.1f, 0.15f}, {-0.1f, 0.15f}},
                   Fill::Solid({1, 1, 1, 0.35f * c.a}));
       }},
      {"coin",
       [](Painter& p, Color c) {
         p.circle({0, 0}, 0.5f, Shade(c, 0.7f));
         p.circle({0, 0}, 0.38f, c);
         p.rect({-0.06f, -0.22f}, {0.06f, 0.22f}, Shade(c, 0.7f));
       }},
      {"heart",
       [](Painter& p, Color c) {
         p.circle({-0.2f, 0.15f}, 0.25f, c);
         p.circle({0.2f, 0.15f}, 0.25f, c);
         p.polygon({{-0.44f, 0.06f}, {0.44f, 0.06f}, {0, -0.45f}}, Fill::Solid(c));
       }},
      {"arrowLeft",
       [](Painter& p, Color c) {
         p.polygon({{-0.45f, 0},
                    {0, 0.4f},
                    {0, 0.15f},
                    {0.45f, 0.15f},
                    {0.45f, -0.15f},
                    {0, -0.15f},
                    {0, -0.4f}},
                   Fill::Solid(c));
       }},
      {"arrowRight",
       [](Painter& p, Color c) {
         p.polygon({{0.45f, 0},
                    {0, -0.4f},
                    {0, -0.15f},
                    {-0.45f, -0.15f},
                    {-0.45f, 0.15f},
                    {0, 0.15f},
                    {0, 0.4f}},
                   Fill::Solid(c));
       }},
      {"pause",
       [](Painter& p, Color c) {
         p.rect({-0.3f, -0.35f}, {-0.08f, 0.35f}, c);
         p.rect({0.08f, -0.35f}, {0.3f, 0.35f}, c);
       }},
      {"play",
       [](Painter& p, Color c) {
         p.polygon({{-0.3f, -0.4f}, {0.4f, 0}, {-0.3f, 0.4f}}, Fill::Solid(c));
       }},
      {"cross",
       [](Painter& p, Color c) {
         p.line({-0.35f, -0.35f}, {0.35f, 0.35f}, 0.16f, c);
         p.line({-0.35f, 0.35f}, {0.35f, -0.35f}, 0.16f, c);
       }},
      {"fist",
       [](Painter& p, Color c) {
         p.roundedRect({-0.32f, -0.3f}, {0.3f, 0.25f}, 0.12f, Fill::Solid(c));
         for (int i = 0; i < 4; ++i) p.circle({-0.24f + 0.16f * i, 0.26f}, 0.09f, c);
         p.roundedRect({-0.42f, -0.12f}, {-0.18f, 0.1f}, 0.08f, Fill::Solid(Shade(c, 0.85f)));
         p.rect({-0.2f, -0.5f}, {0.18f, -0.3f}, Shade(c, 0.8f));
       }},
      {"shield",
       [](Painter& p, Color c) {
         p.polygon({{-0.4f, 0.4f}, {0.4f, 0.4f}, {0.4f, 0.05f}, {0, -0.48f}, {-0.4f, 0.05f}},
                   Fill::Vertical(Shade(c, 0.6f), c));
         p.polygon({{-0.25f, 0.28f}, {0.25f, 0.28f}, {0.25f, 0.05f}, {0, -0.3f}, {-0.25f, 0.05f}},
                   Fill::Solid({1, 1, 1, 0.25f * c.a}));
       }},
      {"lightning",
       [](Painter& p, Color c) {
         p.polygon({{0.1f, 0.5f},
                    {-0.3f, -0.05f},
                    {-0.02f, -0.05f},
                    {-0.12f, -0.5f},
                    {0.32f, 0.1f},
                    {0.04f, 0.1f}},
                   Fill::Solid(c));
       }},
      {"flame",
       [](Painter& p, Color c) {
         p.polygon({{0, 0.5f},
                    {0.3f, 0.05f},
                    {0.35f, -0.2f},
                    {0.2f, -0.42f},
                    {0, -0.48f},
                    {-0.2f, -0.42f},
                    {-0.35f, -0.2f},
                    {-0.3f, 0.05f},
                    {-0.1f, 0.15f}},
                   Fill::Vertical(c, {1, 1, 0.6f, c.a}));
       }},
      {"swirl",
       [](Painter& p, Color c) {
         for (int i = 0; i < 3; ++i)
           p.ring({0, 0}, 0.15f + 0.14f * i, 0.06f, Alpha(c, 1 - 0.25f * i));
         p.circle({0, 0}, 0.08f, c);
       }},
      {"teleport",
       [](Painter& p, Color c) {
         p.radial({0, 0}, 0.5f, Alpha(c, 0.6f), Alpha(c, 0));
         p.polygon(Star(8, 0.45f, 0.12f, 0), Fill::Solid(c));
       }},
      {"transform",
       [](Painter& p, Color c) {
         p.polygon(Star(6, 0.5f, 0.28f), Fill::Vertical(Shade(c, 0.7f), c));
         p.circle({0, 0}, 0.16f, {1, 1, 1, c.a});
       }},
      {"joystickRing",
       [](Painter& p, Color c) {
         p.ring({0, 0}, 0.46f, 0.06f, c);
       }},
  };
  return lib;
}

}  // namespace

// "portrait/<skeleton>" or "portrait/<skeleton>/<skin>": the hero's head and shoulders on a
// round badge, from the same figure the fight draws.
bool DrawPortrait(std::string_view name, Painter& painter, Color color) {
  Engine* engine = Engine::current();
  if (!engine) return false;
  std::string rest(name.substr(9));
  std::string skin = "default";
  if (auto slash = rest.find('/'); slash != std::string::npos) {
    skin = rest.substr(slash + 1);
    rest.resize(slash);
  }
  const SkeletonData& data = LoadSkeleton(engine->content(), rest);
  PoseInput calm;
  Pose pose = ComputePose(data, calm);
  std::vector<DrawVertex> figure;
  // Hip to the top of the head fills the badge.
  BuildFigure(data, skin, pose, Affine::TRS({0.06f, -0.62f}, 0, {1.5f, 1.5f}), Color::White(),
              figure);
  Color back{color.r * 0.35f, color.g * 0.4f, color.b * 0.5f, color.a};
  painter.roundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.12f, Fill::Vertical(back, color));
  painter.triangles(ClipTriangles(figure, {-0.46f, -0.46f}, {0.46f, 0.46f}));
  return true;
}

bool DrawPicture(std::string_view name, Painter& painter, Color color) {
  if (name.rfind("portrait/", 0) == 0 && DrawPortrait(name, painter, color)) return true;
  const auto& lib = Library();
  auto it = lib.find(name);
  if (it == lib.end()) {
    painter.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, color);
    return name.empty();
  }
  it->second(painter, color);
  return true;
}

bool HasPicture(std::string_view name) {
  return Library().count(name) > 0 || name.rfind("portrait/", 0) == 0;
}

std::vector<std::string> PictureNames() {
  std::vector<std::string> out;
  for (const auto& [name, draw] : Library()) out.push_back(name);
  return out;
}

}  // namespace aloft
