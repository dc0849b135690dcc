/*
 * Turns a posed skeleton into coloured triangles and adds the effects around it. BuildFigure
 * chains the bone transforms, walks the slots twice through DrawSlot, first enlarged in the
 * outline colour and then in the skin's colours, and appends world-space triangles to the caller's
 * vector. DrawSkeleton projects those triangles to the screen and layers the result back to front:
 * aura, ghost trail, figure, shield. Both passes run the same shape code, so a change to a shape
 * has to keep its outline and its fill in step.
 */
#include "platform/skeleton/SkeletonDrawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

namespace aloft {

namespace {

constexpr float kOutline = 0.028f;  // figure units of dark edge around every part

// Scales the colour channels and leaves alpha alone. A k above 1 brightens, as the 1.25 for the
// torso accent does, and nothing is clamped here.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Colour lookups for one skin during one BuildFigure call. It holds a reference and a string view,
// so it must not outlive the data and the skin name passed in.
struct FigureContext {
  const SkeletonData& data;
  std::string_view skin;
  Color outline;
  Color colorOf(const SlotData& slot) const {
    // A slot with a colour key asks the skin for that key and hands over slot.color as the
    // fallback; a slot without a key keeps its own colour whatever the skin.
    Color c = slot.colorKey.empty() ? slot.color : data.color(skin, slot.colorKey, slot.color);
    return Shade(c, slot.shade);
  }
  Color key(const char* k, Color fallback) const { return data.color(skin, k, fallback); }
};

// Hair in face space: +x the front, +y up, the head a circle of radius r at the origin.
void Hair(Painter& p, const std::string& style, float r, Color hair, float grow) {
  // Builds a band from 13 points along the outer arc and 13 back along an inner arc at 0.55 r.
  // Angles are degrees from the front over the crown, so cap(15, 215, ...) runs from 15 above the
  // front to 35 below the back. Only the outer arc takes grow.
  auto cap = [&](float front, float back, float lift) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 12; ++i) {
      float a = (front + (back - front) * i / 12.0f) * kDegToRad;
      pts.push_back(Vec2{std::cos(a), std::sin(a)} * (r + grow + lift));
    }
    for (int i = 12; i >= 0; --i) {
      float a = (front + (back - front) * i / 12.0f) * kDegToRad;
      pts.push_back(Vec2{std::cos(a), std::sin(a)} * (r * 0.55f));
    }
    p.polygon(pts, Fill::Solid(hair));
  };
  // The base sits inside the head at 0.7 r, and the 0.3 r added below brings the tip to r +
  // length, so length counts from the edge of the head.
  auto spike = [&](float angle, float length, float halfWidth) {
    float a = angle * kDegToRad;
    Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    Vec2 base = d * (r * 0.7f);
    p.polygon({base + n * (halfWidth + grow), base + d * (r * 0.3f + length + grow * 2),
               base - n * (halfWidth + grow)},
              Fill::Solid(hair));
  };
  if (style == "bald") return;
  if (style == "hood") {
    p.circle({-0.01f, 0.01f}, r * 1.18f + grow, hair);
    return;
  }
  if (style == "long") {
    p.roundedRect({-r * 1.05f - grow, -r * 1.9f - grow}, {-r * 0.15f + grow, r * 0.2f}, r * 0.4f,
                  Fill::Solid(hair));
    cap(15, 215, r * 0.1f);
    return;
  }
  if (style == "ponytail") {
    cap(20, 200, r * 0.06f);
    p.capsule({-r * 0.9f, r * 0.35f}, {-r * 1.9f, -r * 0.5f}, r * 0.55f + grow * 2,
              r * 0.2f + grow * 2, hair);
    return;
  }
  if (style == "bun") {
    cap(20, 200, r * 0.05f);
    p.circle({-r * 0.35f, r * 1.05f}, r * 0.42f + grow, hair);
    return;
  }
  if (style == "mohawk") {
    for (int i = 0; i < 5; ++i) spike(60.0f + 25.0f * i, r * 0.45f, r * 0.14f);
    return;
  }
  if (style == "flame") {
    cap(10, 215, r * 0.1f);
    // Seven spikes from 40 to 184 degrees, alternating between 0.9 r and 1.15 r in length.
    for (int i = 0; i < 7; ++i) spike(40.0f + 24.0f * i, r * (0.9f + 0.25f * (i % 2)), r * 0.22f);
    return;
  }
  if (style == "spiky") {
    cap(15, 210, r * 0.08f);
    for (int i = 0; i < 6; ++i) spike(55.0f + 25.0f * i, r * (0.5f + 0.2f * (i % 2)), r * 0.2f);
    return;
  }
  // A style name that matched nothing above ends here too.
  cap(15, 205, r * 0.07f);  // "short"
}

