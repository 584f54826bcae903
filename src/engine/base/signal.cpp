#include "engine/base/signal.h"

namespace qv {

template class Signal<>;

}  // namespace qv
