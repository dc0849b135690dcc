#pragma once
// Draws a DrawList with an SDL renderer: triangles through SDL_RenderGeometry, text through
// SDL_ttf (cached textures, tinted per run), all placed through the letterbox.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Raster.h"
#include "platform/sdl/Letterbox.h"

namespace aloft {

class SdlCanvas {
 public:
  // With `rasterise`, triangles and text are drawn by our own rasteriser into one picture that
  // is copied to the window (the software renderer's own triangles are far slower).
  SdlCanvas(SDL_Renderer* renderer, std::string fontPath, bool rasterise = false);
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  bool hasFont() const { return !fontPath_.empty(); }
  void draw(const DrawList& list, const Letterbox& box);
  std::size_t cachedTexts() const { return texts_.size(); }

 private:
  struct TextKey {
    std::string text;
    int size;
    int wrap;
    int align;
    bool operator<(const TextKey& o) const {
      return std::tie(size, wrap, align, text) < std::tie(o.size, o.wrap, o.align, o.text);
    }
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    std::vector<std::uint8_t> coverage;  // raster mode: the glyphs' alpha
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* font(int pixelSize);
  const TextTexture* text(const TextRun& run, float scale);
  void drawText(const TextRun& run, const Letterbox& box);
  void evict();
  void drawRasterised(const DrawList& list, const Letterbox& box);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::map<int, TTF_Font*> fonts_;
  std::map<TextKey, TextTexture> texts_;
  std::vector<SDL_Vertex> vertices_;
  bool rasterise_ = false;
  Raster raster_;
  std::vector<RasterOp> ops_;
  int threads_ = 1;
  SDL_Texture* frame_texture_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  std::uint64_t frame_ = 0;
  SDL_Rect screenClip_{0, 0, 0, 0};
};

// The first readable font among the usual places of DejaVu Sans Bold; empty when none is.
std::string FindDefaultFont();

}  // namespace aloft
