// Anchored panels on 16:9 and 21:9 screens, canvas scaling, and the layout groups' placement.
#include <gtest/gtest.h>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroups.h"
#include "unit/ui/UiFixture.h"

using namespace aloft;
using uitest::UiTest;

namespace {

// Boxes are in screen units with y growing downwards, so min is the upper left corner.
// EXPECT_FLOAT_EQ allows only a few units in the last place, and the label tells apart failures
// from different cases and screens.
void ExpectBox(const UiBox& b, Vec2 min, Vec2 max, const std::string& what) {
  EXPECT_FLOAT_EQ(b.min.x, min.x) << what;
  EXPECT_FLOAT_EQ(b.min.y, min.y) << what;
  EXPECT_FLOAT_EQ(b.max.x, max.x) << what;
  EXPECT_FLOAT_EQ(b.max.y, max.y) << what;
}

// Anchors, position and size are in canvas terms with y upwards, while the expected corners are in
// screen terms with y downwards. The wide screen keeps the 16:9 area at 0..1280 and adds 200 on
// each side, so its edges lie at -200 and 1480.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Vec2 min169, max169;  // on a 1280-wide screen
  Vec2 min219, max219;  // on a 1680-wide (21:9) screen
};

// The size delta is added to the span between the anchors: the title bar is 1280 - 32 = 1248 wide
// at 16:9 and 1680 - 32 = 1648 at 21:9. Where both anchors coincide the span is zero and the delta
// is the whole size, so the box keeps its size on both screens.
const AnchorCase kAnchorCases[] = {
    {"title bar across the top",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -16},
     {-32, 64},
     {16, 16},
     {1264, 80},
     {-184, 16},
     {1464, 80}},
    {"panel held to the right edge",
     {1, 0.5f},
     {1, 0.5f},
     {1, 0.5f},
     {-16, 30},
     {576, 470},
     {688, 95},
     {1264, 565},
     {888, 95},
     {1464, 565}},
    {"full screen less a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -40},
     {20, 20},
     {1260, 700},
     {-180, 20},
     {1460, 700}},
    {"fixed box in the middle",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {540, 310},
     {740, 410},
     {540, 310},
     {740, 410}},
    {"button in the lower left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {16, 16},
     {240, 48},
     {16, 656},
     {256, 704},
     {-184, 656},
     {56, 704}},
};

