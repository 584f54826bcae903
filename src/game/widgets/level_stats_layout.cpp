/*
 * Builds the statistics line as a plate with a slightly inset label, both under one canvas group
 * so that they fade together.
 */
#include "game/widgets/level_stats_component.h"
#include "ui/theme/kit.h"

namespace qv::game {

LevelStatsComponent& BuildLevelStats(Node& root) {
    auto& stats = root.Add<LevelStatsComponent>();
    stats.container = &root.AddChild("Container");
    stats.canvasGroup = &stats.container->Add<CanvasGroup>();
    kit::Plate(*stats.container);
    stats.statsTf = &kit::Label(stats.container->AddChild("Text").Fill(Edges::Symmetric(20, 2)),
                                "progress/level_stats", kit::kTag.Sized(36));
    return stats;
}

}  // namespace qv::game
