#pragma once

#include <vector>

#include "core/components/base_behaviour.h"
#include "core/levels/game_result.h"

namespace qv {
class Image;
class ISoundComponent;
class ITextFieldComponent;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

// The ornament of the level-complete screen: a medal with the number of the level, or a crowned one with
// that of the chapter, and confetti. Nothing waits for it.
class CelebrationComponent final : public BaseBehaviour {
public:
    // Takes the medal away and starts to shade the picture.
    void Prepare();
    void Play(const GameResult& result, bool isChapterComplete);

    Image* shadeImg = nullptr;
    Node* emblemTr = nullptr;
    Node* medalTr = nullptr;
    Node* crownTr = nullptr;
    ITextFieldComponent* numberTf = nullptr;
    ISoundComponent* sound = nullptr;
    std::vector<ParticleSystem*> levelVfx;
    std::vector<ParticleSystem*> chapterVfx;  // on top of the level's
};

}  // namespace qv::game
