#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace qv {

class IDebugController {
public:
    virtual ~IDebugController() = default;

    // Every version of the app that this device has started, oldest first.
    virtual const std::vector<std::string>& LastVersions() const = 0;

    // Both do nothing outside test mode. A command replaces one of the same name and goes with its owner.
    virtual void AddCommand(const Object* owner, std::string command, std::string description,
                            Action action) = 0;
    virtual void RemoveCommand(const std::string& command) = 0;
};

}  // namespace qv
