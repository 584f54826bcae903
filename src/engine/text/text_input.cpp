/*
 * Edits a string of code points and shows it through a child Text, with a placeholder and a
 * blinking caret. A shared Keyboard record names the field that has the focus, and typed text and
 * keys are ignored by a field that is not its owner. Edits go through Replace, which filters,
 * cuts, moves the caret and raises OnValueChanged. Show then brings the children into line with
 * the state on each late update.
 */
#include "engine/text/text_input.h"

#include "engine/base/utf8.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/hit_area.h"
#include "engine/canvas/image.h"
#include "engine/loop/app_local.h"
#include "engine/loop/time.h"
#include "engine/text/text.h"

namespace qv {

namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 4;
constexpr float kCaretHeight = 1.1f;  // in ems
constexpr float kPlaceholderAlpha = 0.4f;

struct Keyboard {
    Handle<TextInput> owner;
};

// The nearest shift to `shift` that shows `point` between `low` and `high`.
float Reveal(float shift, float point, float low, float high) {
    // With low 0, high 100 and a point at 130, a shift of 0 becomes -30, which puts the point at
    // 100. If the range is too small for both limits, `high` wins.
    return std::min(std::max(shift, low - point), high - point);
}

}  // namespace

TextInput::TextInput(TextInputOptions options) : _options(std::move(options)) {
    TextStyle& style = _options.style;
    // Tags stay letters, so an index into _letters is also an index into the layout.
    style.isLiteral = true;
    style.wraps = _options.isMultiline;
    if (_options.isMultiline) style.verticalAlign = VerticalAlign::Top;
}

void TextInput::OnCreate() {
    BuildChildren();
    Show();
    CurrentInput().OnKey.Add(this, &TextInput::OnKey);
    CurrentInput().OnText.Add(this, &TextInput::OnTyped);
    CurrentInput().OnPress.Add(this, &TextInput::OnAnyPress);
}

void TextInput::BuildChildren() {
    GetNode().GetOrAdd<HitArea>();
    Node& viewport = GetNode().AddChild("viewport").Fill(_options.padding);
    viewport.Add<ClipRect>(Edges::All(-kCaretWidth));

    TextStyle faint = _options.style;
    faint.color.a *= kPlaceholderAlpha;
    // Lets a long placeholder shrink to 60% of the size, say from 40 to 24, before it overflows.
    faint.minSize = faint.size * 0.6f;
    _placeholder = &viewport.AddChild("placeholder").Add<Text>(_options.placeholder, faint);
    _text = &viewport.AddChild("text").Add<Text>("", _options.style);
    // A child of the text's node, so it slides along with the text and takes positions in its
    // local space.
    _caret = &_text->GetNode().AddChild("caret");
    _caret->Add<Image>(_options.style.color);
}

std::string TextInput::GetText() const {
    return unicode::Encode(_letters);
}

void TextInput::SetText(std::string_view text) {
    if (text != GetText()) Replace(0, Length(), text);
}

void TextInput::SetPlaceholder(std::string placeholder) {
    _options.placeholder = std::move(placeholder);
    if (_placeholder) _placeholder->SetText(_options.placeholder);
}

bool TextInput::IsFocused() const {
    return AppLocal<Keyboard>().owner == this;
}

void TextInput::Focus() {
    AppLocal<Keyboard>().owner = this;
    MoveCaret(Length());
}

void TextInput::Unfocus() {
    // Without the check, a press elsewhere or a disabled field would take the keyboard from
    // another field.
    if (IsFocused()) AppLocal<Keyboard>().owner = nullptr;
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Focus();
    // Comes after Focus, which puts the caret at the end.
    MoveCaret(_text->CaretIndexAt(_text->GetNode().ToCanvas().InversePoint(event.position)));
}

void TextInput::OnAnyPress(const PointerEvent& event) {
    if (!event.IsOver(GetNode())) Unfocus();
}

void TextInput::OnTyped(const std::string& text) {
    if (IsFocused() && IsActiveAndEnabled()) Replace(_caretIndex, _caretIndex, text);
}

