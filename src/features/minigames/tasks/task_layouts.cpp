/*
 * Builds the node trees of the three task views and stores the parts in the public pointers
 * through which the views work. Each Build function adds its component to the root and has
 * AddFrame make the counter and the window, then fills the column that AddFrame gives back. The
 * two choice tasks get their answers and buttons from AddChoices, while the opposite-word task
 * gets a question, a row of cells and a wheel.
 */
#include "features/minigames/tasks/task_layouts.h"

#include <fmt/format.h>

#include "features/minigames/minigame_look.h"
#include "features/minigames/tasks/choice_tasks.h"
#include "features/minigames/tasks/minigame_opposite_word_component.h"
#include "game/wheel/wheel_layout.h"
#include "ui/anim/anim_component.h"
#include "ui/theme/kit_dialog.h"

namespace qv::minigames {

namespace {

// AddChoices makes this many lines, named Answer1 to Answer4, and answerComponents holds them in
// that same order.
constexpr int kAnswerSlots = 4;
// The longest answer the row can spell, since WordCellPreviewComponent::Init can only switch on
// cells that exist. To raise it, extend CellSizeFor as well: a count of nine would fall back to
// cells of 150, which need 1350 where the row has 1040.
constexpr int kCells = 8;

// What every task has: the counter at the top, and a window with the kind's picture over the instruction.
// The window is centred in what `margins` leave. Gives back its column.
Node& AddFrame(MinigameTypeBehaviour& task, MinigameType type, float pictureSize, Edges margins = {}) {
    Node& root = task.GetNode().SetActive(false);
    task.minigameType = type;
    // This group covers the whole view. The opposite-word routines fade its alpha, and
    // MinigameTypeBehaviour uses its raycast blocking as the switch for input.
    task.canvasGroup = &root.Add<CanvasGroup>();

    Node& counter = kit::Child(root, "Counter", {220, 88}, {0, -100}, anchor::kTop);
    kit::Plate(counter);
    task.progressTf = &kit::ValueLabel(counter.AddChild("Progress"), kit::kLight.Sized(50));

    Node& window = root.AddChild("Window").Fill(margins);
    auto& animation = window.Add<WindowAnimComponent>();
    // A second group, for the window's own animation, which is thus kept off the alpha and the
    // input switch of the root's group.
    animation.canvasGroup = &window.Add<CanvasGroup>();
    task.windowComponent = &animation;

    const MinigameLook look = LookOf(type);
    const kit::WindowStyle style{.title = look.titleTerm, .spacing = 24, .hasCloseButton = false};
    Node& body = *kit::WindowFrame(window.AddChild("Frame"), style).body;
    kit::Illustration(body, look.icon, pictureSize);
    // Left without text here; MinigameTypeBehaviour::Set fills it with the goal of the task.
    task.taskTf = &kit::ValueLabel(kit::Line(body, "Goal", 60), kit::kBody);
    return body;
}

// --- Choosing among written answers

Node& AddVerdictMark(Node& face, std::string name, Color color, std::string_view badge) {
    Node& mark = face.AddChild(std::move(name));
    // The fill is a fifth of the way from white to the colour, so a channel of 0.5 comes out as
    // 0.9. The outline takes the colour in full.
    kit::Surface(mark, "kit/rounded", Lerp(kit::kWhite, color, 0.2f));
    kit::Surface(mark.AddChild("Outline"), "kit/rounded_outline", color);
    kit::Picture(kit::Child(mark, "Badge", {80, 80}, {-62, 0}, anchor::kRight), badge);
    return mark;
}

MinigameAnswerComponent& AddAnswer(Node& line) {
    auto& answer = line.Add<MinigameAnswerComponent>();
    answer.canvasGroup = &line.Add<CanvasGroup>();

    // Without the usual punch the choice shows at once.
    auto& button = kit::Pressable(line, "tab");
    button.isClickAnimEnable = false;
    answer.selectBtn = &button;

    // The face is a child of the line, so punches can move and scale it while the line, which
    // carries the button, keeps its place in the column.
    Node& face = line.AddChild("Face");
    answer.faceTr = &face;
    kit::Card(face);
    // The three marks are not switched off here. A state setter has to run before the answer is
    // seen, SetDefaultState being the one that leaves it unmarked.
    answer.selectViewObj = &kit::Card(face.AddChild("Selected"), kit::kCardSelected).GetNode();
    answer.correctViewObj = &AddVerdictMark(face, "Right", kit::kGreen, "icons/check_badge");
    answer.failViewObj = &AddVerdictMark(face, "Wrong", kit::kRose, "icons/cross_badge");
    // One field is enough for this layout, though SetAnswer would fill as many as the list holds.
    answer.valueTfs = {&kit::ValueLabel(face.AddChild("Word").Fill(Edges::Symmetric(112, 8)),
                                        kit::kHeading.Sized(54).UpperCase())};
    return answer;
}

void AddChoices(MinigameOrthographyComponent& task, Node& body) {
    Node& answers = kit::Column(body.AddChild("Answers"), 18);
    // Covers the answers alone; the buttons lie outside this column and are not affected by it.
    task.answersCanvasGroup = &answers.Add<CanvasGroup>();
    for (int i = 1; i <= kAnswerSlots; ++i)
        task.answerComponents.push_back(&AddAnswer(kit::Line(answers, fmt::format("Answer{}", i), 120)));

    // The two take turns in one place.
    Node& buttons = kit::Line(body, "Buttons", kit::kButtonSize.y + 16);
    const auto addButton = [&buttons](std::string name, std::string_view term) {
        return &kit::Button(kit::Child(buttons, std::move(name), kit::kButtonSize, {0, -8}), {.term = term});
    };
    task.submitBtn = addButton("Submit", "minigames/submit");
    task.nexBtn = addButton("Next", "minigames/next");
}

// --- Spelling on the wheel

Node& AddFilledLook(Node& cell, std::string name, Color color) {
    Node& look = cell.AddChild(std::move(name));
    look.Add<Image>("level/cell_filled", color);
    look.AddChild("Gloss").Add<Image>("level/cell_filled_gloss");
    return look;
}

SimpleCellComponent& AddCell(Node& node) {
    auto& cell = node.Add<SimpleCellComponent>();
    cell.canvasGroup = &node.Add<CanvasGroup>();
    cell.layoutElement = &node.Add<LayoutElement>();
    cell.commonStateObj = &node.AddChild("Common").Add<Image>("level/cell_empty").GetNode();
    cell.correctStateObj = &AddFilledLook(node, "Right", kit::kGreen);
    cell.failStateObj = &AddFilledLook(node, "Wrong", kit::kRose);

    // One letter serves all three looks, so a change of look leaves the text in place. The cell
    // sets the text through valueTf, and the size and colour through glyph, the field inside it.
    auto& letter = kit::ValueLabel(node.AddChild("Letter").Fill({0, 0, 0, 6}), kit::kHeading.UpperCase());
    cell.valueTf = &letter;
    cell.glyph = letter.textField;
    cell.blinkImg = &node.AddChild("Blink").Add<Image>("level/cell_flat");
    return cell;
}

WordCellPreviewComponent& AddCellRow(Node& row) {
    auto& preview = row.Add<WordCellPreviewComponent>();
    // Both sets of notes are indexed by word length, one for a word that grows and one for a word
    // that shrinks.
    preview.selectionSoundsUp = &game::AddLetterNotes(row, "letter_up");
    preview.selectionSoundsDown = &game::AddLetterNotes(row, "letter_down");
    kit::Row(row, 4);
    // The cells get no size here because Init sets it through their layout elements, once the
    // length of the answer is known.
    for (int i = 1; i <= kCells; ++i)
        preview.cellComponents.push_back(&AddCell(kit::Child(row, fmt::format("Cell{}", i), {})));
    return preview;
}

}  // namespace

MinigameTypeBehaviour& BuildOrthographyTask(Node& root) {
    auto& task = root.Add<MinigameOrthographyComponent>();
    AddChoices(task, AddFrame(task, MinigameType::Orthography, 280));
    return task;
}

MinigameTypeBehaviour& BuildMissingWordTask(Node& root) {
    auto& task = root.Add<MinigameMissingWordComponent>();
    Node& body = AddFrame(task, MinigameType::MissingWord, 190);
    // Added ahead of the choices, so that the sentence comes before them in the column.
    Node& card = kit::Line(body, "Sentence", 240);
    kit::Card(card, kit::kCardRaised);
    task.questionTf = &kit::ValueLabel(card.AddChild("Question").Fill(Edges::Symmetric(32, 14)),
                                       kit::kHeading.Sized(46).Wrapped());
    AddChoices(task, body);
    return task;
}

MinigameTypeBehaviour& BuildOppositeWordTask(Node& root) {
    auto& task = root.Add<MinigameOppositeWordComponent>();
    // The large bottom margin leaves the lower part of the root to the cells and the wheel. Those
    // hang from the root and not from the window, so the window's animation does not carry them
    // along.
    Node& body = AddFrame(task, MinigameType::OppositeWord, 180, {.top = 150, .bottom = 990});
    task.questionTf = &kit::ValueLabel(kit::Line(body, "Question", 120),
                                       kit::kHeading.Sized(104).Colored(kit::kViolet).UpperCase());
    task.wordPreviewComponent =
        &AddCellRow(kit::Child(root, "Cells", {1040, 150}, {0, 865}, anchor::kBottom));
    // The wheel is handed the same row that the task animates, so the row must be built first.
    task.wheelComponent = &game::BuildWheelWithPreview(root.AddChild("Wheel"), *task.wordPreviewComponent);
    return task;
}

}  // namespace qv::minigames
