/*
 * Drives the hint buttons, the magnifier's cell picker and the video offer with player-like
 * commands, and checks what they cost and what they open. A test usually calls Enter to reach the
 * known crossword with fresh logs, taps by UI path, lets things settle, then compares stock,
 * coins, opened cells and logged events. The last two tests build an overlay, hint views and a
 * bottom bar on a layer of their own. A fake store stands in where a test needs to see what the
 * game asks of it.
 */
#include "core/market/store_dialogs.h"
#include "game/hints/hint_layouts.h"
#include "play/level_fixture.h"
#include "ui/theme/kit.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum HintType;

// Keeps the number passed to each ShowOnNotEnoughMoney call, so that a test can read how many
// coins the game found missing. It still reports itself as closed after being asked to show.
struct FakeStore final : BaseBehaviour, IMagicStoreDialog {
    bool IsOpened() const override { return false; }
    void Show() override {}
    void Hide() override {}
    void ShowOnNotEnoughMoney(int coins) override { shortfalls.push_back(coins); }

    std::vector<int> shortfalls;
};

// Answers for the store dialog by type id and gives null for other types and for native dialogs.
// With it in place the magnifier gets no picker either. FindDialog hands out a pointer to a
// member, so it is valid only as long as the factory.
struct StoreOnlyFactory final : Object, IDialogFactory {
    Object* FindDialog(TypeId type) override {
        return type == TypeId::Of<IMagicStoreDialog>() ? &store : nullptr;
    }
    Object* MakeNativeDialog(TypeId) override { return nullptr; }

    FakeStore store;
};

class LevelHintsTest : public test::LevelFixture {
protected:
    void OpenPicker() { DoAll({"tap Magnifier/View/Use", "settle"}); }
    void Pick(Point cell) {
        OpenPicker();
        TapCell(cell);
        Do("settle");
    }
    int TargetCount() {
        int count = 0;
        // The Json copy lives for the whole loop, which a reference into the result of Do might
        // not. Paths are matched by substring, and each match adds 1.
        for (const Json& node : Json(Do("ui")["nodes"]))
            count += node["path"].get<std::string>().find("Targets/Target") != std::string::npos;
        return count;
    }
};

// The first tap spends the one Flower in stock and leaves the 170 coins alone. The second buys at
// 150, leaving 20. The third falls 150 - 20 = 130 short, and that number goes to the store.
TEST_F(LevelHintsTest, AHintComesFromTheStockThenFromCoinsThenFromTheStore) {
    Enter();
    SetCoins(170);
    DoAll({"tap Flower/View/Use", "settle"});
    EXPECT_EQ(Stock(Flower), 0);
    EXPECT_EQ(Coins(), 170);
    EXPECT_EQ(OpenedCells().size(), 4u);
    EXPECT_EQ(TextOf("Flower/View/Buy"), "150");

    DoAll({"tap Flower/View/Buy", "settle"});
    EXPECT_EQ(Stock(Flower), 0);
    EXPECT_EQ(Coins(), 20);
    // Two flowers of four cells each, counted since Enter.
    EXPECT_THAT(LogNames("events"), Contains("GAME_LETTER_OPENED").Times(8));

    StoreOnlyFactory factory;
    Services::Remove<IDialogFactory>(Services::Get<IDialogFactory>());
    Services::Add<IDialogFactory>(&factory);
    DoAll({"tap Flower/View/Buy", "settle"});
    EXPECT_THAT(factory.store.shortfalls, ElementsAre(130));
    EXPECT_EQ(Coins(), 20);

    std::vector<std::string> reported;
    for (const Json& entry : Log("analytics")) {
        // Entries carry the sink they went to; keeping one sink counts each tap once.
        if (entry["name"] == "hint_tap" && entry["sink"] == "product")
            reported.push_back(entry["params"]["status"]);
    }
    EXPECT_THAT(reported, ElementsAre("used", "used", "no_money"));

    // Without its picker the magnifier switches itself off again.
    OpenPicker();
    EXPECT_TRUE(IsTappable("Magnifier/View/Use"));
}

// The stock must stay whole in two cases: a word is being taken in when the click arrives, and no
// closed cell is left to open.
TEST_F(LevelHintsTest, NothingIsChargedForAHintThatTheLevelCannotTake) {
    Enter();
    const int stock = Stock(RandomLetter);

    // The click comes only after the button's punch, and by then a word is in flight.
    DoAll({"tap RandomLetter/View/Use", "draw tone", "settle"});
    EXPECT_THAT(Found(), ElementsAre("tone"));
    EXPECT_EQ(Stock(RandomLetter), stock);

    // A crossing cell belongs to two words, so it is opened twice here. These calls go straight to
    // the player's data, and the last check expects no GAME_LETTER_OPENED from them or from the
    // tap.
    for (const Word& word : Player().GetCurrentTask()->crossword->words) {
        for (const Letter& letter : word.map) Player().SetLetterOpened(letter);
    }
    DoAll({"tap RandomLetter/View/Use", "settle"});
    EXPECT_EQ(Stock(RandomLetter), stock);
    EXPECT_THAT(LogNames("events"), Contains("GAME_LETTER_OPENED").Times(0));
}