// The features sit at positive x, so the head looks to the front with one eye showing. The pupil
// comes after the white because later shapes cover earlier ones.
void Face(Painter& p, float r, const FigureContext& fx) {
  Color eyeWhite = fx.key("eyeWhite", {1, 1, 1, 1});
  Color eye = fx.key("eyes", {0.1f, 0.1f, 0.15f, 1});
  p.ellipse({r * 0.5f, r * 0.12f}, {r * 0.2f, r * 0.16f}, Fill::Solid(eyeWhite));
  p.circle({r * 0.6f, r * 0.1f}, r * 0.09f, eye);
  p.line({r * 0.3f, r * 0.34f}, {r * 0.72f, r * 0.3f}, r * 0.08f, fx.outline);  // brow
  p.line({r * 0.45f, -r * 0.45f}, {r * 0.75f, -r * 0.4f}, r * 0.06f,
         Shade(fx.key("skin", {1, 0.8f, 0.65f, 1}), 0.55f));
}

void Headband(Painter& p, float r, const FigureContext& fx, float grow) {
  Color band = fx.key("band", {0.6f, 0.15f, 0.2f, 1});
  p.roundedRect({-r * 1.02f - grow, r * 0.3f - grow}, {r * 1.02f + grow, r * 0.52f + grow},
                r * 0.08f, Fill::Solid(band));
  p.capsule({-r * 1.0f, r * 0.43f}, {-r * 1.6f, r * 0.1f}, r * 0.16f + grow * 2,
            r * 0.08f + grow * 2, band);
}

