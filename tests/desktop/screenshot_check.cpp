// Checks that a screenshot of the fight is a real picture: both fighters and the HUD drawn.
//
//   aloft_screenshot_check PICTURE.png
//
// Reads the picture and what aloft wrote beside it (PICTURE.png.json: the fighters' screen
// boxes and the colours each figure is painted with), and requires enough distinct colours in
// the whole picture and in the HUD strip, and in each fighter's box enough pixels of that
// fighter's own colours.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Png.h"

namespace {

struct Region {
  int x0, y0, x1, y1;
};

struct Stats {
  std::size_t pixels = 0, distinct = 0;
  double dominantShare = 1;  // share of the most common colour
};

Stats Measure(const aloft::RgbImage& img, Region r) {
  Stats s;
  std::map<std::uint32_t, std::size_t> counts;
  for (int y = std::max(0, r.y0); y < std::min(img.height, r.y1); ++y)
    for (int x = std::max(0, r.x0); x < std::min(img.width, r.x1); ++x) {
      const auto* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 3];
      ++counts[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
      ++s.pixels;
    }
  s.distinct = counts.size();
  std::size_t most = 0;
  for (const auto& [c, n] : counts) most = std::max(most, n);
  s.dominantShare = s.pixels ? static_cast<double>(most) / s.pixels : 1;
  return s;
}

// Whether an RGB pixel is within `tolerance` of a colour given as [r, g, b], channel by channel.
bool Near(const std::uint8_t* p, const nlohmann::json& c, int tolerance) {
  return std::abs(p[0] - c[0].get<int>()) <= tolerance &&
         std::abs(p[1] - c[1].get<int>()) <= tolerance &&
         std::abs(p[2] - c[2].get<int>()) <= tolerance;
}

// Pixels of `r` within 3 of one of `colours` (per channel), and how many of them appear.
struct Match {
  double share = 0;
  std::size_t coloursSeen = 0;
};

Match FigureColours(const aloft::RgbImage& img, Region r, const nlohmann::json& colours) {
  Match m;
  std::size_t pixels = 0, hits = 0;
  std::set<std::size_t> seen;
  for (int y = std::max(0, r.y0); y < std::min(img.height, r.y1); ++y)
    for (int x = std::max(0, r.x0); x < std::min(img.width, r.x1); ++x) {
      const auto* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 3];
      ++pixels;
      for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto& c = colours[i];
        if (Near(p, c, 3)) {
          ++hits;
          seen.insert(i);
          break;
        }
      }
    }
  m.share = pixels ? static_cast<double>(hits) / pixels : 0;
  m.coloursSeen = seen.size();
  return m;
}

bool CheckFigure(const char* what, const Match& m, std::size_t colours) {
  const std::size_t need = std::min<std::size_t>(5, colours);
  const bool ok = colours > 0 && m.share >= 0.08 && m.coloursSeen >= need;
  std::printf(
      "%-8s %s: %.0f%% of the box in its colours (need 8%%), %zu of %zu colours seen "
      "(need %zu)\n",
      what, ok ? "ok  " : "FAIL", m.share * 100, m.coloursSeen, colours, need);
  return ok;
}

// A text run is drawn when enough pixels near its anchor are close to its colour.
bool CheckText(const aloft::RgbImage& img, const nlohmann::json& run) {
  const int size = static_cast<int>(run.value("size", 24.0));
  const std::string text = run.value("text", "");
  const int width = std::max(size, static_cast<int>(text.size()) * size / 2);
  const int ax = run["anchor"][0].get<int>(), ay = run["anchor"][1].get<int>();
  const int align = run.value("alignment", 0);
  const int x0 = align < 0 ? ax : align > 0 ? ax - width : ax - width / 2;
  const auto& c = run["colour"];
  std::size_t pixels = 0, hits = 0;
  for (int y = std::max(0, ay - size / 2); y < std::min(img.height, ay + size / 2); ++y)
    for (int x = std::max(0, x0); x < std::min(img.width, x0 + width); ++x) {
      const auto* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 3];
      ++pixels;
      if (Near(p, c, 40)) ++hits;
    }
  const double share = pixels ? static_cast<double>(hits) / pixels : 0;
  const bool ok = share >= 0.03;
  std::printf("text     %s: \"%s\" %.0f%% of its box in its colour (need 3%%)\n",
              ok ? "ok  " : "FAIL", text.c_str(), share * 100);
  return ok;
}

bool Check(const char* what, const Stats& s, std::size_t minDistinct, double maxDominant) {
  const bool ok = s.pixels > 0 && s.distinct >= minDistinct && s.dominantShare <= maxDominant;
  std::printf("%-8s %s: %zu pixels, %zu colours (need %zu), main colour %.0f%% (at most %.0f%%)\n",
              what, ok ? "ok  " : "FAIL", s.pixels, s.distinct, minDistinct, s.dominantShare * 100,
              maxDominant * 100);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
    return 2;
  }
  const std::string picture = argv[1];
  std::ifstream in(picture, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  aloft::RgbImage img;
  std::string error;
  if (!aloft::DecodePng(bytes, img, error)) {
    std::fprintf(stderr, "%s: %s\n", picture.c_str(), error.c_str());
    return 1;
  }
  std::ifstream infoFile(picture + ".json");
  nlohmann::json info = nlohmann::json::parse(infoFile, nullptr, false);
  if (info.is_discarded()) {
    std::fprintf(stderr, "%s.json: missing or not JSON\n", picture.c_str());
    return 1;
  }
  bool ok = img.width == 1280 && img.height == 720;
  std::printf("size     %s: %d x %d\n", ok ? "ok  " : "FAIL", img.width, img.height);
  ok &= Check("picture", Measure(img, {0, 0, img.width, img.height}), 300, 0.6);
  auto box = [&](const char* key) -> Region {
    const auto& b = info[key];
    if (!b.is_array() || b.size() != 4) return {0, 0, 0, 0};
    return {b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
  };
  ok &= Check("hud", Measure(img, box("hud")), 40, 0.9);
  const nlohmann::json& texts = info["hudTexts"];
  const bool anyText = texts.is_array() && !texts.empty();
  std::printf("texts    %s: %zu in the HUD\n", anyText ? "ok  " : "FAIL",
              anyText ? texts.size() : std::size_t{0});
  ok &= anyText;
  if (anyText)
    for (const auto& run : texts) ok &= CheckText(img, run);
  for (const char* who : {"player", "enemy"}) {
    const nlohmann::json& colours = info[std::string(who) + "Colours"];
    ok &= CheckFigure(who, FigureColours(img, box(who), colours),
                      colours.is_array() ? colours.size() : 0);
  }
  return ok ? 0 : 1;
}
