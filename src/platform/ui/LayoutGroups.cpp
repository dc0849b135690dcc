/*
 * Sizes and places the shown children of a group in a row, a column or a grid. Each arrange()
 * first measures the content, then resizes the group if fitContent is set, and only then reads the
 * group's rectangle to place the children, so the placement uses the new size. Positions are in
 * the group's local space, where y grows upwards, so columns and grid rows are filled by stepping
 * down from the top.
 */
#include "platform/ui/LayoutGroups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/render/Canvas.h"
#include "platform/ui/UiGeometry.h"

namespace aloft {

void Padding::describeRecord(RecordRegistrar<Padding>& r) {
  r.add("left", &Padding::left);
  r.add("right", &Padding::right);
  r.add("top", &Padding::top);
  r.add("bottom", &Padding::bottom);
}

namespace {

// Tests the child's own active flag, so a child switched off takes up neither space nor a gap.
std::vector<GameObject*> ShownChildren(const GameObject& o) {
  std::vector<GameObject*> out;
  for (const auto& ch : o.children())
    if (ch->activeSelf()) out.push_back(ch.get());
  return out;
}

// Adds a rectangle to an object that has none, so even measuring a child can change it.
UIRect& RectOf(GameObject& o) {
  UIRect* r = o.getComponent<UIRect>();
  return r ? *r : o.addComponent<UIRect>();
}

// Puts the child's rectangle with its lower-left corner at `corner` (the parent's space).
void PlaceAt(GameObject& child, Vec2 corner, Vec2 size) {
  // A child's position is that of its pivot: corner x 10, width 80 and pivot 0.5 give x 50. The z
  // coordinate is left alone.
  const Vec2 pivot = RectOf(child).pivot;
  Vec3& p = child.transform().localPosition;
  p.x = corner.x + pivot.x * size.x;
  p.y = corner.y + pivot.y * size.y;
}

// Sets the group's size, keeping the pivot where it is.
void FitTo(GameObject& group, Vec2 size) { RectOf(group).size = size; }

}  // namespace

void LinearLayoutGroup::arrange() {
  GameObject& o = gameObject();
  std::vector<GameObject*> kids = ShownChildren(o);
  const int main = horizontal_ ? 0 : 1;
  auto axis = [](Vec2 v, int a) { return a == 0 ? v.x : v.y; };
  float sum = 0, cross = 0;
  for (GameObject* k : kids) {
    const Vec2 s = RectOf(*k).size;
    sum += axis(s, main);
    cross = std::max(cross, axis(s, 1 - main));
  }
  const float gaps = kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1);
  const float padMain = horizontal_ ? padding.left + padding.right : padding.top + padding.bottom;
  const float padCross = horizontal_ ? padding.top + padding.bottom : padding.left + padding.right;
  if (fitContent) {
    // Widths 100 and 50 with spacing 10 and padding 5 on both sides give 170.
    const float m = sum + gaps + padMain;
    const Vec2 current = RectOf(o).size;
    // Stretched children take their cross size from the group, so here the group keeps its own
    // instead of measuring them.
    const float c = stretchChildren ? axis(current, 1 - main) : cross + padCross;
    FitTo(o, horizontal_ ? Vec2{m, c} : Vec2{c, m});
  }
  const LocalRect r = LocalRectOf(o);
  const float left = r.min.x + padding.left, right = r.max.x - padding.right;
  const float bottom = r.min.y + padding.bottom, top = r.max.y - padding.top;
  if (horizontal_) {
    float x = left + ((right - left) - (sum + gaps)) * childAlignment.x;
    for (GameObject* k : kids) {
      UIRect& kr = RectOf(*k);
      if (stretchChildren) kr.size.y = top - bottom;
      const Vec2 s = kr.size;
      PlaceAt(*k, {x, bottom + ((top - bottom) - s.y) * childAlignment.y}, s);
      x += s.x + spacing;
    }
  } else {
    // Alignment 1 starts at the top and 0 leaves the spare space above: 300 high with 200 of
    // content at 0.5 starts 50 below the top. Content larger than the group makes the spare space
    // negative and spills over by the same shares.
    float y = top - ((top - bottom) - (sum + gaps)) * (1 - childAlignment.y);
    for (GameObject* k : kids) {
      UIRect& kr = RectOf(*k);
      if (stretchChildren) kr.size.x = right - left;
      const Vec2 s = kr.size;
      PlaceAt(*k, {left + ((right - left) - s.x) * childAlignment.x, y - s.y}, s);
      y -= s.y + spacing;
    }
  }
}

