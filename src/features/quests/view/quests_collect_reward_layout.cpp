/*
 * Builds the dialog in which a monthly pack opens, with one slot for each reward type and one box
 * for each gift look. QuestsCollectRewardDialog::Set later picks from these what the pack needs.
 */
#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "features/quests/view/quests_collect_reward_dialog.h"
#include "ui/sound/sound_component.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::quests {

QuestsCollectRewardDialog& BuildQuestsCollectRewardDialog(Node& root) {
    auto& dialog = root.Add<QuestsCollectRewardDialog>();
    Node& window = kit::DialogShell(dialog);
    // Reveal plays this sound by its number, kCollectSound, which is 2, so it has to be the third
    // in the list.
    root.Get<SoundComponent>()->sounds.push_back({"reward_claim"});
    // The white calendar lies right behind, and the usual backdrop lets too much of it through.
    dialog.backgroundComponent->GetNode().AddChild("Shade").Add<Image>(kit::kNight.WithAlpha(0.75f));

    // Holds all that fades in after the box has appeared. The boxes hang on the window instead, or
    // they would be invisible while this group's alpha is 0.
    Node& other = window.AddChild("Rewards");
    dialog.otherCanvasGroup = &other.Add<CanvasGroup>();
    kit::Rays(kit::Child(other, "Rays", {1100, 1100}, {0, 30}), kit::kGold.WithAlpha(0.35f));
    kit::Twinkles(kit::Child(other, "Twinkles", {900, 700}));
    kit::Label(kit::Child(other, "Title", {940, 120}, {0, 470}), "quests/gift_title", kit::kLight.Sized(92));
    kit::Label(kit::Child(other, "Text", {940, 70}, {0, 365}), "quests/gift_text", kit::kLight.Sized(46));

    Node& row = kit::Row(other.AddChild("Row"), 20);
    using enum RewardType;
    for (const RewardType type : {Coins, RandomLetterHint, FlowerHint, MagnifierHint}) {
        Node& slot = kit::Child(row, fmt::format("Reward{}", static_cast<int>(type)), {220, 280});
        dialog.rewardComponents.push_back(&BuildRewardItem(slot, type));
    }
    // The ids run over the same range to which QuestGiftComponent::SetLook clamps.
    for (int id = 0; id < kit::kGiftLooks; ++id)
        dialog.giftboxComponents.push_back(
            &BuildRewardBox(window.AddChild(fmt::format("Box{}", id)), id, id));
    return dialog;
}

}  // namespace qv::quests
