#pragma once

#include "core/bootstrap/bootstrap_item.h"

namespace qv {

// The place of a user profile among the services. The game keeps none, so it has no operations.
class IUserData {
public:
    virtual ~IUserData() = default;
};

class UserDataController final : public BootstrapItem<UserDataController, IUserData> {};

}  // namespace qv
