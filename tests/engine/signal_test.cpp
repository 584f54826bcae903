/*
 * Checks Signal, and the Handle and Guard of an Object, by collecting what listeners write into a
 * string, including cases where a listener changes or destroys what is being delivered.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct Writer : Object {
    explicit Writer(std::string& page) : page(page) {}
    void A() { page += "a"; }
    void B(int number) { page += std::to_string(number); }
    std::string& page;
};

TEST(Signal, AllowsDuplicatesAndRemovesOneAtATime) {
    std::string page, otherPage;
    Writer writer(page), other(otherPage);
    Signal<int> signal;
    // A takes no argument although the signal carries an int, so a listener may ignore what is
    // sent.
    signal.Add(&other, &Writer::A);
    signal.Add(&writer, &Writer::A);
    signal.Add(&writer, &Writer::B);
    signal.Add(&writer, &Writer::A);
    const Subscription dot = signal.Add([&] { page += "."; });

    signal.Invoke(1);
    // Takes out the earlier of the two: the next round writes "2a.", not "a2.".
    signal.Remove(&writer, &Writer::A);
    signal.Invoke(2);
    signal.Remove(dot);
    signal.Invoke(3);
    signal.RemoveAll(&writer);
    signal.Invoke(4);

    EXPECT_EQ(page, "a1a.2a.3a");
    EXPECT_EQ(otherPage, "aaaa");
}

TEST(Signal, DeliversOverASnapshot) {
    std::string page;
    Signal<> signal;
    signal.Add([&] {
        signal.Clear();
        signal.Add([&] { page += "new "; });
    });
    signal.Add([&] { page += "old "; });

    // Runs over the list as it was at the start, so "old" still comes although it was cleared, and
    // "new" waits for the second call.
    signal.Invoke();
    signal.Invoke();
    EXPECT_EQ(page, "old new ");
}

TEST(Signal, SurvivesTheLossOfAListenerAndOfItselfDuringDelivery) {
    std::string page;
    auto doomed = std::make_unique<Writer>(page);
    auto signal = std::make_unique<Signal<>>();
    signal->Add([&] {
        // A listener tied to an object is skipped once that object is gone, while the unbound one
        // still runs after the signal itself is freed.
        doomed.reset();
        signal.reset();
    });
    signal->Add(doomed.get(), &Writer::A);
    signal->Add([&] { page += "last"; });

    signal->Invoke();
    EXPECT_EQ(page, "last");
}

TEST(Signal, OneShotKeepsWhatIsAddedMeanwhile) {
    std::string page;
    Signal<> signal;
    signal.Add([&] {
        page += "1";
        signal.Add([&] { page += "2"; });
    });
    for (int i = 0; i < 3; ++i) {
        // Listeners are dropped after one call, but "2", added during the first round, is kept for
        // the second; the third finds none.
        signal.InvokeOnce();
        page += "|";
    }
    EXPECT_EQ(page, "1|2||");
}

TEST(Handle, ReadsAsNoneAndRaisesOnceItsObjectIsGone) {
    std::string page;
    auto writer = std::make_unique<Writer>(page);
    const Handle<Writer> handle = writer.get();
    const Action guarded = writer->Guard([raw = writer.get()] { raw->A(); });
    guarded();
    writer.reset();
    guarded();

    EXPECT_EQ(page, "a");
    EXPECT_FALSE(handle);
    EXPECT_ANY_THROW(handle->A());
}

}  // namespace
}  // namespace qv
