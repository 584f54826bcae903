/*
 * Checks the game's state and log against fixed rules and raises on the first one broken. A log
 * tap stores the first error as it happens, and CheckStanding reports it later, along with a
 * negative wallet or a lost level. CheckAtRest lets the game run until the counter and the
 * payments have caught up, then looks at the texts and ends with CheckStanding, which also catches
 * errors logged during those waits.
 */
#include "drive/watchdog.h"

#include <fmt/format.h>

#include "core/player/i_player_data_controller.h"
#include "core/view/text_field_behaviour.h"
#include "drive/game_view.h"
#include "drive/screen.h"
#include "platform/platform.h"
#include "platform/purchases/purchase_service.h"
#include "ui/coins/coins_ui_component.h"

namespace qv::drive {

namespace {

constexpr double kGlance = 0.25;
constexpr double kLongestCount = 10;

bool IsCounterText(const Shown& shown) {
    // Other texts may sit below the same component, so the node must be the very one that shows
    // the coins.
    const auto* counter = shown.node->GetInParents<CoinsUiComponent>();
    return counter && &counter->coinsTf->GetNode() == shown.node;
}

// A chapter's gift is in the wallet before its box opens, and on the counter once it is collected.
bool IsGiftWaiting(const Screen& screen) {
    return CurrentScreen() == "level_complete" && screen.FindAll("Next").empty();
}

}  // namespace

// The tap is the last member, so the mutex and string that its callback uses are built before it
// and destroyed after it. Only the first error is kept, since later ones may be its consequences,
// and it is never cleared: each later CheckStanding raises again.
Watchdog::Watchdog(Driver& driver)
    : _driver(driver), _tap([this](log::Level level, std::string_view line) {
          const std::scoped_lock lock(_errorMutex);
          if (level == log::Level::Error && _firstError.empty()) _firstError = line;
      }) {}

void Watchdog::CheckStanding() {
    if (const std::scoped_lock lock(_errorMutex); !_firstError.empty())
        throw std::runtime_error("an error was logged: " + _firstError);
    if (!IsStartUpOver()) return;

    const PlayerData& wallet = _player->PlayerData();
    if (wallet.coins < 0 ||
        std::ranges::any_of(wallet.hints, [](const Hint& hint) { return hint.amount < 0; }))
        throw std::runtime_error("the wallet is overdrawn");

    // The cheats may go anywhere.
    const int before = std::exchange(_level, _player->GetCompleteTasksSum());
    // The exchange has already stored the new level, so each check compares with the one before
    // it: 12 then 12 passes, 12 then 11 raises. The first check compares with 0.
    if (_level < before && !_driver.Options().isTestMode)
        throw std::runtime_error(fmt::format("the game went back from level {} to {}", before, _level));
}

void Watchdog::CheckAtRest() {
    Settle(_driver, 0);
    // The counter may lag behind the wallet, so it is read again every quarter of a second. It
    // raises on the 41st wrong reading, after 40 waits that make up 10 seconds.
    for (double waited = 0; const auto shown = WrongCounter(); waited += kGlance) {
        if (waited >= kLongestCount) {
            throw std::runtime_error(fmt::format("the counter shows {} with {} coins in the wallet", *shown,
                                                 _player->PlayerData().coins));
        }
        _driver.RunSeconds(kGlance);
    }
    CheckPayments();
    CheckTexts();
    CheckStanding();
}

// A golden pass rightly waits in the store for a season that can take it.
void Watchdog::CheckPayments() {
    const auto& unfinished = _driver.GetPlatform().Get<PurchaseService>().Ledger().unfinished;
    const auto firstOwed = [&unfinished] {
        return std::ranges::find_if(unfinished,
                                    [](const auto& paid) { return paid.productId != "golden_pass"; });
    };
    // The search is repeated on each call because the ledger can change while frames run, which
    // could leave a stored iterator dangling.
    if (!_driver.RunUntil([&] { return firstOwed() == unfinished.end(); }, kLongestCount))
        throw std::runtime_error("paid for and never delivered: " + firstOwed()->productId);
}

void Watchdog::CheckTexts() {
    const Screen screen(_driver.GetEngine().GetStage());
    for (const Shown& shown : screen.Nodes()) {
        if (shown.text.find("{[") != std::string::npos)
            throw std::runtime_error(
                fmt::format("{} has an unfilled placeholder: {}", shown.path, shown.text));
        if (shown.isOverflowing) log::Warning("Watchdog | {} overflows: {}", shown.path, shown.text);
    }
}

std::optional<std::string> Watchdog::WrongCounter() {
    // An empty result means either that the counter is right or that it cannot be judged now: a
    // dialog is open, no counter is visible or a gift is waiting.
    if (!OpenDialogs().empty()) return {};
    const Screen screen(_driver.GetEngine().GetStage());
    const auto counter = std::ranges::find_if(screen.Nodes(), IsCounterText);
    if (counter == screen.Nodes().end() || IsGiftWaiting(screen)) return {};

    std::string digits = counter->text;
    // Drops separators, so that 1,250 compares equal to 1250. The minus sign stays, or a counter
    // at -5 would pass for 5.
    std::erase_if(digits, [](char symbol) { return symbol != '-' && (symbol < '0' || symbol > '9'); });
    if (digits == std::to_string(_player->PlayerData().coins)) return {};
    return counter->text;
}

}  // namespace qv::drive
