/*
 * Turns the engine's object tree into a draw list for one frame, and into a list of UI rectangles
 * for touches and focus. World objects are first collected as deferred draws, sorted, and then
 * run; the overlay follows, and the canvases come last, on top. The UI walk records each shown
 * element in drawing order, so hit testing reads that list backwards. The same walk runs without a
 * draw list when only the layout is wanted, which keeps both results in step.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Canvas.h"
#include "platform/render/Overlay.h"
#include "platform/render/Painter.h"
#include "platform/render/Pictures.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDrawer.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectAnchors.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiGeometry.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace aloft {

namespace {

constexpr int kParticleSortingOrder = 30;

// World y grows upward and screen y downward, hence the -k. The offsets put the view's centre in
// the middle of the reference screen: with k 100 and centre x 2, world x 3 lands 100 pixels right
// of the middle.
Affine ViewMap(const CameraView& view) {
  const float k = view.pixelsPerUnit();
  return {k,
          0,
          0,
          -k,
          kReferenceWidth * 0.5f - view.centre.x * k,
          kReferenceHeight * 0.5f + view.centre.y * k};
}

// Depth is left out here; z serves only to sort the world items.
Affine WorldOf(const GameObject& o) {
  const Transform& t = o.transform();
  Vec3 s = t.lossyScale();
  return Affine::TRS(t.position().xy(), t.rotation(), {s.x, s.y});
}

GradientDirection GradientOf(const std::string& g) {
  if (g == "vertical") return GradientDirection::Vertical;
  if (g == "horizontal") return GradientDirection::Horizontal;
  return GradientDirection::None;
}

// The ring and the glow take their radius from half the width and ignore the height. An unknown
// shape name falls through to a rectangle.
void DrawShape(const ShapeRenderer& s, Painter& p) {
  Fill fill{s.color, s.color2, GradientOf(s.gradient)};
  const Vec2 h = s.size * 0.5f;
  const std::string& shape = s.shape;
  if (shape == "circle" || shape == "ellipse")
    p.ellipse({0, 0}, h, fill);
  else if (shape == "roundedRect")
    p.roundedRect(-h, h, s.cornerRadius, fill);
  else if (shape == "ring")
    p.ring({0, 0}, h.x, s.thickness, s.color);
  else if (shape == "glow")
    p.radial({0, 0}, h.x, s.color, s.color2);
  else if (shape == "polygon")
    p.polygon(s.points, fill);
  else if (shape == "line") {
    // Joins each point to the next without closing the line; fewer than two points draw nothing.
    for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
      p.capsule(s.points[i], s.points[i + 1], s.thickness, s.thickness, s.color);
  } else
    p.rect(-h, h, fill);
}

void DrawSprite(const SpriteRenderer& s, Painter& p) {
  // Stretches the unit box to the sprite's size, and a negative factor mirrors it about its own
  // centre. The map goes on a copy, so the caller's painter keeps its own.
  Affine m = p.map() * Affine::Scale({s.size.x * (s.flipX ? -1.0f : 1.0f),
                                      s.size.y * (s.flipY ? -1.0f : 1.0f)});
  Painter q(p);
  q.setMap(m);
  DrawPicture(s.sprite.name, q, s.color);
}

// A burst that does not loop is an impact (a strike's sparks): it opens with a flash.
void DrawImpactFlash(const ParticleSystem& ps, Painter& p) {
  // The test for no particles also protects the division by their number below.
  if (ps.looping || ps.burst <= 0 || ps.particles().empty()) return;
  float age = 0;
  Vec2 centre;
  for (const auto& part : ps.particles()) age = std::max(age, part.age);
  // Steps each particle back along its velocity for its whole age, and the average of those points
  // stands for where the burst began.
  for (const auto& part : ps.particles()) centre += part.position - part.velocity * part.age;
  centre = centre * (1.0f / static_cast<float>(ps.particles().size()));
  constexpr float kFlashSeconds = 0.12f;
  if (age >= kFlashSeconds) return;
  // Falls from 1 to 0 over the flash and drives both size and opacity. At age 0.06 it is 0.5, so
  // the radius factor is 1.4 + 0.4 = 1.8.
  const float k = 1 - age / kFlashSeconds;
  const float r = std::max(ps.startSize, 0.2f) * (1.4f + 0.8f * k);
  Color c = ps.startColor, rim = ps.startColor;
  c.a *= k;
  rim.a = 0;
  p.radial(centre, r * 1.3f, c, rim);
  std::vector<Vec2> star;
  // Sixteen corners 22.5 degrees apart make a star of eight points: odd corners are the notches,
  // and even ones alternate between full and three-quarter length. It turns 600 degrees a second,
  // so about 72 degrees before it fades.
  for (int i = 0; i < 16; ++i) {
    const float a = (i * 22.5f + age * 600) * kDegToRad;
    const float len = i % 2 ? r * 0.22f : r * (i % 4 ? 0.75f : 1.0f);
    star.push_back(centre + Vec2{std::cos(a), std::sin(a)} * len);
  }
  p.polygon(star, Fill::Solid({1, 1, 0.92f, 0.95f * k}));
}

void DrawParticles(const ParticleSystem& ps, const Affine& view, DrawList& list) {
  Painter p(list, view);
  DrawImpactFlash(ps, p);
  for (const auto& part : ps.particles()) {
    // A particle without a lifetime counts as finished and takes the end size and colour.
    float t = part.life > 0 ? Clamp01(part.age / part.life) : 1;
    float size = Lerp(ps.startSize, ps.endSize, t);
    if (size <= 0) continue;
    Color c = Mix(ps.startColor, ps.endColor, t);
    // Same colour with no opacity, so the glow fades out without shifting towards another colour.
    Color edge = c;
    edge.a = 0;
    p.radial(part.position, size * 0.5f, c, edge);
    // Fast particles leave a streak behind them (sparks of a hit); slow ones are soft glows.
    const float speed = part.velocity.length();
    if (speed > 2.5f) {
      Color core{Lerp(c.r, 1, 0.5f), Lerp(c.g, 1, 0.5f), Lerp(c.b, 1, 0.5f), c.a};
      // The streak reaches back over the last 0.05 seconds of travel: 0.5 units at speed 10.
      p.capsule(part.position, part.position - part.velocity * 0.05f, size * 0.3f, size * 0.06f,
                core);
    } else {
      Color core = c;
      core.a *= 0.8f;
      p.circle(part.position, size * 0.2f, core);
    }
  }
}

// Outlines two pixels wide, whatever the zoom; labels on a dark plate above their point.
void DrawOverlay(const Overlay& overlay, const Affine& viewMap, DrawList& list) {
  constexpr float kLineWidth = 2;
  // Points are mapped to the screen by hand and drawn through a default map; going through the
  // view map would scale the line width with the zoom.
  Painter p(list, Affine{});
  for (const OverlayOutline& o : overlay.outlines()) {
    std::vector<Vec2> corners;
    if (o.kind == OverlayOutline::Kind::Circle) {
      constexpr int kSegments = 28;
      for (int i = 0; i < kSegments; ++i) {
        const float a = static_cast<float>(i) * 360.0f / kSegments * kDegToRad;
        corners.push_back(viewMap.apply(o.centre + Vec2{std::cos(a), std::sin(a)} * o.radius));
      }
    } else {
      const Vec2 x = o.halfX, y = o.halfY;
      // The corners must go round the box in order, since each is joined to the next and the last
      // to the first.
      for (Vec2 c : {Vec2{0, 0} - x - y, x - y, x + y, y - x})
        corners.push_back(viewMap.apply(o.centre + c));
    }
    for (std::size_t i = 0; i < corners.size(); ++i)
      p.line(corners[i], corners[(i + 1) % corners.size()], kLineWidth, o.color);
  }
  for (const OverlayLabel& l : overlay.labels()) {
    const Vec2 at = viewMap.apply(l.world);
    // An estimate from the text's size() rather than a measurement: 5 at 20 pixels gives 5 * 12 +
    // 12 = 72 wide, on a plate 28 high.
    const float width = l.pixelSize * 0.6f * static_cast<float>(l.text.size()) + 12;
    const float height = l.pixelSize + 8;
    p.rect({at.x - width * 0.5f, at.y - height}, {at.x + width * 0.5f, at.y}, Color{0, 0, 0, 0.6f});
    TextRun run;
    run.text = l.text;
    run.anchor = {at.x, at.y - height * 0.5f};
    run.pixelSize = l.pixelSize;
    run.color = l.color;
    list.text(run);
  }
}

// A draw put off until all items are sorted. `sequence` is the place in collection order and
// settles ties.
struct WorldItem {
  int order = 0;
  float depth = 0;
  std::size_t sequence = 0;
  std::function<void()> draw;
};

void CollectWorld(GameObject& o, const CameraView& view, const Affine& viewMap, DrawList& list,
                  std::vector<WorldItem>& items, double time) {
  // Ends the walk for the whole subtree. A canvas does so even when disabled, so its children are
  // not drawn as world objects.
  if (!o.isShown() || o.getComponent<Canvas>()) return;
  const float depth = o.transform().position().z;
  for (const auto& c : o.components()) {
    Component* comp = c.get();
    if (!comp->enabled()) continue;
    if (auto* s = dynamic_cast<ShapeRenderer*>(comp)) {
      // The closure holds references to the object, the map and the list, and reads the transform
      // when it runs. It must run before any of them goes away.
      items.push_back({s->sortingOrder, depth, items.size(), [s, &o, &viewMap, &list] {
                         Painter p(list, viewMap * WorldOf(o));
                         DrawShape(*s, p);
                       }});
    } else if (auto* sp = dynamic_cast<SpriteRenderer*>(comp)) {
      items.push_back({sp->sortingOrder, depth, items.size(), [sp, &o, &viewMap, &list] {
                         Painter p(list, viewMap * WorldOf(o));
                         DrawSprite(*sp, p);
                       }});
    } else if (auto* sk = dynamic_cast<SkeletonAnimation*>(comp)) {
      if (!sk->rendererEnabled) continue;
      items.push_back({sk->sortingOrder, depth, items.size(), [sk, &o, &viewMap, &list, time] {
                         DrawSkeleton(*sk, WorldOf(o), viewMap, list, time);
                       }});
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
      if (ps->particleCount() == 0) continue;
      // Particles are drawn with the view map alone, without the object's transform, so their
      // positions are taken as world positions.
      items.push_back({kParticleSortingOrder, depth, items.size(),
                       [ps, &viewMap, &list] { DrawParticles(*ps, viewMap, list); }});
    }
  }
  (void)view;
  // Children come after their parent's components, so with equal order and depth they are drawn
  // over it.
  for (const auto& ch : o.children()) CollectWorld(*ch, view, viewMap, list, items, time);
}

// --- UI -------------------------------------------------------------------------------------

// Figure units a preview box is tall (a standing hero is about 1.4).
constexpr float kUiFigureHeight = 1.7f;

Color Darken(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// One context is shared by reference down a canvas's tree. The clip fields describe the scroll
// views around the current element, so whoever changes them must put them back.
struct UiContext {
  DrawList* list;  // null: lay out only
  FrameLayout& layout;
  const Transform& canvas;
  float factor = 1;  // reference pixels per canvas unit
  bool clipped = false;
  Vec2 clipMin{}, clipMax{};
};

void DrawImage(const Image& img, Vec2 min, Vec2 max, Color tint, DrawList& list) {
  // Unit box -> the rectangle (screen y grows downward, so the box's top maps to min.y).
  float fill = Clamp01(img.fillAmount);
  if (fill <= 0) return;
  // For a rectangle from (100,50) to (300,150) the scale is 200 and -100 about (200,100), so the
  // box's y 0.5 becomes 50, the upper edge.
  Affine m{max.x - min.x, 0, 0, -(max.y - min.y), (min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  Color c = Multiply(img.color, tint);
  // Without a known picture the image is a plain rectangle, cut at the fill amount rather than
  // squeezed.
  if (img.sprite.empty() || !HasPicture(img.sprite.name)) {
    Painter p(list, Affine{});
    p.rect({min.x, min.y}, {min.x + (max.x - min.x) * fill, max.y}, c);
    return;
  }
  if (fill >= 1) {
    Painter p(list, m);
    DrawPicture(img.sprite.name, p, c);
    return;
  }
  // A partly filled picture is squeezed from the left; good enough for meters.
  Affine part{(max.x - min.x) * fill, 0, 0, -(max.y - min.y), min.x + (max.x - min.x) * fill * 0.5f,
              (min.y + max.y) * 0.5f};
  // Half of a picture from x 100 to 300 is drawn 100 wide about x 150, so its left edge stays at
  // 100.
  Painter p(list, part);
  DrawPicture(img.sprite.name, p, c);
}

void DrawSlider(const Slider& s, const Image* img, Vec2 min, Vec2 max, DrawList& list) {
  Color fillColor = img ? img->color : Color{0.25f, 0.85f, 0.35f, 1};
  Color track{fillColor.r * 0.18f, fillColor.g * 0.18f, fillColor.b * 0.18f, 0.85f * fillColor.a};
  Painter p(list, Affine{});
  // At most half the height, so the corner arcs cannot overlap on a thin bar.
  float r = std::min(6.0f, (max.y - min.y) * 0.5f);
  p.roundedRect(min, max, r, Fill::Solid(track));
  float v = Clamp01(s.normalizedValue());
  if (v <= 0) return;
  // The fill sits two pixels inside the track: a bar 100 wide at 0.5 has a fill of (100 - 4) * 0.5
  // = 48.
  Vec2 fmin{min.x + 2, min.y + 2}, fmax{min.x + 2 + (max.x - min.x - 4) * v, max.y - 2};
  // Drops slivers under a pixel, and also the negative widths of a bar narrower than its insets.
  if (fmax.x - fmin.x < 1) return;
  p.roundedRect(fmin, fmax, std::max(0.0f, r - 2),
                Fill::Vertical(Darken(fillColor, 0.7f), fillColor));
  // A light strip over the upper 35 percent of the fill. The max keeps its right edge from
  // crossing its left one on a short fill.
  p.rect({fmin.x + 2, fmin.y + 1},
         {std::max(fmin.x + 2, fmax.x - 2), fmin.y + (fmax.y - fmin.y) * 0.35f},
         Color{1, 1, 1, 0.22f * fillColor.a});
}

// Draws the element, records its rectangle, then goes on to its children. The order matters: later
// entries lie on top, and FrameLayout::hit depends on that.
void DrawUi(GameObject& o, UiContext& ctx, Color inherited) {
  if (!o.isShown()) return;
  Vec2 scale;
  const UiBox box = ScreenBoxOf(o, ctx.canvas, ctx.factor, &scale);
  Vec2 min = box.min, max = box.max;
  const UIRect* rect = o.getComponent<UIRect>();

  auto* button = o.getComponent<Button>();
  auto* image = o.getComponent<Image>();
  auto* slider = o.getComponent<Slider>();
  auto* text = o.getComponent<Text>();
  auto* scroll = o.getComponent<ScrollRect>();
  auto* dropDown = o.getComponent<DropDown>();
  // A button's tint is handed down, so labels and icons inside it dim along with it.
  Color tint = inherited;
  if (button && button->enabled()) {
    if (!button->interactable)
      tint = Multiply(tint, {0.6f, 0.6f, 0.6f, 0.7f});
    else if (button->pressed) {
      tint = Multiply(tint, {0.72f, 0.72f, 0.72f, 1});
      // The shift stays in this call's min and max, which are drawn and recorded; `box` keeps the
      // resting place for the clip below.
      min += {0, 3};
      max += {0, 3};
    }
  }
  if (ctx.list) {
    if (slider && slider->enabled()) {
      // A slider replaces the image on the same object, which then only lends its colour.
      DrawSlider(*slider, image && image->enabled() ? image : nullptr, min, max, *ctx.list);
    } else if (image && image->enabled()) {
      DrawImage(*image, min, max, tint, *ctx.list);
    }
  }
  // A figure inside a canvas (a hero preview) stands in its box: the root at the box's
  // centre, the figure as tall as the box, facing as the object's scale says.
  if (ctx.list) {
    if (auto* figure = o.getComponent<SkeletonAnimation>();
        figure && figure->enabled() && figure->rendererEnabled && !figure->skeleton.empty()) {
      // A box 340 pixels tall gives 340 / 1.7 = 200 pixels per figure unit.
      const float unit = (max.y - min.y) / kUiFigureHeight;
      const float facing = scale.x < 0 ? -1.0f : 1.0f;
      const Affine toBox{unit * facing,         0, 0, -unit, (min.x + max.x) * 0.5f,
                         (min.y + max.y) * 0.5f};
      // The box map already places the figure, so a default map stands where world figures pass
      // their object's own. The clock is the same for both.
      DrawSkeleton(*figure, Affine{}, toBox, *ctx.list, o.engine()->time().unscaledTime);
    }
  }
  if (ctx.list && text && text->enabled() && !text->text.empty()) {
    TextRun run;
    const auto* fitted = o.getComponent<FittedText>();
    // A fitted text is used only once it holds a result; until then the plain text and font size
    // apply.
    const bool useFit = fitted && fitted->enabled() && fitted->hasFit();
    run.text = useFit ? fitted->fittedText : text->text;
    // Font size 30 at scale 0.5 and factor 2 comes to 30 pixels. The absolute value keeps a
    // flipped object's text from getting a negative size.
    run.pixelSize =
        (useFit ? fitted->fittedFontSize : text->fontSize) * std::fabs(scale.y) * ctx.factor;
    run.color = Multiply(text->color, tint);
    run.alignment = text->alignment;
    run.boxWidth = rect ? max.x - min.x : 0;
    // The anchor follows the alignment: negative starts at the left edge, positive ends at the
    // right, zero is centred.
    float cx = text->alignment < 0 ? min.x : text->alignment > 0 ? max.x : (min.x + max.x) * 0.5f;
    run.anchor = {cx, (min.y + max.y) * 0.5f};
    if (!run.text.empty() && run.pixelSize > 0.5f) ctx.list->text(std::move(run));
  }
  // A button that is not interactable still counts, so it takes the touch instead of letting it
  // through to what lies behind. Text alone does not count.
  const bool hit = (button && button->enabled()) ||
                   (image && image->enabled() && image->raycastTarget) ||
                   (scroll && scroll->enabled()) || (dropDown && dropDown->enabled());
  // Holds the clip from outside this element, so a scroll view is limited by the views around it
  // and not by itself. Elements that are no touch target are recorded too, because the focus frame
  // looks them up.
  UiElement e{&o, min, max, hit, ctx.clipped, ctx.clipMin, ctx.clipMax};
  ctx.layout.ui.push_back(e);
  // A scroll view's children are cut to its viewport, in drawing and in touches.
  const bool clips = scroll && scroll->enabled();
  // Kept to restore the clip after the children. The context has reference members and cannot be
  // assigned whole, so the three clip fields are copied back singly.
  const UiContext outer = ctx;
  if (clips) {
    Vec2 cmin = box.min, cmax = box.max;
    if (ctx.clipped) {
      // Nested viewports intersect: 0 to 100 and 50 to 200 leave 50 to 100. If they do not meet,
      // the minimum passes the maximum and contains() rejects all points.
      cmin = {std::max(cmin.x, ctx.clipMin.x), std::max(cmin.y, ctx.clipMin.y)};
      cmax = {std::min(cmax.x, ctx.clipMax.x), std::min(cmax.y, ctx.clipMax.y)};
    }
    ctx.clipped = true;
    ctx.clipMin = cmin;
    ctx.clipMax = cmax;
    if (ctx.list) ctx.list->pushClip(cmin, cmax);
  }
  for (const auto& ch : o.children()) DrawUi(*ch, ctx, tint);
  if (clips) {
    // Must match the pushClip above, or the clip would spill onto the siblings drawn next.
    if (ctx.list) ctx.list->popClip();
    ctx.clipped = outer.clipped;
    ctx.clipMin = outer.clipMin;
    ctx.clipMax = outer.clipMax;
  }
}

// The focus outline: a frame around the focused control, over everything of its canvas.
void DrawFocus(GameObject& canvas, const FrameLayout& layout, DrawList& list) {
  for (FocusManager* fm : canvas.getComponentsInChildren<FocusManager>()) {
    if (!fm->enabled() || !fm->outlineVisible) continue;
    GameObject* f = fm->focused.get();
    // The rectangle comes from the layout, so the canvas has to be walked before its focus is
    // drawn. A focused object that is gone, hidden or not laid out gets no frame.
    const UiElement* e = f && f->isShown() ? layout.find(*f) : nullptr;
    if (!e) continue;
    if (e->clipped) list.pushClip(e->clipMin, e->clipMax);
    Painter p(list, Affine{});
    const float w = std::max(1.0f, fm->outlineWidth), g = 2;
    // Leaves a gap of two pixels between control and frame: at width 3 the bars run from 5 to 2
    // pixels outside the edge.
    const Vec2 a = e->min - Vec2{g + w, g + w}, b = e->max + Vec2{g + w, g + w};
    const Color c = fm->outlineColor;
    p.rect({a.x, a.y}, {b.x, a.y + w}, c);
    p.rect({a.x, b.y - w}, {b.x, b.y}, c);
    // The side bars stop short of the top and bottom ones, so a translucent colour is not blended
    // twice at the corners.
    p.rect({a.x, a.y + w}, {a.x + w, b.y - w}, c);
    p.rect({b.x - w, a.y + w}, {b.x, b.y - w}, c);
    if (e->clipped) list.popClip();
  }
}

void CollectCanvases(GameObject& o, std::vector<Canvas*>& out) {
  if (!o.isShown()) return;
  // A disabled canvas is not collected, but the search goes on below it and can find an enabled
  // one.
  if (auto* c = o.getComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;  // a canvas inside a canvas draws as part of it
  }
  for (const auto& ch : o.children()) CollectCanvases(*ch, out);
}

// Lists the types that do not take touches. A type missing here counts as reacting, so a new
// component that only draws has to be added or it will catch touches.
bool DrawingOnly(Component& c) {
  return dynamic_cast<Transform*>(&c) || dynamic_cast<Image*>(&c) || dynamic_cast<Text*>(&c) ||
         dynamic_cast<Slider*>(&c) || dynamic_cast<UIRect*>(&c) || dynamic_cast<Canvas*>(&c) ||
         dynamic_cast<SpriteRenderer*>(&c) || dynamic_cast<ShapeRenderer*>(&c) ||
         dynamic_cast<CanvasScaler*>(&c) || dynamic_cast<FittedText*>(&c) ||
         dynamic_cast<RectAnchors*>(&c) || dynamic_cast<LayoutGroup*>(&c) ||
         dynamic_cast<FocusManager*>(&c) || dynamic_cast<AudioSource*>(&c) ||
         dynamic_cast<ParticleSystem*>(&c) || dynamic_cast<Animator*>(&c);
}

bool ReactsToTouch(const GameObject& o) {
  for (const auto& c : o.components())
    if (c->enabled() && !DrawingOnly(*c)) return true;  // buttons and joysticks included
  return false;
}

// Appends to the layout without clearing it; both callers clear it first. A null list means no
// drawing.
void DrawCanvases(Engine& engine, DrawList* list, FrameLayout& layout) {
  const UiSystem* ui = engine.system<UiSystem>();
  const UiScreen screen = ui ? ui->screen : UiScreen{};
  std::vector<Canvas*> canvases;
  for (const auto& root : engine.roots()) CollectCanvases(*root, canvases);
  // Stable, so canvases of equal order keep their order in the tree.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  for (Canvas* c : canvases) {
    // A fresh context for each canvas, so no clip carries over. The canvas object itself is not
    // drawn or recorded, only what is below it.
    UiContext ctx{list, layout, c->transform(), 1, false, {}, {}};
    ctx.factor = CanvasSpaceOf(c->gameObject(), screen).factor;
    for (const auto& ch : c->gameObject().children()) DrawUi(*ch, ctx, Color::White());
    if (list) DrawFocus(c->gameObject(), layout, *list);
  }
}

}  // namespace

// Climbs from the touched object to the nearest one that reacts, so a touch on a button's label
// reaches the button. The canvas object is still tested itself before the climb stops there.
GameObject* TouchTargetFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent()) {
    if (ReactsToTouch(*o)) return o;
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}

Affine ObjectToScreen(const GameObject& object, const CameraView& view) {
  return ViewMap(view) * WorldOf(object);
}

bool UiElement::contains(Vec2 p) const {
  // An empty rectangle (a closed list at scale 0) is never touched.
  if (max.x - min.x <= 0 || max.y - min.y <= 0) return false;
  // Points on the clip's border count as inside, as do those on the rectangle's own edges below.
  if (clipped && (p.x < clipMin.x || p.x > clipMax.x || p.y < clipMin.y || p.y > clipMax.y))
    return false;
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

GameObject* FrameLayout::hit(Vec2 p) const {
  // Backwards, because what was drawn last lies on top.
  for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
    if (!it->hitTarget) continue;
    GameObject* o = it->object.get();
    // The object may have gone or been hidden since the layout was built.
    if (!o || !o->isShown()) continue;
    if (it->contains(p)) return o;
  }
  return nullptr;
}

// The pointer leads into the `ui` vector, so it holds only until that list is next changed or
// rebuilt.
const UiElement* FrameLayout::find(const GameObject& object) const {
  for (const auto& e : ui)
    if (e.object.get() == &object) return &e;
  return nullptr;
}

void BuildFrame(Engine& engine, const CameraView& view, DrawList& list, FrameLayout& layout) {
  list.clear();
  layout.ui.clear();
  list.clearColor = view.background;
  const Affine viewMap = ViewMap(view);
  const double time = engine.time().unscaledTime;

  std::vector<WorldItem> items;
  for (const auto& root : engine.roots()) CollectWorld(*root, view, viewMap, list, items, time);
  // A lower sorting order is drawn first, whatever the depth; depth decides only within one order.
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    return a.sequence < b.sequence;
  });
  // Has to happen within this call, since the closures refer to the local view map.
  for (auto& item : items) item.draw();
  if (const Overlay* overlay = engine.system<Overlay>(); overlay && !overlay->empty())
    DrawOverlay(*overlay, viewMap, list);

  DrawCanvases(engine, &list, layout);
}

// Needs no camera, as canvases are placed by the UI screen alone. It replaces the earlier layout,
// so pointers from find() end here too.
void BuildUiLayout(Engine& engine, FrameLayout& layout) {
  layout.ui.clear();
  DrawCanvases(engine, nullptr, layout);
}

}  // namespace aloft
