/*
 * Exercises dialogs obtained from the factory: stacking, the order of their handlers, openings
 * that are cancelled or fail, taps during animations, layer ranks and native messages. SetUp lists
 * the sample dialog under two interfaces before it starts the app, and Get asks the factory for
 * the live one. Handlers made by Note append to one shared list, which the tests compare with the
 * expected order of events. Handlers last for one opening, so Watched is called again before each
 * Show that is to be noted.
 */
#include "core/events/app_events.h"
#include "platform/native_alert.h"
#include "support/ui_test.h"
#include "ui/native/ios_dialogs.h"
#include "ui/theme/kit_dialog.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IFirstDialog : public virtual IDialog {};
class ISecondDialog : public virtual IDialog {};
// Left out of the fixture's templates, so that asking the factory for it has to give null.
class IUnlistedDialog : public virtual IDialog {};

// The two flags end an opening at different stages: a cancelled one is not announced, while one
// that throws still is. Either way the hide handlers run.
class SampleDialog final : public DialogComponent, public IFirstDialog, public ISecondDialog {
public:
    bool cancels = false;
    bool fails = false;

private:
    void OnWillShow() override { isShowCanceled = cancels; }
    void OnShowBegin() override {
        if (fails) throw std::runtime_error("broken");
    }
};

SampleDialog& BuildSampleDialog(Node& root) {
    auto& dialog = root.Add<SampleDialog>();
    dialog.okBtn = &kit::MainButton(*kit::DialogWindow(dialog, {.title = "misc/free"}).body, "Ok", "misc/ok");
    return dialog;
}

class DialogTest : public UiTest {
protected:
    // A point below the window: a tap here can cancel the top dialog or, with none open, reach
    // what lies beneath.
    static constexpr Vec2 kOutside{0, -800};

    void SetUp() override {
        dialogs = {{DialogTemplate::Of<IFirstDialog>(BuildSampleDialog),
                    DialogTemplate::Of<ISecondDialog>(BuildSampleDialog)},
                   {DialogTemplate::Of<INativeMessage>(BuildNativeMessage)}};
        StartUp();
        Service<IEventDispatcher>()->AddListener(events::kUiDialogShow, this, Note("announced"));
    }

    template <class Interface = IFirstDialog>
    SampleDialog& Get() {
        // Asks the factory on each call, so a destroyed dialog is replaced by a new one. Casting
        // to a reference throws on a wrong type instead of giving null.
        return dynamic_cast<SampleDialog&>(*factory->GetDialog<Interface>());
    }
    SampleDialog& Watched() {
        Get().OnShowComplete.Add(Note("shown"));
        Get().OnHideComplete.Add(Note("hidden"));
        return Get();
    }
    Action Note(std::string what) {
        // The text is captured by value because the handler runs after this call has returned.
        return [this, what] { notes.push_back(what); };
    }

    Service<IDialogFactory> factory;
    std::vector<std::string> notes;
};

TEST_F(DialogTest, StackedDialogsDrawInOrderAndCloseInTurn) {
    SampleDialog& lower = Get();
    SampleDialog& upper = Get<ISecondDialog>();
    lower.Show();
    upper.Show();
    RunSeconds(1);
    EXPECT_EQ(lower.SortingOrder(), 200);
    EXPECT_EQ(upper.SortingOrder(), 202);

    Tap(upper.window->GetNode().Find("Ribbon")->CanvasRect().Center());
    RunSeconds(1);
    EXPECT_TRUE(upper.IsOpened()) << "a tap on the window itself cancels nothing";

    // Only the top dialog takes the tap; the lower one must stay open.
    Tap(kOutside);
    RunSeconds(1);
    EXPECT_FALSE(upper.IsOpened());
    EXPECT_TRUE(lower.IsOpened());

    Tap(lower.closeBtn->GetNode());
    RunSeconds(1);
    EXPECT_FALSE(lower.IsOpened());
}

TEST_F(DialogTest, RunsEachHandlerOnceAndDropsCallsDuringASequence) {
    SampleDialog& dialog = Watched();
    dialog.OnClick = Note("ok");
    dialog.Show();
    // This Show and the Hide after it fall into the opening sequence and are dropped, not queued:
    // there is one announcement, and the dialog still opens.
    dialog.Show();
    dialog.Hide();
    RunSeconds(0.3);
    EXPECT_THAT(notes, ElementsAre("announced"));
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(dialog.backgroundComponent->fadeImg->Alpha(), 0.8f);

    Tap(dialog.okBtn->GetNode());
    RunSeconds(0.35);
    // The closing sequence is still running, so this Show is dropped too and the dialog ends
    // closed.
    dialog.Show();
    RunSeconds(1);
    EXPECT_FALSE(dialog.IsOpened());
    EXPECT_THAT(notes, ElementsAre("announced", "shown", "ok", "hidden"));
    EXPECT_THAT(TakeSounds(), ElementsAre("dialog_show", "button", "dialog_hide"));
}

