#pragma once

#include "platform/http/http_message.h"

namespace qv {

class Journal;

// Adds the exchange to the journal under its path, with passwords, tokens and keys masked.
void RecordExchange(Journal& journal, const HttpRequest& request, const HttpResponse& response);

}  // namespace qv
