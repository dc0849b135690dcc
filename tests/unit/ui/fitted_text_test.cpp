// Text that fits its box: it keeps its size when it fits, wraps words, then shrinks.
#include <gtest/gtest.h>

#include "platform/ui/FittedText.h"
#include "platform/ui/Widgets.h"
#include "unit/ui/UiFixture.h"

using namespace aloft;

namespace {

void ExpectFits(const TextFit& f, Vec2 box, const std::string& what) {
  EXPECT_TRUE(f.fits) << what;
  EXPECT_LE(LineHeight(f.fontSize) * static_cast<float>(f.lines.size()), box.y + 1e-3f) << what;
  for (const auto& l : f.lines) EXPECT_LE(TextWidth(l, f.fontSize), box.x + 1e-3f) << what << l;
}

TEST(FitText, KeepsShrinksAndWrapsToTheBox) {
  struct Case {
    const char* what;
    std::string text;
    Vec2 box;
    bool wrap;
    float size;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fits as it is", "PLAY", {200, 40}, true, 30, {"PLAY"}},
      {"one line shrinks to the width", "IMPOSSIBLE", {120, 40}, false, 19, {"IMPOSSIBLE"}},
      {"a word is not cut while a smaller size keeps it whole",
       "TOURNAMENT",
       {120, 80},
       true,
       17,
       {"TOURNAMENT"}},
      {"words wrap before it shrinks",
       "choose your hero",
       {160, 80},
       true,
       30,
       {"choose", "your hero"}},
      {"line breaks are kept", "one\ntwo", {200, 80}, false, 30, {"one", "two"}},
  };
  for (const Case& c : cases) {
    TextFit f = FitText(c.text, c.box, 30, 8, c.wrap);
    EXPECT_EQ(f.fontSize, c.size) << c.what;
    EXPECT_EQ(f.lines, c.lines) << c.what;
    ExpectFits(f, c.box, c.what);
  }
}

TEST(FitText, AWordWiderThanTheBoxIsCutAndTheFloorIsReported) {
  TextFit f = FitText("Supercalifragilistic", {60, 200}, 20, 20, true);
  EXPECT_EQ(f.fontSize, 20);
  EXPECT_GT(f.lines.size(), 1u);
  std::string joined;
  for (const auto& l : f.lines) {
    EXPECT_LE(TextWidth(l, 20), 60 + 1e-3f) << l;
    joined += l;
  }
  EXPECT_EQ(joined, "Supercalifragilistic");
  // Too much for the smallest size: the best try, marked as not fitting.
  TextFit over = FitText("a very long sentence in a tiny box", {40, 10}, 20, 8, true);
  EXPECT_FALSE(over.fits);
  EXPECT_EQ(over.fontSize, 8);
  // Sizes out of reason from content are held to what a screen can show.
  EXPECT_EQ(FitText("A", {2000, 2000}, 1e9f, -5, true).fontSize, 400);
  // Letters beyond ASCII stay whole when a word is cut.
  TextFit utf = FitText("ÉÉÉÉÉÉ", {30, 200}, 20, 20, true);
  for (const auto& l : utf.lines) EXPECT_EQ(l.size() % 2, 0u) << l;
}

class FittedTextTest : public uitest::UiTest {};

TEST_F(FittedTextTest, TheRendererDrawsTheFittedSizeAndLines) {
  GameObject& o = node("caption", *canvas, {150, 60});
  auto& t = o.addComponent<Text>();
  t.text = "TOURNAMENT MODE";
  t.fontSize = 40;
  auto& fit = o.addComponent<FittedText>();
  frames();
  EXPECT_LT(fit.fittedFontSize, 40);
  EXPECT_TRUE(fit.fits);
  EXPECT_EQ(fit.lineCount, 2);
  EXPECT_EQ(fit.fittedText, "TOURNAMENT\nMODE");
  CameraView view;
  DrawList list;
  FrameLayout layout;
  BuildFrame(engine, view, list, layout);
  ASSERT_FALSE(list.batches().empty());
  const TextRun& run = list.batches().back().text;
  EXPECT_EQ(run.text, "TOURNAMENT\nMODE");
  EXPECT_FLOAT_EQ(run.pixelSize, fit.fittedFontSize);
  // A new text is fitted again at the next layout.
  t.text = "GO";
  frames();
  EXPECT_EQ(fit.fittedFontSize, 40);
  EXPECT_EQ(fit.lineCount, 1);
}

}  // namespace
