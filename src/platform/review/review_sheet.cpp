/*
 * Builds the sandbox's rating sheet from scene nodes and reports the chosen number of stars, or
 * nothing when the player puts it off. Build creates the stars and buttons, Choose keeps the
 * rating and the star pictures in step, and both buttons end in Close, which answers through the
 * slide out's callback.
 */
#include "platform/review/review_sheet.h"

#include <array>

#include "engine/canvas/image.h"
#include "engine/scene/scene_tree.h"
#include "platform/system_sheet.h"

namespace qv {

namespace {

constexpr int kStarCount = 5;
constexpr int kMiddleStar = kStarCount / 2;  // the one on the centre line

// Filled by position in both tables, so the order of the fields matters.
struct Words {
    const char* heading;
    const char* notice;
    const char* submit;
    const char* later;
};
constexpr Words kEnglish{"Rate Quillvane", "Sandbox store: this rating stays on your device.", "Submit",
                         "Not now"};
constexpr Words kRussian{"Оцените Quillvane", "Тестовый магазин: оценка останется на устройстве.",
                         "Отправить", "Не сейчас"};

class ReviewSheet final : public SystemSheet {
public:
    explicit ReviewSheet(std::function<void(std::optional<int>)> onAnswer) : _onAnswer(std::move(onAnswer)) {}

    void Build(const Words& words) {
        Node& sheet = SlideIn(760);
        Node& row = sheet.AddChild("App").DockTop(56, 150, kMargin);
        row.AddChild("Icon").Place(anchor::kLeft, {75, 0}, {150, 150}).Add<Image>("kit/app_icon");
        Write(row.AddChild("Heading").Fill({180, 14, 0, 70}), words.heading, 46, kText, TextAlign::Left);
        Write(row.AddChild("Notice").Fill({180, 80, 0, 20}), words.notice, 32, kFaint, TextAlign::Left);

        for (int i = 0; i < kStarCount; ++i) {
            Node& star = sheet.AddChild("Star" + std::to_string(i + 1));
            // Steps of 170 around the middle star put the five at -340, -170, 0, 170 and 340. Each
            // is 130 wide, which leaves gaps of 40.
            star.Place(anchor::kTop, {170.0f * static_cast<float>(i - kMiddleStar), -320}, {130, 130});
            _stars[i] = &star.Add<Image>();
            // The index starts at 0 and the rating at 1, so the third star, with index 2, gives 3.
            OnTap(star, [this, i] { Choose(i + 1); });
        }
        // Has to follow the loop, because it sets the picture of every star through pointers
        // stored there. The sheet opens with all five lit.
        Choose(kStarCount);

        AddButton(sheet.AddChild("Submit").DockTop(446, 124, kMargin), words.submit, true,
                  [this] { Close(_rating); });
        AddButton(sheet.AddChild("Later").DockTop(598, 100, kMargin), words.later, false,
                  [this] { Close(std::nullopt); });
    }

private:
    void Choose(int rating) {
        _rating = rating;
        for (int i = 0; i < kStarCount; ++i)
            _stars[i]->SetSprite(i < rating ? "icons/star" : "icons/star_empty");
    }

    void Close(std::optional<int> stars) {
        // Copies the callback, as the sheet itself is gone when it runs.
        SlideOut([onAnswer = _onAnswer, stars] { onAnswer(stars); });
    }

    std::function<void(std::optional<int>)> _onAnswer;
    std::array<Image*, kStarCount> _stars{};
    int _rating = 0;
};

}  // namespace

void ShowReviewSheet(std::string_view languageCode, std::function<void(std::optional<int>)> onAnswer) {
    SceneRoot()
        .AddChild("ReviewSheet")
        .Add<ReviewSheet>(std::move(onAnswer))
        .Build(languageCode == "ru" ? kRussian : kEnglish);
}

}  // namespace qv
