#pragma once
// Moves a page's fields to and from its controls in one pass, in the order of the calls.
// Reading checks every value; the first failure shows its message and skips the rest of
// the pass, so later fields keep their previous values.

#include <cstdint>
#include <string>

#include "ui/Dialog.h"
#include "ui/Host.h"

namespace qm::ui {

class DataExchange {
public:
    enum class Direction { Show, Read };

    DataExchange(Dialog& dialog, Host& host, int languageIndex, Direction direction)
        : dialog_(dialog), host_(host), language_(languageIndex), direction_(direction) {}

    // Unsigned number in an edit. Reading: an empty or non-numeric text shows the
    // not-a-number message and keeps the field; a value outside min..max (compared as
    // signed integers) is stored, then the range message is shown.
    void number(int id, uint32_t& field, int min, int max);
    // Text in an edit, at most maxChars characters (UTF-8 code points).
    void text(int id, std::string& field, int maxChars);
    // Selected position of a list, -1 when none.
    void list(int id, int& selection);

    bool ok() const { return ok_; }
    bool reading() const { return direction_ == Direction::Read; }

private:
    bool active() const { return ok_; }
    void fail(const std::string& message);

    Dialog& dialog_;
    Host& host_;
    int language_;
    Direction direction_;
    bool ok_ = true;
};

// Number of UTF-8 code points in text.
int utf8Length(const std::string& text);

}  // namespace qm::ui
