/*
 * Sorts an address into a page of the game, an accepted outside address or a refusal, and starts
 * xdg-open for the first two. A refused address is never recorded.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/base/log.h"
#include "platform/journal.h"
#include "platform/resources.h"

namespace qv {

namespace {

constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

bool IsAllowed(std::string_view url) {
    // The prefix must match in case as well. The letters are taken as unsigned because iscntrl is
    // undefined for negative values.
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter) != 0; });
}

std::optional<std::filesystem::path> FindPage(const Resources& resources, const std::string& url) {
    constexpr std::string_view kScheme = "page:";
    // Without a slash the name cannot leave the pages folder: "page:help" looks up
    // pages/help.html, while "page:../help" finds nothing and is then refused.
    if (!url.starts_with(kScheme) || url.find('/') != std::string::npos) return std::nullopt;
    return resources.Find("pages/" + url.substr(kScheme.size()) + ".html");
}

// Waiting for the child reaps it when it ends. The detached thread holds only the process id, so
// it may outlive the opener.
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
    const auto page = FindPage(_resources, url);
    if (!page && !IsAllowed(url)) {
        log::Warning("UrlOpener | refused: {:?}", url);
        return false;
    }
    if (_isFailing) return false;
    _journal.Add(Journal::kUrls, url);
    // Without the desktop, recording the address already counts as success.
    return !_usesDesktop || Launch(page ? std::filesystem::absolute(*page).string() : url);
}

}  // namespace qv
