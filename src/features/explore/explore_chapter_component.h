#pragma once

#include "core/view/button_behaviour.h"
#include "engine/render/sprite.h"

namespace qv {
class Image;
class ProgressBar;
}  // namespace qv

namespace qv::explore {

// One chapter's card.
class ExploreChapterComponent final : public BaseBehaviour {
public:
    enum class State { Completed, Active, Locked };

    ExploreChapterComponent& SetChapterText(int chapterId);
    ExploreChapterComponent& SetLevelsText(int fromLevel, int toLevel);
    ExploreChapterComponent& SetCompleted();
    ExploreChapterComponent& SetActive(int levelsDone, int levelCount);
    ExploreChapterComponent& SetLocked(Color tint);
    ExploreChapterComponent& SetButton(UiSetupFlag flags, Action onClick = nullptr);

    // The picture fades in once a worker has decoded it, so that no frame waits for it. The card lets go of
    // it when it is switched off.
    void SetImage(Sprite picture);

    int ChapterId() const { return _chapterId; }
    State GetState() const { return _state; }

    TextFieldBehaviour* chapterTf = nullptr;
    TextFieldBehaviour* titleTf = nullptr;
    TextFieldBehaviour* levelsTf = nullptr;
    TextFieldBehaviour* progressTf = nullptr;
    ProgressBar* progressImg = nullptr;
    ButtonBehaviour* actionBtn = nullptr;
    Image* bgImg = nullptr;
    Image* lockedImg = nullptr;
    std::vector<std::pair<State, Node*>> stateViews;  // each is on in its state only

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDisable() override;
    ExploreChapterComponent& SetState(State state);
    Routine Reveal(Sprite picture);

    int _chapterId = 0;
    State _state = State::Locked;
    Action _onClick;
    RoutineHandle _reveal;
};

// A row of cards. It keeps its room in the list while its cards are switched off.
class ExploreContentComponent final : public BaseBehaviour {
public:
    static constexpr int kChapterCount = 2;
    static constexpr float kHeight = 580;

    Node* cards = nullptr;
    std::vector<ExploreChapterComponent*> exploreChapterComponents;
};

}  // namespace qv::explore
