#pragma once

#include "core/components/container_component.h"
#include "core/view/button_behaviour.h"
#include "game/grid/cell_views.h"

namespace qv {
class Text;
}

namespace qv::game {

// A square of the crossword: a letter over a stack of layers.
class CellComponent final : public ContainerComponent {
public:
    Vec2 PositionOnCanvas() const;
    const std::string& Text() const { return _text; }
    bool HasLayer(CellStateType state) const;

    // Fills the parent.
    CellComponent& ResetTransform();
    CellComponent& SetParent(Node& parent);
    CellComponent& SetSize(Vec2 size);
    CellComponent& SetPosition(Vec2 canvasPosition);

    // Sizes the letter to the cell's rectangle, after something else has changed that.
    void FitLetter();

    // Hides every layer and empties the text.
    CellComponent& ResetStateLayers();

    // Shows one more layer. Without a view for that state nothing happens, and nothing calls back.
    CellComponent& SetStateLayer(CellStateType state, Action callback = nullptr);
    CellComponent& SetLetter(const std::string& value);
    CellComponent& SetClick(Action callback);

    void Shake(Action callback = nullptr);
    void Punch(Action callback = nullptr);
    void Pop();
    void Show(float delay, Action callback = nullptr);

    // Shrinks to nothing but stays active.
    void HideScale(float delay, Action callback = nullptr);

    void ShowImmediately() override { SetActive(true); }
    void HideImmediately() override { SetActive(false); }

    ButtonBehaviour* cellBtn = nullptr;
    TextFieldBehaviour* letterTf = nullptr;
    qv::Text* glyph = nullptr;

    // Builds the view of a state, the first time that it is shown; null for a state that has none. Most
    // cells only ever show three of them.
    std::function<CellViewComponent*(CellStateType)> makeView;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    void OnClick() { Call(Action(_onClick)); }
    CellViewComponent* FindView(CellStateType state) const;
    void ColorLetter();
    Node& Settle();

    std::vector<CellViewComponent*> _viewStates;
    std::string _text;
    Action _onClick;
};

}  // namespace qv::game
