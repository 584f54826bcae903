#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "drive/driver.h"

namespace qv::drive {

// Runs one command and gives {"ok":true,...} or {"ok":false,"error":"..."}.
nlohmann::ordered_json Execute(Driver& driver, std::string_view line);

// Answers each line that holds a command, then quits the app. False if any command failed.
bool RunScript(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace qv::drive
