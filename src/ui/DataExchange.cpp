/*
 * Moves values between dialog controls and fields in either direction. In Show, each field's value
 * is put into its control. In the other direction, the control's text or selection is parsed and
 * checked back into the field. Each exchange returns at once when active() is false. A failed
 * check clears ok_ and shows a message in language_.
 */
#include "ui/DataExchange.h"

#include <cctype>
#include <limits>

#include "lang/Messages.h"

namespace qm::ui {

namespace {

// Parses an unsigned 32-bit decimal, allowing blanks around it.
bool parseUnsigned(const std::string& s, uint32_t& out) {
    size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ') ++i;
    while (n > i && s[n - 1] == ' ') --n;
    if (i == n) return false;
    uint64_t v = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + static_cast<uint64_t>(s[i] - '0');
        // Checked after every digit, so v never exceeds 4294967295 × 10 + 9, which fits in 64
        // bits; "4294967296" is refused.
        if (v > std::numeric_limits<uint32_t>::max()) return false;
    }
    out = static_cast<uint32_t>(v);
    return true;
}

}  // namespace

int utf8Length(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void DataExchange::fail(const std::string& message) {
    ok_ = false;
    host_.showMessage(message);
}

void DataExchange::number(int id, uint32_t& field, int min, int max) {
    if (!active()) return;
    Control& c = dialog_.control(id);
    if (direction_ == Direction::Show) {
        c.setText(std::to_string(field));
        return;
    }
    uint32_t value = 0;
    if (!parseUnsigned(c.text(), value)) {
        fail(lang::pick(lang::msg::kNotANumber, language_));
        return;
    }
    // The field is assigned before the range check, so an out-of-range value is stored while ok_
    // is cleared.
    field = value;
    // Values above INT32_MAX become negative here, for example 4294967295 becomes -1, and are
    // compared with min and max as signed ints.
    const auto asSigned = static_cast<int32_t>(value);
    if (asSigned < min || asSigned > max)
        fail(lang::format(lang::pick(lang::msg::kIntegerRange, language_), min, max));
}

void DataExchange::text(int id, std::string& field, int maxChars) {
    if (!active()) return;
    Control& c = dialog_.control(id);
    if (direction_ == Direction::Show) {
        c.setText(field);
        return;
    }
    // A maxChars of 0 or less means no limit; a text that is too long leaves the field unchanged.
    if (maxChars > 0 && utf8Length(c.text()) > maxChars) {
        fail(lang::format(lang::pick(lang::msg::kTooLong, language_), maxChars));
        return;
    }
    field = c.text();
}

void DataExchange::list(int id, int& selection) {
    if (!active()) return;
    Control& c = dialog_.control(id);
    if (direction_ == Direction::Show)
        c.select(selection);
    else
        selection = c.selection();
}

}  // namespace qm::ui
