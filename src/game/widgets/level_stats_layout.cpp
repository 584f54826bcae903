#include "game/widgets/level_stats_component.h"
#include "ui/theme/kit.h"

namespace qv::game {

LevelStatsComponent& BuildLevelStats(Node& root) {
    auto& stats = root.Add<LevelStatsComponent>();
    stats.container = &root.AddChild("Container");
    stats.canvasGroup = &stats.container->Add<CanvasGroup>();
    stats.statsTf = &kit::Label(stats.container->AddChild("Text"), "progress/level_stats",
                                kit::kLight.Sized(30).With(&TextStyle::weight, FontWeight::Bold));
    return stats;
}

}  // namespace qv::game
