/*
 * Plays the rating request and the feedback form, from the level or the settings through to the
 * stored record, the analytics and the posts that reach the server. Tests of the rating set their
 * options first, then call Start, which installs the schedule before the game's first command, and
 * then jump between levels to bring up a request. Three stars lead on to the feedback form and
 * four to the platform's review sheet. Posts empties the request log, so each call covers only
 * what was sent since the last one.
 */
#include <fmt/format.h>

#include "features/prompts/rate_us_component.h"
#include "platform/platform.h"
#include "platform/review/in_app_review.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PromptsTest : public GameTest {
protected:
    // Asks at levels 10, 13 and 16: the fifth of chapter 2, and the second and fifth of chapter 3.
    void Start(bool isCustom = true) {
        // Doubled braces are literal ones to fmt; the single pair takes the flag. The first
        // request comes at the required level 10, and the delay of 3 and the limit of 3 attempts
        // give 13 and 16.
        SetRemoteConfig(fmt::format(R"({{"feedback_start_level": "3", "rate_us_setup": {{"isEnable": true,
            "levelRequired": 10, "rateRequestDelay": 3, "rateRequestAttempts": 3, "isCustomPopupEnable": {}}}}})",
                                    isCustom));
        Do("settle");
    }

    void Tap(const std::string& path) { DoAll({"tap " + path, "wait 1", "settle"}); }
    // Works with the game's own settings, without a call to Start.
    void OpenFromSettings() {
        DoAll({"settle", "goto 1 4", "restart", "reach home"});
        Tap("Settings");
        Tap("Feedback");
    }

    std::vector<std::string> Dialogs() { return Do("state")["dialogs"]; }
    Json Record() { return Do(fmt::format("record {}", prompts::RateUsComponent::Data::kKey))["value"]; }
    static InAppReview& Review() { return Platform::Current().Get<InAppReview>(); }

    // "path status place: text" for each post since the last call.
    std::vector<std::string> Posts() {
        std::vector<std::string> posts;
        for (const Json& entry : Log("http")) {
            const std::string name = entry["name"];
            // The log holds other requests too. Cutting the name at "feedback" drops what comes
            // before it but keeps "feedback/words" apart from plain "feedback".
            if (name.find("feedback") == name.npos) continue;
            // A body may be logged as JSON text or as a parsed value; both end up as an object
            // here.
            const Json body =
                entry["body"].is_string() ? Json::parse(entry["body"].get<std::string>()) : entry["body"];
            posts.push_back(fmt::format("{} {} {}: {}", name.substr(name.find("feedback")),
                                        entry["status"].dump(), body["feedback_place"].get<std::string>(),
                                        body["text"].get<std::string>()));
        }
        return posts;
    }
};

TEST_F(PromptsTest, AsksOnScheduleOnceALevelUntilTheAttemptsAreUsed) {
    Start();
    std::vector<int> askedAt;
    // 2 4 is level 9, one too early. 2 5 comes twice to show that a level asks once, 2 6 and 3 1
    // are levels 11 and 12, within the delay, and 4 1 comes after the attempts are used.
    for (const char* place : {"2 4", "2 5", "2 5", "2 6", "3 1", "3 2", "3 3", "3 5", "4 1"}) {
        DoAll({fmt::format("goto {}", place), "play 0"});
        for (const std::string& name : LogNames("analytics")) {
            if (name != "rate_app_custom_view") continue;
            askedAt.push_back(Do("state")["level"]);
            break;
        }
    }
    // No stars were given on the way, so the attempts run out while the stored rating stays 0.
    EXPECT_THAT(askedAt, ElementsAre(10, 13, 16));
    EXPECT_EQ(Record()["attemptCount"], 3);
    EXPECT_EQ(Record()["lastCustomRate"], 0);
}

TEST_F(PromptsTest, ThreeStarsLeadToFeedbackThatReachesTheServer) {
    options.language = "ru";
    Start();
    DoAll({"goto 2 5", "reach IRateUsDialog"});
    Tap("Star3");
    Tap("Rate");
    EXPECT_THAT(Dialogs(), ElementsAre("IFeedbackDialog"));
    EXPECT_THAT(Reported({"rate_app"}),
                ElementsAre("rate_app_custom_view level=10", "rate_app_custom_received level=10 rating=3"));
    DoAll({"type Ещё «слов», пожалуйста!", "tap Send", "wait 1", "reach IMessageDialog"});
    EXPECT_THAT(TextOf("MessageDialog/View/Group/Safe/Window/Body/Message"), HasSubstr("Спасибо"));
    EXPECT_THAT(Posts(), ElementsAre("feedback 200 settings: Ещё «слов», пожалуйста!"));

    // A low rating does not end the schedule: the star dialog returns at level 13, with the
    // earlier 3 still on record.
    DoAll({"play 0", "goto 3 2", "reach IRateUsDialog"});
    EXPECT_EQ(Record()["lastCustomRate"], 3);
}

