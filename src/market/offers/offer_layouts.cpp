/*
 * Builds the windows of the offer dialogs from kit pieces. OfferWindow makes the frame, and
 * WideProduct or NarrowProduct fills it with views whose pictures, fields and buttons are wired as
 * they are made. PackDialog joins these steps for the five dialogs with one timed pack; the
 * Starter, with two packs, and the welcome pack, with no countdown, are put together by hand.
 * Prices, rewards and times are filled in later by the dialogs.
 */
#include "engine/canvas/clip_rect.h"
#include "market/catalogue/catalogue.h"
#include "market/catalogue/product_kit.h"
#include "market/offers/offer_dialogs.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::market {

namespace {

// The colours behind a pack's picture.
struct Scenery {
    Color top;
    Color bottom;
};
// Shared by the small, large and welcome packs, so a change here shows in three dialogs.
constexpr Scenery kSky{Color::Hex(0x6FD6FF), Color::Hex(0x2F8FE8)};
constexpr Scenery kMeadow{Color::Hex(0x7FE6B0), Color::Hex(0x17A88B)};
constexpr Scenery kDusk{Color::Hex(0xA79EFF), Color::Hex(0x5A4CDB)};
constexpr Scenery kSunset{Color::Hex(0xFFB86B), Color::Hex(0xF0527B)};
constexpr Scenery kMidnight{Color::Hex(0x7A4FD8), Color::Hex(0x2A1F6E)};

Node& OfferWindow(OfferDialog& dialog, std::string_view title) {
    Node& body =
        *kit::DialogWindow(
             dialog, {.title = title, .width = 960, .spacing = 28, .shell = {.showSound = "reward_show"}})
             .body;
    // OfferDialog plays this sound by its index, so its place in the list must stay as it is.
    dialog.GetNode().Get<SoundComponent>()->sounds.push_back({"purchase"});
    return body;
}

// The pack floating in turning light, with its discount. The node needs a fixed size.
void Showcase(ProductViewComponent& view, Node& node, Scenery scenery, float tagSize) {
    // The picture and rays are sized from the node, which is why its size has to be known by now.
    const float height = node.Size().y;
    kit::Surface(node, "kit/rounded_large").SetGradient(Gradient{scenery.bottom, scenery.top, 90});
    Node& light = node.AddChild("Light").Fill(Edges::All(4));
    // The rays are a square of 1.1 times the width, 941.6 for a box of 856 by 500, and would spill
    // over without the clipping.
    light.Add<ClipRect>();
    kit::Rays(kit::Child(light, "Rays", Vec2::All(node.Size().x * 1.1f)), kit::kWhite.WithAlpha(0.5f));

    // A showcase 500 high gets a picture of 420, one 360 high a picture of 302.4.
    Node& picture = kit::Child(node, "Picture", Vec2::All(height * 0.84f));
    view.pictureImg = &kit::Picture(picture, "icons/gift");
    kit::Float(picture, 10);
    kit::Twinkles(node.AddChild("Twinkles").Fill(Edges::All(30)));

    // The tag moves in from the corner by about a third of its size, 74.8 each way for a tag of
    // 220, and so still overlaps the edge.
    Node& tag = kit::Child(node, "Discount", Vec2::All(tagSize), {tagSize * 0.34f, -tagSize * 0.34f},
                           anchor::kTopLeft);
    // The discount goes into the view's description field, so that is where its text has to be
    // set.
    view.descriptionTf = &DiscountTag(tag);
}

void AddBuyButton(ProductViewComponent& view, Node& node) {
    const PriceButton buy = BuyButton(node);
    kit::Shine(node);
    // The view needs both: the button to report a purchase, and the field to show the price.
    view.buyBtn = buy.button;
    view.priceTf = buy.price;
}

// A pack that has the window to itself.
ProductViewComponent& WideProduct(Node& body, ProductId id, Scenery scenery) {
    // The heights fit together: the showcase takes 500, the rewards run from 528 to 738, and the
    // button takes the last 150 of 930. Change one and the others have to follow.
    Node& node = kit::Child(body, std::string(ProductName(id)), {856, 930});
    auto& view = node.Add<ProductViewComponent>();
    Showcase(view, kit::Child(node, "Showcase", {856, 500}, {0, -250}, anchor::kTop), scenery, 220);
    // Four slots of 200 with three gaps of 18 make 854, which just fits the width of 856. At 200
    // by 210 each slot has its amount below the icon.
    view.rewards =
        RewardSlots(kit::Row(node.AddChild("Rewards").DockTop(528, 210), 18), {200, 210}, kit::kCard);
    AddBuyButton(view, kit::Child(node, "Buy", {560, 150}, {0, 75}, anchor::kBottom));
    return view;
}

// One of two packs side by side.
ProductViewComponent& NarrowProduct(Node& row, ProductId id, Scenery scenery) {
    // Two of these and the gap of 24 make 856, the width of one wide product.
    Node& node = kit::Child(row, std::string(ProductName(id)), {416, 970});
    auto& view = node.Add<ProductViewComponent>();
    kit::Surface(node, "kit/rounded_large", kit::kLilac);
    Showcase(view, kit::Child(node, "Showcase", {416, 360}, {0, -180}, anchor::kTop), scenery, 150);
    // Two packs share the window's title here, so each one shows its own name; a wide product is
    // named by the title.
    view.nameTf =
        &kit::Label(node.AddChild("Name").DockTop(374, 64, 16), ProductTerm(id), kit::kHeading.Sized(44));
    // Four slots of 74 with three gaps of 8 make 320 of the 330 available. They are wide enough
    // for the amount to stand beside the icon, and get no card, as the whole product has a surface
    // already.
    view.rewards = RewardSlots(kit::Column(node.AddChild("Rewards").DockTop(448, 330), 8), {220, 74});
    AddBuyButton(view, kit::Child(node, "Buy", {356, 124}, {0, 90}, anchor::kBottom));
    return view;
}

TextFieldBehaviour& Countdown(Node& body) {
    Node& timer = kit::Child(body, "Timer", {540, 76});
    kit::Surface(timer, "kit/pill", kit::kRose.WithAlpha(0.12f));
    kit::Picture(kit::Child(timer, "Icon", {84, 84}, {34, 2}, anchor::kLeft), "icons/timer");
    // The left inset of 84 keeps the text clear of the icon. The dialog writes the time left into
    // this field.
    return kit::Label(timer.AddChild("Value").Fill({84, 0, 24, 0}), "store/ends_in",
                      kit::kHeading.Sized(40).Colored(kit::kRose));
}

// T has to have `productComponents` and `timerTf`, as the dialogs derived from SmartOfferDialog
// do.
template <class T>
T& PackDialog(Node& root, ProductId id, Scenery scenery) {
    T& dialog = root.Add<T>();
    Node& body = OfferWindow(dialog, ProductTerm(id));
    dialog.productComponents = {&WideProduct(body, id, scenery)};
    dialog.timerTf = &Countdown(body);
    return dialog;
}

}  // namespace

