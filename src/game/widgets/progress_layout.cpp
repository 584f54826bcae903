/*
 * Lays out the progress bar as a group that fades as one, with the gift beside that group so that
 * it stays visible. The pivots hang on the root, not the container, so scaling the container does
 * not move the points where the gift opens and coins start.
 */
#include "game/effects/celebration.h"
#include "game/widgets/gift_box_component.h"
#include "game/widgets/progress_component.h"
#include "ui/theme/kit.h"

namespace qv::game {

namespace {

// Shared by the track, the coins pivot and the gift, so that they shift together.
constexpr float kBarY = -30;

void BuildBar(ProgressComponent& progress, Node& group) {
    progress.canvasGroup = &group.Add<CanvasGroup>();
    progress.captionTr = &kit::Child(group, "Caption", {300, 60}, {-30, 46}).SetActive(false);
    kit::Plate(*progress.captionTr);
    progress.chapterTf = &kit::Label(progress.captionTr->AddChild("Chapter").Fill(Edges::Symmetric(20, 2)),
                                     "progress/chapter", kit::kTag.Sized(42));

    // The track runs on under the gift; the fill stops short of the count.
    Node& track = kit::Child(group, "Track", {620, 68}, {-30, kBarY});
    kit::Surface(track, "kit/bar_track");
    // Reading the offsets as middles, the groove spans 216 ± 208, or 8 to 424, and the count 490 ±
    // 58, or 432 to 548. Widening one means moving the other.
    Node& groove = kit::Child(track, "Bar", {416, 52}, {216, 0}, anchor::kLeft);
    kit::Surface(groove, "kit/pill", kit::kWhite.WithAlpha(0.16f));
    Node& fill = groove.AddChild("Fill");
    kit::Surface(fill, "kit/bar_fill");
    progress.progressImg = &groove.Add<ProgressBar>(fill, groove.Size().y);
    // A child of the fill at its right edge, so the sparks travel with the tip.
    progress.stepVfx =
        &kit::Child(fill, "Sparks", {}, {-16, 0}, anchor::kRight).Add<ParticleSystem>(BarSparks());
    progress.progressTf =
        &kit::ValueLabel(kit::Child(track, "Count", {116, 52}, {490, 0}, anchor::kLeft), kit::kTag.Sized(38));
}

}  // namespace

ProgressComponent& BuildProgress(Node& root) {
    auto& progress = root.Add<ProgressComponent>();
    Node& container = root.AddChild("Container");
    progress.container = &container;
    // The order must follow SoundEntry in progress_component.cpp.
    progress.soundCollection = &kit::Sounds(root, {"reward_claim", "progress_step", "chapter_complete"});
    progress.pivotTr = &kit::Child(root, "GiftPivot", {}, {0, 90});
    progress.coinsPivotTr = &kit::Child(root, "CoinsPivot", {}, {0, kBarY});

    BuildBar(progress, container.AddChild("Group"));
    progress.giftBoxComponent = &container.Instantiate("Gift", [](Node& node) -> GiftBoxComponent& {
        // BuildGiftBox needs a fixed, square node, so the node is placed and sized before the
        // call.
        return BuildGiftBox(node.Place(anchor::kRight, {-48, kBarY + 18}, {160, 160}));
    });
    return progress;
}

}  // namespace qv::game
