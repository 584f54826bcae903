/*
 * Checks how coroutines start, wait, nest, stop, fail and end together with the objects they
 * belong to. Tests start a routine on the fixture or on an Actor, step the engine by frames and
 * read the text that the routines have added to a shared page. What is absent from that text
 * matters too, since it shows code that was not resumed.
 */
#include <thread>

#include "support/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Component {
    Routine Nap(std::string* page) {
        co_await WaitSeconds(10);
        *page += "woke " + GetNode().Name();
    }
    Routine NapGuarded(std::string* page) {
        // A shared_ptr runs its deleter even for a null pointer, so this writes the node's name
        // when the coroutine's locals are destroyed. The node must still exist then.
        const std::shared_ptr<void> guard(nullptr, [this, page](void*) { *page += GetNode().Name(); });
        co_await WaitSeconds(10);
    }
    Task<int> Answer() {
        co_await WaitSeconds(10);
        co_return 42;
    }
    Routine Vanish(std::string* page) {
        co_await NextFrame();
        // Code up to the next wait still runs after this and may read the node; that wait then
        // never returns.
        GetNode().Destroy();
        *page += "left " + GetNode().Name();
        co_await NextFrame();
        *page += " and came back";
    }
};

class RoutineTest : public test::EngineTest {
protected:
    Actor& AddActor() { return SceneRoot().AddChild("actor").Add<Actor>(); }

    // Takes the word by value, so that it lives in the coroutine frame across the wait.
    Routine Say(std::string word, double seconds) {
        co_await WaitSeconds(seconds);
        page += word;
    }
    Routine Around(Routine inner) {
        page += "(";
        co_await inner;
        page += ")";
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    template <class T>
    Routine Report(Task<T> task) {
        try {
            page += fmt::to_string(co_await task);
        } catch (const std::exception& error) {
            page += error.what();
        }
    }
    Routine StopSelf() {
        // Routines start at once, so without this wait handle would not yet be assigned when Stop
        // is called.
        co_await NextFrame();
        handle.Stop();
        page += "stopping";
        co_await WaitUntil([] { return true; });
        page += " in vain";
    }
    Routine NestGuarded(Actor* actor) { co_await actor->NapGuarded(&page); }
    Routine WaitReal() { co_await WaitRealSeconds(5); }

    std::string page;
    RoutineHandle handle;
};

TEST_F(RoutineTest, StartsAtOnceAndLosesNoFrameToNestingEvenOnAnInactiveNode) {
    Actor& actor = AddActor();
    actor.GetNode().SetActive(false);
    handle = actor.StartRoutine(Around(Around(Say("word", 0.5))));
    // Half a second ends in the 30th frame, so a single frame lost to nesting would show in the
    // checks below.
    RunFrames(29);
    EXPECT_EQ(page, "((");
    RunFrames();
    EXPECT_EQ(page, "((word))");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyRealTimePassesInTheBackground) {
    const RoutineHandle game = StartRoutineOn(*this, Say("", 5));
    const RoutineHandle real = StartRoutineOn(*this, WaitReal());
    engine->SetPaused(true);
    clock.Advance(60);
    engine->SetPaused(false);
    RunFrames();
    EXPECT_TRUE(game.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(RoutineTest, StopsItselfAndItsCallersAtTheNextWait) {
    handle = StartRoutineOn(*this, Around(StopSelf()));
    RunFrames(3);
    EXPECT_EQ(page, "(stopping");
}

TEST_F(RoutineTest, MayDestroyItsOwnNode) {
    Actor& actor = AddActor();
    actor.StartRoutine(actor.Vanish(&page));
    RunFrames(3);
    EXPECT_EQ(page, "left actor");
}

TEST_F(RoutineTest, ErrorsReachTheStarterOrElseTheLog) {
    StartRoutineOn(*this, Around(Fail()), [&](const std::exception& error) { page += error.what(); });
    RunFrames();
    EXPECT_EQ(page, "(broken");
    EXPECT_THAT(errors.Take(), testing::IsEmpty());

    StartRoutineOn(*this, Fail());
    RunFrames();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, TheCallerGoesOnWhenTheObjectOfANestedRoutineDies) {
    Actor& actor = AddActor();
    StartRoutineOn(*this, Around(actor.Nap(&page)));
    StartRoutineOn(*this, Report(actor.Answer()));
    RunFrames();
    // Both awaited routines belong to the actor. A Routine owes no result, so its caller goes on
    // and writes ")"; a Task owes a value, so its caller gets an error instead.
    actor.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(page, "()the object that was to give a result has been destroyed");
}

TEST_F(RoutineTest, LocalsOfAnAbandonedRoutineGoBeforeItsNodeIsFreed) {
    Actor& actor = AddActor();
    StartRoutineOn(*this, actor.NapGuarded(&page));
    StartRoutineOn(*this, NestGuarded(&actor));
    actor.GetNode().DestroyAfter(0);
    RunFrames();
    EXPECT_EQ(page, "actoractor");
}

TEST_F(RoutineTest, WorkersHandBackResultsAndErrorsUnlessTheOwnerIsGone) {
    const auto main = std::this_thread::get_id();
    StartRoutineOn(*this, Report(RunOnWorker([main] { return std::this_thread::get_id() != main; })));
    // The return type must be spelled out, as a body that just throws would be deduced as void.
    StartRoutineOn(*this, Report(RunOnWorker([]() -> int { throw std::runtime_error(" broken"); })));
    Actor& actor = AddActor();
    actor.StartRoutine(Report(RunOnWorker([] { return 7; })));
    actor.GetNode().Destroy();
    // Results are handed over in a frame, not from the worker's thread, so nothing is written yet.
    EXPECT_EQ(page, "");
    RunFrames();
    EXPECT_EQ(page, "true broken");
}

TEST_F(RoutineTest, OnlyTheFirstAnswerCountsAndALateOneIsHarmless) {
    std::function<void(int)> answer;
    StartRoutineOn(*this, Report(WaitResult<int>([&](auto done) { answer = done; })));
    // The routine has already run up to its wait, so answer is set. The second call comes before
    // any frame has run, the third after the result was reported.
    answer(1);
    answer(2);
    RunFrames(2);
    answer(3);
    EXPECT_EQ(page, "1");
}

}  // namespace
}  // namespace qv
