/*
 * Gives a tester shortcuts: jump to a task, add coins or happiness points, clear the resource
 * cache or wipe the key-value store. Showing and hiding pass through to the base class in test
 * mode alone. AddListeners ties the buttons to their handlers, and those with input fields read
 * them through NumberIn before they call a game service.
 */
#include "features/settings/cheats_dialog.h"

#include <charconv>
#include <limits>

#include "core/bootstrap/global.h"
#include "core/features/i_feature_provider.h"
#include "core/game_data/i_game_data.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/player/i_player_data_controller.h"
#include "core/resources/i_resource_manager.h"
#include "engine/text/text_input.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace qv::settings {

namespace {

// A whole number; one beyond the range of int becomes the nearest that is in it.
std::optional<int> NumberIn(const TextInput& input) {
    const std::string text = input.GetText();
    // from_chars accepts neither a leading space nor a plus, so both are skipped here: " +25 " is
    // read as 25.
    const std::size_t first = text.find_first_not_of(" +");
    if (first == std::string::npos) return std::nullopt;
    const char* last = text.data() + text.find_last_not_of(' ') + 1;

    int number = 0;
    const auto [end, error] = std::from_chars(text.data() + first, last, number);
    // Tested before the error, because from_chars also steps over the digits of a number that is
    // out of range. So 12a stops at the a and is refused, while 99999999999 reaches the end and
    // becomes the largest int.
    if (end != last) return std::nullopt;
    if (error == std::errc{}) return number;
    return text[first] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

}  // namespace

void CheatsDialog::Show() {
    if (Global::IsTestMode()) DialogComponent::Show();
}

void CheatsDialog::ShowImmediately() {
    if (Global::IsTestMode()) DialogComponent::ShowImmediately();
}

void CheatsDialog::HideImmediately() {
    if (Global::IsTestMode()) DialogComponent::HideImmediately();
}

void CheatsDialog::AddListeners() {
    DialogComponent::AddListeners();
    setTaskBtn->ClickAction.Add(this, &CheatsDialog::OnSetTaskButton);
    setGoldBtn->ClickAction.Add(this, &CheatsDialog::OnSetGoldButton);
    setHappinessBtn->ClickAction.Add(this, &CheatsDialog::OnSetHappinessButton);
    consoleBtn->ClickAction.Add(this, &CheatsDialog::OnConsoleButton);
    resetBtn->ClickAction.Add(this, &CheatsDialog::OnResetButton);
}

void CheatsDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    // A button that gets an action in AddListeners has to be in this list too, or it keeps that
    // action.
    for (auto* button : {setTaskBtn, setGoldBtn, setHappinessBtn, consoleBtn, resetBtn}) {
        button->ClickAction.RemoveAll(this);
    }
}

void CheatsDialog::OnSetTaskButton() {
    if (chapterInput->GetText().empty() || levelInput->GetText().empty()) return;
    const std::optional<int> chapter = NumberIn(*chapterInput);
    const std::optional<int> level = NumberIn(*levelInput);
    if (chapter && level) {
        // The callback copies both numbers, so it does not depend on this method's locals or on
        // the fields, which are emptied below.
        _gameData->UpdateSkin(
            *chapter, [chapter, level] { Service<IPlayerDataController>()->TrySetTask(*chapter, *level); });
    }
    chapterInput->SetText("");
    levelInput->SetText("");
}

void CheatsDialog::OnSetGoldButton() {
    // Text that is no number counts as 0, and nothing is paid for 0 or less.
    const int coins = NumberIn(*goldInput).value_or(0);
    if (coins > 0) Service<IPlayerDataController>()->CollectCoins(coins, false);
    goldInput->SetText("");
}

void CheatsDialog::OnSetHappinessButton() {
    const std::optional<int> points = NumberIn(*happinessInput);
    if (!points) return;
    // There may be no controller; the field is then emptied without any points being added.
    if (auto* happiness = Service<IFeatureProvider>()->HappinessPointsController())
        happiness->IncreasePoints(*points);
    happinessInput->SetText("");
}

void CheatsDialog::OnConsoleButton() {
    Service<IResourceManager>()->ClearCache();
}

// Records that are loaded stay in memory, and are stored again at their next save.
void CheatsDialog::OnResetButton() {
    Platform::Current().GetKeyValueStore().DeleteAll();
}

}  // namespace qv::settings
