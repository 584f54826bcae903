#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace qv {

class Image;

// Base of the panels that the system slides up over the game. They have their own colours and texts.
class SystemSheet : public Component {
protected:
    static constexpr float kMargin = 64;
    static constexpr Color kText = Color::Hex(0x1F2328);
    static constexpr Color kFaint = Color::Hex(0x656D76);
    static constexpr Color kRule = Color::Hex(0xE4E7EB);
    static constexpr Color kAccent = Color::Hex(0x1A6FE0);

    // Gives the empty sheet, which is already on its way up.
    Node& SlideIn(float height);

    // The sheet is gone by the time `onGone` runs. Only the first call counts.
    void SlideOut(Action onGone);

    static void Write(Node& node, std::string text, float size, Color color,
                      TextAlign align = TextAlign::Center);
    static void OnTap(Node& node, Action action);
    static void AddButton(Node& node, const char* label, bool isMain, Action action);

private:
    Image* _scrim = nullptr;
    Node* _panel = nullptr;
    bool _isLeaving = false;
};

}  // namespace qv
