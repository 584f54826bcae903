#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/base/log.h"
#include "platform/journal.h"

namespace qv {

namespace {

constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

bool IsAllowed(std::string_view url) {
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

bool Launch(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        log::Warning("UrlOpener | cannot start {} | {}", program, std::generic_category().message(error));
        return false;
    }
    // It may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        log::Warning("UrlOpener | refused: {:?}", url);
        return false;
    }
    if (_isFailing) return false;
    _journal.Add(Journal::kUrls, url);
    return !_usesDesktop || Launch(url);
}

}  // namespace qv
