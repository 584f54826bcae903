#pragma once

#include <string>
#include <string_view>

// Standard Base64, with padding and without line breaks.
namespace qv::base64 {

std::string Encode(std::string_view bytes);

// Raises RecordError on anything else.
std::string Decode(std::string_view text);

}  // namespace qv::base64
