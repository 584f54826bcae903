#include "core/records/json_wrapper.h"

#include "engine/base/log.h"

namespace qv {

// No details: the text may hold a secret, and the parser's message quotes it.
void JsonWrapper::LogParseError() {
    log::Error("JsonWrapper | PARSE_ERROR");
}

}  // namespace qv
