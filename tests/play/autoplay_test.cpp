/*
 * Tests the "play" command, which solves a given number of levels and gets past dialogs on the
 * way. It is checked from a new install, against a dialog made up for the test, and at the end of
 * the levels. Results are read from the driver's state or its error text.
 */
#include "core/game_data/i_game_data.h"
#include "support/game_test.h"
#include "ui/dialogs/dialog_factory.h"
#include "ui/theme/kit_dialog.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AutoplayTest = test::GameTest;

class IStubbornDialog : public virtual IDialog {};

// Only its OK button closes it.
class StubbornDialog final : public DialogComponent, public IStubbornDialog {
    void OnCancelButton() override {}
};

TEST_F(AutoplayTest, GoesFromAFreshInstallIntoTheSecondChapter) {
    options.language = "ru";
    Do("settle");
    const int coins = Do("state")["coins"];
    Do("play 6");
    const Json state = Do("state");
    EXPECT_EQ(state["screen"], "level");
    // Six levels solved from level 1 lead to level 7.
    EXPECT_EQ(state["level"], 7);
    EXPECT_EQ(state["chapter"], 2);
    EXPECT_THAT(state["dialogs"], IsEmpty());
    EXPECT_GT(state["coins"], coins);
}

TEST_F(AutoplayTest, GetsPastADialogThatItHasNeverSeenWithoutBuyingOrWatching) {
    DoAll({"settle", "goto 1 4", "play 0"});
    std::vector<std::string> tapped;
    const auto build = [&tapped](Node& root) -> BaseBehaviour& {
        auto& dialog = root.Add<StubbornDialog>();
        Node& body = *kit::DialogWindow(dialog, {}).body;
        for (const auto& [name, term] : {std::pair{"Buy", "misc/ok"},
                                         {"CollectDouble", "misc/collect"},
                                         {"Offer", "misc/plus_value"},
                                         {"Agree", "misc/free"}}) {
            dialog.okBtn = &kit::MainButton(body, name, term);
            dialog.okBtn->ApplyTextParams(ValueParam(99));
            // The name is copied into the handler, because the click comes after the loop's list
            // is gone.
            dialog.okBtn->ClickAction.Add([&tapped, name = name] { tapped.push_back(name); });
        }
        return dialog;
    };
    DialogFactory& factory = *DialogFactory::Instance();
    // The settings are exposed as const, and the template has to be registered before the factory
    // is asked for the dialog.
    const_cast<DialogsFactoryModel&>(factory.Settings())
        .dialogTemplates.push_back({TypeId::Of<IStubbornDialog>(), build});
    factory.GetDialog<IStubbornDialog>()->Show();

    Do("play 0");
    // Agree is added last, so it remains the OK button that closes the dialog.
    EXPECT_THAT(tapped, ElementsAre("Agree"));
    EXPECT_THAT(Do("state")["dialogs"], IsEmpty());
}

TEST_F(AutoplayTest, StopsAtTheEndOfTheLevelSet) {
    Do("settle");
    const Chapter& last = Services::Get<IGameData>()->ChaptersData().back();
    // The last level can still be played; only the next request fails.
    DoAll({fmt::format("goto {} {}", last.level, last.MaxCrosswordLevel()), "play 1"});
    EXPECT_EQ(ErrorOf("play 1"), "there are no more levels");
}

}  // namespace
}  // namespace qv
