/*
 * Drives the event dispatcher, its command queues and the command buffer, with listeners and
 * commands writing letters into one shared trace whose order is then compared. A command ends when
 * its done callback is called; held commands park that callback in finish until the test calls it.
 * Delayed events, events from another thread and the buffer's polling move on only while the test
 * runs frames, so frame counts are part of what is checked.
 */
#include <thread>

#include "core/events/app_events.h"
#include "core/events/command_buffer.h"
#include "platform/journal.h"
#include "support/start_up_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kEvent = events::kGameWordFailed;
constexpr QueueName kQueue = events::kUiScreenDialogsQueue;
constexpr QueueName kOtherQueue = events::kServicesMarketOffers;

// Listeners and commands that each write a letter when they run.
class EventsTest : public test::StartUpTest {
protected:
    EventsTest() { Start(); }

    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }
    // Returns the letters and leaves the trace empty, so the next check sees only what ran since
    // this one.
    std::string Take() { return std::exchange(trace, {}); }

    CommandPtr Quick(char letter) {
        // The letter is written when the command runs, not when it completes: a held 'a' is in the
        // trace before finish['a'] is called.
        return Command::Make(
            this, [](Action done) { done(); }, Note(letter));
    }
    // The queue stands still until the test calls finish[letter]. A second held command with the
    // same letter would overwrite the first callback.
    CommandPtr Held(char letter) {
        return Command::Make(
            this, [this, letter](Action done) { finish[letter] = done; }, Note(letter));
    }

    // Every way in which a command can misbehave; each must count as one completion. Two of them raise.
    std::vector<CommandPtr> Faulty() {
        // Keeps done before raising, so a test can call it late, when the error has already
        // counted as the completion.
        const auto raisesThenCompletes = [this](Action done) {
            finish['!'] = done;
            throw std::runtime_error("before");
        };
        const auto completesThenRaises = [](Action done) {
            done();
            done();
            throw std::runtime_error("after");
        };
        return {nullptr, Command::Make(this, nullptr), Command::Make(this, raisesThenCompletes),
                Command::Make(this, completesThenRaises)};
    }

    // Changes the listener list in the middle of a delivery. 'n' is missing from the first trace,
    // "fxa", because that delivery goes over the list as it was when it began.
    void LeaveOnce() {
        trace += 'x';
        dispatcher->RemoveListener(kEvent, this, &EventsTest::LeaveOnce);
        dispatcher->AddListener(kEvent, this, Note('n'));
    }
    void ListenOnce() { dispatcher->AddListener(kEvent, this, &EventsTest::LeaveOnce); }

    std::string trace;
    std::map<char, Action> finish;
    CommandBuffer buffer;
};

TEST_F(EventsTest, ListenersRunInOrderOverASnapshot) {
    ListenOnce();
    dispatcher->AddListener(kEvent, this, Note('a'));
    // The last argument puts 'f' ahead of the listeners that were added earlier.
    dispatcher->AddListener(kEvent, this, Note('f'), true);
    dispatcher->TriggerEvent(kEvent, {this});
    EXPECT_EQ(Take(), "fxa");
    dispatcher->TriggerEvent(kEvent, {this});
    EXPECT_EQ(Take(), "fan");
}

TEST_F(EventsTest, AListenersErrorEndsThatDeliveryAndReachesTheCaller) {
    dispatcher->AddListener(kEvent, this, [this] {
        trace += 'a';
        // True in the first delivery only: the second one makes the trace "aa", raises nothing and
        // goes on to 'b'.
        if (trace == "a") throw std::runtime_error("once");
    });
    dispatcher->AddListener(kEvent, this, Note('b'));
    EXPECT_THROW(dispatcher->TriggerEvent(kEvent, {this}), std::runtime_error);
    dispatcher->TriggerEvent(kEvent, {this});
    EXPECT_EQ(trace, "aab");
}

TEST_F(EventsTest, ADelayedEventGoesToTheListenersOfItsMomentUnlessThereWereNone) {
    // With nobody listening at the call, the event is journaled at once and then dropped: 'a' and
    // 'b' are both registered before 0.2 s have passed, yet hear nothing of it.
    dispatcher->TriggerEvent(kEvent, {this}, 0.2f);
    EXPECT_THAT(platform->GetJournal().TakeNames(Journal::kEvents), ElementsAre("GAME_WORD_FAILED"));

    dispatcher->AddListener(kEvent, this, Note('a'));
    dispatcher->TriggerEvent(kEvent, {this}, 0.5f);
    dispatcher->AddListener(kEvent, this, Note('b'));
    // At 60 frames a second, 0.5 s ends on frame 30. The listeners are looked up then, so 'b' is
    // reached although it was added after the call.
    RunFrames(29);
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "ab");
}

