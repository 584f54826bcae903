#pragma once

namespace qv {

// The id alone fixes what a quest counts. The numbers are stored, and start at 0 for Quest01.
enum class QuestId {
    Quest01,
    Quest02,
    Quest03,
    Quest04,
    Quest05,
    Quest06,
    Quest07,
    Quest08,
    Quest09,
    Quest10,
    Quest11,
    Quest12,
    Quest13,
    Quest14,
    Quest15,
    Quest16,
    Quest17,
    Quest18,
    Quest19,
    Quest20,
    Quest21,
    Quest22,
};

// Where the go button of a quest's row leads.
enum class QuestIntent { None = 0, StartLevel = 1, RewardedVideo = 2, WonderWheel = 3 };

}  // namespace qv