StarterPackOfferDialog& BuildStarterPackOfferDialog(Node& root) {
    auto& dialog = root.Add<StarterPackOfferDialog>();
    Node& body = OfferWindow(dialog, "store/starter_title");
    kit::Paragraph(body, "Note", "store/starter_note");
    // The line is 970 high, the same as a narrow product, so the two must be changed together.
    Node& row = kit::Row(kit::Line(body, "Packs", 970), 24);
    // Offers arrive in the catalogue's order and are matched by position, so small has to come
    // before medium there as well, or each would appear under the other's name.
    dialog.productComponents = {&NarrowProduct(row, ProductId::small_pack, kSky),
                                &NarrowProduct(row, ProductId::medium_pack, kDusk)};
    dialog.timerTf = &Countdown(body);
    return dialog;
}

LightPackOfferDialog& BuildLightPackOfferDialog(Node& root) {
    return PackDialog<LightPackOfferDialog>(root, ProductId::light_pack, kDusk);
}

LargePackOfferDialog& BuildLargePackOfferDialog(Node& root) {
    return PackDialog<LargePackOfferDialog>(root, ProductId::large_pack, kSky);
}

HugePackOfferDialog& BuildHugePackOfferDialog(Node& root) {
    return PackDialog<HugePackOfferDialog>(root, ProductId::huge_pack, kSunset);
}

MegaPackOfferDialog& BuildMegaPackOfferDialog(Node& root) {
    return PackDialog<MegaPackOfferDialog>(root, ProductId::mega_pack, kMeadow);
}

UltimatePackOfferDialog& BuildUltimatePackOfferDialog(Node& root) {
    return PackDialog<UltimatePackOfferDialog>(root, ProductId::ultimate_pack, kMidnight);
}

// No countdown is built: this dialog derives from OfferDialog directly and has no timer field.
WelcomePackOfferDialog& BuildWelcomePackOfferDialog(Node& root) {
    auto& dialog = root.Add<WelcomePackOfferDialog>();
    Node& body = OfferWindow(dialog, ProductTerm(ProductId::welcome_pack));
    kit::Paragraph(body, "Note", "store/welcome_note");
    dialog.productComponents = {&WideProduct(body, ProductId::welcome_pack, kSky)};
    return dialog;
}

}  // namespace qv::market
