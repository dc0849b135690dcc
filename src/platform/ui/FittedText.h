#pragma once
// Text that fits its box: the Text's font size is the largest tried, and it shrinks (to
// `minFontSize` at least) until every line fits the UIRect's width and all lines its height;
// with `wrap`, words flow onto further lines first. The result is kept in `fittedFontSize` and
// `fittedText` (lines joined by '\n') and is what the renderer draws.
//
// Widths come from a fixed table of the bold UI font's advances, so the headless game and the
// desktop agree on where lines break (the table errs a little wide).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiLayoutPart.h"

namespace aloft {

// How wide a run of text is drawn at `fontSize` (reference pixels), and how tall one line is.
float TextWidth(std::string_view text, float fontSize);
float LineHeight(float fontSize, float lineSpacing = 1);

struct TextFit {
  float fontSize = 0;
  std::vector<std::string> lines;
  bool fits = false;  // false: even the smallest size overflows (the lines are still broken)
};
TextFit FitText(const std::string& text, Vec2 box, float maxFontSize, float minFontSize, bool wrap,
                float lineSpacing = 1);

class FittedText : public UiLayoutPart {
 public:
  float minFontSize = 10;
  float maxFontSize = 0;  // 0: the Text's own fontSize
  bool wrap = true;
  float lineSpacing = 1;
  // Results, refreshed by each layout pass.
  float fittedFontSize = 0;
  std::string fittedText;
  int lineCount = 0;
  bool fits = true;

  // Fits the Text of this object into its UIRect now.
  void refit();
  bool hasFit() const { return fittedFontSize > 0; }

 private:
  // What the last fit was made for: a fit is redone only when one of them changes.
  struct Settings {
    std::string text;
    Vec2 box;
    float maxSize = -1, minSize = 0, lineSpacing = 0;
    bool wrap = false;
    bool operator==(const Settings&) const = default;
  };
  Settings last_;
};

}  // namespace aloft
