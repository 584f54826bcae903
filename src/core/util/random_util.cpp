/*
 * Fetches the generator from the current engine at each call.
 */
#include "core/util/random_util.h"

#include "engine/loop/engine.h"

namespace qv {

Random& RandomUtil::Rnd() {
    return Engine::Current().GetRandom();
}

}  // namespace qv
