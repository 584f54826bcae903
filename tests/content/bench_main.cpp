/*
 * Times how long the shipped level sets, vocabulary and dictionary take to load with their
 * readers. The result of a load is passed to DoNotOptimize, without which the compiler might drop
 * work whose outcome is not used.
 */
#include <benchmark/benchmark.h>

#include "core/content/definitions_file.h"
#include "core/content/level_set_file.h"
#include "core/content/vocabulary_file.h"
#include "shipped_content.h"

namespace {

using namespace qv::content;

template <class Reader>
void Load(benchmark::State& state, Reader read, const char* name) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadShipped(read, name));
}

BENCHMARK_CAPTURE(Load, EnglishLevels, ReadLevelSet, "LevelsConfig_EN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, RussianLevels, ReadLevelSet, "LevelsConfig_RU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, Vocabulary, ReadVocabulary, "VocabularyConfig_EN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, Dictionary, ReadDefinitions, "GameDictionaryConfig_EN")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