TEST_F(PromptsTest, FourStarsLeadToTheStoreAndLaterAsksGoStraightThere) {
    Start();
    DoAll({"goto 2 5", "reach IRateUsDialog"});
    Tap("Star4");
    Tap("Rate");
    // The four stars only bring up the sheet; the player counts as having rated once it is
    // submitted.
    EXPECT_EQ(Record()["isRated"], false);
    Tap("Sheet/Submit");
    EXPECT_EQ(Record()["isRated"], true);
    EXPECT_EQ(Record()["lastCustomRate"], 4);

    // With 4 stars on record, level 13 skips the star dialog and shows the sheet directly, even
    // though the player already counts as rated.
    DoAll({"play 0", "goto 3 2", "reach level"});
    EXPECT_TRUE(IsTappable("Sheet/Submit"));
    Do("play 1");
}

TEST_F(PromptsTest, AReviewThatFailsOrComesLateLetsTheLevelBegin) {
    using enum FaultSwitch::Mode;
    // Without the custom popup there are no stars, and the platform's review is requested at once.
    Start(false);
    Review().requestFault.SetMode(Stalled);
    DoAll({"goto 2 5", "play 0"});
    // The stalled request can now be answered, but the level has begun, so a late answer must not
    // put the sheet over it.
    Review().requestFault.SetMode(Working);
    Do("wait 1");
    EXPECT_FALSE(IsShown("Sheet/Submit"));

    Review().launchFault.SetMode(Failing);
    DoAll({"goto 3 2", "play 0"});
    Review().launchFault.SetMode(Working);
    DoAll({"set network off", "goto 3 5", "play 0"});
    // A stalled request, a failed launch and a missing network each use up one attempt, and none
    // of them counts as a rating.
    EXPECT_EQ(Record()["attemptCount"], 3);
    EXPECT_EQ(Record()["isRated"], false);
}

// Marking the player as rated is how a platform with no review to offer is dealt with; the level
// begins with no sheet.
TEST_F(PromptsTest, APlatformWithoutAReviewCountsAsRated) {
    options.platform = PlatformKind::Desktop;
    Start(false);
    DoAll({"goto 2 5", "reach level"});
    EXPECT_FALSE(IsShown("Sheet/Submit"));
    EXPECT_EQ(Record()["isRated"], true);
}

TEST_F(PromptsTest, FeedbackNeedsATextAndANetwork) {
    OpenFromSettings();
    EXPECT_FALSE(IsTappable("Send"));
    // Enter alone does not make a text, so the tap on Send leaves the form open.
    DoAll({"key enter"});
    Tap("Send");
    EXPECT_THAT(Dialogs(), ElementsAre("IFeedbackDialog"));
    EXPECT_FALSE(IsTappable("Send"));

    DoAll({"key enter", "type Hello", "key enter", "set network off"});
    // Without a network the notice opens over the form and nothing is posted. The text is kept, so
    // the same form can send it later, without the Enter presses around "Hello".
    Tap("Send");
    EXPECT_THAT(Dialogs(), ElementsAre("IFeedbackDialog", "INoInternetDialog"));
    EXPECT_THAT(Posts(), IsEmpty());
    Tap("Ok");
    Do("set network on");
    Tap("Send");
    EXPECT_THAT(Posts(), ElementsAre("feedback 200 settings: Hello"));

    // After a successful post the form opens empty again, which is why Send is disabled.
    Tap("Ok");
    Tap("Settings");
    Tap("Feedback");
    EXPECT_FALSE(IsTappable("Send"));
}

TEST_F(PromptsTest, APostThatFailsGetsNoThanks) {
    OpenFromSettings();
    DoAll({"set server stall", "type Hello"});
    Tap("Send");
    // The form closes before the outcome is known. The stalled post then ends in the server notice
    // instead of the thanks.
    EXPECT_THAT(Dialogs(), IsEmpty());
    RunUntil([this] { return !Dialogs().empty(); }, 120);
    EXPECT_THAT(Dialogs(), ElementsAre("IServerUnavailableDialog"));
}

TEST_F(PromptsTest, AWordAndTheLevelCompleteScreenNameTheirLevel) {
    Start();
    DoAll({"goto 30 3", "play 0", "draw ring", "wait 3", "play 0"});
    Tap("BonusWords/View/Open");
    Tap("Suggest");
    DoAll({"type quillet", "key enter", "wait 1", "reach IMessageDialog", "play 0"});
    DoAll({"solve", "wait 6", "reach level_complete"});
    Tap("Feedback");
    DoAll({"type Too easy", "tap Send", "wait 1", "reach IMessageDialog"});
    // Both posts name level 463, the third of chapter 30. A suggested word goes to its own path
    // and adds a "w" to the level, which tells the two kinds apart.
    EXPECT_THAT(Posts(), ElementsAre("feedback/words 200 463w: quillet", "feedback 200 463: Too easy"));
}

}  // namespace
}  // namespace qv::test
