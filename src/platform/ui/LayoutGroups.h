#pragma once
// Layout groups place their shown children in child order: in a row, in a column, or in a grid
// of equal cells, inside the group's rectangle less its padding. `childAlignment` says where the
// children sit when they do not fill it ((0,1) upper left, (0.5,0.5) middle, (1,0) lower right).
// With `fitContent` the group's own UIRect grows or shrinks to hold its children exactly (a
// scroll view's content). A child's own anchors are ignored: the group places it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiLayoutPart.h"

namespace aloft {

class GameObject;
template <class R>
class RecordRegistrar;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  static void describeRecord(RecordRegistrar<Padding>& r);
};

class LayoutGroup : public UiLayoutPart {
 public:
  Padding padding;
  Vec2 childAlignment{0, 1};
  bool fitContent = false;
  // Places the children (and, with fitContent, sizes the group).
  virtual void arrange() = 0;
};

// A row (horizontal) or a column (vertical) of children at their own sizes; with
// `stretchChildren` each child takes the whole height of a row (width of a column).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool stretchChildren = false;
  void arrange() override;

 protected:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  bool horizontal_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of `cellSize` filled row by row from the upper left: `columns` per row; or, with only
// `rows` set, column by column in that many rows (pages that grow sideways); with neither, as
// many columns as fit the width. Children take the cell's size.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;
  int rows = 0;
  void arrange() override;
};

}  // namespace aloft
