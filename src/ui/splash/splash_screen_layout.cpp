/*
 * Builds the loading screen's node tree and wires it into SplashScreenComponent. BuildSplashScreen
 * puts the component, canvas, hit area and fade group on the root, then adds the picture and,
 * within the safe area, a column with the logo, progress bar, debug texts and error card. The
 * helpers store what they make in the component's fields or return it for storing, so its pointers
 * are filled by the time the caller gets the reference and can call Init.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_area.h"
#include "ui/content_layout/content_root_component.h"
#include "ui/content_layout/text_block_component.h"
#include "ui/effects/ui_gradient_loop_vfx_component.h"
#include "ui/safe_area/safe_area_component.h"
#include "ui/splash/splash_screen_component.h"
#include "ui/theme/kit_effects.h"

namespace qv {

namespace {

// Over the screens and the coins counter's resting order, which the splash hides until it lifts; under the
// alerts, as the offer of an update comes during start-up.
constexpr int kSortingOrder = 699;

// A veil whose slant drifts, so that the picture is never quite still.
void AddPicture(Node& root) {
    root.Add<Image>(Sprite::FromFile("pictures/chapter_01.jpg")).SetFit(ImageFit::Cover);
    Node& veil = root.AddChild("Veil");
    Image& shade = veil.Add<Image>(kit::kNight);
    shade.SetGradient(
        Gradient{.from = kit::kWhite.WithAlpha(0.18f), .to = kit::kWhite.WithAlpha(0), .angle = 90});
    auto& drift = veil.Add<UiGradientLoopVfxComponent>(shade);
    // The sweep from 60 to 120 goes 30 degrees to either side of the gradient's starting angle of
    // 90.
    drift.fromAngle = 60;
    drift.toAngle = 120;
    drift.speed = 12;
}

CanvasGroup& AddLogo(Node& column) {
    Node& logo = kit::Child(column, "Logo", {800, 480}, {0, 440});
    kit::Float(kit::Picture(kit::Child(logo, "Picture", logo.Size()), "kit/logo").GetNode(), 12);
    kit::Twinkles(logo.AddChild("Twinkles"));
    // The group sits on the parent of both the picture and the twinkles, so one alpha fades them
    // together.
    return logo.Add<CanvasGroup>();
}

void AddProgress(SplashScreenComponent& splash, Node& column) {
    Node& progress = kit::Child(column, "Progress", {640, 56}, {0, 260}, anchor::kBottom);
    // The caption and the percentage are children of this node as well, so ShowError hides them
    // along with the bar.
    splash.progressObg = &progress;
    splash.progressImg = &kit::Bar(progress, kit::Ground::Picture);
    kit::Label(progress.AddChild("Caption").DockTop(-84, 64), "system/loading", kit::kLight.Sized(46));
    splash.processTF = &progress.AddChild("Percent").DockBottom(-56, 44).Add<Text>("", kit::kTag);
}

void AddDebugTexts(SplashScreenComponent& splash, Node& column) {
    const kit::Font font = kit::kLight.Sized(30).Literal();
    splash.versionTF =
        &column.AddChild("Version").DockBottom(0, 44, 24).Add<Text>("", font.Aligned(TextAlign::Left));
    // Shares the bottom strip with the version text; the opposite alignment keeps the two apart.
    splash.timerTF =
        &column.AddChild("Timer").DockBottom(0, 44, 24).Add<Text>("", font.Aligned(TextAlign::Right));
    splash.messageTF =
        &column.AddChild("Message")
             .DockBottom(400, 600, 24)
             .Add<Text>("", font.Wrapped().With(&TextStyle::verticalAlign, VerticalAlign::Bottom));
}

// Bounds a text's height to between 0 and maxHeight for the card's stack, and returns the same
// text so that the call can wrap the expression that makes it.
Text& AsBlock(Text& text, int maxHeight) {
    auto& block = text.GetNode().Add<TextBlockComponent>(text);
    block.updateRate = UpdateRate::High;
    block.widthPadding = 100;
    block.heightBounds = {0, maxHeight};
    return text;
}

// A card that grows upwards with the error's length.
void AddErrorCard(SplashScreenComponent& splash, Node& column) {
    // The height starts at 0 and comes from the content. The bottom pivot holds the lower edge in
    // place while the card grows.
    Node& card = kit::Child(column, "Error", {920, 0}, {0, 140}, anchor::kBottom).SetPivot(anchor::kBottom);
    kit::Surface(card, "kit/window");
    auto& stack = card.Add<ContentRootComponent>(LayoutType::VerticalUp, 920);
    stack.updateRate = UpdateRate::High;
    stack.padding = Edges::All(56);
    stack.spacing = 20;
    AsBlock(*kit::Label(card.AddChild("Title"), "system/start_failed", kit::kHeading).textField, 90);
    AsBlock(*kit::Label(card.AddChild("Advice"), "system/start_failed_advice", kit::kBody).textField, 200);
    splash.errorTF = &AsBlock(card.AddChild("Reason").Add<Text>("", kit::kCaption.Wrapped().Literal()), 360);
    // Stays inactive until ShowError has set the reason and switches it on.
    splash.errorView = &card.SetActive(false);
}

}  // namespace

SplashScreenComponent& BuildSplashScreen(Node& root) {
    auto& splash = root.Add<SplashScreenComponent>();
    root.Add<Canvas>(kSortingOrder);
    // Catches taps, so that they do not reach the screens underneath.
    root.Add<HitArea>();
    splash.canvasGroup = &root.Add<CanvasGroup>();
    AddPicture(root);

    // The picture was added to the root itself, outside this node, so it can cover the window
    // while the column keeps to the play column.
    Node& column = kit::SafeArea(root).AddChild("Inset").Add<SafeAreaComponent>().GetNode();
    splash.logoCanvasGroup = &AddLogo(column);
    AddProgress(splash, column);
    AddDebugTexts(splash, column);
    AddErrorCard(splash, column);
    return splash;
}

}  // namespace qv
