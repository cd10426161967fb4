// How a table text is shown: corrected (Corrections.h) or with its lost letters restored
// (RestoredLetters.h), and without blanks at its ends (" SMS nuotol.valdymas", "Domestic ").

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "lang/Corrections.h"
#include "lang/RestoredLetters.h"
#include "lang/Translation.h"

namespace qm::lang {

namespace {

constexpr std::string_view kBlanks = " \t";

// The text without blanks at its ends. A text that ends in blanks is kept once in a set
// whose strings live as long as the program, so its pointer stays valid as a table text's.
const char* trimmed(const char* text) {
    const std::string_view s(text);
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text + s.size();
    const std::size_t last = s.find_last_not_of(kBlanks);
    if (last + 1 == s.size()) return text + first;
    static std::mutex mutex;
    static std::set<std::string, std::less<>> kept;
    const std::string_view inner = s.substr(first, last + 1 - first);
    const std::lock_guard lock(mutex);
    auto it = kept.find(inner);
    if (it == kept.end()) it = kept.emplace(inner).first;
    return it->c_str();
}

}  // namespace

const char* shownText(const char* stored) {
    const char* restored = restoredText(stored);
    return restored == nullptr ? nullptr : trimmed(restored);
}

const char* shownCell(int languageIndex, const char* chinese, const char* stored) {
    if (const Correction* c = findCorrection(languageIndex, chinese, stored))
        return c->shown == nullptr ? nullptr : trimmed(c->shown);
    return shownText(stored);
}

}  // namespace qm::lang
