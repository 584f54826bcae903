/*
 * Plays the game at random to bring out faults. Each round performs one action, pauses, logs a
 * change in coins and lets the watchdog look, with a full rest now and then. Actions are written
 * as script commands and go through Do, which logs each one before it runs and raises if it fails.
 * Choices come from one random generator, seeded from the driver's options and clock, so a run can
 * be repeated from the same starting state.
 */
#include "drive/monkey.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/i_time_controller.h"
#include "drive/game_view.h"
#include "drive/screen.h"
#include "drive/script.h"
#include "drive/watchdog.h"
#include "drive/wheel.h"
#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "engine/canvas/stage.h"
#include "platform/native_alert.h"
#include "platform/platform.h"

namespace qv::drive {

namespace {

// One action in twelve, on average, is followed by a rest.
constexpr int kActionsPerRest = 12;
// At 0.1 s a look, this is about 3 s of waiting for a control.
constexpr int kMostLooks = 30;

// One command for each condition that kTroubles changes, so running them all undoes any mix of
// troubles.
constexpr const char* kFairWeather[] = {"set network on", "set server ok", "set store ask", "set ads ok"};
constexpr const char* kTroubles[] = {"set network off", "set server down",  "set server stall",
                                     "set server 500",  "set store cancel", "set store fail",
                                     "set store defer", "set store stall",  "set store ok",
                                     "set ads skip",    "set ads fail",     "set ads nofill"};
// Upper bounds in seconds, from one second to twelve days. Leave draws the actual length below the
// one it picks.
constexpr int kAbsences[] = {1, 5, 40, 600, 3600, 5 * 3600, 14 * 3600, 86400, 3 * 86400, 12 * 86400};
constexpr const char* kTyping[] = {"type Ann",      "type Жук 7", "type a@b.cd", "type <b>{0}%s'\"\\",
                                   "key backspace", "key enter",  "key left"};

class Monkey {
public:
    // The same seed at the same clock time gives the same choices. A second run in one script
    // differs, because the clock has moved on.
    explicit Monkey(Driver& driver)
        : _driver(driver),
          _watchdog(driver),
          _dice(Random(driver.Options().seed).Next() ^ driver.GetClock().UnixMillis()) {}

    void Run(int actions) {
        for (int done = 0; done < actions; ++done) {
            try {
                Act();
                Pause();
                NoteCoins();
                _watchdog.CheckStanding();
                if (OneIn(kActionsPerRest)) Rest();
            } catch (const std::runtime_error& error) {
                // Adds the place of the failure to the message. Actions are counted from 1, so the
                // number can be passed back as the length of a run that reaches the same action.
                throw std::runtime_error(fmt::format("{}; after action {}, on the screen '{}' with [{}]",
                                                     error.what(), done + 1, CurrentScreen(),
                                                     fmt::join(OpenDialogs(), ", ")));
            }
        }
        // The last rest is checked with the troubles undone, whereas rests inside the loop take
        // the world as it is.
        for (const char* command : kFairWeather) Do(command);
        Rest();
    }

private:
    // An action and its share of the rolls, relative to the sum of the weights in the table.
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    void Act() {
        static constexpr Habit kHabits[] = {
            {46, &Monkey::TapControl},  {10, &Monkey::TapTwoControls}, {8, &Monkey::TapAnywhere},
            {6, &Monkey::DragAnywhere}, {2, &Monkey::HoldControl},     {2, &Monkey::Scroll},
            {3, &Monkey::Type},         {3, &Monkey::Leave},           {4, &Monkey::ChangeWeather}};

        // An open alert is answered before anything else is tried, with either button equally
        // likely.
        if (_driver.GetPlatform().GetNativeAlert().OpenAlert())
            return Do(OneIn(2) ? "alert ok" : "alert cancel");
        // While the wheel takes input, two actions in three draw a word, and the rest fall through
        // to the table.
        if (WheelTakesInput(_driver) && !OneIn(3)) return DrawSomeWord();

        int total = 0;
        for (const Habit& habit : kHabits) total += habit.weight;
        // The weights add up to 84, so the roll is 0 to 83. A roll of 50 becomes 4 after the first
        // habit and -6 after the second, which picks TapTwoControls.
        int roll = _dice.Range(0, total);
        for (const Habit& habit : kHabits) {
            roll -= habit.weight;
            if (roll < 0) return (this->*habit.act)();
        }
    }

    // Often none at all: most faults hide in the frames between a tap and its effect.
    void Pause() {
        if (OneIn(4)) return;
        // Mostly up to half a second; one pause in eight is longer, up to 2.5 s.
        Wait(OneIn(8) ? _dice.Range(0.5f, 2.5f) : _dice.Range(0.0f, 0.5f));
    }

