/*
 * Checks how content finds its size, with exact numbers. A root stacks its blocks and takes their
 * total height, a text block follows its text up to the parent's width, and a slot turns another
 * node's size into layout wishes. Nodes are built in a started scene, and a frame or a forced
 * layout settles them.
 */
#include "engine/layout/layout_element.h"
#include "support/ui_test.h"
#include "ui/content_layout/component_to_layout_element.h"
#include "ui/content_layout/content_root_component.h"
#include "ui/content_layout/text_block_component.h"
#include "ui/theme/kit.h"

namespace qv::test {
namespace {

class ContentLayoutTest : public UiTest {
protected:
    void SetUp() override { StartUp(); }
};

TEST_F(ContentLayoutTest, ARootStacksItsActiveBlocksAndTakesTheirHeight) {
    auto& root = Make([](Node& node) -> auto& {
        for (const float height : {100, 50, 80})
            kit::Child(node, "Block", {200, height}).Add<ContentBlockComponent>();
        return node.Add<ContentRootComponent>(LayoutType::VerticalDown, 500);
    });
    root.padding = Edges::All(20);
    root.spacing = 10;
    const auto positions = [&root] {
        std::vector<float> ys;
        for (const Node* block : root.GetNode().Children()) {
            if (block->IsActive()) ys.push_back(block->LocalPosition().y);
        }
        return ys;
    };
    root.GetNode().SetPivot(anchor::kTop);
    RunFrames();
    // With the pivot on top, y falls from 0: 20 of padding, then 20 + 100 + 10 = 130, then 130 +
    // 50 + 10 = 190. Another 80 and the lower padding make 290.
    EXPECT_THAT(positions(), testing::ElementsAre(-20, -130, -190));
    EXPECT_EQ(root.RectSize(), Vec2(500, 290));

    root.layoutType = LayoutType::VerticalUp;
    root.GetNode().SetPivot(anchor::kBottom).Child(1).SetActive(false);
    root.UpdateLayout();
    // The hidden block takes neither height nor spacing. Upwards the last child is lowest, at 20,
    // and the first follows at 20 + 80 + 10 = 110.
    EXPECT_THAT(positions(), testing::ElementsAre(110, 20));
    EXPECT_EQ(root.RectSize(), Vec2(500, 230));
}

TEST_F(ContentLayoutTest, ATextBlockHugsItsTextAndShrinksItOnlyAtFullWidth) {
    Node& node = kit::Child(*scene, "Bubble", {400, 400}).AddChild("Text");
    Text& text = node.Add<Text>("Hi", kit::kHeading);
    node.Add<TextBlockComponent>(text).updateRate = UpdateRate::High;
    EXPECT_LT(node.Size().x, 100);
    EXPECT_EQ(text.Style().minSize, 0);

    text.SetText("Rather more to read");
    RunFrames();
    EXPECT_EQ(node.Size().x, 400);
    EXPECT_FALSE(text.IsOverflowing());

    text.SetText("");
    RunFrames();
    EXPECT_EQ(node.Size().y, 0);
}

TEST_F(ContentLayoutTest, AMeasuredSizeIsBoundedAndTakenEverySixteenthFrame) {
    Node& target = kit::Child(*scene, "Target", {10, 900});
    auto& measure = scene->AddChild("Slot").Add<TransformToLayoutElement>();
    measure.layoutElement = &measure.GetNode().Add<LayoutElement>();
    measure.rectTransform = &target;
    const LayoutWishes& wishes = measure.layoutElement->Wishes();
    RunFrames();
    // The width of 10 is raised to 400 and the height of 900 cut to 800.
    EXPECT_EQ(wishes.minWidth, 400);
    EXPECT_EQ(wishes.preferredHeight, 800);

    target.SetActive(false);
    // The first measurement stands for 15 more frames, so the hidden target is noticed on the
    // sixteenth.
    RunFrames(15);
    EXPECT_FALSE(wishes.ignore);
    RunFrames();
    EXPECT_TRUE(wishes.ignore);
}

}  // namespace
}  // namespace qv::test
