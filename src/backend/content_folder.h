#pragma once

#include "backend/http/message.h"

namespace qv::backend {

// Serves the files of one folder as /{dev,prod}/{android,ios}/VERSION/NAME. Every environment,
// platform and version gets the same files.
class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // None when the request names no such file.
    std::optional<Response> Answer(const Request& request) const;

private:
    std::filesystem::path _folder;
};

}  // namespace qv::backend
