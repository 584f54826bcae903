#pragma once

#include <string>

namespace qv {

class Journal;

// Hands an address to the desktop's browser or mail program. Without a window it is only recorded.
class UrlOpener {
public:
    UrlOpener(Journal& journal, bool usesDesktop) : _journal(journal), _usesDesktop(usesDesktop) {}

    // Takes web, mail and store addresses only. False if the address was refused or nothing could start.
    bool Open(const std::string& url);

    void SetFailing(bool isFailing) { _isFailing = isFailing; }

private:
    Journal& _journal;
    bool _usesDesktop;
    bool _isFailing = false;
};

}  // namespace qv
