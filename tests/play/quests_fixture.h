#pragma once

#include <fmt/format.h>

#include "core/features/feature_provider.h"
#include "engine/scene/scene_tree.h"
#include "features/quests/quests_component.h"
#include "support/game_test.h"

namespace qv::test {

// The game with quests from level 12, and with the other features' pop-ups out of the way. On the
// default day, the 17th, the rows ask for 3 levels, 8 three-letter words and 4 clean wins.
class QuestsFixture : public GameTest {
protected:
    QuestsFixture() {
        options.isTestMode = true;
        SetQuestsSetup(R"({"isEnable": true, "levelRequired": 12})");
    }

    void SetQuestsSetup(std::string_view json, std::string_view butterfly = "{}") {
        std::string values = fmt::format(R"("quests_setup": {}, "butterfly_setup": {})", json, butterfly);
        for (const char* key : {"daily_gift", "wonder_wheel", "season", "leaderboards", "free_gift",
                                "rate_us", "word_with_coins", "minigames"})
            values += fmt::format(R"(, "{}_setup": {{"isEnable": false, "levelRequired": 9999}})", key);
        SetRemoteConfig("{" + values + "}");
    }

    // At home on level 12, the tooltip having led into the dialog.
    void OpenFirstTime() { DoAll({"settle", "goto 3 1", "restart", "settle", "tap Ok", "settle"}); }

    void Complete(std::initializer_list<int> kinds) {
        for (const int kind : kinds) Do(fmt::format("console cmd:cq{}", kind));
    }
    void NextDay() { DoAll({"away 86400", "settle"}); }
    void Press(std::string_view path) { DoAll({fmt::format("tap {}", path), "settle"}); }

    // Puts a controller with that content in the place of the game's own, over the same stored record.
    void UseContent(MonthlyQuests content) {
        Do("wait 0.1");
        Node& old = dynamic_cast<Component&>(Quests()).GetNode();
        Node& parent = *old.Parent();
        old.Destroy();
        auto& quests = parent.AddChild("Quests").Add<quests::QuestsComponent>(std::move(content));
        Features().questsComponent = &quests;
        quests.Initialize();
        Do("wait 0.2");
    }

    std::vector<std::string> Dialogs() { return Do("state")["dialogs"]; }
    Json Record() { return Do(fmt::format("record {}", quests::QuestsData::kKey))["value"]; }
    static int Coins() { return Player().PlayerData().coins; }
    static IPlayerDataController& Player() { return *Services::Get<IPlayerDataController>(); }
    static FeatureProvider& Features() { return *FeatureProvider::Instance(); }
    static IQuestsController& Quests() { return *Features().QuestsController(); }
};

}  // namespace qv::test
