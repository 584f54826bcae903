/*
 * Tests what the canvas draws and which node a point hits, using coloured patches that can be
 * recognised in the finished draw list. A test builds a small tree, Draw runs the engine so that
 * the list reflects it, and DrawOrder translates the vertices back into patch numbers. Hit asks
 * the stage directly without running a frame, so it also shows whether a change takes effect at
 * once. Patches are 100 by 100 and overlap wherever no position is given.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/hit_area.h"
#include "engine/canvas/painter.h"
#include "support/engine_test.h"
#include "support/rect_matchers.h"

namespace qv {
namespace {

using test::IsRect;
using testing::ElementsAre;

// Its number shows in the red of its vertices.
class Patch : public Graphic {
public:
    Patch(int number, BlendMode blend) : _blend(blend) {
        // Divided by 255 so that the byte in the vertex is the number again, which works from 0 to
        // 255.
        SetColor({static_cast<float>(number) / 255, 0, 0, 1});
        SetRaycastTarget(true);
    }
    void Paint(Painter& painter, const Rect& rect) override {
        painter.Quad(nullptr, rect, {{}, {1, 1}}, GetColor(), _blend);
    }

private:
    BlendMode _blend;
};

class CanvasTest : public test::EngineTest {
protected:
    static Node& AddPatch(Node& parent, int number, Vec2 at = {}, BlendMode blend = BlendMode::Alpha) {
        Node& node = parent.AddChild(std::to_string(number)).Place(anchor::kCenter, at, {100, 100});
        node.Add<Patch>(number, blend);
        return node;
    }
    const DrawList& Draw() {
        RunFrames();
        return GetStage().GetDrawList();
    }
    // Follows the indices, since these and not the vertices decide what is drawn when. Repeats in
    // a row collapse, so 1, 1, 1, 2, 2, 2 gives {1, 2}, but a patch drawn in two separate runs
    // would appear twice.
    std::vector<int> DrawOrder() {
        const DrawList& list = Draw();
        std::vector<int> order;
        for (const int index : list.indices) {
            if (order.empty() || order.back() != list.vertices[index].r)
                order.push_back(list.vertices[index].r);
        }
        return order;
    }
    Node* Hit(Vec2 point = {}) { return GetStage().HitTest(point); }
};

TEST_F(CanvasTest, AWideWindowShowsMoreCanvasAroundThePlayColumn) {
    Stage& stage = GetStage();
    stage.SetWindowSize({1600, 960});
    stage.SetInsets({.top = 30, .bottom = 10});
    // A pixel is two canvas units here, with the origin in the middle and y pointing up. The
    // insets cut 60 units from the top and 20 from the bottom, leaving 1920 - 80 = 1840 for the
    // column, which stays 1440 wide.
    EXPECT_EQ(stage.ToCanvas({0, 0}), (Vec2{-1600, 960}));
    EXPECT_THAT(stage.SafeArea(), IsRect(-720, -940, 1440, 1840));
    EXPECT_THAT(stage.RectToWindow(stage.SafeArea()), IsRect(440, 30, 720, 920));
}

TEST_F(CanvasTest, SortingOrderGovernsDrawingAndHitsAndTiesFollowTheTree) {
    Node& one = AddPatch(SceneRoot(), 1);
    Canvas& lifted = AddPatch(one, 2).Add<Canvas>(5);
    Node& three = AddPatch(lifted.GetNode(), 3);
    Node& four = AddPatch(SceneRoot(), 4);
    AddPatch(SceneRoot(), 5).Add<Canvas>(-1);
    // Order -1 comes first, then 1 and 4 in the default order, then the lifted canvas, which takes
    // its child 3 along although 4 comes later in the tree.
    EXPECT_THAT(DrawOrder(), ElementsAre(5, 1, 4, 2, 3));
    EXPECT_EQ(Hit(), &three);

    // Now level with the surrounding canvas, so place in the tree decides and 4 lies on top.
    lifted.SetSortingOrder(0);
    EXPECT_EQ(Hit(), &four);
    EXPECT_THAT(DrawOrder(), ElementsAre(5, 1, 2, 3, 4));
}

TEST_F(CanvasTest, GroupsPassDownAlphaAndRayBlockingUnlessIgnored) {
    CanvasGroup& outer = SceneRoot().AddChild("outer").Add<CanvasGroup>();
    CanvasGroup& inner = AddPatch(outer.GetNode(), 1).Add<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.4f);
    // 0.5 * 0.4 * 255 = 51.
    EXPECT_EQ(Draw().vertices.at(0).a, 51);

    outer.SetAlpha(0);
    EXPECT_TRUE(Draw().vertices.empty());
    EXPECT_TRUE(GetStage().VisibleNodes().size() == 1) << "only the root";
    // An alpha of 0 removes a patch from the drawing but not from hit testing; only the ray
    // setting does that.
    EXPECT_EQ(Hit(), &inner.GetNode());
    outer.SetBlocksRaycasts(false);
    EXPECT_EQ(Hit(), nullptr);

    inner.SetIgnoreParentGroups(true);
    // Cut off from its parent, the inner group counts with its own alpha alone: 0.4 * 255 = 102.
    EXPECT_EQ(Draw().vertices.at(0).a, 102);
    EXPECT_EQ(Hit(), &inner.GetNode());
}

TEST_F(CanvasTest, ClippingCutsShapesAndHitsButNotANestedCanvas) {
    Node& frame = SceneRoot().AddChild("frame").Place(anchor::kCenter, {}, {200, 200});
    frame.Add<ClipRect>();
    // Reaches from y = 50 to 150, while the frame ends at 100, so the lower half is left. The
    // texture coordinate runs downwards, which puts 0.5 at the cut and 1 at the bottom edge.
    Node& half = AddPatch(frame, 1, {0, 100});
    Node& outside = AddPatch(frame, 2, {300, 0});
    AddPatch(SceneRoot(), 3, {5000, 0});

    EXPECT_THAT(DrawOrder(), ElementsAre(1));
    for (const Vertex& vertex : Draw().vertices) {
        EXPECT_EQ(vertex.uv.y, vertex.position.y == 100 ? 0.5f : 1);
    }
    EXPECT_THAT(GetStage().VisibleNodes().back().VisibleRect(), IsRect(-50, 50, 100, 50));
    EXPECT_EQ(Hit({0, 90}), &half);
    EXPECT_EQ(Hit({0, 110}), nullptr);

    // A canvas of its own frees the patch from the clipping of its ancestor, for drawing and hits
    // alike, and still does not cost a second batch.
    outside.Add<Canvas>();
    EXPECT_THAT(DrawOrder(), ElementsAre(1, 2));
    EXPECT_EQ(Draw().batches.size(), 1);
    EXPECT_EQ(Hit({300, 0}), &outside);
}

TEST_F(CanvasTest, BatchesMergeAcrossOthersOnlyWhereThatCannotShow) {
    AddPatch(AddPatch(SceneRoot(), 1, {-200, 0}), 2, {}, BlendMode::Additive);
    Node& second = AddPatch(SceneRoot(), 3, {200, 0});
    AddPatch(second, 4, {}, BlendMode::Additive);
    // Patch 3 does not touch 2, so it may be drawn before it and join 1. The two additive patches
    // then share the other batch.
    EXPECT_THAT(DrawOrder(), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(Draw().batches.size(), 2);

    // Patch 3 now reaches from -151 to -51 and overlaps 2 by one unit. Drawing it earlier would
    // show, so the tree order stands and no batches merge.
    second.SetAnchoredPosition({-101, 0});
    EXPECT_THAT(DrawOrder(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Draw().batches.size(), 4);
}

TEST_F(CanvasTest, AFrameWithoutAChangeIsNotBuiltAgain) {
    Node& shown = AddPatch(SceneRoot(), 1);
    Node& hidden = AddPatch(SceneRoot(), 2).SetActive(false);
    RunFrames();
    const long revision = GetStage().DrawRevision();
    // Turning an inactive node and setting a rotation to the value it already has must both count
    // as no change.
    hidden.SetRotation(10);
    shown.SetRotation(0);
    RunFrames(3);
    EXPECT_EQ(GetStage().DrawRevision(), revision);

    shown.Get<Patch>()->SetEnabled(false);
    EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(CanvasTest, AHitAreaHasItsShapeAndNoneAtScaleZero) {
    Node& node = SceneRoot().AddChild("disc").Place(anchor::kCenter, {}, {100, 100});
    node.Add<HitArea>(HitShape{.isCircle = true, .padding = Edges::All(10)});
    // The radius is 50 + 10 = 60. The point (45, 45) lies inside the padded square but about 64
    // from the centre.
    EXPECT_EQ(Hit({58, 0}), &node);
    EXPECT_EQ(Hit({45, 45}), nullptr);
    node.SetScale(0);
    EXPECT_EQ(Hit(), nullptr);
}

}  // namespace
}  // namespace qv
