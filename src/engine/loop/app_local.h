#pragma once

#include "engine/base/object.h"

namespace qv {

namespace detail {
void AtEngineExit(Action cleanUp);
}

// The one T of this run of the app, made on first use and destroyed with the engine, after the scene.
// It takes the place of every mutable static, so that a test can launch the game many times.
template <class T>
T& AppLocal() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::AtEngineExit([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace qv
