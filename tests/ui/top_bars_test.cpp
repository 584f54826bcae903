/*
 * Checks the top bars of the home, level and level complete screens: how they slide, which events
 * they raise and when their optional buttons appear. Each test builds a bar with its builder,
 * shows it, runs time for the animation and then looks at the buttons in the scene. A fake
 * dictionary supplies the words, and tests raise its change event themselves.
 */
#include "ui/top_bars/top_bars.h"

#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/features/feedback/feedback_settings_config.h"
#include "ui/player_ui_test.h"
#include "ui/theme/kit.h"

namespace qv::test {
namespace {

struct FakeDictionary : IDictionaryController {
    bool IsEnable() const override { return true; }
    bool IsLevelCondition() const override { return true; }
    const std::vector<std::string>& CurrentLevelWords() const override { return words; }
    void ShowDictionaryDialog() override {}
    void ShowWordDefinitionOnVocabularyDialog(std::string) override {}
    void ShowWordDefinitionOnLevelDialog(std::string) override {}
    void ShowWordDefinitionOnLevelDialog(std::string, std::string) override {}

    // Changing this tells nobody: a test must also invoke OnLevelWordsChanged.
    std::vector<std::string> words;
};

class TopBarTest : public PlayerUiTest {
protected:
    void Show(ITopBarComponent& bar) {
        bar.Show();
        RunSeconds(0.3);
    }
    static bool IsPresent(const ButtonBehaviour* button) { return button->GetNode().IsActiveInHierarchy(); }

    FakeDictionary dictionary;
};

TEST_F(TopBarTest, SlidesInRaisesItsEventsAndLeavesEvenAWideWindow) {
    StartScene();
    // A wide window is the hard case, as the row has furthest to go before it is out of sight.
    GetStage().SetWindowSize({1600, 900});
    auto& bar = kit::SafeArea(*scene).Instantiate("Bar", BuildTopBarOnHome);
    std::string heard;
    bar.OnSettingsButtonClick.Add([&heard] { heard += "settings "; });
    bar.OnExploreButtonClick.Add([&heard] { heard += "explore "; });

    bar.HideImmediately();
    bar.Show([&heard] { heard += "shown "; });
    RunSeconds(0.3);
    EXPECT_EQ(FindInMainScene<ITopBarComponent>(), &bar);
    Click(bar.exploreBtn->GetNode());
    Click(bar.settingsBtn->GetNode());
    bar.Hide([&heard] { heard += "hidden"; });
    RunSeconds(0.3);

    EXPECT_EQ(heard, "shown explore settings hidden");
    // Even the row's right edge must lie left of the canvas, or part of the bar would stay
    // visible.
    EXPECT_LT(bar.row->CanvasRect().Max().x, GetStage().CanvasRect().min.x);
}

TEST_F(TopBarTest, TheSkinButtonIsForTestMode) {
    for (const bool isTestMode : {false, true}) {
        // Set before StartScene, so the new scene is built with it.
        options.isTestMode = isTestMode;
        StartScene();
        auto& bar = scene->Instantiate("Bar", BuildTopBarOnHome);
        Show(bar);
        EXPECT_EQ(IsPresent(bar.skinBtn), isTestMode);
    }
}

TEST_F(TopBarTest, TheDictionaryComesWithTheFirstWord) {
    StartScene();
    features->dictionaryComponent.controller = &dictionary;
    auto& bar = scene->Instantiate("Bar", BuildTopBarOnLevel);
    Show(bar);
    EXPECT_FALSE(IsPresent(bar.dictionaryBtn));

    dictionary.words = {"cat"};
    dictionary.OnLevelWordsChanged.Invoke();
    RunSeconds(0.3);
    // Raised again once the button is in. The checks follow with no time run, so a fade that
    // started over would show as an alpha below 1.
    dictionary.OnLevelWordsChanged.Invoke();
    EXPECT_TRUE(IsPresent(bar.dictionaryBtn));
    EXPECT_EQ(bar.dictCanvasGroup->Alpha(), 1);
    // Being visible is not enough: the button must also stand clear of the back button.
    EXPECT_GT(CenterOf(bar.dictionaryBtn->GetNode()).x, bar.backBtn->GetNode().CanvasRect().Max().x);
}

TEST_F(TopBarTest, FeedbackComesWithTheLevelBeforeItsOwn) {
    StartScene();
    const int required = Service<IGameData>()->FeedbackData().requiredLevel;
    auto& bar = scene->Instantiate("Bar", BuildTopBarOnLevelComplete);
    // With a required level of 10 this tries 8 and 9, and the button is present only at 9.
    for (const int level : {required - 2, required - 1}) {
        GoToLevel(level);
        Show(bar);
        EXPECT_EQ(IsPresent(bar.feedbackBtn), level == required - 1);
    }
}

}  // namespace
}  // namespace qv::test
