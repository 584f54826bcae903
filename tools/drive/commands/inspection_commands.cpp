/*
 * Answers the commands that look at the game: the nodes on screen, a channel of the journal, a
 * screenshot, and frame times with counts of what is alive. Each handler reads its arguments from
 * the command line and returns a JSON answer, and the table at the end ties the handlers to their
 * command words. Stats empties the driver's list of frame times as it reads it, so each call
 * covers the frames since the one before.
 */
#include <fmt/format.h>
#include <malloc.h>

#include "drive/command.h"
#include "drive/screen.h"
#include "engine/canvas/stage.h"
#include "engine/render/screenshot.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_tree.h"
#include "engine/tween/tween_runner.h"
#include "platform/journal.h"
#include "platform/platform.h"

namespace qv::drive {

namespace {

// The four rect values are rounded one by one, so x plus width may miss the rounded right edge: x
// 0.4 and width 10.4 give 0 and 10, though the edge at 10.8 rounds to 11.
Answer Describe(const Shown& shown, const Screen& screen) {
    const Rect& rect = shown.rect;
    Answer node{
        {"path", shown.path},
        {"rect",
         {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size.x),
          std::lround(rect.size.y)}},
        {"text", shown.text},
        {"tappable", shown.isControl && screen.TapPoint(shown)},
    };
    // These two keys are left out when false, so a reader has to take a missing key as false.
    if (shown.isScrollable) node["scrollable"] = true;
    if (shown.isOverflowing) node["overflows"] = true;
    return node;
}

Answer RunUi(Driver& driver, Arguments& arguments) {
    arguments.End();
    const Screen screen(driver.GetEngine().GetStage());
    Answer nodes = Answer::array();
    for (const Shown& shown : screen.Nodes()) {
        if (shown.IsListed()) nodes.push_back(Describe(shown, screen));
    }
    return {{"nodes", std::move(nodes)}};
}

// Visits a journal field's value. JSON text is parsed, so that it nests in the answer instead of
// appearing as a quoted string; other types convert as they are. The plain overload wins over the
// generic one for JsonText.
struct ToJson {
    Answer operator()(const JsonText& json) const { return Answer::parse(json.text); }
    Answer operator()(const auto& value) const { return value; }
};

Answer RunLog(Driver& driver, Arguments& arguments) {
    const std::string channel = arguments.Word();
    if (std::ranges::count(Journal::kChannels, channel) == 0) {
        throw std::runtime_error(fmt::format("the logs are {}", fmt::join(Journal::kChannels, ", ")));
    }
    arguments.End();
    Answer entries = Answer::array();
    for (const JournalEntry& entry : driver.GetPlatform().GetJournal().Take(channel)) {
        Answer fields{{"name", entry.name}};
        for (const auto& [key, value] : entry.fields) fields[key] = std::visit(ToJson{}, value);
        entries.push_back(std::move(fields));
    }
    return {{"entries", std::move(entries)}};
}

Answer RunShot(Driver&, Arguments& arguments) {
    const std::string file = arguments.Rest();
    SavePng(TakeScreenshot(), file);
    return {};
}

// By nearest rank, to the microsecond.
double Percentile(const std::vector<float>& sortedMillis, size_t percent) {
    // With no samples the index below would be 0 - 1, which wraps round to a huge size_t.
    if (sortedMillis.empty()) return 0;
    // Adding 99 rounds the division up. Of 120 samples, p99 gives (11880 + 99) / 100 = 119, so
    // index 118, and 100 gives index 119, the largest. A percent of 0 would wrap, so it must be at
    // least 1.
    const double millis = sortedMillis[(sortedMillis.size() * percent + 99) / 100 - 1];
    return std::round(millis * 1000) / 1000;
}

// Allocated and not yet freed. A sanitizer's allocator reports nothing here.
size_t HeapKilobytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
    return (heap.uordblks + heap.hblkhd) / 1024;
}

Answer RunStats(Driver& driver, Arguments& arguments) {
    arguments.End();
    std::vector<float> times = driver.TakeFrameTimes();
    // Percentile picks by position and relies on this ascending order.
    std::ranges::sort(times);
    Engine& engine = driver.GetEngine();
    return {
        {"frames", times.size()},
        {"frame_ms",
         {{"p50", Percentile(times, 50)}, {"p99", Percentile(times, 99)}, {"max", Percentile(times, 100)}}},
        {"nodes", engine.Scene().NodeCount()},
        {"tweens", engine.Tweens().Count()},
        {"routines", engine.Routines().Count()},
        {"draw_calls", engine.GetStage().GetDrawList().batches.size()},
        {"heap_kb", HeapKilobytes()},
    };
}

}  // namespace

Commands InspectionCommands() {
    using enum Command::Kind;
    return {
        {"ui", "", "each visible control and text", Inspect, RunUi},
        {"log", "CHANNEL", "analytics, http, events, sounds, ... since the last call", Inspect, RunLog},
        {"shot", "FILE", "writes the frame as a PNG", Inspect, RunShot},
        {"stats", "", "frame times since the last call, and what is alive", Inspect, RunStats},
    };
}

}  // namespace qv::drive