void TextInput::OnKey(Key key) {
    if (!IsFocused() || !IsActiveAndEnabled()) return;
    switch (key) {
        case Key::Backspace:
            return Replace(std::max(_caretIndex - 1, 0), _caretIndex, "");
        case Key::Delete:
            return Replace(_caretIndex, std::min(_caretIndex + 1, Length()), "");
        case Key::Left:
            return MoveCaret(_caretIndex - 1);
        case Key::Right:
            return MoveCaret(_caretIndex + 1);
        case Key::Up:
            return MoveCaretByLines(1);
        case Key::Down:
            return MoveCaretByLines(-1);
        case Key::Home:
            return MoveCaret(0);
        case Key::End:
            return MoveCaret(Length());
        case Key::Enter:
            return _options.isMultiline ? OnTyped("\n") : OnSubmit.Invoke(GetText());
        default:
            return;
    }
}

// Needs 0 <= start <= end <= Length().
void TextInput::Replace(int start, int end, std::string_view text) {
    std::u32string added = unicode::Decode(text);
    std::erase_if(added, [this](char32_t letter) {
        return letter == '\n' ? !_options.isMultiline : letter < ' ' || letter == 0x7F;
    });
    if (_options.characterLimit > 0) {
        // The letters being replaced make room: with a limit of 10, 8 letters and 1 replaced, 3
        // may come in. The floor of 0 covers a limit lowered below the present length.
        added = added.substr(0, std::max(_options.characterLimit - Length() + end - start, 0));
    }
    // Backspace at the start and Delete at the end stop here, without a signal.
    if (_letters.compare(start, end - start, added) == 0) return;
    _letters.replace(start, end - start, added);
    // Has to follow the replacement, since MoveCaret clamps to the new length.
    MoveCaret(start + static_cast<int>(added.size()));
    if (_text) _text->SetText(GetText());
    OnValueChanged.Invoke(GetText());
}

void TextInput::MoveCaret(int index) {
    _caretIndex = std::clamp(index, 0, Length());
    _caretMovedAt = Time::Real();
}

void TextInput::MoveCaretByLines(float lines) {
    if (!_options.isMultiline) return;
    const float step = _text->FittedFontSize() * _options.style.lineSpacing;
    // The step is shorter than the distance between lines but ends nearest to the next one: at
    // size 40 and spacing 1 it is 40 of 50, so 10 remain. On the outermost lines the nearest line
    // is still the same one.
    MoveCaret(_text->CaretIndexAt(_text->CaretPosition(_caretIndex) + Vec2{0, lines * step}));
}

void TextInput::Show() {
    _text->SetText(GetText());
    _placeholder->GetNode().SetActive(_letters.empty());
    // Shown for the first half of each period, counted from the last move, so a caret that has
    // just moved is visible.
    _caret->SetActive(IsFocused() &&
                      std::fmod(Time::Real() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);

    Node& text = _text->GetNode();
    const Vec2 caret = _text->CaretPosition(_caretIndex);
    const float height = _text->FittedFontSize() * kCaretHeight;
    _caret->Place(anchor::kCenter, caret, {kCaretWidth, height});

    // The text slides so that the caret stays in sight, and no further than its own end.
    const Rect view = text.LocalRect();
    const Vec2 end = _text->CaretPosition(Length());
    Vec2 shift = text.AnchoredPosition();
    if (_options.isMultiline) {
        const float bottom = view.min.y + height / 2;
        // Sliding up is positive. With `bottom` at 20 and the end at -60 the shift may be 80 at
        // most; once deletions bring the end above `bottom`, it returns to 0.
        shift.y = std::min(shift.y, std::max(bottom - end.y, 0.0f));
        shift.y = std::max(Reveal(shift.y, caret.y, bottom, view.Max().y - height * 0.6f), 0.0f);
    } else {
        shift.x = std::max(shift.x, std::min(view.Max().x - end.x, 0.0f));
        // A text that fits goes back to 0, the place its alignment gives it.
        shift.x = Reveal(_text->IsOverflowing() ? shift.x : 0, caret.x, view.min.x, view.Max().x);
    }
    text.SetAnchoredPosition(shift);
}

}  // namespace qv
