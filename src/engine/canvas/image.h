#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace qv {

enum class ImageFit {
    Stretch,  // in nine slices if the sprite has them
    Contain,  // keeps its shape, inside the rectangle
    Cover,    // keeps its shape, cropped to the rectangle
};

// Where a partly filled image starts. The radial ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// Multiplies an image's colour, from one side of it to the other.
struct Gradient {
    Color from;
    Color to;
    float angle = 0;  // of the way from `from` to `to`: 0 is to the right, 90 upwards

    bool operator==(const Gradient&) const = default;
    Color At(const Rect& rect, Vec2 point) const;
};

// A tinted sprite, or a plain rectangle of colour when it has none.
//
//     node.Add<Image>("kit/window").SetOutset(36);
//     node.Add<Image>(Color::Black().WithAlpha(0.6f));
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Color color) { SetColor(color); }
    explicit Image(Sprite sprite, Color tint = {}) : _sprite(std::move(sprite)) { SetColor(tint); }
    explicit Image(std::string_view spriteName, Color tint = {}) : Image(Sprite::Named(spriteName), tint) {}

    const Sprite& GetSprite() const { return _sprite; }
    Image& SetSprite(Sprite sprite) { return Set(_sprite, std::move(sprite)); }
    Image& SetSprite(std::string_view name) { return SetSprite(Sprite::Named(name)); }

    Image& SetFit(ImageFit fit) { return Set(_fit, fit); }

    // Draws the corners larger or smaller. A sprite with only side slices ignores it: it is scaled as a
    // whole to the rectangle's height, so that round ends stay round.
    Image& SetSliceScale(float scale) { return Set(_sliceScale, scale); }

    // The sprite's own margin around its body, such as a shadow. The body then fills the rectangle and
    // the margin, scaled as the sprite is, falls outside.
    Image& SetOutset(float margin) { return Set(_outset, margin); }

    // Shows only a part, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    Image& SetFillAmount(float amount) { return Set(_fillAmount, std::clamp(amount, 0.0f, 1.0f)); }
    Image& SetFillMethod(FillMethod method) { return Set(_fillMethod, method); }

    Image& SetFlipX(bool isFlipped) { return Set(_isFlippedX, isFlipped); }
    Image& SetFlipY(bool isFlipped) { return Set(_isFlippedY, isFlipped); }
    Image& SetBlend(BlendMode blend) { return Set(_blend, blend); }

    const std::optional<Gradient>& GetGradient() const { return _gradient; }
    Image& SetGradient(std::optional<Gradient> gradient) { return Set(_gradient, gradient); }

    void Paint(Painter& painter, const Rect& rect) override;
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) const override;

private:
    template <class T>
    Image& Set(T& field, T value) {
        Change(field, std::move(value));
        return *this;
    }

    Vec2 BodySize() const;
    Vec2 ArtScale(Vec2 size) const;
    bool IsSliced() const { return _fit == ImageFit::Stretch && _sprite.Slice() != Edges{}; }
    void PaintPiece(Painter& painter, const TextureRegion& piece, const Rect& rect, const Rect& whole) const;

    Sprite _sprite;
    std::optional<Gradient> _gradient;
    ImageFit _fit = ImageFit::Stretch;
    FillMethod _fillMethod = FillMethod::FromLeft;
    BlendMode _blend = BlendMode::Alpha;
    float _sliceScale = 1;
    float _outset = 0;
    float _fillAmount = 1;
    bool _isFlippedX = false;
    bool _isFlippedY = false;
};

}  // namespace qv
