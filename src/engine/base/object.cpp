/*
 * Numbers objects as they are constructed and gives each a shared alive flag, which outlives the
 * object and is cleared in its destructor, so copies of its Lifetime read as ended.
 */
#include "engine/base/object.h"

#include <atomic>
#include <stdexcept>

namespace qv {

namespace {
std::atomic<int> lastInstanceId = 0;
}

Object::Object() : _instanceId(++lastInstanceId) {
    _lifetime._alive = std::make_shared<bool>(true);
}

Object::~Object() {
    EndLifetime();
}

void detail::ThrowEmptyHandle() {
    throw std::logic_error("the object behind a handle is missing or destroyed");
}

const Lifetime& detail::LifetimeOrThrow(const Object* object) {
    if (!object) throw std::logic_error("only a class derived from Object can be held weakly");
    return object->GetLifetime();
}

}  // namespace qv
