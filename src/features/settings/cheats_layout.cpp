/*
 * Lays out the tester's dialog as three rows with an icon, input and button, followed by two wide
 * buttons. BuildCheatsDialog adds the component first, because the window is built around it, and
 * then fills the window's body from top to bottom. The address of each control goes straight into
 * the dialog, which works through those pointers later.
 */
#include "features/settings/cheats_dialog.h"
#include "ui/theme/kit_dialog.h"

namespace qv::settings {

namespace {

constexpr float kRowHeight = 110;
// Leaves room for any int, as -2147483648 takes 11 characters.
constexpr int kLongestNumber = 12;

Node& AddRow(Node& column, std::string name, std::string_view icon) {
    Node& row = kit::Row(kit::Line(column, std::move(name), kRowHeight), 16);
    kit::Picture(kit::Child(row, "Icon", {84, 84}), icon);
    return row;
}

TextInput& AddInput(Node& row, std::string name, std::string_view term, float width) {
    return kit::InputField(kit::Child(row, std::move(name), {width, kRowHeight}), term, kLongestNumber);
}

ButtonBehaviour& AddButton(Node& parent, std::string name, float width, const kit::ButtonStyle& style) {
    return kit::Button(kit::Child(parent, std::move(name), {width, kRowHeight}), style);
}

}  // namespace

CheatsDialog& BuildCheatsDialog(Node& root) {
    using enum kit::Tone;
    auto& dialog = root.Add<CheatsDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "cheats/title", .width = 980}).body;

    Node& task = AddRow(body, "Task", "icons/finish_flag");
    dialog.chapterInput = &AddInput(task, "ChapterInput", "cheats/chapter", 232);
    dialog.levelInput = &AddInput(task, "LevelInput", "cheats/level", 242);
    dialog.setTaskBtn = &AddButton(task, "Go", 270, {"cheats/go", Violet});

    Node& gold = AddRow(body, "Gold", "icons/coin");
    // 490 is the width of the two inputs in the task row with the gap between them, 232 + 16 +
    // 242, so the buttons of the three rows line up. Change one width and the others have to
    // follow.
    dialog.goldInput = &AddInput(gold, "Input", "cheats/coins", 490);
    dialog.setGoldBtn = &AddButton(gold, "Add", 270, {"cheats/add", Violet});

    Node& happiness = AddRow(body, "Happiness", "icons/heart");
    dialog.happinessInput = &AddInput(happiness, "Input", "cheats/happiness", 490);
    dialog.setHappinessBtn = &AddButton(happiness, "Add", 270, {"cheats/add", Violet});

    dialog.consoleBtn = &AddButton(body, "ClearCache", 720, {"cheats/clear_cache", Blue});
    dialog.resetBtn = &AddButton(body, "Reset", 720, {"cheats/reset", Rose});
    return dialog;
}

}  // namespace qv::settings
