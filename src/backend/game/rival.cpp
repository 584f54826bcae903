#include "backend/game/rival.h"

#include <algorithm>
#include <array>
#include <random>

namespace qv::backend {
namespace {

constexpr UnixMs kHour = 3'600'000;
constexpr UnixMs kMonth = kHour * 24 * 30;

// Each rival earns this share of what the one before does. A level brings from 150 hearts early on to
// several hundred later, so tenth place (about 1400 a day) goes to whoever plays enough to finish the
// season pass, first place takes twice that and more, and the tail is within reach of a first evening.
constexpr double kBestMonthlyScore = 100'000;
constexpr double kPaceStep = 0.91;

constexpr std::array kNicknames = {
    "InkyOwl",    "Marta_K",     "wordsmith88", "TeaAndTiles", "Oleg.V",   "PuzzleFox",   "grandma_jo",
    "Lexi",       "NightHeron",  "sasha_spb",   "QuietQuill",  "Tom1962",  "vowel_owl",   "Priya.S",
    "MapleLeaf",  "anagramma",   "Kenji",       "BlueJay7",    "Irina_M",  "crosswalker", "SunnyDee",
    "Mateo",      "bookmoth",    "Nadia-R",     "PaperCrane",  "old_salt", "Freya",       "LetterBox",
    "dima2004",   "WillowWisp",  "Amara",       "comma_chief", "RainyDay", "Lars.H",      "pencil_stub",
    "Zoya",       "HoneyBadger", "mr_synonym",  "Clementine",  "Yusuf_A",  "FernGarden",  "katya.k",
    "SlowTurtle", "Beatriz",     "nine_down",   "Juniper",     "Pavel77",  "CocoaMug",    "Noor",
    "riddle_me",  "SnowFinch",   "Giulia_B",    "last_tram",   "Hazel",    "MossyStone",  "Artem_L",
    "doodlebug",  "Ingrid",      "LazySunday",  "Wren",
};

}  // namespace

std::int64_t Rival::ScoreAt(UnixMs time) const {
    if (time < firstSitting) return 0;
    const std::int64_t sittings = (time - firstSitting) / sittingInterval;
    // Less than one sitting's worth of scatter makes the sittings differ and keeps the total rising.
    const std::int64_t scatter = (sittings * sittings * 7919 + sittingInterval) % pointsPerSitting;
    return sittings * pointsPerSitting + scatter;
}

std::vector<Rival> MakeRivals(std::uint64_t seed, UnixMs foundedAt) {
    std::mt19937_64 random(seed);
    const auto between = [&](UnixMs low, UnixMs high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    auto nicknames = kNicknames;
    std::ranges::shuffle(nicknames, random);

    std::vector<Rival> rivals;
    double monthlyScore = kBestMonthlyScore;
    for (const char* nickname : nicknames) {
        const UnixMs interval = between(4 * kHour, 30 * kHour);
        const auto points = static_cast<std::int64_t>(monthlyScore * static_cast<double>(interval) / kMonth);
        rivals.push_back({nickname, foundedAt - between(kMonth, 6 * kMonth), interval, points + 1});
        monthlyScore *= kPaceStep;
    }
    return rivals;
}

}  // namespace qv::backend