void DrawSlot(Painter& p, const SlotData& slot, const BoneData& bone, const FigureContext& fx,
              bool outlinePass) {
  const float grow = outlinePass ? kOutline : 0;
  const Color c = outlinePass ? fx.outline : fx.colorOf(slot);
  const float len = bone.length;
  const std::string& shape = slot.shape;
  if (shape == "limb") {
    // Limb widths are full widths, so the edge is added twice, once for either side; radii take it
    // once.
    p.capsule(slot.offset, {len + slot.offset.x, slot.offset.y}, slot.width + grow * 2,
              slot.widthEnd + grow * 2, c);
  } else if (shape == "torso") {
    float w0 = slot.width * 0.5f + grow, w1 = slot.widthEnd * 0.5f + grow;
    float e = grow;
    p.polygon({{-e - 0.02f, -w0 * 0.9f},
               {-e, w0},
               {len * 0.55f, (w0 + w1) * 0.5f},
               {len + e, w1},
               {len + e + 0.04f, 0},
               {len + e, -w1},
               {len * 0.55f, -(w0 + w1) * 0.5f}},
              Fill::Solid(c));
    // Belt and accent lie inside the torso and get no edge of their own. Without a skin colour
    // they derive from the torso's: 0.6 times for the belt, 1.25 times for the accent.
    if (!outlinePass) {
      Color belt = fx.key("belt", Shade(c, 0.6f));
      p.rect({len * 0.05f, -w0 * 0.98f}, {len * 0.16f, w0 * 0.98f}, belt);
      Color accent = fx.key("accent", Shade(c, 1.25f));
      p.polygon({{len * 0.55f, -(w0 + w1) * 0.25f},
                 {len * 0.98f, -w1 * 0.2f},
                 {len * 0.98f, w1 * 0.5f},
                 {len * 0.55f, (w0 + w1) * 0.1f}},
                Fill::Solid(accent));
    }
  } else if (shape == "head") {
    // A copy of the painter takes the face map, so p keeps the bone's map. Turning by -90 degrees
    // lays face +y along the bone and face +x towards the figure's front.
    Painter face(p);
    face.setMap(p.map() * Affine::TRS(slot.offset, -90, {1, 1}));
    const float r = slot.radius;
    const std::string& hair = fx.data.hairStyle(fx.skin);
    Color hairColor = outlinePass ? fx.outline : fx.key("hair", {0.1f, 0.08f, 0.08f, 1});
    if (hair == "long" || hair == "ponytail") Hair(face, hair, r, hairColor, grow);  // behind
    face.circle({0, 0}, r + grow, c);
    if (!outlinePass) {
      // The hood is a full disc painted over the head circle, so a smaller face disc of 0.72 r
      // goes on top again, moved forward, which leaves a rim of hood around it.
      if (fx.data.hairStyle(fx.skin) == "hood") {
        Hair(face, hair, r, hairColor, 0);
        face.circle({r * 0.2f, -r * 0.05f}, r * 0.72f, c);
      }
      Face(face, r, fx);
      if (fx.data.hairStyle(fx.skin) == "mask")
        face.polygon({{-r * 0.1f, -r * 0.1f},
                      {r * 1.02f, -r * 0.1f},
                      {r * 0.9f, -r * 0.7f},
                      {0, -r * 0.95f}},
                     Fill::Solid(fx.key("mask", {0.2f, 0.2f, 0.25f, 1})));
    }
    // Long hair and the ponytail went down before the head and the hood during the fill, while a
    // mask takes the place of hair.
    if (hair != "long" && hair != "ponytail" && hair != "hood" && hair != "mask")
      Hair(face, hair, r, hairColor, grow);
    if (fx.data.hasHeadband(fx.skin)) Headband(face, r, fx, grow);
  } else if (shape == "ellipse") {
    p.ellipse(slot.offset, {slot.radii.x + grow, slot.radii.y + grow}, Fill::Solid(c));
  } else if (shape == "fist") {
    p.circle({len + slot.offset.x, slot.offset.y}, slot.radius + grow, c);
  } else if (shape == "foot") {
    // The shin points down its bone; the toes point to the figure's front (+y of the bone).
    p.roundedRect({len - 0.045f - grow, -0.06f - grow}, {len + 0.05f + grow, slot.radius + grow},
                  0.04f, Fill::Solid(c));
  } else if (shape == "polygon") {
    std::vector<Vec2> pts = slot.points;
    // A polygon has no radius to enlarge, so each corner moves away from the mean of the points by
    // grow. With the mean at the origin, a corner at (1, 0) goes to (1.028, 0).
    if (grow > 0) {
      Vec2 mid;
      for (Vec2 q : pts) mid += q;
      mid = mid * (1.0f / static_cast<float>(pts.size()));
      for (Vec2& q : pts) q = q + (q - mid).normalized() * grow;
    }
    p.polygon(pts, Fill::Solid(c));
  }
}

}  // namespace

void BuildFigure(const SkeletonData& data, std::string_view skin, const Pose& pose,
                 const Affine& objectToWorld, Color tint, std::vector<DrawVertex>& out) {
  const float scale = data.scale;
  // The offset is in figure units, hence the scale. Squash acts along the figure's own vertical,
  // before the turn.
  const Affine figure =
      objectToWorld * Affine::TRS(pose.offset * scale, pose.turn, {scale, scale * pose.squash});
  std::vector<Affine> world(data.bones.size());
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& b = data.bones[i];
    // Bones past the end of pose.rotation keep their bind rotation.
    float extra = i < pose.rotation.size() ? pose.rotation[i] : 0;
    Affine local = Affine::TRS(b.position, b.rotation + extra, {1, 1});
    // The parent's entry must be filled already, so data.bones has to list a parent before its
    // children. A negative parent marks a root, which hangs on the figure transform.
    world[i] = (b.parent >= 0 ? world[b.parent] : figure) * local;
  }
  Color t = tint;
  t.a *= pose.alpha;
  FigureContext fx{data, skin, data.color(skin, "outline", {0.07f, 0.05f, 0.1f, 1})};
  DrawList scratch;
  Painter p(scratch, figure, t);
  // All outlines go down before the first fill. The fills then cover the edges where parts
  // overlap, and the dark line remains around the silhouette; finishing slot by slot would draw
  // seams across the joints.
  for (int pass = 0; pass < 2; ++pass)
    for (const SlotData& slot : data.slots) {
      p.setMap(world[slot.bone]);
      DrawSlot(p, slot, data.bones[slot.bone], fx, pass == 0);
    }
  for (const auto& b : scratch.batches())
    out.insert(out.end(), b.vertices.begin(), b.vertices.end());
}

