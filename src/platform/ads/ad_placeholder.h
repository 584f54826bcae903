#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace qv {

class CanvasGroup;
class Image;
class Text;

// In the player's language.
struct AdTexts {
    std::string label;
    std::string headline;
    std::string interstitialNote;
    std::string videoNote;
};

// What stands in for an ad: it covers everything, counts down and goes.
class AdPlaceholder final : public Component {
public:
    // Whether the countdown reached its end before Close.
    Task<bool> Play(float seconds);
    void Close() { _isClosed = true; }

    CanvasGroup* canvasGroup = nullptr;
    Image* ring = nullptr;
    Text* countdown = nullptr;

private:
    bool _isClosed = false;
};

AdPlaceholder& BuildAdPlaceholder(Node& root, const AdTexts& texts, bool isRewarded);

}  // namespace qv
