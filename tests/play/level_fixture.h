#pragma once

#include <fmt/format.h>

#include <set>

#include "core/events/level_events.h"
#include "core/features/feature_provider.h"
#include "core/hints/hint_config.h"
#include "engine/canvas/stage.h"
#include "engine/scene/scene_tree.h"
#include "game/level/level_component.h"
#include "support/game_test.h"

namespace qv::test {

// Play on one crossword, with every hint unlocked and nothing that pays coins by chance:
//
//     . . t . n
//     s t o n e
//     . . n . s
//     . s e n t
//     . o . . .
//     . n o s e
class LevelFixture : public GameTest {
protected:
    // `hintSettings` is JSON that replaces the shipped settings.
    void Enter(std::string hintSettings = "") {
        SetRemoteConfig(
            R"({"word_with_coins_setup": {"isEnable": false}, "butterfly_setup": {"isEnable": false},
                "quests_setup": {"isEnable": false}})");
        Do("settle");
        StartRoutineOn(*this, Config<HintConfig>().SetRemoteConfig(std::move(hintSettings)));
        DoAll({"goto 9 1", "play 0"});
        Log("events");
        Log("sounds");
    }

    // The same level with the features that `remoteValues`, members of a JSON object, set up.
    void EnterWith(std::string_view remoteValues) {
        SetRemoteConfig(fmt::format("{{{}}}", remoteValues));
        DoAll({"settle", "goto 9 1", "play 0"});
    }

    void Draw(std::initializer_list<std::string_view> words) {
        for (const std::string_view word : words) DoAll({fmt::format("draw {}", word), "wait 1.2"});
    }

    // Leaves and comes back, so that the level is shown anew.
    void Reenter() { DoAll({"tap Back", "wait 1", "play 0"}); }

    void SetCoins(int coins) { Player().CollectCoins(coins - Coins(), false); }
    int Coins() { return Player().PlayerData().coins; }
    int Stock(HintType type) { return Player().PlayerData().HintAmount(type); }

    std::vector<std::string> Found() {
        std::vector<std::string> found;
        for (const Word& word : Player().ChapterProgress()->taskProgress.wordsProgress) {
            if (word.isComplete) found.push_back(word.word);
        }
        return found;
    }

    std::set<Point> OpenedCells() {
        std::set<Point> cells;
        for (const Word& word : Player().ChapterProgress()->taskProgress.wordsProgress) {
            for (const Letter& letter : word.map) {
                if (letter.isOpened) cells.insert(letter.Point());
            }
        }
        return cells;
    }

    // Taps where the cell is, whatever lies over it.
    void TapCell(Point cell) {
        const Vec2 pixel =
            GetDriver().GetEngine().GetStage().ToWindow(Level().gridComponent->GetCellPosition(cell));
        Do(fmt::format("tap {} {}", pixel.x, pixel.y));
    }

    static IPlayerDataController& Player() { return *Services::Get<IPlayerDataController>(); }
    static game::LevelComponent& Level() { return *SceneRoot().GetInChildren<game::LevelComponent>(); }
    static FeatureProvider& Features() { return *FeatureProvider::Instance(); }
};

}  // namespace qv::test