void DrawSkeleton(SkeletonAnimation& s, const Affine& objectToWorld, const Affine& worldToScreen,
                  DrawList& out, double time) {
  Engine* e = s.gameObject().engine();
  if (!e) return;
  const SkeletonData& data = LoadSkeleton(e->content(), s.skeleton);
  Pose pose = s.currentPose(time);
  std::vector<DrawVertex> tris;
  BuildFigure(data, s.skin, pose, objectToWorld, s.tint, tris);

  auto emit = [&](const std::vector<DrawVertex>& v, Color mul) {
    // The test skips an incomplete last triangle and, unlike a comparison with size() - 2, cannot
    // wrap round on an empty vector.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
      DrawVertex q[3];
      for (int k = 0; k < 3; ++k) {
        Vec2 sp = worldToScreen.apply({v[i + k].x, v[i + k].y});
        q[k] = {sp.x, sp.y, Multiply(v[i + k].color, mul)};
      }
      out.triangle(q[0], q[1], q[2]);
    }
  };
  // Effects around the figure: an aura behind it while charging or transforming, the
  // shield bubble in front of it while blocking.
  const PoseKind kind = s.lastPoseKind();
  const Vec2 centre = worldToScreen.apply(objectToWorld.apply({0, 0.02f}));
  // The length of one figure unit on the screen, so the effects follow the view's zoom, the
  // object's scale and the skeleton's scale.
  const float unit = worldToScreen.meanScale() * objectToWorld.meanScale() * data.scale;
  Painter screen(out, Affine{});
  if (kind == PoseKind::Charge || kind == PoseKind::Transform) {
    Color aura = data.color(s.skin, "aura", {0.45f, 0.75f, 1.0f, 1});
    const float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(time * 14));
    Color inner = aura, rim = aura;
    inner.a = 0.5f;
    rim.a = 0;
    screen.radial(centre, unit * 0.95f * pulse, inner, rim);
    Color flame = aura;
    flame.a = 0.35f;
    for (int i = 0; i < 7; ++i) {
      const float a = static_cast<float>(i) * 0.9f + static_cast<float>(time) * 3;
      // Heights swing between 0.3 and 0.8 units; the i * 1.7 phase keeps neighbouring flames from
      // rising together.
      const float h = unit * (0.55f + 0.25f * static_cast<float>(std::sin(time * 9 + i * 1.7)));
      Vec2 base = centre + Vec2{std::cos(a) * unit * 0.25f, -unit * 0.35f};
      screen.capsule(base, base + Vec2{std::sin(a) * unit * 0.1f, -h}, unit * 0.16f, unit * 0.02f,
                     flame);
    }
  }
  if (auto* ghost = s.gameObject().getComponent<GhostTrail>()) {
    // The trail is given world-space triangles, so a ghost stays where the figure was while the
    // object moves on, and is projected with the current view below.
    ghost->record(tris, time);
    for (const auto& g : ghost->ghosts()) {
      // A linear fade: with fadeSeconds at 0.4, a ghost aged 0.1 gets 0.75. Zero or less gives 0
      // instead of a division by zero.
      float fade =
          ghost->fadeSeconds > 0 ? 1 - static_cast<float>((time - g.born) / ghost->fadeSeconds) : 0;
      Color c = ghost->color;
      c.a *= Clamp01(fade);
      emit(g.triangles, c);
    }
  }
  emit(tris, Color::White());
  if (kind == PoseKind::Block) {
    Color shield = data.color(s.skin, "shield", {0.55f, 0.85f, 1.0f, 1});
    Color fill = shield, edge = shield;
    fill.a = 0.12f;
    edge.a = 0.7f;
    const float r = unit * 0.85f;
    screen.radial(centre, r, fill, {shield.r, shield.g, shield.b, 0.28f});
    // The ring keeps a width of at least 2 on the screen: a unit of 30 would give 1.2 and is
    // raised to 2, a unit of 100 gives 4.
    screen.ring(centre, r, std::max(2.0f, unit * 0.04f), edge);
  }
}

}  // namespace aloft
