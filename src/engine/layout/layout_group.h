#pragma once

#include <vector>

#include "engine/layout/layout.h"
#include "engine/scene/node.h"

namespace qv {

// Places the active children of its node; their anchors and pivots stay as they are. Children are moved
// only when their places change, so a tween may shake one or fly it in.
class LayoutGroup : public Component {
public:
    static bool TakesPart(const Node& child);

    // What the children need, padding included.
    Extent Width() const;
    Extent Height(float width) const;

    void Arrange(bool isForced);

protected:
    std::vector<Node*> Members() const;

    virtual Extent ComputeWidth() const = 0;
    virtual Extent ComputeHeight(float width) const = 0;

    // A rectangle for each member, given the group's own.
    virtual std::vector<Rect> ComputePlaces(const Rect& rect) const = 0;

private:
    struct Measurement {
        long revision = -1;
        float width = 0;
        Extent extent;
    };
    struct Place {
        int instanceId;
        Vec2 anchoredPosition;
        bool operator==(const Place&) const = default;
    };

    void TakeRole(NodeRoles& roles) final { roles.layout = this; }

    mutable Measurement _width;
    mutable Measurement _height;
    std::vector<Place> _places;
    long _arrangedRevision = -1;
    Rect _arrangedRect;
};

}  // namespace qv
