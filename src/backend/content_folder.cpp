#include "backend/content_folder.h"

#include <algorithm>

namespace qv::backend {
namespace {

// Holds no separator and cannot be "..", so it names something directly inside a folder.
bool IsPlainName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

std::optional<std::string_view> FileName(std::string_view path) {
    for (const std::string_view base : {"/dev/android/", "/dev/ios/", "/prod/android/", "/prod/ios/"}) {
        if (!path.starts_with(base)) continue;
        path.remove_prefix(base.size());
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos) break;
        const std::string_view version = path.substr(0, slash), name = path.substr(slash + 1);
        if (IsPlainName(version) && IsPlainName(name)) return name;
        break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Response> ContentFolder::Answer(const Request& request) const {
    const auto name = FileName(request.path);
    if (request.method != "GET" || !name) return std::nullopt;

    // A link could lead out of the folder, so links are not followed.
    const std::filesystem::path file = _folder / *name;
    std::error_code ignored;
    if (!is_regular_file(symlink_status(file, ignored))) return std::nullopt;
    return Response{.contentType = "application/octet-stream", .file = file};
}

}  // namespace qv::backend