TEST_F(LevelHintsTest, AShuffleTappedRightAfterAHintDoesNotGiveTheInputBackEarly) {
    Enter();
    // About 0.95 s after the hint the shuffle, started 0.15 s in, must not have switched the input
    // on while the flower still holds it off. Another 0.6 s is enough for both to end.
    DoAll({"tap Flower/View/Use", "wait 0.15", "tap Shuffle", "wait 0.8"});
    EXPECT_FALSE(Level().IsInputEnable());
    Do("wait 0.6");
    EXPECT_TRUE(Level().IsInputEnable());
}

TEST_F(LevelHintsTest, TheMagnifierTakesItsHintAtThePickAndAFullWordCompletesItself) {
    Enter();
    const int stock = Stock(Magnifier);
    OpenPicker();
    // One target for each closed cell: the rows hold 2 + 5 + 2 + 4 + 1 + 4 = 18, with crossings
    // counted once. Opening the picker costs nothing yet.
    EXPECT_EQ(TargetCount(), 18);
    EXPECT_EQ(Stock(Magnifier), stock);
    Do("play 0");

    Draw({"sent", "nose"});
    OpenPicker();
    // The two words share no cell, so 18 - 4 - 4 = 10 are left.
    EXPECT_EQ(TargetCount(), 10);
    // Points are row, then column, from zero, so this is the o of "son". Its s came with "sent"
    // and its n with "nose", so one letter fills the word.
    TapCell({4, 1});
    Do("settle");
    EXPECT_EQ(Stock(Magnifier), stock - 1);
    // Found follows the order of the stored words, not of their completion: "son" came last but
    // stands second.
    EXPECT_THAT(Found(), ElementsAre("sent", "son", "nose"));
    EXPECT_TRUE(IsTappable("Magnifier/View/Use"));
}

TEST_F(LevelHintsTest, EveryWayOutOfThePickerGivesTheButtonBackAndCostsNothing) {
    Enter();
    const int stock = Stock(Magnifier);
    for (const std::string_view way : {"tap Window/Cancel", "tap 5 5", "resize 600 900"}) {
        SCOPED_TRACE(way);
        OpenPicker();
        DoAll({way, "settle"});
        EXPECT_THAT(Do("state")["dialogs"], IsEmpty());
        EXPECT_TRUE(IsTappable("Magnifier/View/Use"));
    }

    // A double tap whose second click lands while the picker opens.
    auto& button = dynamic_cast<game::TwoStateHintComponent&>(*Level().magnifierBtnComponent);
    // Invoking the actions directly skips the button's punch, so use, cancel and use again follow
    // each other with no frame between them.
    button.useBtn->ClickAction.Invoke();
    button.cancelBtn->ClickAction.Invoke();
    button.useBtn->ClickAction.Invoke();
    DoAll({"settle", "tap Window/Cancel", "settle"});
    EXPECT_TRUE(IsTappable("Magnifier/View/Use"));
    EXPECT_EQ(Stock(Magnifier), stock);

    // The stock runs out behind the picker's back.
    OpenPicker();
    while (Player().TryUseHint(Magnifier)) continue;
    // The targets are still up although the stock is now empty, so the pick itself has to notice:
    // no cell opens and the button turns to its buying state.
    TapCell({1, 0});
    Do("settle");
    EXPECT_THAT(OpenedCells(), IsEmpty());
    EXPECT_TRUE(IsTappable("Magnifier/View/Buy"));
}

TEST_F(LevelHintsTest, SettingsMakeAHintFreeLockedOrAbsent) {
    // The JSON replaces the whole list. Type 3 is the Magnifier, free and so without a count; type
    // 2 is the Flower, locked until level 500; RandomLetter is not listed and so not shown.
    Enter(R"({"hints": [{"type": 3, "isFree": true}, {"type": 2, "levelRequired": 500}]})");
    EXPECT_FALSE(IsShown("RandomLetter/View"));
    EXPECT_FALSE(IsShown("Flower/View"));
    EXPECT_FALSE(IsShown("Magnifier/View/Use/Count"));

    const int stock = Stock(Magnifier);
    Pick({1, 0});
    EXPECT_THAT(OpenedCells(), ElementsAre(Point{1, 0}));
    EXPECT_EQ(Stock(Magnifier), stock);
}

TEST_F(LevelHintsTest, TheTooltipThatTeachesAHintEndsByApplyingIt) {
    // Enter is not used, so the shipped hint settings stay. The "play 0" command also gets past
    // the tooltip, and the one opened letter is the taught hint being applied.
    DoAll({"settle", "goto 1 3", "play 0"});
    EXPECT_THAT(LogNames("events"), Contains("GAME_LETTER_OPENED").Times(1));
}

