/*
 * Builds one row of the daily panel and hands its parts to a QuestStateComponent. BuildQuestRow
 * adds a description for each entry of kLooks, then the star, the coin reward, the progress bar
 * and the action button. No quest is chosen here: SetProgress later shows the matching description
 * and fills in the numbers, so the same row can serve any kind in the table.
 */
#include <fmt/format.h>

#include "features/quests/view/quest_state_component.h"
#include "ui/sound/sound_component.h"
#include "ui/theme/kit.h"
#include "ui/theme/kit_controls.h"
#include "ui/theme/kit_effects.h"

namespace qv::quests {

namespace {

// Several kinds may share a picture yet differ in their text, as the first entry and the marathon
// do.
struct KindLook {
    std::string_view picture;
    std::string_view term;
};

// In the order of QuestId.
constexpr KindLook kLooks[] = {
    {"quests/levels", "quests/levels"},
    {"quests/happiness", "quests/happiness"},
    {"quests/words", "quests/words"},
    {"quests/words_3", "quests/words_3"},
    {"quests/words_4", "quests/words_4"},
    {"quests/words_5", "quests/words_5"},
    {"quests/words_6", "quests/words_6"},
    {"icons/bonus_words", "quests/bonus_words"},
    {"quests/bonus_words_3", "quests/bonus_words_3"},
    {"quests/bonus_words_4", "quests/bonus_words_4"},
    {"quests/bonus_words_5", "quests/bonus_words_5"},
    {"quests/levels", "quests/marathon"},
    {"icons/hint_bulb", "quests/bulb"},
    {"icons/hint_magnifier", "quests/magnifier"},
    {"icons/hint_flower", "quests/flower"},
    {"quests/butterfly", "quests/butterfly"},
    {"quests/butterfly", "quests/butterfly"},
    {"quests/butterfly", "quests/butterfly"},
    {"icons/prize_wheel", "quests/wheel"},
    {"icons/video_reward", "quests/video"},
    {"quests/no_shuffle", "quests/no_shuffle"},
    {"quests/clean_win", "quests/clean_win"},
};
// The table has 22 entries, so Quest22 must have the value 21. This catches a missing entry but
// not a wrong order, which would pair a quest with another's picture and text.
static_assert(std::size(kLooks) == static_cast<std::size_t>(QuestId::Quest22) + 1);

constexpr Vec2 kPicturePlace{116, -116};  // from the top left
constexpr float kTextLeft = 236;
constexpr float kLowerLine = 82;

// Starts switched off, and SetProgress turns on the one whose questId matches. The cast needs ids
// that count up from 0 in table order.
QuestDescriptionComponent& BuildDescription(Node& node, int kind) {
    auto& description = node.SetActive(false).Add<QuestDescriptionComponent>();
    description.questId = static_cast<QuestId>(kind);
    kit::Picture(kit::Child(node, "Picture", {150, 150}, kPicturePlace, anchor::kTopLeft),
                 kLooks[kind].picture);
    description.textTf = &kit::Label(node.AddChild("Text").Fill({kTextLeft, 26, 40, 156}), kLooks[kind].term,
                                     kit::kHeading.Sized(46).Wrapped().Aligned(TextAlign::Left));
    return description;
}

// Puts three faces on one button, of which QuestStateComponent::SetState shows one at a time.
void AddAction(QuestStateComponent& row, Node& root) {
    Node& action = kit::Child(root, "Action", {270, 110}, {-163, kLowerLine}, anchor::kBottomRight);
    row.actionBtn = &kit::Pressable(action);
    row.activeStateObj = &action.AddChild("Go");
    kit::PillFace(*row.activeStateObj, {.term = "quests/go", .tone = kit::Tone::Violet});
    row.readyStateObj = &action.AddChild("Ready");
    kit::PillFace(*row.readyStateObj, {.term = "quests/claim"});
    kit::Shine(*row.readyStateObj);

    row.completeStateObj = &action.AddChild("Done");
    row.completedImg = &kit::Picture(
        kit::Child(*row.completeStateObj, "Check", {84, 84}, {46, 0}, anchor::kLeft), "icons/check_badge");
    // ClaimReward animates this fill from 0 to 1, which draws the check mark round like a clock
    // hand.
    row.completedImg->SetFillMethod(FillMethod::Clockwise);
    kit::Label(row.completeStateObj->AddChild("Label").Fill({100, 0, 0, 0}), "quests/done",
               kit::kHeading.Sized(44).Aligned(TextAlign::Left));
}

}  // namespace

QuestStateComponent& BuildQuestRow(Node& root) {
    auto& row = root.Add<QuestStateComponent>();
    row.canvasGroup = &root.Add<CanvasGroup>();
    row.completeSound = &kit::Sounds(root, {"quest_complete"});
    kit::Card(root);
    kit::Picture(kit::Child(root, "Disc", {184, 184}, kPicturePlace, anchor::kTopLeft), "kit/circle");
    for (int kind = 0; kind < std::ssize(kLooks); ++kind) {
        // Names count from 1 while kind counts from 0, so kind 0 becomes Quest01.
        Node& node = root.AddChild(fmt::format("Quest{:02}", kind + 1));
        row.descriptionComponents.push_back(&BuildDescription(node, kind));
    }
    row.starObj = &kit::Child(root, "Star", {80, 80}, {34, -30}, anchor::kTopLeft).SetRotation(12);
    kit::Picture(*row.starObj, "icons/star");

    // Also marks where the coins take off from when the reward is claimed.
    row.coinsPivotTr = &kit::Child(root, "Coin", {66, 66}, {74, 60}, anchor::kBottomLeft);
    kit::Picture(*row.coinsPivotTr, "icons/coin");
    row.coinsTf = &kit::ValueLabel(kit::Child(root, "Coins", {96, 60}, {164, 60}, anchor::kBottomLeft),
                                   kit::kHeading.Sized(46).Aligned(TextAlign::Left));

    // 158 is half the bar's width of 316, so a bar centred at 394 starts at 236, in line with the
    // text above.
    Node& bar = kit::Child(root, "Bar", {316, 60}, {kTextLeft + 158, kLowerLine}, anchor::kBottomLeft);
    row.progressImg = &kit::Bar(bar, kit::Ground::Window);
    row.progressTf = &kit::ValueLabel(bar.AddChild("Progress"), kit::kHeading.Sized(36));
    AddAction(row, root);
    return row;
}

}  // namespace qv::quests