TEST_F(UiTest, AnchoredPanelsFollowTheScreenEdgesFrom16By9To21By9) {
  for (const AnchorCase& c : kAnchorCases) {
    GameObject& o =
        anchored(c.name, *canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    // One object is measured on both screens, so the second box must come from laying out the same
    // anchors again.
    ui().screen = UiScreen::WithAspect(16.0f / 9.0f);
    ExpectBox(box(o), c.min169, c.max169, std::string(c.name) + " at 16:9");
    ui().screen = UiScreen::WithAspect(21.0f / 9.0f);
    ExpectBox(box(o), c.min219, c.max219, std::string(c.name) + " at 21:9");
    engine.destroy(o);
    frames();
  }
}

TEST_F(UiTest, ScreensNarrowerThan16By9OrWiderThan21By9AreClamped) {
  // At a height of 720, 4:3 would give a width of 960 and 32:9 would give 2560; both land on the
  // nearer limit. An aspect of zero takes the lower limit.
  EXPECT_FLOAT_EQ(UiScreen::WithAspect(4.0f / 3.0f).width, 1280);
  EXPECT_FLOAT_EQ(UiScreen::WithAspect(32.0f / 9.0f).width, 1680);
  EXPECT_FLOAT_EQ(UiScreen::WithAspect(0).width, 1280);
}

TEST_F(UiTest, ChildAnchorsResolveInsideTheirParentsRectangle) {
  GameObject& panel =
      anchored("panel", *canvas, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 30}, {576, 470});
  GameObject& inner = anchored("inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  // The panel spans 688..1264 by 95..565, and a delta of -20 takes 10 off each side.
  ExpectBox(box(inner), {698, 105}, {1254, 555}, "inner");
  // The anchors write the transform and the rectangle, which game code reads.
  EXPECT_FLOAT_EQ(inner.transform().localPosition.x, -288);
  EXPECT_FLOAT_EQ(inner.getComponent<UIRect>()->size.x, 556);
}

TEST_F(UiTest, ACanvasScalerFittingTheWidthScalesEverythingOnAWideScreen) {
  auto& scaler = canvas->addComponent<CanvasScaler>();
  scaler.matchWidthOrHeight = 0;
  ui().screen = UiScreen::WithAspect(21.0f / 9.0f);
  GameObject& square =
      anchored("square", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
  GameObject& bar = anchored("bar", *canvas, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 50});
  // Matching the width scales by 1680 / 1280 = 1.3125, so the square is 131.25 wide, 65.625 to
  // each side of (640, 360).
  ExpectBox(box(square), {574.375f, 294.375f}, {705.625f, 425.625f}, "square");
  const UiBox b = box(bar);
  EXPECT_NEAR(b.min.x, -200, 1e-3);
  EXPECT_NEAR(b.max.x, 1480, 1e-3);
  // A tolerance is needed around zero, where a tiny rounding residue is many float steps away from
  // the expected value.
  EXPECT_NEAR(b.min.y, 0, 1e-3);
  EXPECT_NEAR(b.max.y, 65.625f, 1e-3);
  // Matching the height keeps canvas units as reference pixels.
  scaler.matchWidthOrHeight = 1;
  ExpectBox(box(square), {590, 310}, {690, 410}, "square matched by height");
}

struct Child {
  Vec2 size;
};

class LayoutGroupTest : public UiTest {
 protected:
  std::vector<GameObject*> kids;
  // Children are appended to kids in order, so an index in at() matches the child's place in the
  // group as long as a test builds one group.
  GameObject& group(Vec2 size, Vec2 pivot, const std::vector<Vec2>& sizes) {
    GameObject& g = node("group", *canvas, size, pivot);
    for (std::size_t i = 0; i < sizes.size(); ++i)
      kids.push_back(&node(("child " + std::to_string(i)).c_str(), g, sizes[i]));
    return g;
  }
  // Refreshes the layout before reading, so a changed group setting shows without running a frame.
  // The result is the child's centre measured from the group's pivot, y upwards.
  Vec2 at(int i) {
    ui().refresh();
    return kids[i]->transform().localPosition.xy();
  }
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenWithPaddingSpacingAndAlignment) {
  GameObject& g = group({500, 100}, {0.5f, 0.5f}, {{50, 40}, {60, 80}, {70, 20}});
  auto& row = g.addComponent<HorizontalLayoutGroup>();
  row.padding = {10, 10, 5, 5};
  row.spacing = 8;
  // From the left edge, -250 + 10 padding + 25 half width = -215; from the top, 50 - 5 - 20 = 25.
  EXPECT_EQ(at(0), (Vec2{-215, 25}));  // upper left
  EXPECT_EQ(at(1), (Vec2{-152, 5}));
  EXPECT_EQ(at(2), (Vec2{-79, 35}));
  row.childAlignment = {1, 0};  // lower right
  // The children and gaps take 50 + 60 + 70 + 2 * 8 = 196, ending at 250 - 10 = 240, so the first
  // centre is 240 - 196 + 25 = 69.
  EXPECT_EQ(at(0), (Vec2{69, -25}));
  EXPECT_EQ(at(2), (Vec2{205, -35}));
  // Fitted to its children, the row is exactly as big as they need.
  row.fitContent = true;
  // The size is read straight from the rectangle, without at(), so the layout has to be refreshed
  // first.
  ui().refresh();
  EXPECT_EQ(g.getComponent<UIRect>()->size, (Vec2{216, 90}));
  EXPECT_EQ(at(0), (Vec2{-73, -20}));
  // A hidden child takes no place.
  kids[0]->setActive(false);
  ui().refresh();
  // The hidden child's spacing goes too: 60 + 70 + 8 + 20 padding = 158.
  EXPECT_EQ(g.getComponent<UIRect>()->size, (Vec2{158, 90}));
}

TEST_F(LayoutGroupTest, AColumnStacksDownwardsAndCanStretchItsChildrenAcross) {
  GameObject& g = group({300, 400}, {0.5f, 1}, {{100, 50}, {120, 60}});
  auto& col = g.addComponent<VerticalLayoutGroup>();
  col.padding = {10, 10, 20, 0};
  col.spacing = 5;
  EXPECT_EQ(at(0), (Vec2{-90, -45}));
  // Down from the top: 20 padding + 50 + 5 spacing + 30 half height = 105.
  EXPECT_EQ(at(1), (Vec2{-80, -105}));
  col.stretchChildren = true;
  col.fitContent = true;
  EXPECT_EQ(at(1), (Vec2{0, -105}));
  // Stretching changes only the width, 300 less 10 on both sides; the height stays 60.
  EXPECT_EQ(kids[1]->getComponent<UIRect>()->size, (Vec2{280, 60}));
  EXPECT_EQ(g.getComponent<UIRect>()->size, (Vec2{300, 135}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOrColumnsOfEqualCells) {
  GameObject& g = group({400, 200}, {0, 1}, std::vector<Vec2>(7, Vec2{10, 10}));
  auto& grid = g.addComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  grid.columns = 3;
  EXPECT_EQ(at(0), (Vec2{50, -25}));
  // Index 4 is the second cell of the second row: x is 110 + 50, y is -(55 + 25).
  EXPECT_EQ(at(4), (Vec2{160, -80}));
  EXPECT_EQ(at(6), (Vec2{50, -135}));
  EXPECT_EQ(kids[6]->getComponent<UIRect>()->size, (Vec2{100, 50}));  // children take the cell
  // Two rows filled column by column: pages that grow sideways.
  grid.columns = 0;
  grid.rows = 2;
  // Filled by columns of two, index 5 is the lower cell of the third column: x is 2 * 110 + 50.
  EXPECT_EQ(at(5), (Vec2{270, -80}));
  // Neither: as many columns as fit the width (3 of 110 in 400).
  grid.rows = 0;
  EXPECT_EQ(at(3), (Vec2{50, -80}));
  // Centred in the group, and then fitted to the cells.
  grid.columns = 3;
  grid.childAlignment = {0.5f, 0.5f};
  // Three columns and three rows take 320 x 160, leaving 40 on the left and 20 above.
  EXPECT_EQ(at(0), (Vec2{90, -45}));
  grid.fitContent = true;
  ui().refresh();
  EXPECT_EQ(g.getComponent<UIRect>()->size, (Vec2{320, 160}));
  EXPECT_EQ(at(0), (Vec2{50, -25}));
}

TEST_F(LayoutGroupTest, AGroupPlacesAnAnchoredChildItself) {
  GameObject& g = group({400, 100}, {0, 1}, {});
  g.addComponent<HorizontalLayoutGroup>();
  GameObject& a = anchored("anchored", g, {1, 1}, {1, 1}, {0.5f, 0.5f}, {500, 500}, {40, 40});
  a.addComponent<UIRect>().size = {40, 40};
  ui().refresh();
  // The anchors and the 500 offset have no effect: the child sits in the group's upper left
  // corner, half its size in from each edge.
  EXPECT_EQ(a.transform().localPosition.xy(), (Vec2{20, -20}));
}

}  // namespace