TEST_F(DialogTest, ReopenedFromItsHideHandlerItKeepsTheNewHandlersAndItsWindow) {
    // The new handlers are added while the old hide handlers are still running. Clearing the list
    // after that run would lose them, and "shown" and "hidden" would be missing below.
    Get().OnHideComplete.Add([this] { Watched().Show(); });
    Get().Show();
    for (int opening = 0; opening < 2; ++opening) {
        RunSeconds(1);
        EXPECT_TRUE(Get().window->IsActive());
        // The closing animation must leave no shrunken scale behind for the next opening.
        EXPECT_EQ(Get().window->GetNode().Scale(), Vec2(1, 1));
        Tap(Get().okBtn->GetNode());
    }
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("announced", "announced", "shown", "hidden"));
}

TEST_F(DialogTest, ACancelledOrBrokenOpeningReleasesWhoeverWaits) {
    Get().cancels = true;
    Watched().Show();
    RunSeconds(1);
    EXPECT_FALSE(Get().IsOpened());
    // Whoever waits for the dialog to close is released although it never opened. The exchange
    // also empties the notes for the next step.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("hidden"));
    EXPECT_THAT(TakeSounds(), IsEmpty());

    Get().cancels = false;
    Get().fails = true;
    Watched().Show();
    RunSeconds(1);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("announced", "hidden"));
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("broken")));

    Get().fails = false;
    // Get instead of Watched: the handlers of the failed opening must be gone, which leaves the
    // announcement alone.
    Get().Show();
    RunSeconds(1);
    EXPECT_TRUE(Get().IsOpened());
    EXPECT_THAT(notes, ElementsAre("announced"));
}

TEST_F(DialogTest, SwallowsTapsWhileItOpensAndCloses) {
    // Lies under the tapped point and would note any tap that the dialog lets through.
    Make(kit::InvisibleButton, {400, 140}, kOutside).ClickAction.Add(Note("beneath"));
    Get().Show();
    Tap(kOutside);
    RunSeconds(1);
    ASSERT_TRUE(Get().IsOpened());
    Get().Hide();
    Tap(kOutside);
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("announced"));
    Tap(kOutside);
    EXPECT_THAT(notes, ElementsAre("announced", "beneath"));
}

TEST_F(DialogTest, TheFactoryKeepsOneLiveDialogAnInterface) {
    const int first = Get().GetInstanceId();
    EXPECT_EQ(Get().GetInstanceId(), first);
    EXPECT_NE(Get<ISecondDialog>().GetInstanceId(), first);
    Get().GetNode().Destroy();
    EXPECT_NE(Get().GetInstanceId(), first);
    EXPECT_EQ(factory->GetDialog<IUnlistedDialog>(), nullptr);
    EXPECT_EQ(factory->GetNativeDialog<INativeMessage>(), nullptr);
}

TEST_F(DialogTest, ALayerClosesRanksAndTellsThoseThatStay) {
    const auto add = [this](SortingLayer layer) -> SortableUiContainer& {
        return Make([layer](Node& node) -> auto& { return kit::Layer(node, layer); });
    };
    auto& a = add(SortingLayer::Dialogs);
    auto& b = add(SortingLayer::Dialogs);
    auto& c = add(SortingLayer::Dialogs);
    EXPECT_EQ(add(SortingLayer::Alerts).SortingOrder(), 700);
    EXPECT_EQ(c.SortingOrder(), 204);

    a.OnSortingOrderChanged.Add(Note("a"));
    c.OnSortingOrderChanged.Add(Note("c"));
    b.HideImmediately();
    // The layer counts in steps of two from 200, so c moves from 204 into the gap at 202. The
    // handlers of a and c both run.
    EXPECT_EQ(c.SortingOrder(), 202);
    EXPECT_THAT(notes, ElementsAre("a", "c"));

    c.SetSortingOrder(250);
    b.ShowImmediately();
    // A layer that comes back goes above the highest order in use: 250 + 2.
    EXPECT_EQ(b.SortingOrder(), 252);
}

TEST_F(DialogTest, OnAnIPhoneOnlyTheNewestNativeMessageAnswers) {
    options.kind = PlatformKind::Ios;
    StartUp();
    Handle<INativeMessage> message;
    // Both messages are shown before either is answered; the newer one takes over, and the older
    // one's handler must stay silent.
    for (const char* name : {"older", "newer"}) {
        message = factory->GetNativeDialog<INativeMessage>();
        message->OnOk.Add(Note(name));
        message->Show();
    }
    NativeAlert& alerts = platform->GetNativeAlert();
    EXPECT_EQ(alerts.OpenAlert()->title, "Purchases unavailable");
    while (alerts.OpenAlert()) alerts.Answer(true);
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("newer"));
    // Once answered, the message object is gone and its handle turns false.
    EXPECT_FALSE(message);

    auto& question = scene->AddChild("Question").Add<IOSDialogComponent>();
    question.OnOk.Add(Note("yes"));
    question.OnCancel.Add(Note("no"));
    question.Show("Title", "Sure?", "Yes", "No");
    alerts.Answer(false);
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("newer", "no"));
}

}  // namespace
}  // namespace qv::test
