/*
 * Keeps the points and the word streak of the current level, with a separate entry for each
 * language. Initialize ties the active language to the localization service, InitOnLevelStart
 * prepares the entry, and the word methods then change it and save at once.
 */
#include "game/happiness/happiness_points_component.h"

#include <algorithm>

#include "core/happiness/happiness_config.h"
#include "core/util/math_util.h"

namespace qv::game {

namespace {

const HappinessSettings& Settings() {
    return Config<HappinessPointsConfig>().Settings();
}

}  // namespace

// The reference points into the vector, so adding an entry for another language may invalidate it.
// Fetch it again after a language change.
ComboProgressModel& HappinessPointsComponent::Data::Progress() {
    const auto entry = std::ranges::find(progress, activeLanguage, &ComboProgressModel::language);
    return entry != progress.end() ? *entry
                                   : progress.emplace_back(ComboProgressModel{.language = activeLanguage});
}

void HappinessPointsComponent::Initialize() {
    SetLanguage(_localization->Language());
    _localization->OnLanguageChanged.Add(this, &HappinessPointsComponent::SetLanguage);
}

void HappinessPointsComponent::SetLanguage(SystemLanguage language) {
    if (std::exchange(_storage->activeLanguage, language) != language) _storage.Save();
}

bool HappinessPointsComponent::IsComboReady() const {
    return Settings().isComboViewEnable && _storage->Progress().streak > 1;
}

int HappinessPointsComponent::ExtraPoints() const {
    return Settings().ComboPoints(_storage->Progress().streak);
}

void HappinessPointsComponent::InitOnLevelStart(int chapterId, int taskId, int happiness) {
    ComboProgressModel& entry = _storage->Progress();
    if (entry.IsValid(chapterId, taskId)) {
        // The total may or may not hold this level's points, and may have grown in the other language.
        const int start = MathUtil::SaturatingSubtract(happiness, entry.happiness.points);
        // With start 100 and 30 points stored, a total of 130 gives 100 again. A total of 100 that
        // lacks the points gives 70, and the maximum keeps 100. A total of 150 raises the start to
        // 120.
        entry.happiness.startPoints = std::max(entry.happiness.startPoints, start);
    } else {
        entry.chapterId = chapterId;
        entry.taskId = taskId;
        entry.happiness = {.startPoints = happiness};
    }
    entry.streak = 0;
    _storage.Save();
}

void HappinessPointsComponent::IncreasePoints(int value) {
    _storage->Progress().happiness.Increase(value);
    _storage.Save();
}

void HappinessPointsComponent::WordCompleted(int letterCount) {
    int& streak = _storage->Progress().streak;
    // The streak grows before ExtraPoints reads it, so the second word in a row is the first to
    // earn extra. IncreasePoints then saves streak and points together.
    streak = MathUtil::SaturatingAdd(streak, 1);
    const int forLetters = MathUtil::SaturatingMultiply(letterCount, Settings().pointsPerLetter);
    IncreasePoints(MathUtil::SaturatingAdd(forLetters, streak > 1 ? ExtraPoints() : 0));
}

void HappinessPointsComponent::WordFailed() {
    _storage->Progress().streak = 0;
    _storage.Save();
}

}  // namespace qv::game
