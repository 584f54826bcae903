#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/base/object.h"

namespace qv {

class Journal;

struct Alert {
    std::string title;
    std::string message;
    std::string okLabel;
    std::string cancelLabel;  // empty: there is only the one button
};

// The system's own alert. With a window it is a message box; without, it stays open until Answer.
class NativeAlert : public Object {
public:
    NativeAlert(Journal& journal, bool usesDesktop) : _journal(journal), _usesDesktop(usesDesktop) {}

    // `onAnswer` runs once and never inside this call. Guard it if its object may go first.
    void Show(Alert alert, std::function<void(bool isOk)> onAnswer);

    // The oldest alert that has had no answer, or null.
    const Alert* OpenAlert() const { return _open.empty() ? nullptr : &_open.front().alert; }
    void Answer(bool isOk);

    // An alert that cannot be shown counts as dismissed.
    void SetFailing(bool isFailing) { _isFailing = isFailing; }

private:
    struct Question {
        Alert alert;
        std::function<void(bool)> onAnswer;
    };

    Journal& _journal;
    bool _usesDesktop;
    bool _isFailing = false;
    std::deque<Question> _open;
};

}  // namespace qv
