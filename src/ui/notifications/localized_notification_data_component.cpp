/*
 * Picks the texts of reminder notifications. A default text is drawn from the translated ones that
 * mention the level or a word, then filled from the player's progress; a daily gift text is drawn
 * from its whole list and given the day. Both draws go through FreshIndexes and record the chosen
 * index in the stored _data. Those indexes are positions in the configured lists, so reordering a
 * list changes which texts count as used. When nothing can be drawn, the defaultMessage of the
 * model is used.
 */
#include "ui/notifications/localized_notification_data_component.h"

#include "core/config/base_config.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/util/random_util.h"
#include "engine/base/utf8.h"
#include "ui/localization/terms.h"

namespace qv {

namespace {

struct NotificationTexts {
    NotificationModel defaultNotification;
    NotificationModel dailyGiftNotification;
    QV_FIELDS(defaultNotification, dailyGiftNotification)
};

template <class T>
const T& AnyOf(const std::vector<T>& items) {
    // The items must not be empty: their size is the bound of the draw and the result is used as
    // an index at once.
    return items[RandomUtil::Next(static_cast<int>(items.size()))];
}

// Takes a copy, because the completed words are erased from it before the draw. Gives an empty
// string when no word is left.
std::string AnyUnfoundWord(std::vector<Word> words) {
    std::erase_if(words, [](const Word& word) { return word.isComplete; });
    return words.empty() ? "" : unicode::ToUpper(AnyOf(words).word);
}

// Must see the translated text before it is filled, while the placeholders are still in it.
bool NamesLevelOrWord(const std::string& message) {
    return message.find("{[LEVEL]}") != std::string::npos || message.find("{[WORD]}") != std::string::npos;
}

}  // namespace

LocalizedNotificationDataComponent::LocalizedNotificationDataComponent() {
    auto texts = LoadConfigFile<NotificationTexts>("notification_texts");
    defaultNotification = std::move(texts.defaultNotification);
    dailyGiftNotification = std::move(texts.dailyGiftNotification);
}

std::string LocalizedNotificationDataComponent::GetRandomDefaultMessage() {
    const Terms& terms = Terms::Current();
    int level = _playerData->LocalizedLevel();
    if (level <= 0) return terms.Translate(defaultNotification.defaultMessage);

    std::string word;
    const ChapterProgress* progress = _playerData->ChapterProgress();
    // A finished level is not the one to play next, so both the number and the word come from the
    // task after it. If its crossword is not found, the word stays empty.
    if (progress && progress->taskProgress.isComplete) {
        const TaskIds next = _playerData->GetNextTaskIds();
        const Chapter* chapter = FindChapter(_gameData->ChaptersData(), next.chapter);
        const Crossword* crossword = chapter ? chapter->FindCrossword(next.level) : nullptr;
        level = next.total;
        if (crossword) word = AnyUnfoundWord(crossword->words);
    } else if (progress) {
        word = AnyUnfoundWord(progress->taskProgress.wordsProgress);
    }
    return terms.Fill(ChooseDefaultMessage(), {{"LEVEL", std::to_string(level)}, {"WORD", word}});
}

std::string LocalizedNotificationDataComponent::ChooseDefaultMessage() {
    std::vector<std::string> messages;
    messages.reserve(defaultNotification.customMessages.size());
    for (const std::string& term : defaultNotification.customMessages)
        messages.push_back(Terms::Current().Translate(term));

    std::vector<int>& used = _data->usedDefaultIndexes;
    // Two tries, because texts without a placeholder are never marked as used. With five texts of
    // which three qualify, used stops at three and FreshIndexes does not clear it; the first try
    // then finds no candidate and clears it, and the second draws from the three again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<int> candidates = FreshIndexes(used, messages.size());
        std::erase_if(candidates, [&messages](int index) { return !NamesLevelOrWord(messages[index]); });
        if (!candidates.empty()) {
            const std::string& pick = messages[AnyOf(candidates)];
            used.push_back(static_cast<int>(std::ranges::find(messages, pick) - messages.begin()));
            _data.Save();
            return pick;
        }
        used.clear();
    }
    return Terms::Current().Translate(defaultNotification.defaultMessage);
}

std::string LocalizedNotificationDataComponent::GetRandomDailyGiftMessage(int day) {
    const std::vector<std::string>& messages = dailyGiftNotification.customMessages;
    const std::vector<int> fresh = FreshIndexes(_data->usedDailyGiftIndexes, messages.size());
    if (fresh.empty()) return Terms::Current().Translate(dailyGiftNotification.defaultMessage);

    const int index = AnyOf(fresh);
    _data->usedDailyGiftIndexes.push_back(index);
    _data.Save();
    return Terms::Current().Translate(messages[index], {{"DAY", std::to_string(day)}});
}

// Gives the unused indexes in rising order. Once used is as long as the list, it is emptied and
// saved, and a new round begins. The result is empty only for an empty list.
std::vector<int> LocalizedNotificationDataComponent::FreshIndexes(std::vector<int>& used,
                                                                  std::size_t messageCount) {
    if (used.size() >= messageCount) {
        used.clear();
        _data.Save();
    }
    std::vector<int> fresh;
    for (int index = 0; index < static_cast<int>(messageCount); ++index) {
        if (std::ranges::count(used, index) == 0) fresh.push_back(index);
    }
    return fresh;
}

}  // namespace qv
