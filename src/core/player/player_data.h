#pragma once

#include "core/hints/hint.h"
#include "core/levels/level_progress.h"

namespace qv {

// The player's wallet.
struct PlayerDataModel {
    static constexpr std::string_view kKey = "modules.game.player.models.PlayerDataModel";

    int currentTaskCount = 0;  // from before progress was kept by language; only the migration reads it
    int coins = 0;
    int skinId = 1;  // the chapter whose skin is shown
    int happiness = 0;
    std::vector<HintModel> hints;
    std::optional<ChapterProgressModel> progress;  // goes with currentTaskCount
    QV_FIELDS(currentTaskCount, coins, skinId, happiness, hints, progress)

    // 0 for a kind that has no entry.
    int HintAmount(HintType type) const;

    void CollectHint(const Hint& hint);
    bool TryUseHint(HintType type);
    void SetSkin(int chapterId) { skinId = chapterId < 2 ? 1 : chapterId; }
};
using PlayerData = PlayerDataModel;

}  // namespace qv
