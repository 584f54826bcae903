#pragma once

#include "core/components/base_behaviour.h"

// Sizing by content, within bounds. Rows and columns (engine/layout) do for most views; this folder is for
// a text of unknown length in a bubble or a card that should hug it up to a limit and no further:
//
// - TextBlockComponent sizes a text's own node, and lets the text shrink once it is as wide as it may get.
// - ContentRootComponent stacks such blocks and takes their height. The splash's error card is one.
// - TextToLayoutElement and TransformToLayoutElement hand a bounded size to a row or a column, as in the
//   tutorial's bubble.
//
// All of them measure late in the frame, and by default in every 16th only: use UpdateRate::High for
// whatever must be right in the frame in which it appears.
namespace qv {

// Frames from one measurement to the next.
enum class UpdateRate { High = 0, Medium = 8, Normal = 16, Light = 32, Low = 64 };

class IContentComponent {
public:
    virtual ~IContentComponent() = default;

    virtual bool IgnoreLayout() const = 0;
    virtual Edges Margin() const = 0;
    virtual Vec2 RectSize() const = 0;
    Vec2 BlockSize() const { return RectSize() + Margin().Total(); }
};

class IContentBlockComponent : public virtual IContentComponent {
public:
    virtual void SetAnchor(Vec2 min, Vec2 max) = 0;

    // From the parent's pivot.
    virtual void SetPosition(Vec2 position, std::optional<Vec2> pivot = std::nullopt) = 0;

    Signal<> OnChanged;
};

class ContentComponent : public BaseBehaviour, public virtual IContentComponent {
public:
    bool IgnoreLayout() const override { return ignoreLayout || !IsObjectActive(); }
    Edges Margin() const override { return margin; }
    Vec2 RectSize() const override { return GetNode().Size(); }

    bool ignoreLayout = false;
    Edges margin;
    UpdateRate updateRate = UpdateRate::Normal;

protected:
    // Runs in the first late step, and then at the update rate.
    virtual void Measure() {}

private:
    void OnLateUpdate() final;

    int _updateRateCount = 0;
};

// On its own, a block of the size that its node was given.
class ContentBlockComponent : public ContentComponent, public IContentBlockComponent {
public:
    void SetAnchor(Vec2 min, Vec2 max) override;
    void SetPosition(Vec2 position, std::optional<Vec2> pivot = std::nullopt) override;
};

}  // namespace qv