TEST_F(LevelHintsTest, TheVideoIsOfferedToAPlayerShortOfCoins) {
    Enter();
    // The order matters: 100 comes after 99, so the offer has to be withdrawn again, and the last
    // pass leaves the 100 coins that the second half starts with.
    for (const auto& [coins, isOffered] : {std::pair{101, false}, {99, true}, {100, false}}) {
        SetCoins(coins);
        Do("wait 0.5");
        EXPECT_EQ(IsShown("Video/Watch"), isOffered) << coins;
    }

    // Exactly 100 counts as short at the start of a level only.
    Do("tap Back");
    Do("settle");
    Service<IEventDispatcher>()->TriggerEvent(events::kGameShowLevelRequest, {});
    Do("wait 0.5");
    EXPECT_TRUE(IsShown("Video/Watch"));
}

TEST_F(LevelHintsTest, TheConsoleCompletesALevel) {
    options.isTestMode = true;
    Enter();
    DoAll({"console cmd:lc", "settle"});
    EXPECT_EQ(Do("state")["screen"], "level_complete");
    // One completion for each of the six words.
    EXPECT_THAT(LogNames("events"), Contains("GAME_WORD_COMPLETE").Times(6));
}

TEST_F(LevelHintsTest, TheOverlayReusesItsTargetsAndDescribesItselfOnlyOnce) {
    std::vector<int> picks;
    int cancels = 0;
    // Ids count up from firstId, so a pick tells both which target was tapped and which Show call
    // it came from.
    const auto cells = [&picks](int count, int firstId) {
        std::vector<game::CellHintHelper> list;
        for (int i = 0; i < count; ++i)
            list.push_back(
                {{100, 100}, {120.0f * i, 300}, [&picks, id = firstId + i] { picks.push_back(id); }});
        return list;
    };
    const auto makeOverlay = [this]() -> auto& {
        Do("settle");
        Node& layer = SceneRoot().AddChild("Layer");
        kit::Layer(layer, SortingLayer::Alerts);
        return layer.Instantiate("Overlay", game::BuildMagnifierOverlay);
    };

    auto& overlay = makeOverlay();
    overlay.OnCancel.Add([&cancels] { ++cancels; });
    overlay.Show(cells(4, 0), {0, -700});
    Do("wait 0.5");
    EXPECT_TRUE(IsShown("Description/View/Card/Text"));
    DoAll({"tap Overlay/View/Cancel", "wait 0.5"});

    overlay.Show(cells(2, 10), {0, -700});
    EXPECT_EQ(TargetCount(), 2);
    // The first call made four targets; the second shows two of them and keeps the other two
    // hidden instead of destroying them.
    EXPECT_EQ(overlay.targets.contentTr->ChildCount(), 4);
    DoAll({"tap Target[1]", "wait 0.5"});
    // Target 1 of the second list has the id 10 + 1. An id from 0 to 3 would mean that a reused
    // target kept its old callback.
    EXPECT_THAT(picks, ElementsAre(11));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(TargetCount(), 0);

    // A new overlay after a restart must still know that the description was shown, so this cannot
    // be remembered in the overlay itself.
    Do("restart");
    makeOverlay().Show(cells(1, 0), {});
    Do("wait 0.5");
    EXPECT_FALSE(IsShown("Description/View/Card/Text"));
}

TEST_F(LevelHintsTest, AHintViewShowsWhatHoldsAsItIsSwitchedOnAndTheBottomBarRelaysClicks) {
    Enter(R"({"hints": [{"type": 2, "cost": 70}]})");
    Node& layer = SceneRoot().AddChild("Layer");
    kit::Layer(layer, SortingLayer::Alerts);
    const auto makeView = [&layer](HintType type) -> auto& {
        return layer.Instantiate("Badge", [type](Node& node) -> auto& {
            return game::BuildHintView(node.Place(anchor::kCenter, {0, 400}, {132, 132}), type);
        });
    };
    // The Magnifier is missing from the settings given to Enter, so its view stays off.
    EXPECT_FALSE(makeView(Magnifier).IsObjectActive());
    auto& view = makeView(Flower);
    Player().TryUseHint(Flower);
    // The last Flower is gone, yet the visible view still says x1. It reads the stock anew when
    // switched on, and only then offers to buy at the configured 70.
    EXPECT_EQ(TextOf("Badge/Use/Count/Value"), "x1");
    view.HideImmediately();
    view.ShowImmediately();
    EXPECT_EQ(TextOf("Badge/Buy/Price/Value"), "70");

    auto& bar = layer.Instantiate("Bar", game::BuildBottomBar);
    std::string clicks;
    bar.OnVocabularyClick.Add([&] { clicks += 'v'; });
    bar.OnAdsClick.Add([&] { clicks += 'a'; });
    bar.OnRandomLetterClick.Add([&] { clicks += 'r'; });
    bar.OnMagnifierClick.Add([&] { clicks += 'm'; });
    bar.OnFlowerClick.Add([&] { clicks += 'f'; });
    // The names are in the order of the letters expected below. The waits leave room for the
    // button's punch, after which the click comes.
    for (const char* name : {"BonusWords", "Video", "RandomLetter", "Magnifier", "Flower"})
        DoAll({"wait 0.1", fmt::format("tap Bar/{}", name), "wait 0.4"});
    EXPECT_EQ(clicks, "varmf");
}

}  // namespace
}  // namespace qv
