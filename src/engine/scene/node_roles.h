#pragma once

#include <vector>

namespace qv {

class Canvas;
class CanvasGroup;
class ClipRect;
class Graphic;
class LayoutElement;
class LayoutGroup;
class SizeFitter;

// A node's enabled components that layout, drawing and hit testing use, found without a search.
struct NodeRoles {
    std::vector<Graphic*> graphics;  // back to front
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ClipRect* clip = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    SizeFitter* fitter = nullptr;
};

}  // namespace qv
