/*
 * Queues what the host reports and replays it in order once a frame, through Dispatch. Pointer
 * changes drive a Gesture for each pointer, which calls the scene's handlers; keys and text go out
 * as signals, and wheel turns go to the nearest wheel handler. Dispatch then sums up the pointers
 * as the frame's touches and drops those that have ended. An event that would give a touch a
 * second phase too early stops the queue until a later frame.
 */
#include "engine/input/input.h"

#include "engine/canvas/stage.h"
#include "engine/input/delivery.h"
#include "engine/input/gesture.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"

namespace qv {

namespace {

// A release is a flick if the pointer was this fast (canvas units a second) this recently.
constexpr float kFlickSpeed = 900;
constexpr double kFlickSeconds = 0.06;
// In canvas units, whatever the speed.
constexpr float kFlickFollowThrough = 40;

}  // namespace

// Joins a gesture to what the touch report needs. It outlives its release until Dispatch has
// reported the end.
struct Input::Pointer {
    Pointer(Stage& stage, int id, Vec2 position) : gesture(stage, id, position), reportedPosition(position) {}

    bool IsHeld() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

    // Sums up the frame and readies the pointer for the next.
    Touch Report() {
        Vec2 position = gesture.Event().position;
        // A frame without movement keeps the last velocity and its time, so a release just after
        // the last move can still count as a flick. The check on the delta avoids dividing by zero
        // while game time stands still.
        if (position != reportedPosition && Time::Delta() > 0) {
            velocity = (position - reportedPosition) / Time::Delta();
            movedAt = Time::Now();
        }
        if (phase == TouchPhase::Ended && velocity.Length() >= kFlickSpeed &&
            Time::Now() - movedAt <= kFlickSeconds) {
            // A velocity of (0, 1200) moves the reported end by (0, 40). The gesture's own
            // position is untouched, so clicks and drags are not affected.
            position += velocity * (kFlickFollowThrough / velocity.Length());
        }
        const Touch touch{gesture.Event().pointerId, phase, position, position - reportedPosition};
        reportedPosition = position;
        // An ended or cancelled phase is kept, because Dispatch removes pointers by it.
        if (IsHeld()) phase = TouchPhase::Stationary;
        return touch;
    }

    Gesture gesture;
    TouchPhase phase = TouchPhase::Began;
    Vec2 reportedPosition;
    Vec2 velocity;
    double movedAt = 0;
};

Input::Input(Stage& stage) : _stage(stage) {}

Input::~Input() = default;

void Input::PointerDown(Vec2 pixel, int id) {
    // A release that got lost must not leave its press held for ever.
    _queue.emplace_back(PointerChange{TouchPhase::Canceled, id, pixel});
    // Both changes carry the same id, so if a press was still held, its cancellation is reported
    // in this frame and the new press waits for the next.
    _queue.emplace_back(PointerChange{TouchPhase::Began, id, pixel});
}

void Input::PointerMove(Vec2 pixel, int id) {
    _queue.emplace_back(PointerChange{TouchPhase::Moved, id, pixel});
}

void Input::PointerUp(Vec2 pixel, int id) {
    _queue.emplace_back(PointerChange{TouchPhase::Ended, id, pixel});
}

void Input::Wheel(Vec2 pixel, float notches) {
    _queue.emplace_back(WheelTurn{pixel, notches});
}

void Input::KeyDown(Key key) {
    _queue.emplace_back(key);
}

void Input::TypeText(std::string text) {
    _queue.emplace_back(std::move(text));
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(_pressedKeys, key) != _pressedKeys.end();
}

void Input::CancelPointers() {
    // Keys, text and wheel turns stay queued.
    std::erase_if(_queue, [](const Event& event) { return std::holds_alternative<PointerChange>(event); });
    // A handler can send the app to the background; its own event is seen through first.
    _isCancelDue = true;
    if (!_isDispatching) CancelHeldPointers();
}

void Input::CancelHeldPointers() {
    _isCancelDue = false;
    for (const auto& pointer : _pointers) {
        // A pointer that has already ended in this dispatch must not hear a second release.
        if (!pointer->IsHeld()) continue;
        pointer->phase = TouchPhase::Canceled;
        pointer->gesture.Cancel();
    }
}

void Input::Dispatch() {
    _pressedKeys.clear();
    _isDispatching = true;
    while (!_queue.empty() && !MustWait(_queue.front())) {
        // Taken off the queue before it is applied, because handlers may add events or clear
        // pointer changes meanwhile.
        const Event event = std::move(_queue.front());
        _queue.pop_front();
        log::Catching("Input", [&] { std::visit([this](const auto& what) { Apply(what); }, event); });
    }
    _isDispatching = false;
    if (_isCancelDue) CancelHeldPointers();

    _touches.clear();
    // Reporting comes before the removal, so an ended touch is seen for one frame.
    for (const auto& pointer : _pointers) _touches.push_back(pointer->Report());
    std::erase_if(_pointers, [](const auto& pointer) { return !pointer->IsHeld(); });
}

Input::Pointer* Input::Find(int id) const {
    for (const auto& pointer : _pointers) {
        if (pointer->gesture.Event().pointerId == id) return pointer.get();
    }
    return nullptr;
}

// Holds an event back while its pointer has yet to report its press, or while a new press shares
// its id with a pointer not yet removed. For a press and release queued together, the first frame
// reports Began and the next Ended. Later events wait behind it, which preserves their order.
bool Input::MustWait(const Event& event) const {
    const auto* change = std::get_if<PointerChange>(&event);
    const Pointer* pointer = change ? Find(change->id) : nullptr;
    return pointer && (pointer->phase == TouchPhase::Began || change->phase == TouchPhase::Began);
}

void Input::Apply(const PointerChange& change) {
    const Vec2 position = _stage.ToCanvas(change.pixel);
    if (change.phase == TouchPhase::Began) {
        Gesture& gesture =
            _pointers.emplace_back(std::make_unique<Pointer>(_stage, change.id, position))->gesture;
        // Caught on its own, so an error in a listener does not keep the press from the handlers.
        log::Catching("OnPress", [&] { OnPress.Invoke(gesture.Event()); });
        gesture.Press();
        return;
    }
    Pointer* pointer = Find(change.id);
    if (!pointer || !pointer->IsHeld()) return;
    // Without this, a move to the same place would turn a stationary touch into a moved one.
    if (change.phase == TouchPhase::Moved && position == pointer->gesture.Event().position) return;

    pointer->phase = change.phase;
    if (change.phase == TouchPhase::Canceled) return pointer->gesture.Cancel();
    // Moving first covers the path up to the release point, so a click or drag is judged where the
    // pointer came up.
    pointer->gesture.MoveTo(position);
    if (change.phase == TouchPhase::Ended) pointer->gesture.Release();
}

void Input::Apply(const WheelTurn& turn) {
    Node* hit = _stage.HitTest(_stage.ToCanvas(turn.pixel));
    Deliver(FindHandlerNode<IWheelHandler>(hit), &IWheelHandler::OnWheel, turn.notches);
}

void Input::Apply(Key key) {
    _pressedKeys.push_back(key);
    OnKey.Invoke(key);
}

void Input::Apply(const std::string& text) {
    OnText.Invoke(text);
}

Input& CurrentInput() {
    return Engine::Current().GetStage().GetInput();
}

}  // namespace qv