    void Rest() {
        // Measured on the driver's clock, so the log tells how long the game needed to come to
        // rest and not how fast the machine is.
        const double began = _driver.GetClock().Monotonic();
        _watchdog.CheckAtRest();
        log::Info("Monkey | wait {:.3f}", _driver.GetClock().Monotonic() - began);
    }

    void NoteCoins() {
        if (!IsStartUpOver()) return;
        const int coins = Service<IPlayerDataController>()->PlayerData().coins;
        // The exchange keeps the new amount for next time. The difference is taken as long long,
        // because two int amounts can be further apart than an int can hold.
        if (const int before = std::exchange(_coins, coins); before != coins)
            log::Info("Monkey | # {} coins ({:+})", coins, static_cast<long long>(coins) - before);
    }

    // --- The hand

    struct Target {
        Vec2 pixel;
        std::string path;
    };

    // A busy view is mostly waited for, so that taps land in the first frames in which it takes them.
    Target SomeControl() {
        // One time in four there is no waiting at all. Otherwise the wait ends when a control is
        // found, the looks run out, or the wheel takes input.
        for (int looks = OneIn(4) ? 0 : kMostLooks; looks > 0 && !WheelTakesInput(_driver); --looks) {
            if (const std::optional<Target> target = FindControl()) return *target;
            Wait(0.1f);
        }
        // A last look, and then any pixel at all, so that the caller always gets a target.
        return FindControl().value_or(Target{SomePixel(), "anywhere"});
    }

    std::optional<Target> FindControl() {
        const Screen screen(_driver.GetEngine().GetStage());
        std::vector<const Shown*> controls;
        for (const Shown& shown : screen.Nodes()) {
            if (shown.isControl) controls.push_back(&shown);
        }
        // The first control in shuffled order that has a tap point is taken, so each tappable one
        // is equally likely. Its path is copied into the target, because the Shown goes away with
        // the screen.
        for (const Shown* control : Shuffled(std::move(controls))) {
            if (const auto pixel = screen.TapPoint(*control)) return Target{*pixel, control->path};
        }
        return {};
    }

    Vec2 SomePixel() {
        const Vec2 size = _driver.GetEngine().GetStage().WindowSize();
        return {_dice.Range(0.0f, size.x - 1), _dice.Range(0.0f, size.y - 1)};
    }

