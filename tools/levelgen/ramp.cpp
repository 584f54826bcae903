#include "levelgen/ramp.h"

#include <algorithm>
#include <array>

namespace qv::levelgen {
namespace {

// Over a stage the number of words climbs from `firstWords` to `lastWords`.
struct Stage {
    int firstLevel;
    int lastLevel;
    int letters;
    int firstWords;
    int lastWords;
};

constexpr std::array<Stage, 5> kStages = {
    {{1, 4, 3, 2, 2}, {5, 19, 4, 3, 4}, {20, 99, 5, 4, 6}, {100, 399, 6, 6, 8}, {400, 1000, 7, 8, 11}}};

// Ten levels of tension and relief: how many stages back a level reaches, and its extra words.
struct Beat {
    int stagesBack;
    int extraWords;
};

constexpr std::array<Beat, 10> kRhythm = {
    {{0, 0}, {1, -1}, {0, -1}, {0, 0}, {1, 0}, {0, -1}, {0, 1}, {2, 0}, {1, -1}, {0, 1}}};

constexpr int kFirstRhythmLevel = 20;
constexpr int kFirstOccasionalWordLevel = 100;

}  // namespace

int LevelsInChapter(int chapter) {
    return std::min(4 + chapter, 20);
}

LevelPlan PlanLevel(int number) {
    int current = 0;
    while (current + 1 < std::ssize(kStages) && number > kStages[current].lastLevel) ++current;
    const Beat beat = number < kFirstRhythmLevel ? Beat{} : kRhythm[number % kRhythm.size()];
    // An easy level goes back at most to the four-letter wheels, and only to five later on.
    const int easiest = current >= 3 ? 2 : std::min(current, 1);
    const Stage& stage = kStages[std::max(current - beat.stagesBack, easiest)];

    const int climbed = (std::min(number, stage.lastLevel) - stage.firstLevel) *
                        (stage.lastWords - stage.firstWords + 1) / (stage.lastLevel - stage.firstLevel + 1);
    const size_t words = stage.firstWords + climbed + beat.extraWords;
    return {.letters = static_cast<size_t>(stage.letters),
            .words = words,
            .mostShortWords = stage.letters == 7   ? words / 3
                              : stage.letters == 6 ? 3
                                                   : words - 1,
            .rarest = number < kFirstOccasionalWordLevel ? Rarity::Familiar : Rarity::Occasional};
}

}  // namespace qv::levelgen
