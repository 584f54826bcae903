/*
 * Builds the sandbox store's payment sheet out of scene nodes and turns a tap on one of its
 * choices into a PaymentAnswer. ShowPaymentSheet hangs a new sheet under the scene root, and Build
 * fills it once, from top to bottom. A tap starts the slide out, and the answer is handed over
 * through the callback given to that slide, so the caller's code runs after the sheet is gone.
 */
#include "platform/purchases/payment_sheet.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene_tree.h"
#include "platform/system_sheet.h"

namespace qv {

namespace {

// Both tables below fill this by position and all fields have the same type, so a changed order
// still compiles but puts the wrong words on the buttons.
struct Words {
    const char* heading;
    const char* notice;
    const char* pay;
    const char* cancel;
    const char* others;
    const char* decline;
    const char* defer;
    const char* silence;
};
constexpr Words kEnglish{"Sandbox store",
                         "This is a test purchase. No money will be taken.",
                         "Pay",
                         "Cancel",
                         "Or try another outcome",
                         "Decline",
                         "Defer",
                         "No answer"};
constexpr Words kRussian{"Тестовый магазин",
                         "Это тестовая покупка. Деньги не спишутся.",
                         "Оплатить",
                         "Отмена",
                         "Или проверьте другой исход",
                         "Отклонить",
                         "Отложить",
                         "Без ответа"};

class PaymentSheet final : public SystemSheet {
public:
    explicit PaymentSheet(std::function<void(PaymentAnswer)> onAnswer) : _onAnswer(std::move(onAnswer)) {}

    void Build(const StoreProduct& product, const Words& words) {
        // Must come first: the Add methods hang their nodes on `_sheet`, which is null until now.
        _sheet = &SlideIn(900);
        AddHeading(words);
        AddProduct(product);
        Node& notice = _sheet->AddChild("Notice").DockTop(360, 96, kMargin);
        notice.Add<Image>("kit/rounded_small", Color::Hex(0xFFF4D6));
        Write(notice.AddChild("Text").Fill(Edges::Symmetric(24, 8)), words.notice, 34, Color::Hex(0x7A5600));
        AddChoice(_sheet->AddChild("Pay").DockTop(496, 124, kMargin), words.pay, PaymentAnswer::Pay);
        AddOtherOutcomes(words);
    }

private:
    void AddHeading(const Words& words) {
        Write(_sheet->AddChild("Heading").DockTop(24, 100, kMargin), words.heading, 44, kText,
              TextAlign::Left);
        // The offset is half the button's width in from the margin, so its right edge meets the
        // margin. The centre lies 74 below the top, level with the heading, which runs from 24 to
        // 124.
        Node& cancel = _sheet->AddChild("Cancel").Place(anchor::kTopRight, {-kMargin - 110, -74}, {220, 100});
        Write(cancel.AddChild("Label"), words.cancel, 40, kAccent, TextAlign::Right);
        OnTap(cancel, Answering(PaymentAnswer::Cancel));
        _sheet->AddChild("Rule").DockTop(138, 3).Add<Image>(kRule);
    }

    void AddProduct(const StoreProduct& product) {
        Node& row = _sheet->AddChild("Product").DockTop(176, 150, kMargin);
        row.AddChild("Icon").Place(anchor::kLeft, {75, 0}, {150, 150}).Add<Image>("kit/app_icon");
        Write(row.AddChild("Title").Fill({180, 14, 240, 70}), product.definition.title, 46, kText,
              TextAlign::Left);
        Write(row.AddChild("App").Fill({180, 80, 240, 20}), "Quillvane", 34, kFaint, TextAlign::Left);
        Write(row.AddChild("Price").Place(anchor::kRight, {-110, 0}, {220, 80}), product.localizedPriceText,
              48, kText, TextAlign::Right);
    }

    void AddOtherOutcomes(const Words& words) {
        Write(_sheet->AddChild("Others").DockTop(660, 56, kMargin), words.others, 32, kFaint);
        const auto slot = [this](const char* name, float x) -> Node& {
            // The slots are 300 wide with centres 326 apart, which leaves gaps of 26. At 784 down
            // and 100 high they run from 734 to 834, between the line above, which ends at 716,
            // and the sheet's end at 900.
            return _sheet->AddChild(name).Place(anchor::kTop, {x, -784}, {300, 100});
        };
        AddChoice(slot("Decline", -326), words.decline, PaymentAnswer::Decline);
        AddChoice(slot("Defer", 0), words.defer, PaymentAnswer::Defer);
        AddChoice(slot("Silence", 326), words.silence, PaymentAnswer::Silence);
    }

    void AddChoice(Node& node, const char* label, PaymentAnswer answer) {
        AddButton(node, label, answer == PaymentAnswer::Pay, Answering(answer));
    }

    Action Answering(PaymentAnswer answer) {
        // The inner callback takes copies of `_onAnswer` and the answer, not `this`, because the
        // sheet no longer exists when it runs.
        return [this, answer] { SlideOut([onAnswer = _onAnswer, answer] { onAnswer(answer); }); };
    }

    std::function<void(PaymentAnswer)> _onAnswer;
    Node* _sheet = nullptr;
};

}  // namespace

void ShowPaymentSheet(const StoreProduct& product, std::string_view languageCode,
                      std::function<void(PaymentAnswer)> onAnswer) {
    // Only the exact code "ru" gives Russian; any other code, even "ru-RU", falls back to English.
    SceneRoot()
        .AddChild("PaymentSheet")
        .Add<PaymentSheet>(std::move(onAnswer))
        .Build(product, languageCode == "ru" ? kRussian : kEnglish);
}

}  // namespace qv
