#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"

namespace qv {

class Stage;

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Console };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A pointer in this frame. Positions are in canvas space, whose unit is a pixel of the reference phone.
//
// A finger leaves the glass still moving, but a mouse button comes up where the last move was. So that
// the mouse can swipe, a touch that ends in a flick reports its end a little further along its way.
struct Touch {
    int id = 0;  // the mouse is 0
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
};

// The player's input. The host queues it as it comes, and the next frame delivers it before any update.
//
// A touch has one phase in a frame, so what follows its press waits for the frame after: a press and a
// release that come together are both seen, one frame apart.
class Input {
public:
    explicit Input(Stage& stage);
    ~Input();

    // --- For the host. Positions are window pixels from the top left. Moves without a press are dropped.

    void PointerDown(Vec2 pixel, int id = 0);
    void PointerMove(Vec2 pixel, int id = 0);
    void PointerUp(Vec2 pixel, int id = 0);
    void Wheel(Vec2 pixel, float notches);  // positive away from the player
    void KeyDown(Key key);
    void TypeText(std::string text);

    bool HasQueuedEvents() const { return !_queue.empty(); }

    // Ends every held press at once, without a click. The next frame reports the touches as cancelled.
    void CancelPointers();

    void Dispatch();

    // --- For the game

    // The oldest first.
    const std::vector<Touch>& Touches() const { return _touches; }

    // Whether the key went down in this frame.
    bool WasPressed(Key key) const;

    Signal<Key> OnKey;
    Signal<const std::string&> OnText;

    // Every press, wherever it lands, before the handlers hear of it.
    Signal<const PointerEvent&> OnPress;

private:
    struct Pointer;
    struct PointerChange {
        TouchPhase phase;
        int id;
        Vec2 pixel;
    };
    struct WheelTurn {
        Vec2 pixel;
        float notches;
    };
    using Event = std::variant<PointerChange, WheelTurn, Key, std::string>;

    Pointer* Find(int id) const;
    bool MustWait(const Event& event) const;
    void Apply(const PointerChange& change);
    void Apply(const WheelTurn& turn);
    void Apply(Key key);
    void Apply(const std::string& text);
    void CancelHeldPointers();

    Stage& _stage;
    std::deque<Event> _queue;
    std::vector<std::unique_ptr<Pointer>> _pointers;
    std::vector<Touch> _touches;
    std::vector<Key> _pressedKeys;
    bool _isDispatching = false;
    bool _isCancelDue = false;
};

// The running engine's input.
Input& CurrentInput();

}  // namespace qv
