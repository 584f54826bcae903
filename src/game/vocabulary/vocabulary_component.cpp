/*
 * Holds the bonus words of the current level, shows their count on a sliding button, and tells
 * whether a word can count as a bonus. Init empties the bank and starts a background search whose
 * result arrives later in `_optimizedVocabulary`, which IsWordExist reads. The banked words live
 * apart in `_words`, from which the count and the reward are derived. AddWord does not consult the
 * search result, so a caller has to ask IsWordExist first.
 */
#include "game/vocabulary/vocabulary_component.h"

#include "core/util/transform_util.h"
#include "engine/base/utf8.h"
#include "engine/canvas/image.h"
#include "engine/effects/particle_system.h"

namespace qv::game {

namespace {

constexpr float kAnimTime = 0.25f;
constexpr Vec2 kPunch{0.2f, 0.2f};

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::ranges::find(words, word) != words.end();
}

}  // namespace

// A coarse filter: it does not prove that a word can be spelled. For the wheel CAT, "TACO" is too
// long, "DOG" shares no letter, and "ACE" stays for its A and C although E is not on the wheel. A
// letter that is on the wheel twice counts twice.
std::vector<std::string> BonusCandidates(const std::vector<std::string>& words, std::string_view letters) {
    const std::vector<std::string> wheel = unicode::Letters(letters);
    std::vector<std::string> candidates;
    for (const std::string& word : words) {
        if (unicode::Length(word) > std::ssize(wheel)) continue;
        const auto occurs = [&word](const std::string& letter) { return word.find(letter) != word.npos; };
        if (std::ranges::count_if(wheel, occurs) >= 2) candidates.push_back(word);
    }
    return candidates;
}

void VocabularyComponent::AddListeners() {
    actionBtn->ClickAction.Add(this, [this] { ClickAction.Invoke(); });
}

void VocabularyComponent::SetActivated() {
    _data->isActivated = true;
    _data.Save();
}

Vec2 VocabularyComponent::PivotPos() const {
    return TransformUtil::GetPositionOnCanvas(*pivotTransform);
}

// Five words at 3 coins give 15. It falls to zero once CollectRewardAnim has emptied the bank, so
// read it before then.
int VocabularyComponent::Reward() const {
    return static_cast<int>(_words.size()) * _gameData->VocabularyData().rewardPerWord;
}

void VocabularyComponent::Init(std::string letters) {
    HideImmediately();
    SetWords({});
    _optimizedVocabulary.clear();
    // Stopped before the next search starts, so that the result for the old letters cannot replace
    // the new one.
    _filter.Stop();
    _filter = StartRoutine(Filter(std::move(letters)));
}

Routine VocabularyComponent::Filter(std::string letters) {
    // Copied on the first call and shared by later levels. The worker's lambda holds its own
    // pointer and letters, and so touches no member of this component.
    if (!_allWords) _allWords = std::make_shared<std::vector<std::string>>(_gameData->VocabularyData().words);
    _optimizedVocabulary =
        co_await RunOnWorker([words = _allWords, letters] { return BonusCandidates(*words, letters); });
}

void VocabularyComponent::SetWords(std::vector<std::string> words) {
    _words = std::move(words);
    countTf->Apply(ValueParam(std::ssize(_words)));
}

// Punches return to where they began, so one must not begin in the middle of another.
Node& VocabularyComponent::AtRest() {
    tween::KillAll(*container);
    return container->SetLocalPosition({}).SetScale(1);
}

void VocabularyComponent::Show(std::vector<std::string> additionalWords) {
    ShowImmediately(std::move(additionalWords));
    // The slide must start after ShowImmediately, whose AtRest would kill it.
    tween::MoveLocal(container->SetLocalPosition({offsetX, 0}), {}, kAnimTime);
}

void VocabularyComponent::ShowImmediately(std::vector<std::string> additionalWords) {
    blinkImg->SetAlpha(0);
    SetWords(std::move(additionalWords));
    AtRest().SetActive(true);
}

void VocabularyComponent::Hide() {
    // The node stays active until the slide has ended.
    tween::MoveLocal(AtRest(), {offsetX, 0}, kAnimTime).OnComplete([this] { SetActive(false); });
}

void VocabularyComponent::HideImmediately() {
    AtRest().SetActive(false);
}

void VocabularyComponent::AddWord(const std::string& word) {
    // A repeated word changes nothing and plays no effect.
    if (Contains(_words, word)) return;
    _words.push_back(word);
    countTf->Apply(ValueParam(std::ssize(_words)));
    tween::PunchScale(AtRest(), kPunch, kAnimTime);
    collectVfx->Play();
    collectSound->Play();
}

// False until SetActivated has been called, even for a word that is in the bank.
bool VocabularyComponent::IsWordComplete(const std::string& word) const {
    return IsVocabularyEnable() && Contains(_words, word);
}

bool VocabularyComponent::IsWordExist(const std::string& word) const {
    return Contains(_optimizedVocabulary, word);
}

void VocabularyComponent::FailAnim() {
    tween::PunchPosition(AtRest(), {-10, 0}, 2 * kAnimTime);
    // AtRest kills the tweens of the container, not those of the flash. The flash goes from 0 to
    // 0.4 and back in two loops of 0.25 s, which matches the shake's 0.5 s.
    tween::KillAll(*blinkImg);
    blinkImg->SetAlpha(0);
    tween::Fade(*blinkImg, 0.4f, kAnimTime).SetLoops(2, LoopType::Yoyo);
}

void VocabularyComponent::CollectRewardAnim() {
    tween::PunchScale(AtRest(), kPunch, kAnimTime, 1).OnComplete([this] { SetWords({}); });
    collectVfx->Play();
}

}  // namespace qv::game
