#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace qv {

class Text;

struct TextInputOptions {
    TextStyle style{.align = TextAlign::Left};
    std::string placeholder;
    int characterLimit = 0;    // 0 for none
    bool isMultiline = false;  // it wraps, and Enter starts a new line instead of submitting
    Edges padding = Edges::Symmetric(28, 16);
};

// A field that takes the keyboard when it is tapped, and gives it up at a press anywhere else. It makes
// its own children for the text, the placeholder and the caret; a background is the caller's to add.
class TextInput : public Component, public IPointerHandler {
public:
    explicit TextInput(TextInputOptions options = {});

    std::string GetText() const;

    // Cut to the limit. Raises OnValueChanged if the text differs.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string placeholder);
    void SetCharacterLimit(int limit) { _options.characterLimit = limit; }

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnSubmit;

protected:
    void OnCreate() override;
    void OnDisable() override { Unfocus(); }
    void OnLateUpdate() override { Show(); }

private:
    void BuildChildren();
    void OnKey(Key key);
    void OnTyped(const std::string& text);
    void OnAnyPress(const PointerEvent& event);

    // Puts what the field accepts of `text` in the place of the letters from `start` up to `end`.
    void Replace(int start, int end, std::string_view text);
    void MoveCaret(int index);
    void MoveCaretByLines(float lines);
    void Show();
    int Length() const { return static_cast<int>(_letters.size()); }

    TextInputOptions _options;
    std::u32string _letters;
    int _caretIndex = 0;
    double _caretMovedAt = 0;
    Handle<Text> _text;
    Handle<Text> _placeholder;
    Handle<Node> _caret;
};

}  // namespace qv