void GridLayoutGroup::arrange() {
  GameObject& o = gameObject();
  std::vector<GameObject*> kids = ShownChildren(o);
  const int n = static_cast<int>(kids.size());
  const LocalRect before = LocalRectOf(o);
  const float innerW = before.size().x - padding.left - padding.right;
  int cols = 1, rowCount = 1;
  const bool columnsFirst = columns <= 0 && rows > 0;
  // A column count wins over a row count. Either way the other count is rounded up: 7 children in
  // 3 columns need 3 rows.
  if (columns > 0) {
    cols = columns;
    rowCount = std::max(1, (n + cols - 1) / cols);
  } else if (rows > 0) {
    rowCount = rows;
    cols = std::max(1, (n + rows - 1) / rows);
  } else {
    const float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, hence the added spacing: an inner width of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. A group narrower than one cell still gets
    // one column.
    cols = step > 0 ? std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / step))) : 1;
    rowCount = std::max(1, (n + cols - 1) / cols);
  }
  // An empty grid has no size, so fitContent shrinks the group to its padding. The zero rowCount
  // is never divided by, as the loop below does not run.
  if (n == 0) cols = rowCount = 0;
  const Vec2 grid{cols > 0 ? cols * cellSize.x + (cols - 1) * spacing.x : 0,
                  rowCount > 0 ? rowCount * cellSize.y + (rowCount - 1) * spacing.y : 0};
  if (fitContent)
    FitTo(o, {grid.x + padding.left + padding.right, grid.y + padding.top + padding.bottom});
  const LocalRect r = LocalRectOf(o);
  const float left = r.min.x + padding.left, right = r.max.x - padding.right;
  const float bottom = r.min.y + padding.bottom, top = r.max.y - padding.top;
  const float x0 = left + ((right - left) - grid.x) * childAlignment.x;
  const float top0 = top - ((top - bottom) - grid.y) * (1 - childAlignment.y);
  for (int i = 0; i < n; ++i) {
    // With only rows set, children run down each column first: in 3 rows, child 4 lands in column
    // 1, row 1.
    const int c = columnsFirst ? i / rowCount : i % cols;
    const int row = columnsFirst ? i % rowCount : i / cols;
    RectOf(*kids[i]).size = cellSize;
    // top0 is the upper edge of the grid and PlaceAt() wants the lower corner, so one more cell
    // height comes off.
    PlaceAt(*kids[i],
            {x0 + c * (cellSize.x + spacing.x), top0 - row * (cellSize.y + spacing.y) - cellSize.y},
            cellSize);
  }
}

}  // namespace aloft

using aloft::GridLayoutGroup;
using aloft::HorizontalLayoutGroup;
using aloft::VerticalLayoutGroup;

namespace {
template <class T>
void DescribeCommon(aloft::Registrar<T>& r) {
  r.noCallbacks();
  // A pointer to an inherited member has the base class's type; the cast turns it into a member of
  // T.
  r.add("padding", static_cast<aloft::Padding T::*>(&T::padding));
  r.add("childAlignment", static_cast<aloft::Vec2 T::*>(&T::childAlignment));
  r.add("fitContent", static_cast<bool T::*>(&T::fitContent));
}
template <class T>
void DescribeLinear(aloft::Registrar<T>& r) {
  DescribeCommon(r);
  r.add("spacing", static_cast<float T::*>(&T::spacing));
  r.add("stretchChildren", static_cast<bool T::*>(&T::stretchChildren));
}
}  // namespace

ALOFT_REFLECT(HorizontalLayoutGroup) { DescribeLinear(r); }

ALOFT_REFLECT(VerticalLayoutGroup) { DescribeLinear(r); }

ALOFT_REFLECT(GridLayoutGroup) {
  DescribeCommon(r);
  ALOFT_MEMBER(cellSize);
  ALOFT_MEMBER(spacing);
  ALOFT_MEMBER(columns);
  ALOFT_MEMBER(rows);
}
