/*
 * Builds the season button and dialogs in code: a builder adds the component to the given node,
 * makes its child nodes with the kit helpers and stores pointers to those the component needs
 * later. Order matters where a step looks up something made by an earlier one, such as the sound
 * component or the price text.
 */
#include "features/seasons/season_layouts.h"

#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::seasons {

namespace {

// A card with a picture and a sentence beside it.
void AddPoint(Node& column, std::string name, std::string_view icon, std::string_view term, float height) {
    Node& line = kit::Line(column, std::move(name), height);
    kit::Card(line);
    // The icon's side is 0.7 of the row: 133 for a rule of 190, 98 for a perk of 140.
    kit::Picture(kit::Child(line, "Icon", Vec2::All(height * 0.7f), {92, 0}, anchor::kLeft), icon);
    kit::Label(line.AddChild("Text").Fill({184, 10, 24, 10}), term,
               kit::kBody.Sized(38).Aligned(TextAlign::Left));
}

void AddThirdSound(DialogComponent& dialog, Sound sound) {
    // Sounds are played by index, so the position in the list matters. Call this once, after the
    // window or shell is built, because the sound component must already exist.
    dialog.GetNode().Get<SoundComponent>()->sounds.push_back(std::move(sound));
}

}  // namespace

SeasonsButtonComponent& BuildSeasonsButton(Node& root) {
    constexpr Vec2 kTagSize{190, 48}, kTagOffset{0, -8};
    const Vec2 size = root.Size();
    auto& button = root.Add<SeasonsButtonComponent>();
    // Only the open view sits in the sliding container; the locked one hangs directly on the root
    // and starts inactive.
    button.container = &SideSlide::Build(root, 300);
    Node& view = button.container->GetNode();

    button.glowVfx = &kit::Child(view, "Glow", size * 2);
    kit::Rays(*button.glowVfx, kit::kGold);
    Node& open = kit::Child(view, "Open", size);
    button.seasonsBtn = &kit::RoundButton(open, "icons/seasons", kit::kWhite);
    kit::Tag(kit::Child(open, "Points", kTagSize, kTagOffset, anchor::kBottom));

    Node& locked = kit::Child(root, "Locked", size).SetActive(false);
    kit::RoundFace(locked, "icons/seasons", kit::kWhite);
    // Relies on RoundFace naming its picture node Icon; renaming that would break this lookup.
    locked.Find("Icon")->Get<Image>()->SetAlpha(0.4f);
    kit::Picture(kit::Child(locked, "Padlock", {68, 68}, {-20, -20}, anchor::kTopRight), "icons/padlock");
    kit::Tag(kit::Child(locked, "Level", kTagSize, kTagOffset, anchor::kBottom), "misc/level");
    button.disabledBtn = &kit::Pressable(locked, "button_locked");
    return button;
}

SeasonsInfoDialog& BuildSeasonsInfoDialog(Node& root) {
    constexpr float kRuleHeight = 190;
    auto& dialog = root.Add<SeasonsInfoDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "seasons/rules_title", .spacing = 22}).body;
    AddPoint(body, "Hearts", "icons/heart", "seasons/rule_hearts", kRuleHeight);
    AddPoint(body, "Stages", "icons/gift", "seasons/rule_stages", kRuleHeight);
    AddPoint(body, "Pass", "icons/golden_pass", "seasons/rule_pass", kRuleHeight);
    AddPoint(body, "Time", "icons/timer", "seasons/rule_time", kRuleHeight);
    // A line one unit high gets the spacing of 22 on both sides, so the button stands 45 below the
    // last card rather than 22.
    kit::Line(body, "Gap", 1);
    dialog.okBtn = &kit::MainButton(body, "Ok", "seasons/rules_ok");
    return dialog;
}

SeasonsRewardDialog& BuildSeasonsRewardDialog(Node& root) {
    auto& dialog = root.Add<SeasonsRewardDialog>();
    Node& window = kit::DialogShell(dialog);
    AddThirdSound(dialog, {"reward_claim"});

    kit::Rays(kit::Child(window, "Rays", {1000, 1000}, {0, 30}));
    kit::Label(kit::Child(window, "Title", {900, 110}, {0, 380}), "seasons/reward_title",
               kit::kLight.Sized(80));
    // Four items of 256 take 1024 of the row's 1040, so another reward type needs narrower items
    // or a wider row.
    Node& row = kit::Row(kit::Child(window, "Rewards", {1040, 340}), 4);
    using enum RewardType;
    // The first pair is spelled out so that the compiler can deduce the element type of the list;
    // the others convert to it.
    for (const auto& [name, type] : {std::pair{"Coins", Coins},
                                     {"RandomLetter", RandomLetterHint},
                                     {"Magnifier", MagnifierHint},
                                     {"Flower", FlowerHint}}) {
        dialog.rewardComponents.push_back(&BuildRewardItem(kit::Child(row, name, {256, 340}), type));
    }
    dialog.sparksVfx = {&kit::Sparkles(kit::Child(window, "Sparks", {}), 420)};
    return dialog;
}

GoldenPassOfferDialog& BuildGoldenPassOfferDialog(Node& root) {
    constexpr float kPerkHeight = 140;
    auto& dialog = root.Add<GoldenPassOfferDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "seasons/golden_pass", .spacing = 22}).body;
    AddThirdSound(dialog, {"unlock"});

    Node& stage = kit::Line(body, "Stage", 440);
    // This surface is what SetSeasonSkin() tints.
    dialog.bgImg = &kit::Surface(stage, "kit/rounded_large");
    kit::Rays(kit::Child(stage, "Rays", {440, 440}), kit::kWhite.WithAlpha(0.6f));
    kit::Picture(kit::Child(stage, "Coins", {170, 170}, {-280, -90}), "icons/coins_3");
    kit::Picture(kit::Child(stage, "Bulb", {130, 130}, {-290, 100}).SetRotation(14), "icons/hint_bulb");
    kit::Picture(kit::Child(stage, "Flower", {140, 140}, {285, 95}), "icons/hint_flower");
    kit::Picture(kit::Child(stage, "Magnifier", {140, 140}, {285, -95}), "icons/hint_magnifier");
    // With offsets from the centre, the ticket spans 175 to each side; the coins, the nearest
    // picture, end at 280 - 85 = 195, so the two do not touch.
    Node& ticket = kit::Child(stage, "Ticket", {350, 350});
    kit::Picture(ticket, "store/golden_pass");
    kit::Float(ticket, 12);
    kit::Twinkles(stage.AddChild("Twinkles").Fill(Edges::All(40)));

    AddPoint(body, "More", "icons/gift", "seasons/offer_more", kPerkHeight);
    AddPoint(body, "Past", "icons/check_badge", "seasons/offer_past", kPerkHeight);
    kit::Paragraph(body, "Terms", "seasons/offer_terms", kit::kCaption);

    Node& buy = kit::Child(body, "Buy", kit::kButtonSize);
    dialog.buyBtn = &kit::ShiningButton(buy, {.term = kit::kValueTerm});
    // Searched for only now, because the text field comes with the button built above.
    dialog.priceTf = buy.GetInChildren<TextFieldBehaviour>();
    return dialog;
}

}  // namespace qv::seasons
