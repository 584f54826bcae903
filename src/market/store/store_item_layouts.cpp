/*
 * Builds the rows of the store list from code, one function for each kind of row. AddStoreItem
 * picks the function by the item's prefab name; Row then makes the parts that all kinds share, and
 * the function adds its captions, rewards or badges. Only the layout and the fixed texts are
 * settled here, while prices, amounts and timers come later through the row's Set. The positions
 * are worked out against each other, so a change to one size has to be checked against its
 * neighbours.
 */
#include "engine/layout/layout_element.h"
#include "market/catalogue/catalogue.h"
#include "market/catalogue/product_kit.h"
#include "market/store/store_items.h"
#include "ui/theme/kit_effects.h"

namespace qv::market {

namespace {

constexpr std::string_view kTintedCard = "kit/rounded";
constexpr float kSlimRow = 156;
constexpr float kTallRow = 290;
constexpr Vec2 kBuySize{240, 104};
// The button's 240 plus 40 makes 280 units on the right that captions and rewards keep free.
constexpr float kBuyRoom = kBuySize.x + 40;

// The card, named after its product, with the picture on the left and the price on the right.
template <class T>
T& Row(Node& root, ProductId id, float height, std::string_view card, Color tint = kit::kWhite) {
    T& row = root.Add<T>();
    // The least and the preferred height are the same, so a full list scrolls and does not squeeze
    // its rows.
    root.DockTop(0, height).Add<LayoutElement>(LayoutWishes{.minHeight = height, .preferredHeight = height});
    // The type is what FindView searches by and what OnBuyButton turns into the product's name, so
    // it must be set on every row.
    row.type = id;
    row.container = &root.AddChild(std::string(ProductName(id)));
    kit::Surface(*row.container, card, tint);

    const bool isTall = height > kSlimRow;
    // Centred at 132, the tall picture covers 12 to 252, clear of the rewards at 268. The slim
    // one, centred at 104, covers 29 to 179, clear of the captions at 208.
    const float size = isTall ? 240 : 150;
    Node& picture =
        kit::Child(*row.container, "Picture", Vec2::All(size), {isTall ? 132.0f : 104.0f, 4}, anchor::kLeft);
    kit::Picture(picture, ProductSprite(id));

    // Half the button plus 24 leaves a margin of 24 on the right. Half a slim row, 78, centres the
    // button there, and in a tall row keeps it at the same distance from the bottom.
    const Vec2 corner{-kBuySize.x / 2 - 24, kSlimRow / 2};
    const PriceButton buy =
        BuyButton(kit::Child(*row.container, "Buy", kBuySize, corner, anchor::kBottomRight));
    row.inAppButton = buy.button;
    row.priceTf = buy.price;
    return row;
}

Node& Captions(StoreItemComponent& row) {
    return kit::Column(row.container->AddChild("Captions").Fill({208, 0, kBuyRoom, 0}), -6);
}

kit::Font LeftAligned(const kit::Font& font, float size) {
    return font.Sized(size).Aligned(TextAlign::Left);
}

StoreItemComponent& NoAdsRow(Node& root, ProductId id) {
    auto& row = Row<NoAdsStoreItemComponent>(root, id, kSlimRow, kTintedCard, Color::Hex(0xFFE0E8));
    Node& captions = Captions(row);
    kit::Label(kit::Line(captions, "Name", 68), ProductTerm(id), LeftAligned(kit::kHeading, 50));
    kit::Label(kit::Line(captions, "Note", 46), "store/no_ads_note", LeftAligned(kit::kCaption, 30));
    return row;
}

StoreItemComponent& CoinsRow(Node& root, ProductId id) {
    auto& row = Row<CoinsStoreItemComponent>(root, id, kSlimRow, kit::kCard);
    Node& captions = Captions(row);
    row.coinsTf = &kit::ValueLabel(kit::Line(captions, "Coins", 76), LeftAligned(kit::kHeading, 58));
    row.descriptionTf = &kit::Label(kit::Line(captions, "Bonus", 46), "store/bonus",
                                    LeftAligned(kit::kHeading, 32).Colored(kit::kRose));
    return row;
}

// The name, and below it the rewards two by two.
void AddContents(BagStoreItemComponent& row, float nameMargin) {
    constexpr Vec2 kSlotSize{150, 64};
    // Of the 290 units, 24 above and 196 below are left out, so the name gets a strip 70 high that
    // ends at 94, above the rewards at 112.
    Node& name = row.container->AddChild("Name").Fill({268, 24, nameMargin, kTallRow - 94});
    kit::Label(name, ProductTerm(row.type), LeftAligned(kit::kHeading, 46));

    // 290 less 112 and 28 leaves 150, room for two slots of 64 with a gap of 22.
    Node& contents = row.container->AddChild("Rewards").Fill({268, 112, kBuyRoom, 28});
    row.rewards = RewardSlots(contents, kSlotSize);
    // The field's parent is the slot itself. Pivot and anchor share one corner, so each slot sits
    // tight in its corner and grows inwards when its width changes.
    const auto place = [](TextFieldBehaviour* field, Vec2 corner, float width) {
        field->GetNode().Parent()->SetPivot(corner).Place(corner, {}, {width, kSlotSize.y});
    };
    place(row.rewards.coinsTf, anchor::kTopLeft, 190);
    place(row.rewards.rndLetterTf, anchor::kTopRight, kSlotSize.x);
    place(row.rewards.magnifierTf, anchor::kBottomLeft, 190);
    place(row.rewards.flowerTf, anchor::kBottomRight, kSlotSize.x);
}

StoreItemComponent& BagRow(Node& root, ProductId id) {
    auto& row = Row<BagStoreItemComponent>(root, id, kTallRow, kTintedCard, Color::Hex(0xD9F0FF));
    AddContents(row, 24);
    return row;
}

StoreItemComponent& LimitedOfferRow(Node& root, ProductId id) {
    auto& row = Row<LimitedOfferItemComponent>(root, id, kTallRow, kit::kCardSelected);
    Node& card = *row.container;
    // The timer is 200 wide and centred 124 from the right, so it reaches 224 inwards; a margin of
    // 250 keeps the name clear of it.
    AddContents(row, 250);
    kit::Twinkles(kit::Child(card, "Twinkles", {220, 220}, {132, 0}, anchor::kLeft));
    // Half of 124 is 62, more than the 56 and 54 to the centre, so the tag sticks out 6 past the
    // card's left edge and 8 above its top.
    row.descriptionTf = &DiscountTag(kit::Child(card, "Discount", {124, 124}, {56, -54}, anchor::kTopLeft));
    row.timerTf = &kit::Badge(kit::Child(card, "Timer", {200, 56}, {-124, -58}, anchor::kTopRight));
    return row;
}

}  // namespace

StoreItemComponent* AddStoreItem(Node& list, const MarketItem& item) {
    // A new kind of row needs an entry here; an item whose prefab is not listed gets null, and the
    // store leaves it out.
    static constexpr std::pair<std::string_view, StoreItemComponent& (*)(Node&, ProductId)> kTemplates[] = {
        {"no_ads", NoAdsRow}, {"coins", CoinsRow}, {"bag", BagRow}, {"limited_offer", LimitedOfferRow}};
    for (const auto& row : kTemplates) {
        if (row.first != item.prefab) continue;
        // The lambda spells out auto& because a plain auto would drop the reference and return the
        // row by value.
        return &list.Instantiate("Row",
                                 [&](Node& root) -> auto& { return row.second(root, item.productId); });
    }
    return nullptr;
}

}  // namespace qv::market
