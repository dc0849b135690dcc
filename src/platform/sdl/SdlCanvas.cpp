/*
 * Paints a draw list into the window along one of two paths, fixed at construction. One sends
 * scaled vertices and text textures to SDL in batch order; the other gathers the batches as raster
 * steps, draws them into one picture and copies that to the window. Both take text from a cache
 * filled on first use, whose entries are stamped with the frame counter so that stale ones can be
 * dropped. The renderer is borrowed and must outlive the canvas, which destroys textures made from
 * it.
 */
#include "platform/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/core/Log.h"

namespace aloft {

namespace {
// Rounds to the nearest step: 0.5 becomes 128, where a plain cast would give 127.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
constexpr std::size_t kMostCachedTexts = 400;
}  // namespace

std::string FindDefaultFont() {
  const char* candidates[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* c : candidates) {
    // With an error_code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(c, ec)) return c;
  }
  return "";
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string fontPath, bool rasterise)
    : renderer_(renderer), fontPath_(std::move(fontPath)), rasterise_(rasterise) {
  // Bands of rows are drawn side by side; a few threads are plenty for one screen.
  threads_ = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 6);
#ifdef __EMSCRIPTEN__
  threads_ = 1;  // a page without cross-origin isolation has no threads
#endif
  if (fontPath_.empty()) fontPath_ = FindDefaultFont();
  if (fontPath_.empty()) Log::warn("desktop", "no font found: texts are not drawn");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
  for (auto& [k, t] : texts_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  if (frame_texture_) SDL_DestroyTexture(frame_texture_);
  // Fonts are closed here, so the canvas has to go before TTF_Quit is called.
  for (auto& [s, f] : fonts_) TTF_CloseFont(f);
}

// Opens each size once and keeps it until destruction. A failed open clears fontPath_, so later
// calls return null at once, the warning is not repeated and hasFont() turns false.
TTF_Font* SdlCanvas::font(int px) {
  if (fontPath_.empty()) return nullptr;
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
  if (!f) {
    Log::warn("desktop", std::string("cannot open font ") + fontPath_ + ": " + TTF_GetError());
    fontPath_.clear();
    return nullptr;
  }
  fonts_[px] = f;
  return f;
}

const SdlCanvas::TextTexture* SdlCanvas::text(const TextRun& run, float scale) {
  // The final pixel size is part of the cache key, so a new window scale makes new entries. A run
  // of 40 at scale 1.5 is opened at 51.
  const int px = std::clamp(static_cast<int>(std::lround(run.pixelSize * scale * 0.85f)), 6, 200);
  const int wrap = run.boxWidth > 0 ? static_cast<int>(run.boxWidth * scale) : 0;
  TextKey key{run.text, px, wrap, run.alignment};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, run.alignment < 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : run.alignment > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
    // White glyphs carry only shape and alpha. Colour is applied when drawing, so it is not in the
    // key and a run that changes colour reuses its entry.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, run.text.c_str(), white, wrap)
                              : TTF_RenderUTF8_Blended(f, run.text.c_str(), white);
    if (!s) return nullptr;
    TextTexture t;
    t.w = s->w;
    t.h = s->h;
    if (rasterise_) {
      // ARGB8888 puts alpha in the top byte, which the shift by 24 below relies on.
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      if (!argb) return nullptr;
      t.coverage.resize(static_cast<std::size_t>(t.w) * t.h);
      for (int y = 0; y < t.h; ++y) {
        // Surface rows may be padded, so they are stepped by pitch; the coverage copy is packed at
        // t.w bytes a row.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < t.w; ++x)
          t.coverage[static_cast<std::size_t>(y) * t.w + x] = row[x] >> 24;
      }
      SDL_FreeSurface(argb);
    } else {
      t.texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (!t.texture) return nullptr;
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.lastUsed = frame_;
  // Map nodes stay put when others are inserted, so this pointer and its coverage hold while the
  // frame's later texts are added. evict() breaks that, which is why it runs after drawing.
  return &it->second;
}

void SdlCanvas::drawText(const TextRun& run, const Letterbox& box) {
  // Alpha of about one step in 255 cannot be seen, so such a run costs neither rendering nor a
  // cache entry.
  if (run.color.a <= 0.004f) return;
  const TextTexture* t = text(run, box.scale);
  if (!t) return;
  Vec2 a = box.toWindow(run.anchor);
  // With the anchor at 400 and a text 100 wide, the left edge is 400, 300 or 350 for left, right
  // or centre alignment.
  float x = run.alignment < 0 ? a.x : run.alignment > 0 ? a.x - t->w : a.x - t->w * 0.5f;
  // A run inside a scroll view shows only within its clip (window pixels).
  const Vec2 clipMin = run.clipped ? box.toWindow(run.clipMin) : Vec2{-1e9f, -1e9f};
  const Vec2 clipMax = run.clipped ? box.toWindow(run.clipMax) : Vec2{1e9f, 1e9f};
  if (rasterise_) {
    // The raster covers the visible screen only.
    const float left = box.viewLeft();
    // Raster coordinates start at the view's top left corner, so the window offsets come off here;
    // drawRasterised() puts them back when it copies the picture.
    const int px = static_cast<int>(std::lround(x - left));
    const int py = static_cast<int>(std::lround(a.y - t->h * 0.5f - box.offsetY));
    const int sh = static_cast<int>(std::max(1.0f, box.scale * 1.5f));
    // Floor on the near edges and ceil on the far ones widen a fractional clip to whole pixels:
    // 10.4 to 20.2 becomes 10 to 21.
    const int cx0 = static_cast<int>(std::floor(std::max(-1e6f, clipMin.x - left)));
    const int cy0 = static_cast<int>(std::floor(std::max(-1e6f, clipMin.y - box.offsetY)));
    const int cx1 = static_cast<int>(std::ceil(std::min(1e6f, clipMax.x - left)));
    const int cy1 = static_cast<int>(std::ceil(std::min(1e6f, clipMax.y - box.offsetY)));
    auto push = [&](int ox, int oy, Color colour) {
      // Crop the mask to the clip.
      const int x0 = std::max(ox, cx0), y0 = std::max(oy, cy0);
      const int x1 = std::min(ox + t->w, cx1), y1 = std::min(oy + t->h, cy1);
      if (x1 <= x0 || y1 <= y0) return;
      RasterOp op;
      // Skips the mask's cut rows and columns while the pitch stays the full width. A mask at x 50
      // clipped from 60 starts 10 bytes into its row.
      op.coverage = t->coverage.data() + static_cast<std::size_t>(y0 - oy) * t->w + (x0 - ox);
      op.pitch = t->w;
      op.maskWidth = x1 - x0;
      op.maskHeight = y1 - y0;
      op.x = x0;
      op.y = y0;
      op.colour = colour;
      ops_.push_back(op);
    };
    // The shadow goes in first so the text covers it, and its alpha follows the run's so both fade
    // together.
    push(px + sh, py + sh, {0, 0, 0, run.color.a * 0.55f});
    push(px, py, run.color);
    return;
  }
  if (run.clipped) {
    SDL_Rect r{static_cast<int>(std::floor(std::max(clipMin.x, box.viewLeft()))),
               static_cast<int>(std::floor(std::max(clipMin.y, box.offsetY))), 0, 0};
    r.w = static_cast<int>(std::ceil(std::min(clipMax.x, box.viewLeft() + box.viewPixels()))) - r.x;
    r.h = static_cast<int>(
              std::ceil(std::min(clipMax.y, box.offsetY + kReferenceHeight * box.scale))) -
          r.y;
    // Leaving before the clip is set keeps screenClip_ in force, so nothing has to be restored.
    if (r.w <= 0 || r.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &r);
  }
  SDL_FRect dst{x, a.y - t->h * 0.5f, static_cast<float>(t->w), static_cast<float>(t->h)};
  // A soft shadow keeps text readable over busy arenas.
  SDL_FRect shadow = dst;
  shadow.x += std::max(1.0f, box.scale * 1.5f);
  shadow.y += std::max(1.0f, box.scale * 1.5f);
  // Colour and alpha mods stay on the cached texture, which several runs may share, so both are
  // set before each copy.
  SDL_SetTextureColorMod(t->texture, 0, 0, 0);
  SDL_SetTextureAlphaMod(t->texture, Byte(run.color.a * 0.55f));
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &shadow);
  SDL_SetTextureColorMod(t->texture, Byte(run.color.r), Byte(run.color.g), Byte(run.color.b));
  SDL_SetTextureAlphaMod(t->texture, Byte(run.color.a));
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
  if (run.clipped) SDL_RenderSetClipRect(renderer_, &screenClip_);
}

void SdlCanvas::evict() {
  // The limit is soft: above 400 entries only those unused for more than 60 frames go, so 500
  // texts that are all on screen stay.
  if (texts_.size() <= kMostCachedTexts) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 60) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlCanvas::drawRasterised(const DrawList& list, const Letterbox& box) {
  const int w = static_cast<int>(std::lround(box.viewPixels()));
  const int h = static_cast<int>(std::lround(kReferenceHeight * box.scale));
  if (w <= 0 || h <= 0) return;
  if (w != frameW_ || h != frameH_ || !frame_texture_) {
    if (frame_texture_) SDL_DestroyTexture(frame_texture_);
    frame_texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    frameW_ = w;
    frameH_ = h;
    raster_.resize(w, h);
  }
  // Draw straight into the texture's memory where the renderer lends it.
  void* locked = nullptr;
  int pitch = 0;
  // If the lock fails, the raster draws into its own memory and the result is uploaded afterwards.
  // SDL gives the pitch in bytes but the raster counts 4-byte pixels: 7680 becomes 1920.
  const bool lent =
      frame_texture_ && SDL_LockTexture(frame_texture_, nullptr, &locked, &pitch) == 0;
  if (lent)
    raster_.attach(static_cast<std::uint32_t*>(locked), w, h, pitch / 4);
  else if (!raster_.ownsPixels() || raster_.width() != w)
    raster_.resize(w, h);
  raster_.clear(list.clearColor);
  // Gather the frame as steps (text runs become coverage masks), then draw it in bands.
  ops_.clear();
  for (const auto& batch : list.batches()) {
    if (batch.kind == DrawBatch::Kind::Text) {
      drawText(batch.text, box);
    } else {
      RasterOp op;
      // This points into the list, which must stay unchanged until raster_.draw() returns.
      op.triangles = &batch.vertices;
      ops_.push_back(op);
    }
  }
  // The shift brings the view's left edge to column 0: a viewMinX of -100 at scale 2 adds 200.
  raster_.draw(ops_, box.scale, {-box.viewMinX * box.scale, 0}, threads_);
  // The black clear fills the window around the view, which the copy below does not reach.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!frame_texture_) return;
  if (lent)
    SDL_UnlockTexture(frame_texture_);
  else
    SDL_UpdateTexture(frame_texture_, nullptr, raster_.pixels(), raster_.pitch() * 4);
  SDL_Rect dst{static_cast<int>(std::lround(box.viewLeft())),
               static_cast<int>(std::lround(box.offsetY)), w, h};
  SDL_RenderCopy(renderer_, frame_texture_, nullptr, &dst);
}

void SdlCanvas::draw(const DrawList& list, const Letterbox& box) {
  // Counted before drawing, so texts used now carry the same number evict() compares against.
  ++frame_;
  if (rasterise_) {
    drawRasterised(list, box);
    evict();
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Color bg = list.clearColor;
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  SDL_FRect screen{box.viewLeft(), box.offsetY, box.viewPixels(), kReferenceHeight * box.scale};
  SDL_RenderFillRectF(renderer_, &screen);
  // Cuts off vertices beyond the view; drawText() returns to this rectangle after a clipped run.
  screenClip_ = {static_cast<int>(std::floor(box.viewLeft())),
                 static_cast<int>(std::floor(box.offsetY)),
                 static_cast<int>(std::ceil(box.viewPixels())),
                 static_cast<int>(std::ceil(kReferenceHeight * box.scale))};
  SDL_RenderSetClipRect(renderer_, &screenClip_);
  for (const auto& batch : list.batches()) {
    if (batch.kind == DrawBatch::Kind::Text) {
      drawText(batch.text, box);
      continue;
    }
    vertices_.resize(batch.vertices.size());
    for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
      const DrawVertex& v = batch.vertices[i];
      SDL_Vertex& o = vertices_[i];
      o.position = {v.x * box.scale + box.offsetX, v.y * box.scale + box.offsetY};
      o.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
      o.tex_coord = {0, 0};
    }
    if (!vertices_.empty())
      SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                         nullptr, 0);
  }
  // The clip belongs to the renderer and would otherwise crop whatever is drawn after this call.
  SDL_RenderSetClipRect(renderer_, nullptr);
  evict();
}

}  // namespace aloft
