#pragma once

#include "core/records/archive.h"

namespace qv {

// A row of the players' statistics table.
struct LevelStatModel {
    int chapter = 0;
    int level = 0;        // inside the chapter
    std::string percent;  // shown as it is
    QV_FIELDS(chapter, level, percent)
};
using LevelStat = LevelStatModel;

}  // namespace qv
