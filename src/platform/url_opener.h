#pragma once

#include <string>

namespace qv {

class Journal;
class Resources;

// Hands an address to the desktop's browser or mail program. Without a window it is only recorded.
class UrlOpener {
public:
    UrlOpener(Journal& journal, const Resources& resources, bool usesDesktop)
        : _journal(journal), _resources(resources), _usesDesktop(usesDesktop) {}

    // Takes only web, mail and store addresses, and "page:NAME" for the game's own pages/NAME.html.
    // False if the address was refused or nothing could start.
    bool Open(const std::string& url);

    void SetFailing(bool isFailing) { _isFailing = isFailing; }

private:
    Journal& _journal;
    const Resources& _resources;
    bool _usesDesktop;
    bool _isFailing = false;
};

}  // namespace qv
