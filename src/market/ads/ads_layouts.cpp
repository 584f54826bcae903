/*
 * Lays out the four ad dialogs: each builder adds the dialog component to the root, makes the
 * nodes and fills in the pointers through which the dialog reaches its controls. The two video
 * dialogs share one shell with a backdrop, a fail window and a spinner, and the rewarded one puts
 * two more windows into the area that the shell returns. The two plain dialogs take their frame
 * from the kit and add only a body. Small helpers make the parts that recur, so that they look
 * alike everywhere.
 */
#include "engine/canvas/hit_area.h"
#include "market/ads/ads_unavailable_dialog.h"
#include "market/ads/claim_coins_dialog.h"
#include "market/ads/rewarded_video_dialog.h"
#include "market/ads/rewarded_video_viewer.h"
#include "ui/anim/anim_component.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::market {

namespace {

// What a dialog may need of a prize later on: the picture's node, from whose position the coins
// fly, and the label that takes the number.
struct Prize {
    Node* picture;
    TextFieldBehaviour* amount;
};

// A picture in turning rays, above its amount.
Prize AddPrize(Node& column, std::string_view sprite) {
    Node& stage = kit::Child(column, "Prize", {560, 440});
    // The rays are 560 high in a stage of 440, so 120 of their height lies outside it.
    kit::Rays(kit::Child(stage, "Rays", {560, 560}, {0, 40}));
    Node& picture = kit::Child(stage, "Picture", {290, 290}, {0, 50});
    kit::Picture(picture, sprite);
    kit::Twinkles(kit::Child(stage, "Twinkles", {460, 340}, {0, 50}), kit::kGold);
    Node& amount = stage.AddChild("Amount").DockBottom(0, 110);
    return {&picture, &kit::Label(amount, "misc/plus_value", kit::kHeading.Sized(96))};
}

ButtonBehaviour& AddCollectButton(Node& column) {
    return kit::ShiningButton(kit::Child(column, "Collect", kit::kButtonSize), {.term = "misc/collect"});
}

void AddNoVideoNotice(Node& column) {
    kit::FloatingIllustration(column, "icons/no_video");
    kit::Paragraph(column, "Message", "ads/no_video");
}

struct VideoWindow {
    AnimBehaviour* animation;
    Node* body;
};

// The window starts inactive, so nothing of it shows until the dialog runs its animation. The
// frame's close button is appended to the dialog's list, which thus gets one entry for each
// window: three in the rewarded video dialog, for fail, request and success.
VideoWindow AddWindow(VideoDialog& dialog, Node& area, std::string name, std::string_view title) {
    Node& node = area.AddChild(std::move(name)).SetActive(false);
    auto& animation = node.Add<WindowAnimComponent>();
    animation.canvasGroup = &node.Add<CanvasGroup>();
    const kit::Window window = kit::WindowFrame(node, {.title = title});
    dialog.closeButtons.push_back(window.closeButton);
    return {&animation, window.body};
}

// The backdrop, the fail window and the spinner. Gives back the parent for further windows.
Node& LayOutShell(VideoDialog& dialog) {
    Node& root = dialog.GetNode();
    dialog.soundComponent = &kit::Sounds(root, {"dialog_show", "dialog_hide", "error", "reward_show"});
    dialog.container = &root.AddChild("View").SetActive(false);
    dialog.sortableUiComponent = &kit::Layer(*dialog.container, SortingLayer::Dialogs);
    dialog.container->Add<HitArea>();

    Node& group = dialog.container->AddChild("Group");
    dialog.canvasGroup = &group.Add<CanvasGroup>();
    dialog.backgroundComponent = &kit::Backdrop(group.AddChild("Backdrop"));
    Node& area = kit::SafeArea(group);
    dialog.awaitComponent = &BuildAwaitOverlay(group.AddChild("Await"));

    const VideoWindow fail = AddWindow(dialog, area, "Fail", "ads/no_video_title");
    dialog.failWindow = fail.animation;
    AddNoVideoNotice(*fail.body);
    dialog.retryBtn = &kit::MainButton(*fail.body, "Retry", "ads/retry");
    return area;
}

}  // namespace

RewardedVideoDialog& BuildRewardedVideoDialog(Node& root) {
    auto& dialog = root.Add<RewardedVideoDialog>();
    Node& area = LayOutShell(dialog);

    const VideoWindow request = AddWindow(dialog, area, "Request", "ads/offer_title");
    dialog.requestWindow = request.animation;
    // Three labels end up in this list: the prize and the message of the offer, and the prize of
    // the success window. Set() writes the same reward to all of them.
    dialog.rewardsAmountTf.push_back(AddPrize(*request.body, "icons/video_reward").amount);
    dialog.rewardsAmountTf.push_back(&kit::Paragraph(*request.body, "Message", "ads/offer"));
    dialog.getCoinsBtn = &kit::ShiningButton(kit::Child(*request.body, "Watch", kit::kButtonSize),
                                             {.term = "ads/watch", .icon = "icons/video"});

    const VideoWindow success = AddWindow(dialog, area, "Success", "ads/reward_title");
    dialog.successWindow = success.animation;
    const Prize prize = AddPrize(*success.body, "icons/coins_3");
    // Only the success window's picture is kept, because the coins fly from there once the reward
    // is collected.
    dialog.coinsPivotTr = prize.picture;
    dialog.rewardsAmountTf.push_back(prize.amount);
    kit::Paragraph(*success.body, "Message", "ads/thanks");
    dialog.collectBtn = &AddCollectButton(*success.body);
    return dialog;
}

RewardedVideoViewer& BuildRewardedVideoViewer(Node& root) {
    auto& viewer = root.Add<RewardedVideoViewer>();
    // The viewer adds no window besides the shell's fail window, so the returned area goes unused.
    LayOutShell(viewer);
    return viewer;
}

ClaimCoinsDialog& BuildClaimCoinsDialog(Node& root) {
    auto& dialog = root.Add<ClaimCoinsDialog>();
    // Without a close button the collect button is the one control here. A cancel runs the same
    // handler in the dialog, so the coins are collected either way.
    const kit::WindowStyle style{
        .title = "ads/reward_title", .hasCloseButton = false, .shell = {.showSound = "reward_show"}};
    Node& body = *kit::DialogWindow(dialog, style).body;
    const Prize prize = AddPrize(body, "icons/coins_3");
    dialog.coinsPivotTr = prize.picture;
    dialog.coinsTf = prize.amount;
    kit::Paragraph(body, "Message", "ads/thanks");
    dialog.collectBtn = &AddCollectButton(body);
    return dialog;
}

AdsUnavailableDialog& BuildAdsUnavailableDialog(Node& root) {
    auto& dialog = root.Add<AdsUnavailableDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "ads/no_video_title"}).body;
    AddNoVideoNotice(body);
    // The dialog class adds nothing of its own, so the press is left to DialogComponent.
    dialog.okBtn = &kit::MainButton(body, "Ok", "misc/ok");
    return dialog;
}

}  // namespace qv::market
