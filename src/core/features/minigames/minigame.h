#pragma once

#include "core/records/archive.h"

namespace qv {

enum class MinigameType { Orthography = 0, OppositeWord = 1, MissingWord = 2 };

struct MinigameTaskModel {
    int taskId = 0;
    MinigameType gameType = MinigameType::Orthography;
    std::string goal;      // the instruction above the task
    std::string question;  // not shown for Orthography
    int coins = 0;
    std::vector<std::string> answers;  // the right one holds a part in square brackets
    std::vector<std::string> letters;  // the wheel of an OppositeWord task
    QV_FIELDS(taskId, gameType, goal, question, coins, answers, letters)
};
using MinigameTask = MinigameTaskModel;

struct MinigameModel {
    int minigameId = 0;  // 1, 2, 3... in play order
    std::vector<MinigameTaskModel> tasks;
    QV_FIELDS(minigameId, tasks)
};
using Minigame = MinigameModel;

struct MinigameTaskResultModel {
    MinigameTask minigameTask;
    bool isCompleted = false;  // answered right
};
using MinigameTaskResult = MinigameTaskResultModel;

}  // namespace qv