    // Rounded down, to stay inside the window.
    static std::string Spell(Vec2 pixel) {
        return fmt::format("{} {}", static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The control's path follows the pixel behind a #, so the logged line also names what was
    // aimed at.
    void Point(std::string_view command, const Target& target) {
        Do(fmt::format("{} {} # {}", command, Spell(target.pixel), target.path));
    }

    void TapControl() { Point("tap", SomeControl()); }
    void TapAnywhere() { Do("tap " + Spell(SomePixel())); }

    // The second lands before the first has had its effect.
    void TapTwoControls() {
        const Target first = SomeControl();
        // One time in three it is the same control twice. Otherwise FindControl is used, which
        // does not wait, and both targets are chosen before the first tap changes the screen.
        const Target second = OneIn(3) ? first : FindControl().value_or(first);
        Point("tap", first);
        if (OneIn(2)) Wait(_dice.Range(0.0f, 0.4f));
        Point("tap", second);
    }

    void HoldControl() {
        Point("press", SomeControl());
        Wait(_dice.Range(0.0f, 2.0f));
        if (OneIn(2)) Point("move", SomeControl());
        // Either way ends the hold: Driver::Away drops a held pointer, so the next press is not
        // refused.
        OneIn(4) ? Leave() : Do("release");
    }

    void DragAnywhere() {
        const Vec2 from = OneIn(2) ? SomeControl().pixel : SomePixel();
        Do(fmt::format("drag {} {}", Spell(from), Spell(SomePixel())));
    }

    void Scroll() {
        const Vec2 pixel = SomePixel();
        Do(fmt::format("scroll {} {}", Spell(pixel), _dice.Range(-9, 10)));
    }

    void Type() { Do(Pick(kTyping)); }

    // --- Words

    void DrawSomeWord() {
        const std::vector<std::string> letters = Shuffled(WheelLetters());
        std::vector<std::string> words;
        // Four times in five the word comes from the crossword, and one in eight of those asks for
        // words already found. If that yields nothing, the vocabulary is used.
        if (!OneIn(5)) words = CrosswordWords(OneIn(8));
        if (words.empty()) words = Vocabulary(letters);
        if (!words.empty() && !OneIn(8)) return Do("draw " + Pick(words));

        // The first few of the shuffled letters, at least one. With five letters the range ends
        // before 6, so one to five are drawn.
        const std::span scrawl(letters.data(), _dice.Range(1, static_cast<int>(letters.size()) + 1));
        Do(fmt::format("draw {}", fmt::join(scrawl, "")));
    }

    static std::vector<std::string> CrosswordWords(bool areFound) {
        std::vector<std::string> words;
        if (const ChapterProgress* progress = Service<IPlayerDataController>()->ChapterProgress()) {
            for (const WordProgress& word : progress->taskProgress.wordsProgress) {
                // Words that the present wheel cannot spell are left out, as drawing them could
                // not succeed.
                if (word.isComplete == areFound && CanSpell(word.word, WheelLetters()))
                    words.push_back(word.word);
            }
        }
        return words;
    }

    // The words that these letters make. It is the same list for as long as the wheel is.
    const std::vector<std::string>& Vocabulary(std::vector<std::string> letters) {
        // The letters arrive shuffled, so they are sorted before the comparison; otherwise the
        // same wheel would rarely match the stored list. They are passed by value, which leaves
        // the caller's order alone.
        std::ranges::sort(letters);
        if (letters == _knownLetters) return _knownWords;
        _knownLetters = letters;
        _knownWords.clear();
        for (const std::string& word : Service<IGameData>()->VocabularyData().words) {
            if (CanSpell(word, letters)) _knownWords.push_back(word);
        }
        return _knownWords;
    }

    // Takes each letter out of the word once and checks that nothing is left. From n, o, t the
    // word "noon" leaves "on", so it fails; a second n and o would cover it. Letters are strings
    // because one may take several bytes.
    static bool CanSpell(std::string word, const std::vector<std::string>& letters) {
        for (const std::string& letter : letters) {
            if (const size_t at = word.find(letter); at != std::string::npos) word.erase(at, letter.size());
        }
        return word.empty();
    }

    // --- The world

    // Some absences end just before midnight, which then comes in the middle of whatever follows.
    void Leave() {
        // The added second keeps the absence above zero: a bound of 600 gives 1 to 600 s, and a
        // bound of 1 gives 1.
        double seconds = _dice.Range(0, Pick(kAbsences)) + 1;
        if (IsStartUpOver() && OneIn(3)) {
            const DateTime now = Service<ITimeController>()->ActualTime();
            // At 23:00 this gives 3592 to 3600 s. The max keeps the absence positive when midnight
            // is nearer than the seconds taken off.
            seconds = std::max(1.0, (now.Date().AddDays(1) - now).TotalSeconds() - _dice.Range(0.0f, 8.0f));
        }
        Do(fmt::format("away {:.1f}", seconds));
    }

    void ChangeWeather() {
        // Two times in three one more trouble is added to those already set; otherwise all are
        // cleared.
        if (!OneIn(3)) return Do(Pick(kTroubles));
        for (const char* command : kFairWeather) Do(command);
    }

    // --- Tools

    void Do(const std::string& command) {
        log::Info("Monkey | {}", command);
        const nlohmann::ordered_json answer = Execute(_driver, command);
        // SetServer raises when the app has no embedded server. That is no fault of the game, so
        // this one failure is let pass.
        const bool hasNoServerToBreak =
            command.starts_with("set server") && !_driver.GetApp().EmbeddedServer();
        if (answer["ok"] != true && !hasNoServerToBreak)
            throw std::runtime_error(fmt::format("{}: {}", command, answer.value("error", "")));
    }

    // Two decimals are kept, so a wait under 0.005 s is written as 0.00 and runs no frame.
    void Wait(float seconds) { Do(fmt::format("wait {:.2f}", seconds)); }
    bool OneIn(int count) { return _dice.Range(0, count) == 0; }

    // Returns a copy of an entry. The list must not be empty, which DrawSomeWord checks before it
    // calls; the other lists are fixed.
    template <class List>
    std::ranges::range_value_t<List> Pick(const List& list) {
        return list[_dice.Range(0, static_cast<int>(std::size(list)))];
    }

    template <class T>
    std::vector<T> Shuffled(std::vector<T> list) {
        // Fisher-Yates from the back: for three items, the last swaps with any of the three, then
        // the second with either of the first two. An item may stay in place, which keeps all
        // orders equally likely.
        for (int i = static_cast<int>(list.size()); i > 1; --i)
            std::swap(list[i - 1], list[_dice.Range(0, i)]);
        return list;
    }

    Driver& _driver;
    Watchdog _watchdog;
    Random _dice;
    int _coins = 0;
    // The sorted letters for which _knownWords was built; the two must change together.
    std::vector<std::string> _knownLetters;
    std::vector<std::string> _knownWords;
};

}  // namespace

// Each run has its own Monkey, so coins, known words and the watchdog's notes start afresh.
void RunMonkey(Driver& driver, int actions) {
    Monkey(driver).Run(actions);
}

}  // namespace qv::drive
