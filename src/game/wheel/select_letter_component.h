#pragma once

#include "core/view/text_field_behaviour.h"
#include "engine/canvas/graphic.h"
#include "engine/input/pointer_handler.h"

namespace qv::game {

// A letter on the wheel, with the line that leads on from it. Positions are in canvas space.
class SelectLetterComponent final : public BaseBehaviour, public IPointerHandler {
public:
    static constexpr float kMoveSeconds = 0.2f;

    int Id() const { return _id; }
    const std::string& Letter() const { return _letter; }
    Vec2 PositionOnCanvas() const;

    // Leaves the letter hidden.
    void Init(int id, const std::string& letter);

    // Either way it loses its line.
    void SetHighlighted(bool isHighlighted);
    bool IsHighlighted() const { return disc->IsActive(); }

    void DrawLine(Vec2 inputPos) { Stretch(*lineTr, inputPos); }
    void DrawHintLine(Vec2 inputPos) { Stretch(*hintLineTr, inputPos); }
    void ResetLine() { lineTr->SetActive(false); }
    void ResetHintLine() { hintLineTr->SetActive(false); }

    void ToDefault();

    // To a point of the letter's group, so that it lands right whatever happens to the wheel meanwhile.
    void Move(Vec2 toLocalPos);

    // Only the first finger counts.
    std::function<void(SelectLetterComponent&)> onPointerDown;
    std::function<void(SelectLetterComponent&)> onPointerEnter;

    // Bars that grow upwards from their pivots. They lie beneath all the letters of the group.
    Node* lineTr = nullptr;
    Node* hintLineTr = nullptr;
    TextFieldBehaviour* letterTf = nullptr;
    Graphic* glyph = nullptr;
    Node* disc = nullptr;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    void SetLetter(const std::string& letter);
    void Stretch(Node& line, Vec2 to) const;

    int _id = 0;
    std::string _letter;
};

// The places for one number of letters.
class LetterGroupComponent final : public BaseBehaviour {
public:
    int Count() const { return static_cast<int>(letterComponents.size()); }

    // Puts each letter back in the place that it had before any shuffle.
    void ToDefault();

    std::vector<SelectLetterComponent*> letterComponents;
    std::vector<Vec2> defaultPositions;
};

}  // namespace qv::game
