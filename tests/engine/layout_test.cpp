/*
 * Tests rows, columns, grids and size fitting by comparing the rectangles they give their children
 * with sums done by hand. A test puts a layout on the panel, adds children and reads a rectangle
 * through RectOf, which runs the engine first so that pending layout is done. Where ForceLayout is
 * called, the result is read without a frame, to show that the call alone is enough. Setting a
 * style replaces it as a whole, so settings left out fall back to their defaults.
 */
#include "engine/canvas/graphic.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "support/engine_test.h"
#include "support/rect_matchers.h"

namespace qv {
namespace {

using test::IsRect;

// Wraps like a text, in lines 50 high.
class Prose : public Graphic {
public:
    explicit Prose(float length) : _length(length) {}
    void SetLength(float length) { Change(_length, length); }
    void Paint(Painter&, const Rect&) override {}
    Vec2 PreferredSize(std::optional<float> width) const override {
        // The width asked for is always that of one long line; only the height depends on the
        // width on offer. A length of 1200 in a width of 500 needs 3 lines, so 150, and without a
        // width it is one line of 50.
        return {_length, 50 * std::ceil(_length / width.value_or(_length))};
    }

private:
    float _length;
};

class LayoutTest : public test::EngineTest {
protected:
    static Node& AddBox(Node& parent, Vec2 size) {
        return parent.AddChild("box").Place(anchor::kCenter, {}, size);
    }
    Rect RectOf(const Node& node) {
        RunFrames();
        return node.CanvasRect();
    }

