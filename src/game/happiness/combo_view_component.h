#pragma once

#include "core/components/container_component.h"
#include "engine/tween/tween.h"

namespace qv {
class CanvasGroup;
class Image;
class ISoundCollectionComponent;
class ITextFieldComponent;
}  // namespace qv

namespace qv::game {

// The ribbon that counts the words found in a row.
class IComboViewComponent : public virtual IBaseBehaviour {
public:
    // One more word in the streak. The view keeps its own count; the bonus is not displayed.
    virtual void Show(int comboValue) = 0;
    virtual void Hide() = 0;
    virtual IComboViewComponent& DropStreak() = 0;
    virtual void ToDefault() = 0;
};

class ComboViewComponent final : public ContainerComponent, public IComboViewComponent {
public:
    void Show(int comboValue) override;
    void Hide() override;
    IComboViewComponent& DropStreak() override;
    void ToDefault() override;

    CanvasGroup* ribbonCanvasGroup = nullptr;
    Node* ribbonTr = nullptr;
    ITextFieldComponent* comboTf = nullptr;
    bool isGlowEnable = true;
    Node* glowObj = nullptr;
    CanvasGroup* glowCanvasGroup = nullptr;
    Image* blinkImg = nullptr;
    ISoundCollectionComponent* soundCollection = nullptr;  // rises with the streak; the last one repeats

private:
    void PlayGlow();

    int _streakCounter = 0;
    Tween _ribbon;
    Tween _hiding;
};

// The ribbon has a size of its own and appears in the middle of the node; its glow reaches beyond it.
inline constexpr Vec2 kComboViewSize{440, 110};
ComboViewComponent& BuildComboView(Node& root);

}  // namespace qv::game
