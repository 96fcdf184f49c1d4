/*
 * Times the lookup text cleaner on 64 MiB inputs: an answer-shaped text cleaned into one string,
 * the same text handed to a sink in pieces, and a text of commas only. Throughput is reported
 * against the input's size, in milliseconds of wall time.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/lookup/AnswerText.h"
#include "app/lookup/CleanLookupText.h"

namespace {

// 64 << 20 is 67,108,864 bytes.
constexpr std::size_t kInputBytes = 64u << 20;

void Clean(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        std::string result = veskar::CleanLookupText(text);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    // Counted in input bytes, not in the length of the cleaned result.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_CleanAnswerShaped(benchmark::State& state)
{
    // Built on the first call and kept, so later runs of this benchmark do not rebuild it.
    static const std::string text = AnswerShapedText(kInputBytes);
    Clean(state, text);
}

// The same pass handing its result on in pieces, as veskar-resolve clean writes it out.
void BM_CleanAnswerShapedInPieces(benchmark::State& state)
{
    static const std::string text = AnswerShapedText(kInputBytes);
    for (auto _ : state) {
        std::size_t cleaned = 0;
        // Only the sizes of the pieces are summed; the result is never held whole.
        veskar::CleanLookupText(text, [&cleaned](std::string_view piece) {
            benchmark::DoNotOptimize(piece.data());
            cleaned += piece.size();
        });
        benchmark::DoNotOptimize(cleaned);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_CleanCommas(benchmark::State& state)
{
    static const std::string text(kInputBytes, ',');
    Clean(state, text);
}

} // namespace

BENCHMARK(BM_CleanAnswerShaped)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CleanAnswerShapedInPieces)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CleanCommas)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