TEST_F(EventsTest, AnotherThreadReachesTheMainThreadInALaterFrame) {
    std::vector<std::thread::id> ranOn;
    const CommandEvent event({this}, [&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
    std::thread([bus = dispatcher.Get(), event] {
        bus->TriggerEvent(events::kCmdRunOnMainThread, event);
        bus->TriggerEvent(events::kCmdRunOnMainThread, event);
    }).join();
    // The thread has been joined, so reading ranOn here is no race. The action has not run on the
    // other thread, and after two frames it has run once, although it was sent twice.
    EXPECT_TRUE(ranOn.empty());
    RunFrames(2);
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
}

TEST_F(EventsTest, OneQueueRunsAtATimeAndItsCompletionMayStartTheNext) {
    // An empty queue completes within the call, which writes '0'.
    dispatcher->TriggerEventCommands(kQueue, Note('0'));
    dispatcher->ScheduleEventCommand(kQueue, Held('a'));
    // The front flag does not carry 'b' past 'a' before the trigger, but 'f', flagged while 'a' is
    // running, goes ahead of the waiting 'b' and 'c'.
    dispatcher->ScheduleEventCommand(kQueue, Quick('b'), true);
    dispatcher->ScheduleEventCommand(kOtherQueue, Quick('y'));
    dispatcher->TriggerEventCommands(kQueue,
                                     [this] { dispatcher->TriggerEventCommands(kOtherQueue, Note('.')); });
    // While kQueue is busy this completes at once and leaves 'y' waiting. 'y' runs when the
    // completion of kQueue triggers its queue again.
    dispatcher->TriggerEventCommands(kOtherQueue, Note('1'));
    EXPECT_EQ(Take(), "0a1");

    dispatcher->ScheduleEventCommand(kQueue, Quick('c'));
    dispatcher->ScheduleEventCommand(kQueue, Quick('f'), true);
    finish['a']();
    EXPECT_EQ(Take(), "fbcy.");
}

TEST_F(EventsTest, AFaultyCommandAdvancesItsQueueExactlyOnce) {
    for (const CommandPtr& command : Faulty()) dispatcher->ScheduleEventCommand(kQueue, command);
    dispatcher->ScheduleEventCommand(kQueue, Held('a'));
    dispatcher->TriggerEventCommands(kQueue, Note('.'));
    // This late completion belongs to a command that is already over. If it counted, it would end
    // 'a' and write '.' too early.
    finish['!']();
    EXPECT_EQ(Take(), "a");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("before"), HasSubstr("after")));
    finish['a']();
    EXPECT_EQ(Take(), ".");
}

TEST_F(EventsTest, TheBufferRunsQuickCommandsAtOnceAndPollsForTheRest) {
    // 250 ms are 15 frames, so polls fall on frames 15, 30, 45, 60 and 75. After 61 frames, 13
    // more reach frame 74 and show nothing; the next one is the poll.
    buffer.SetTimeOut(250);
    for (const CommandPtr& command : {Quick('a'), Held('b'), Quick('c')}) buffer.Schedule(command, true);
    buffer.Run();
    buffer.Run();
    buffer.Schedule(Quick('f'), true);
    buffer.OnCompleteMainThread = Note('.');
    RunFrames(61);
    EXPECT_EQ(Take(), "ab");

    // Completing on another thread runs nothing there; the main thread notices at its next poll,
    // writes '.' and goes on with 'f' and 'c'.
    std::thread(finish['b']).join();
    RunFrames(13);
    EXPECT_EQ(Take(), "");
    RunFrames();
    EXPECT_EQ(Take(), ".fc");

    // No new Run is needed: the drained buffer still takes up a later command.
    buffer.Schedule(Quick('d'));
    RunFrames(15);
    EXPECT_EQ(Take(), "d");
}

TEST_F(EventsTest, ARunRightAfterAStopIsFreshAndDeafToTheOldCommand) {
    buffer.Schedule(Held('a'));
    buffer.Schedule(Quick('x'));
    buffer.Run();
    buffer.Stop();
    buffer.Schedule(Held('b'));
    buffer.Schedule(Quick('c'));
    buffer.Run();
    // 'a' belongs to the stopped run. If its completion reached the new run, it would release 'c'
    // while 'b' is still held. 'x' was dropped by Stop.
    finish['a']();
    RunSeconds(1);
    EXPECT_EQ(Take(), "ab");
    finish['b']();
    RunSeconds(0.1);
    EXPECT_EQ(Take(), "c");
}

TEST_F(EventsTest, AFaultyCommandAdvancesTheBufferExactlyOnce) {
    for (const CommandPtr& command : Faulty()) buffer.Schedule(command);
    buffer.Schedule(Held('a'));
    buffer.Schedule(Quick('b'));
    buffer.Run();
    finish['!']();
    RunSeconds(1);
    EXPECT_EQ(Take(), "a");
    EXPECT_EQ(errors.Take().size(), 2u);
}

}  // namespace
}  // namespace qv