    // From (0, 0) to (600, 400).
    Node& panel = SceneRoot().AddChild("panel").Place(anchor::kCenter, {300, 200}, {600, 400});
};

TEST_F(LayoutTest, ARowAlignsChildrenOfTheirOwnSizeAndSkipsThoseThatAreOut) {
    auto& row = panel.Add<RowLayout>(
        StackStyle{.spacing = 10, .padding = Edges::All(20), .alignment = anchor::kTopRight});
    Node& first = AddBox(panel, {100, 50}).SetPivot(anchor::kBottomLeft);
    AddBox(panel, {70, 70}).SetActive(false);
    Node& ignored = AddBox(panel, {80, 80});
    ignored.Add<LayoutElement>(LayoutWishes{.ignore = true});
    Node& last = AddBox(panel, {200, 100});

    // The right edge is 600 - 20 = 580, so the last box starts at 380 and this one at 380 - 10 -
    // 100 = 270. The inactive and the ignored box take up neither room nor spacing.
    EXPECT_THAT(RectOf(first), IsRect(270, 330, 100, 50));
    EXPECT_THAT(RectOf(last), IsRect(380, 280, 200, 100));
    EXPECT_THAT(RectOf(ignored), IsRect(260, 160, 80, 80));

    row.SetStyle({.expandWidth = true});
    // The spare 300 is split evenly, so the slot is 100 + 150 = 250 wide and the box sits 75 in.
    // Alone it gets all 600 and sits 250 in.
    EXPECT_THAT(RectOf(first), IsRect(75, 175, 100, 50));
    last.SetActive(false);
    EXPECT_THAT(RectOf(first), IsRect(250, 175, 100, 50));
}

TEST_F(LayoutTest, RoomIsSharedByMinimumThenPreferenceThenFlexibility) {
    panel.Add<RowLayout>();
    Node& a = panel.AddChild("a");
    Node& b = panel.AddChild("b");
    a.Add<LayoutElement>(LayoutWishes{.minWidth = 100, .preferredWidth = 200, .flexibleWidth = 1});
    b.Add<LayoutElement>(LayoutWishes{.preferredWidth = 100, .flexibleWidth = 2});

    // With 600, the 300 left after the preferences is split 1 to 2. With 200, the 100 above the
    // minimum is split by what each still wants, 100 and 100. With 60, a keeps its minimum and
    // overflows the panel.
    for (const auto [room, aWidth, bWidth] :
         {std::array<float, 3>{600, 300, 300}, {200, 150, 50}, {60, 100, 0}}) {
        panel.SetSize({room, 400});
        RunFrames();
        EXPECT_EQ(a.Size(), (Vec2{aWidth, 400})) << room;
        EXPECT_EQ(b.Size(), (Vec2{bWidth, 400})) << room;
    }
}

TEST_F(LayoutTest, NestedGroupsFollowTheHeightOfWrappedTextWithinOneFrame) {
    // Hung by its top left corner from the origin, so the panel grows downwards when its height is
    // fitted and all y values below are negative.
    panel.SetPivot(anchor::kTopLeft).SetAnchoredPosition({});
    panel.Add<ColumnLayout>(StackStyle{.spacing = 10});
    panel.Add<SizeFitter>(FitAxes::Height);
    Node& row = panel.AddChild("row");
    row.Add<RowLayout>();
    AddBox(row, {100, 80});
    Node& column = row.AddChild("column");
    column.Add<ColumnLayout>();
    Prose& prose = column.AddChild("text").Add<Prose>(1200);
    Node& footer = AddBox(panel, {200, 40});

    // The box leaves 500 for the text, hence three lines. The panel is then 150 + 10 + 40 = 200
    // high.
    EXPECT_THAT(RectOf(prose.GetNode()), IsRect(100, -150, 500, 150));
    EXPECT_THAT(panel.CanvasRect(), IsRect(0, -200, 600, 200));

    prose.SetLength(300);
    // The text is now one line of 50, but the box beside it keeps the row at 80, so the footer
    // reaches from -90 to -130.
    EXPECT_THAT(RectOf(footer), IsRect(200, -130, 200, 40));

    const long revision = GetStage().DrawRevision();
    RunFrames(3);
    EXPECT_EQ(GetStage().DrawRevision(), revision) << "the layout has not come to rest";
}

TEST_F(LayoutTest, AGridWrapsToItsWidth) {
    auto& grid = panel.Add<GridLayout>(
        GridStyle{.cellSize = {180, 100}, .spacing = {20, 10}, .alignment = anchor::kTop});
    for (int i = 0; i < 4; ++i) panel.AddChild("cell");
    // Three cells take 3 * 180 + 2 * 20 = 580 of the 600, leaving a margin of 10 on either side; a
    // fourth would not fit.
    EXPECT_THAT(RectOf(panel.Child(2)), IsRect(410, 300, 180, 100));
    EXPECT_THAT(RectOf(panel.Child(3)), IsRect(10, 190, 180, 100));

    // Starts from the current style so that cell size and spacing survive the change.
    GridStyle style = grid.Style();
    style.alignLastRow = true;
    grid.SetStyle(style);
    panel.Add<SizeFitter>(FitAxes::Height);
    // The lone cell is centred in its row. The panel shrinks to 210 around its middle at 200, so
    // its lower edge is at 95.
    EXPECT_THAT(RectOf(panel.Child(3)), IsRect(210, 95, 180, 100));
}

TEST_F(LayoutTest, AMovedChildStaysUntilThePlacesChangeOrLayoutIsForced) {
    panel.Add<ColumnLayout>();
    Node& child = AddBox(panel, {100, 100});
    RunFrames();
    child.SetAnchoredPosition({33, 0});
    // Moving a child by hand does not by itself bring the layout back, so the shift of 33 remains.
    EXPECT_THAT(RectOf(child), IsRect(283, 150, 100, 100));

    AddBox(panel, {100, 100});
    // The second box gives the first a new place, and with that the shift is gone.
    EXPECT_THAT(RectOf(child), IsRect(250, 200, 100, 100));

    child.SetAnchoredPosition({});
    // No place has changed this time, so only forcing puts the child back.
    ForceLayout(panel);
    EXPECT_THAT(child.CanvasRect(), IsRect(250, 200, 100, 100));
}

TEST_F(LayoutTest, LayoutCanBeForcedInsideATemplate) {
    Node detached("detached");
    detached.Add<RowLayout>(StackStyle{.padding = Edges::All(5)});
    detached.Add<SizeFitter>();
    Prose& prose = detached.AddChild("text").Add<Prose>(120);
    // The node is not part of the scene, so running frames would not reach it. Padding adds 10 to
    // the 120 by 50 of the text.
    ForceLayout(detached);
    EXPECT_EQ(detached.Size(), (Vec2{130, 60}));

    prose.SetLength(200);
    // Called on the text, yet the enclosing row must be resized too: 200 + 10 = 210.
    ForceLayout(prose.GetNode());
    EXPECT_EQ(detached.Size(), (Vec2{210, 60}));
}

}  // namespace
}  // namespace qv
