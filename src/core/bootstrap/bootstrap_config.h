#pragma once

#include <string>
#include <vector>

#include "core/bootstrap/bootstrap_item.h"

namespace qv {

struct BootstrapModel {
    std::string name;
    Template<IBootstrapItem> build;
    bool isEnable = true;
};

// Each list runs in its own order, and the major items come first.
struct BootstrapConfig {
    std::string nextScene;
    std::vector<BootstrapModel> majorItems;  // not waited for, so they must be ready at once
    std::vector<BootstrapModel> initItems;
};

// An item that is a lone component.
template <class Item>
BootstrapModel StartUpItem() {
    return {std::string(TypeId::Of<Item>().Name()), [](Node& node) -> Item& { return node.Add<Item>(); }};
}

// An item that a function builds and wires.
template <class Item>
BootstrapModel StartUpItem(Item& (*build)(Node&)) {
    return {std::string(TypeId::Of<Item>().Name()), build};
}

}  // namespace qv
