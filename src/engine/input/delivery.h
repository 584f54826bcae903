#pragma once

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace qv {

// The nearest node, from `node` upwards, with an enabled component that is a Handler.
template <class Handler>
Node* FindHandlerNode(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

// Calls each enabled Handler of the node, if there is a node. An error is logged and goes no further.
template <class Handler, class Param, class Arg>
void Deliver(Node* node, void (Handler::*method)(Param), const Arg& arg) {
    for (std::size_t i = 0, count = node ? node->Components().size() : 0; i < count; ++i) {
        Component& component = *node->Components()[i];
        auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) log::Catching(node->Name(), [&] { (handler->*method)(arg); });
    }
}

}  // namespace qv
