/*
 * Finds the figure for the player's current chapter and level and fades its line in or out.
 * TryShow settles visibility and text, and Show adds the fade when there is a figure. One tween
 * handle serves both directions.
 */
#include "game/widgets/level_stats_component.h"

#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/player/players_stats.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"

namespace qv::game {

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

bool LevelStatsComponent::TryShow() {
    const PlayersStats& stats = _gameData->GetPlayersStats();
    if (!stats.isEnable) return false;
    const TaskIds ids = _playerData->GetCurrentTaskIds();
    const LevelStat* row = stats.Find(ids.chapter, ids.level);
    SetActive(row != nullptr);
    if (row) statsTf->Apply(ValueParam(row->percent));
    return row != nullptr;
}

void LevelStatsComponent::Show() {
    if (!TryShow()) return;
    // A hide still under way must die here, or its completion would deactivate the line just
    // shown.
    _fade.Kill();
    canvasGroup->SetAlpha(0);
    _fade = tween::Fade(*canvasGroup, 1, kFadeSeconds);
}

void LevelStatsComponent::Hide() {
    _fade.Kill();
    _fade = tween::Fade(*canvasGroup, 0, kFadeSeconds).OnComplete([this] { HideImmediately(); });
}

}  // namespace qv::game
