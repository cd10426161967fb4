/*
 * Drives settings pages without a window, on a scripted host, to turn text settings into a card
 * file and a card file or an open page back into text settings. Every key is named, matched and
 * checked on an English twin of the page. A value therefore reads the same whatever language the
 * page shows. generate and fillPage push each setting through Applier onto the English twin and a
 * target page together. settingsOf, settingsShown and keyHelp read values back through readBack,
 * which applies each value to the twin as it goes. Keys are always handled in keysOf order so that
 * lists and mode keys that depend on an earlier key follow it.
 */
#include "settings/PageDriver.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/ModelTable.h"
#include "lang/Languages.h"
#include "mms/MmsPage.h"
#include "program/PageFactory.h"
#include "smtp/SmtpPage.h"
#include "ui/ScriptedHost.h"

namespace qm::settings {

namespace {

using core::CardFileKind;

// The order in which file names are matched and help sections are listed.
constexpr CardFileKind kKinds[] = {CardFileKind::Menu, CardFileKind::Setup, CardFileKind::Smtp};

// A page open on the scripted host, with the state it reads.
struct OpenPage {
    // The struct lives on the heap so the host and state keep one address while the page made from
    // them lives; `page` is declared last and so is destroyed first.
    ui::ScriptedHost host;
    app::AppState state;
    std::unique_ptr<ui::Page> page;
};

// Returns null when the factory has no page for the template; otherwise runs onInit, so the
// controls hold their initial values before anyone reads them.
std::unique_ptr<OpenPage> open(int templateId, int model, int language, int tvMode,
                               const ui::LocalTime& clock) {
    auto p = std::make_unique<OpenPage>();
    p->host.clock = clock;
    p->state.modelIndex = model;
    p->state.languageIndex = language;
    p->state.systemIsChinese = language == lang::kChinese;
    p->state.tvMode = tvMode;
    p->page = program::makePage(templateId, p->host, p->state);
    if (!p->page) return nullptr;
    p->page->onInit();
    return p;
}

// Only spaces are trimmed, not tabs; an all-space text gives "", and "  ab " gives "ab".
std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A value as a user means it: without regard to case or to blanks at either end ("Domestic"
// finds the entry "Domestic ").
bool sameText(const std::string& a, const std::string& b) {
    // Both sides are trimmed, then compared byte by byte with tolower, so "MENU.DAT" matches
    // "menu.dat" and non-ASCII bytes must match exactly.
    const std::string x = trimmed(a), y = trimmed(b);
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) ==
                      std::tolower(static_cast<unsigned char>(q));
           });
}

// A value as an error line shows it: at most 80 characters, control characters escaped, so
// neither a huge value nor terminal control sequences reach the terminal.
std::string shownValue(const std::string& v) {
    // A character is counted at each byte that is not a UTF-8 continuation byte (10xxxxxx). The
    // 81st character ends the output with "...", so escapes do not count toward the limit.
    constexpr int kShown = 80;
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto b = static_cast<unsigned char>(v[i]);
        if ((b & 0xC0) != 0x80 && characters++ == kShown) {
            out += "...";
            break;
        }
        char escaped[8] = {};
        if (b < 0x20 || b == 0x7F) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
        } else if (b == 0xC2 && i + 1 < v.size() && static_cast<unsigned char>(v[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(v[i + 1]) >= 0x80) {
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned char>(v[++i]));
        } else if (b == '\\' || b == '"') {
            // Backslash and quote are escaped so a value stays unambiguous inside the quotes of an
            // error line.
            escaped[0] = '\\';
            escaped[1] = static_cast<char>(b);
        } else {
            out += static_cast<char>(b);
            continue;
        }
        out += escaped;
    }
    return out;
}

std::string quotedList(const std::vector<std::string>& entries) {
    std::string out;
    // {"a","b"} gives "\"a\", \"b\""; an empty list gives "".
    for (const std::string& e : entries) out += (out.empty() ? "\"" : ", \"") + e + "\"";
    return out;
}

std::optional<CardFileKind> kindOfFileName(const std::string& name) {
    for (CardFileKind k : kKinds)
        if (sameText(name, core::fileNameOf(k))) return k;
    return std::nullopt;
}

// A language's number is its position here plus one, as generate and settingsOf use it.
std::vector<std::string> languageNames() {
    const auto entries = lang::languageListEntries(false);
    return {entries.begin(), entries.end()};
}

// Only MMS and SMTP pages have a mode; any other page gives nullopt.
std::optional<bool> autoModeOf(const ui::Page& page) {
    if (const auto* m = dynamic_cast<const mms::MmsPage*>(&page)) return m->autoMode();
    if (const auto* s = dynamic_cast<const smtp::SmtpPage*>(&page)) return s->autoMode();
    return std::nullopt;
}

// A key counts when it is Always, when the page has no mode, or when its mode matches the page: an
// AutoMode key only in Auto, any other conditional key only in Manual.
bool counts(const Key& k, const ui::Page& page) {
    const auto autoMode = autoModeOf(page);
    if (k.when == When::Always || !autoMode) return true;
    return *autoMode == (k.when == When::AutoMode);
}

std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The text of a switched key's fields, from numbers (or list positions for characters).
std::string formatFields(const Key& k, const ui::Page& page, const std::vector<int>& f,
                         const std::string& digits) {
    switch (k.format) {
        case FieldsFormat::TimeRange:
            return twoDigits(f[0]) + ":" + twoDigits(f[1]) + "-" + twoDigits(f[2]) + ":" +
                   twoDigits(f[3]);
        case FieldsFormat::Clock:
            return twoDigits(f[0]) + ":" + twoDigits(f[1]) + ":" + twoDigits(f[2]);
        case FieldsFormat::Characters: {
            std::string out;
            for (std::size_t i = 0; i < k.fields.size(); ++i) {
                const auto& entries = page.dialog().control(k.fields[i]).entries();
                if (f[i] < 0 || f[i] >= static_cast<int>(entries.size())) return {};
                out += entries[static_cast<std::size_t>(f[i])];
            }
            return out;
        }
        case FieldsFormat::Digits: return digits;
    }
    return {};
}

// The fields as the page shows them now.
std::string shownFields(const Key& k, const ui::Page& page) {
    std::vector<int> f;
    for (int id : k.fields) {
        const ui::Control& c = page.dialog().control(id);
        // atoi makes an edit with no number read as 0.
        f.push_back(k.format == FieldsFormat::Characters ? c.selection()
                                                          : std::atoi(c.text().c_str()));
    }
    const std::string digits = k.fields.empty() ? "" : page.dialog().control(k.fields[0]).text();
    return formatFields(k, page, f, digits);
}

std::optional<int> parseNumber(const std::string& s) {
    // At most nine digits, so stoi cannot overflow. No sign or blanks are allowed, and "007" gives
    // 7.
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), ::isdigit)) return std::nullopt;
    return std::stoi(s);
}

// Splits "06:30-18:45" or "06:30:00" into numbers; nullopt when it has another form.
std::optional<std::vector<int>> parseTimes(const std::string& s, FieldsFormat format) {
    const std::size_t count = format == FieldsFormat::TimeRange ? 4 : 3;
    const std::string seps = format == FieldsFormat::TimeRange ? ":-:" : "::";
    std::vector<int> out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The last part runs to the end of the text, so anything after it fails parseNumber;
        // "6:30-18:45" passes, since one digit is enough.
        const std::size_t end = i + 1 < count ? s.find(seps[i], at) : s.size();
        if (end == std::string::npos) return std::nullopt;
        const auto n = parseNumber(s.substr(at, end - at));
        if (!n) return std::nullopt;
        out.push_back(*n);
        at = end + 1;
    }
    return out;
}

// Does what a user does for one key, on the English page and on the target page (when there
// is one), and checks that the target took it as the window would: the value shown as given
// and no message from the page but a note. Returns the reason when it did not.
class Applier {
public:
    // `host` is the host of the page whose messages count: the target, else the English one.
    Applier(ui::Page& english, ui::Page* target, const ui::ScriptedHost& host)
        : english_(english), target_(target), host_(host) {}

    // Only messages that arrive after `before` belong to this key. The first that is not a note
    // overrides whatever applyValue found.
    std::optional<std::string> apply(const Key& k, const Setting& s) {
        const std::size_t before = host_.messages.size();
        const std::optional<std::string> problem = applyValue(k, s);
        // A message that is not a note refused or changed the value, whatever the page shows;
        // it says why better than what the page shows.
        for (std::size_t i = before; i < host_.messages.size(); ++i) {
            const std::string& m = host_.messages[i];
            if (std::find(host_.notes.begin(), host_.notes.end(), m) == host_.notes.end())
                return "the page refused it: " + m;
        }
        return problem;
    }

private:
    std::optional<std::string> applyValue(const Key& k, const Setting& s) {
        const std::string& v = s.value;
        const bool wantsNumber = k.kind == KeyKind::Number;
        // The type check comes first, so a quoted number on a number key fails before its mode or
        // value are looked at.
        if (s.isNumber != wantsNumber)
            return wantsNumber ? "must be a number" : "must be a text in quotes";
        // The mode is read from the English twin, which receives every value the target does and
        // so holds the same mode.
        if (!counts(k, english_))
            return std::string("counts only in ") +
                   (k.when == When::AutoMode ? "Auto" : "Manual") + " mode";
        switch (k.kind) {
            case KeyKind::List: return selectEntry(k.control, v);
            case KeyKind::Number:
            case KeyKind::Text: return type(k.control, v);
            case KeyKind::Interval: return interval(k, v);
            case KeyKind::Switched: return switched(k, v);
        }
        return std::nullopt;
    }

    // The target is what gets written, so its controls decide whether a value took.
    ui::Page& shown() { return target_ ? *target_ : english_; }

    // The position found on the English list is used on the target as it stands.
    void select(int id, int position) {
        english_.userSelect(id, position);
        if (target_) target_->userSelect(id, position);
    }

    // Matching is by name on the English list, and the first matching entry wins. The check then
    // reads the shown page, because a page may move the selection back.
    std::optional<std::string> selectEntry(int id, const std::string& v) {
        const auto& entries = english_.dialog().control(id).entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!sameText(entries[i], v)) continue;
            select(id, static_cast<int>(i));
            if (shown().dialog().control(id).selection() != static_cast<int>(i))
                return std::string("the page does not take it here");
            return std::nullopt;
        }
        return "is none of " + quotedList(entries);
    }

    std::optional<std::string> type(int id, const std::string& v) {
        // Typing happens only when the shown text differs exactly, so a value already on the page
        // sends no edit to either page.
        if (shown().dialog().control(id).text() != v) {
            english_.userType(id, v);
            if (target_) target_->userType(id, v);
        }
        const std::string& now = shown().dialog().control(id).text();
        if (now != v) {
            // A read-only edit explains a different text better than the text itself does.
            if (shown().dialog().control(id).readOnly()) return std::string("is closed on the page here");
            return "the page made it \"" + shownValue(now) + "\"";
        }
        return std::nullopt;
    }

    // The last character must be one of the unit letters, and its index is also the unit list
    // position. A bad number breaks out to the error. The number is typed as to_string of its
    // value, so "007" plus a letter types "7".
    std::optional<std::string> interval(const Key& k, const std::string& v) {
        const std::size_t units = std::size(kIntervalUnitLetters);
        for (std::size_t u = 0; u < units; ++u) {
            const std::string letter = kIntervalUnitLetters[u];
            if (v.size() < 2 || v.substr(v.size() - 1) != letter) continue;
            const std::string n = v.substr(0, v.size() - 1);
            if (!parseNumber(n)) break;
            select(k.control, static_cast<int>(u));
            return type(k.fields[0], std::to_string(*parseNumber(n)));
        }
        return std::string("must be a number followed by s or m, as \"30s\"");
    }

    // "off" (the fields kept), "off" and the fields, or the fields; for digits an empty text
    // is an emptied edit.
    std::optional<std::string> switched(const Key& k, const std::string& value) {
        const int unlocked = k.lockedAt == 0 ? 1 : 0;
        const std::string v = trimmed(value);
        bool off = false;
        bool keepFields = false;
        std::string fields = v;
        if (sameText(v, "off")) {
            off = keepFields = true;
        } else if (v.size() > 4 && sameText(v.substr(0, 4), "off ")) {
            off = true;
            fields = trimmed(v.substr(4));
        }
        // The fields are opened before they are typed into and locked again only afterwards, so
        // the page takes them even when the value ends "off".
        select(k.control, unlocked);  // opens the fields
        if (!keepFields) {
            if (auto problem = setFields(k, fields)) return problem;
        }
        select(k.control, off ? k.lockedAt : unlocked);
        if (shown().dialog().control(k.control).selection() != (off ? k.lockedAt : unlocked))
            return std::string("the page does not take it here");
        return std::nullopt;
    }

    // Times are typed one field at a time in order; the first refusal stops the rest.
    std::optional<std::string> setFields(const Key& k, const std::string& fields) {
        switch (k.format) {
            case FieldsFormat::TimeRange:
            case FieldsFormat::Clock: {
                const auto numbers = parseTimes(fields, k.format);
                if (!numbers)
                    return std::string("must be ") +
                           (k.format == FieldsFormat::TimeRange ? "\"HH:MM-HH:MM\"" : "\"HH:MM:SS\"") +
                           ", \"off\", or \"off\" and the times kept";
                for (std::size_t i = 0; i < k.fields.size(); ++i)
                    if (auto problem = type(k.fields[i], std::to_string((*numbers)[i])))
                        return problem;
                return std::nullopt;
            }
            case FieldsFormat::Characters: {
                // Characters take one byte of the value per field, each matched as an entry of
                // that field's list.
                if (fields.size() != k.fields.size())
                    return "must be " + std::to_string(k.fields.size()) + " characters or \"off\"";
                for (std::size_t i = 0; i < k.fields.size(); ++i)
                    if (auto problem = selectEntry(k.fields[i], fields.substr(i, 1)))
                        return "character " + std::to_string(i + 1) + " " + *problem;
                return std::nullopt;
            }
            // The whole value goes into the first field; an empty value empties the edit.
            case FieldsFormat::Digits: return type(k.fields[0], fields);
        }
        return std::nullopt;
    }

    // Borrowed: both pages and the host must outlive the Applier.
    ui::Page& english_;
    ui::Page* target_;
    const ui::ScriptedHost& host_;
};

// The first setting with the key wins; later duplicates are never read.
const Setting* find(const Settings& settings, const std::string& key) {
    for (const Setting& s : settings)
        if (s.key == key) return &s;
    return nullptr;
}

// One key's line of the help: its name, its values as the page offers them, and the mode it
// counts in. A list that follows another (the operators of a country) gets one line per
// entry of the list it follows.
void describeKey(std::ostream& body, const Key& k, const std::vector<Key>& keys, ui::Page& page) {
    char name[24];
    std::snprintf(name, sizeof name, "  %-16s ", k.name.c_str());
    body << name;
    const ui::Dialog& d = page.dialog();
    const Key* decider = nullptr;
    for (const Key& other : keys)
        if (k.dependsOn && other.control == k.dependsOn) decider = &other;
    switch (k.kind) {
        case KeyKind::List:
            if (decider) body << "depends on " << decider->name;
            else body << quotedList(d.control(k.control).entries());
            break;
        case KeyKind::Number: body << "number"; break;
        case KeyKind::Text: body << "text"; break;
        case KeyKind::Interval: {
            const auto& units = d.control(k.control).entries();
            body << "number and unit, as \"30s\"";
            for (std::size_t u = 0; u < units.size() && u < std::size(kIntervalUnitLetters); ++u)
                body << (u ? ", " : " (") << kIntervalUnitLetters[u] << ": " << units[u];
            body << ")";
            break;
        }
        case KeyKind::Switched: {
            switch (k.format) {
                case FieldsFormat::TimeRange: body << "\"HH:MM-HH:MM\""; break;
                case FieldsFormat::Clock: body << "\"HH:MM:SS\""; break;
                case FieldsFormat::Characters:
                    body << k.fields.size() << " characters of "
                         << quotedList(d.control(k.fields[0]).entries());
                    break;
                case FieldsFormat::Digits: body << "digits"; break;
            }
            body << ", \"off\", or \"off\" and the value kept";
            break;
        }
    }
    if (k.when != When::Always)
        body << " [" << (k.when == When::AutoMode ? "Auto" : "Manual") << " mode]";
    body << (decider ? ":\n" : "\n");
    if (!decider) return;
    const int shown = d.control(decider->control).selection();
    const std::vector<std::string> choices = d.control(decider->control).entries();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        page.userSelect(decider->control, static_cast<int>(i));
        body << "      " << choices[i] << ": " << quotedList(d.control(k.control).entries()) << "\n";
    }
    page.userSelect(decider->control, shown);
}

// The clock of the twins: no key reads it.
constexpr ui::LocalTime kTwinClock{2016, 1, 1, 0, 0, 0};

// A key's value as a file holds it (Raw), from the controls an open page shows; nullopt when
// they hold none (an emptied number, a list without a selection).
std::optional<Raw> rawShown(const Key& k, const ui::Page& page) {
    const ui::Dialog& d = page.dialog();
    const auto numberIn = [&d](int id) { return parseNumber(d.control(id).text()); };
    Raw raw;
    switch (k.kind) {
        case KeyKind::List:
            raw.value = d.control(k.control).selection();
            if (raw.value < 0) return std::nullopt;
            return raw;
        case KeyKind::Number: {
            const auto n = numberIn(k.control);
            if (!n) return std::nullopt;
            raw.value = *n;
            return raw;
        }
        case KeyKind::Text:
            raw.text = d.control(k.control).text();
            return raw;
        case KeyKind::Interval: {
            const int unit = d.control(k.control).selection();
            const auto n = numberIn(k.fields[0]);
            if (!n || unit < 0 || unit > 1) return std::nullopt;
            raw.value = unit == 0 ? *n + 128 : *n;  // as the record codes it
            return raw;
        }
        case KeyKind::Switched:
            raw.value = d.control(k.control).selection();
            for (int id : k.fields) {
                if (k.format == FieldsFormat::Characters) {
                    raw.fields.push_back(d.control(id).selection());
                } else if (k.format == FieldsFormat::Digits) {
                    raw.text = d.control(id).text();
                } else {
                    const auto n = numberIn(id);
                    if (!n) return std::nullopt;
                    raw.fields.push_back(*n);
                }
            }
            return raw;
    }
    return std::nullopt;
}

// A key's setting from a value as a file holds it, on the English page `page`; nullopt when
// the page offers no such value.
std::optional<Setting> settingOf(const Key& k, const Raw& raw, const ui::Page& page) {
    Setting s{k.name, {}, k.kind == KeyKind::Number};
    switch (k.kind) {
        case KeyKind::List: {
            const auto& entries = page.dialog().control(k.control).entries();
            if (raw.value < 0 || raw.value >= static_cast<int>(entries.size())) return std::nullopt;
            s.value = entries[static_cast<std::size_t>(raw.value)];
            break;
        }
        case KeyKind::Number: s.value = std::to_string(raw.value); break;
        case KeyKind::Text: s.value = raw.text; break;
        case KeyKind::Interval:
            s.value = raw.value >= 128 ? std::to_string(raw.value - 128) + kIntervalUnitLetters[0]
                                       : std::to_string(raw.value) + kIntervalUnitLetters[1];
            break;
        case KeyKind::Switched: {
            if (raw.value != 0 && raw.value != 1) return std::nullopt;
            const bool off = raw.value == k.lockedAt;
            const std::string fields = formatFields(k, page, raw.fields, raw.text);
            if (fields.empty()) return std::nullopt;
            // Locked fields equal to what the twin shows give plain "off", which keeps them.
            // Otherwise they are written out after "off " so applying the result restores them.
            s.value = !off ? fields : fields == shownFields(k, page) ? "off" : "off " + fields;
            break;
        }
    }
    return s;
}

// The settings of the keys, in their order, from a source of values, each applied to the
// English page as it is read so that what depends on it (the operators of a country, the keys
// of a mode) follows. A key the source has no value for is left out; one the page does not
// offer is passed to `refused`, which ends the reading (false) or leaves the key out (true).
std::optional<Settings> readBack(ui::Page& english, const ui::ScriptedHost& host,
                                 const std::vector<Key>& keys,
                                 const std::function<std::optional<Raw>(const Key&)>& source,
                                 const std::function<bool(const Key&)>& refused) {
    Settings out;
    Applier applier(english, nullptr, host);
    for (const Key& k : keys) {
        if (!counts(k, english)) continue;
        const std::optional<Raw> raw = source(k);
        if (!raw) continue;
        std::optional<Setting> s = settingOf(k, *raw, english);
        // A value settingOf cannot name and one the twin refuses are handled the same way, through
        // `refused`.
        if (!s || applier.apply(k, *s)) {
            if (!refused(k)) return std::nullopt;
            continue;
        }
        out.push_back(std::move(*s));
    }
    return out;
}

// An English twin brought to what an open page shows, and the settings that brought it there
// (model and file first, passwords included).
struct Mirror {
    std::unique_ptr<OpenPage> english;
    Settings shown;
};

// Keys come from the English twin, and values from the live page's controls; `refused` always
// returns true, so readBack never gives nullopt here. With no twin or no known kind, `shown` stays
// empty.
Mirror mirror(ui::Page& page, const PageContext& context) {
    Mirror m;
    const int templateId = page.dialog().dialogTemplate().id;
    const std::optional<CardFileKind> kind = kindOf(page);
    m.english = open(templateId, context.model, lang::kEnglish, context.tvMode, kTwinClock);
    if (!m.english || !kind) return m;
    m.shown = {{kModelKey, std::to_string(context.model), true},
               {kFileKey, core::fileNameOf(*kind), false}};
    const std::vector<Key> keys = keysOf(*m.english->page);
    const auto read = readBack(
        *m.english->page, m.english->host, keys, [&page](const Key& k) { return rawShown(k, page); },
        [](const Key&) { return true; });
    m.shown.insert(m.shown.end(), read->begin(), read->end());
    return m;
}

}  // namespace

// Checks run in order: model, folder, file, page, language, tv_mode, unknown keys. Only then is
// anything applied, in key order rather than settings order, so a bad key is reported before any
// page is changed.
GenerateResult generate(const Settings& settings, const std::string& folder,
                        const ui::LocalTime& clock) {
    GenerateResult r;
    auto fail = [&r](std::string error) {
        r.error = std::move(error);
        return r;
    };
    // The keys of every settings file.
    const Setting* model = find(settings, kModelKey);
    const Setting* file = find(settings, kFileKey);
    // A quoted model such as "3" counts as missing.
    const auto modelNumber = model && model->isNumber ? parseNumber(model->value) : std::nullopt;
    if (!modelNumber || *modelNumber < 1 || *modelNumber > app::kModelCount)
        return fail("the settings need model = N (1.." + std::to_string(app::kModelCount) + ")" +
                    (model ? ", not " + shownValue(model->value) : ""));
    if (folder.empty()) return fail("no folder to write into");
    if (!file || file->isNumber || !kindOfFileName(file->value))
        return fail("the settings need file = \"menu.dat\", \"setup.dat\" or \"smtp.dat\"");
    const CardFileKind kind = *kindOfFileName(file->value);
    const int modelIndex = *modelNumber;
    const int templateId = pageFor(modelIndex, kind);
    if (templateId == 0)
        return fail("model " + model->value + " has no page that writes " + file->value);
    int language = lang::kEnglish;
    if (const Setting* l = find(settings, kLanguageKey)) {
        const auto names = languageNames();
        const auto at = std::find_if(names.begin(), names.end(),
                                     [l](const std::string& n) { return sameText(n, l->value); });
        if (l->isNumber || at == names.end())
            return fail(std::string(kLanguageKey) + ": is none of " + quotedList(names));
        // Language numbers start at 1, so the first listed name is language 1.
        language = static_cast<int>(at - names.begin()) + 1;
    }
    const PageKind& pk = pageKind(kind);
    int tvMode = 0;
    const Setting* tv = find(settings, kTvModeKey);
    // tv_mode is only a key for a kind whose record has a tv mode byte.
    if (tv && pk.tvModeByte < 0)
        return fail(std::string(kTvModeKey) + ": no such key for " + file->value);
    if (tv) {
        const auto n = parseNumber(tv->value);
        if (!tv->isNumber || !n || *n > 255)
            return fail(std::string(kTvModeKey) + ": must be a number 0..255");
        tvMode = *n;
    }

    auto english = open(templateId, modelIndex, lang::kEnglish, tvMode, clock);
    auto target = open(templateId, modelIndex, language, tvMode, clock);
    if (!english || !target) return fail("page " + std::to_string(templateId) + " is not in this build");
    const std::vector<Key> keys = keysOf(*english->page);
    for (const Setting& s : settings) {
        const bool known = std::any_of(keys.begin(), keys.end(), [&s](const Key& k) { return k.name == s.key; }) ||
                           s.key == kModelKey || s.key == kFileKey || s.key == kLanguageKey ||
                           s.key == kTvModeKey;
        if (!known)
            return fail(shownValue(s.key) + ": no such key for page " + std::to_string(templateId) +
                        " (generate --help lists them)");
    }

    // Messages are counted on the target's host, the page whose refusals matter.
    Applier applier(*english->page, target->page.get(), target->host);
    for (const Key& k : keys) {
        const Setting* s = find(settings, k.name);
        if (!s) continue;
        if (auto problem = applier.apply(k, *s)) {
            r.messages = target->host.messages;
            return fail(k.name + " = \"" + shownValue(s->value) + "\": " + *problem);
        }
    }
    // Notes the page showed while it was filled in (the international-numbers note) are
    // reported with the rest.
    const std::size_t filledIn = target->host.messages.size();
    // The folder button asks the host for a folder, and this answer is queued for it. Generate is
    // clicked only when choosing the folder added no message.
    target->host.folderAnswers.push_back(folder);
    target->page->userClick(pk.folderButton);
    if (target->host.messages.size() == filledIn)
        target->page->userClick(pk.generateButton);
    r.messages = target->host.messages;
    r.warnings = target->host.warnings;
    // Success is what the page reported: it wrote its file.
    r.written = !target->host.written.empty();
    return r;
}

std::optional<Settings> settingsOf(int model, CardFileKind kind, const CardContent& content,
                                  std::string& error) {
    const int templateId = pageFor(model, kind);
    if (templateId == 0) {
        error = "model " + std::to_string(model) + " has no page that writes " + core::fileNameOf(kind);
        return std::nullopt;
    }
    const PageKind& pk = pageKind(kind);
    // The tv mode comes from the record before the twin opens, so mode-dependent keys read as the
    // file had them.
    const int tvMode = pk.tvModeByte >= 0 ? content.record[static_cast<std::size_t>(pk.tvModeByte)] : 0;
    auto english = open(templateId, model, lang::kEnglish, tvMode, kTwinClock);
    if (!english) {
        error = "page " + std::to_string(templateId) + " is not in this build";
        return std::nullopt;
    }
    Settings out{{kModelKey, std::to_string(model), true}, {kFileKey, core::fileNameOf(kind), false}};
    // The language byte must be a listed language; number n names the n-th entry of
    // languageNames().
    const int language = content.record[static_cast<std::size_t>(pk.languageByte)];
    if (!lang::isListedLanguage(language)) {
        error = "the file's language " + std::to_string(language) + " is none the pages offer";
        return std::nullopt;
    }
    out.push_back({kLanguageKey, languageNames()[static_cast<std::size_t>(language - 1)], false});
    if (pk.tvModeByte >= 0) out.push_back({kTvModeKey, std::to_string(tvMode), true});

    ui::Page& page = *english->page;
    const std::vector<Key> keys = keysOf(page);
    std::optional<Settings> read = readBack(
        page, english->host, keys, [&content](const Key& k) { return k.decode(content); },
        [&](const Key& k) {
            error = k.name + ": the file holds a value page " + std::to_string(templateId) +
                    " does not offer";
            return false;
        });
    if (!read) return std::nullopt;
    out.insert(out.end(), read->begin(), read->end());
    return out;
}

Settings settingsShown(ui::Page& page, const PageContext& context, bool withPasswords) {
    Mirror m = mirror(page, context);
    // Passwords are taken out only after mirroring, since the twin needs every value to reach the
    // page's state.
    if (!withPasswords)
        std::erase_if(m.shown, [](const Setting& s) { return isPasswordKey(s.key); });
    return m.shown;
}

// Every key is checked before anything is applied. The settings are then tried on fresh twins and
// only reach the live page when the trial passes.
std::optional<std::string> fillPage(ui::Page& page, const PageContext& context,
                                    const Settings& settings) {
    const int templateId = page.dialog().dialogTemplate().id;
    Mirror m = mirror(page, context);
    if (!m.english) return "page " + std::to_string(templateId) + " is not in this build";
    const std::vector<Key> keys = keysOf(*m.english->page);
    for (const Setting& s : settings) {
        const bool known =
            std::any_of(keys.begin(), keys.end(), [&s](const Key& k) { return k.name == s.key; }) ||
            s.key == kModelKey || s.key == kFileKey || s.key == kLanguageKey || s.key == kTvModeKey;
        if (!known) return shownValue(s.key) + ": no such key for page " + std::to_string(templateId);
    }
    auto applyAll = [&](Applier& applier) -> std::optional<std::string> {
        for (const Key& k : keys) {
            const Setting* s = find(settings, k.name);
            if (!s) continue;
            if (auto problem = applier.apply(k, *s))
                return k.name + " = \"" + shownValue(s->value) + "\": " + *problem;
        }
        return std::nullopt;
    };
    // First on twins in the state the page shows (in its language), where a refusal costs
    // nothing; then on the page itself, with the English twin that follows it.
    {
        auto english = open(templateId, context.model, lang::kEnglish, context.tvMode, kTwinClock);
        auto target = open(templateId, context.model, context.language, context.tvMode, kTwinClock);
        Applier trial(*english->page, target->page.get(), target->host);
        for (const Key& k : keys)
            if (const Setting* s = find(m.shown, k.name)) (void)trial.apply(k, *s);
        if (auto problem = applyAll(trial)) return problem;
    }
    std::optional<std::string> problem;
    // Messages are counted on the English twin's host, since the live page reports to its own
    // host.
    Applier applier(*m.english->page, &page, m.english->host);
    page.quietly([&] { problem = applyAll(applier); });
    return problem;
}

// Pages whose header and key lines are identical are merged, with their models gathered in order.
// Sections keep the order of their first appearance, and every page is opened with tv mode 0.
std::string keyHelp() {
    std::ostringstream out;
    out << "Keys of every settings file:\n"
        << "  model            number: 1.." << app::kModelCount << "\n"
        << "  file             \"menu.dat\", \"setup.dat\" or \"smtp.dat\"\n"
        << "  language         " << quotedList(languageNames()) << "\n"
        << "  tv_mode          number (menu.dat and setup.dat)\n"
        << "Missing keys take the page's initial values.\n";
    // Pages with the same keys and values are listed once, with all their models.
    std::map<std::string, std::vector<int>> listings;
    std::vector<std::string> order;
    for (CardFileKind kind : kKinds) {
        for (int model = 1; model <= app::kModelCount; ++model) {
            const int templateId = pageFor(model, kind);
            if (templateId == 0) continue;
            auto p = open(templateId, model, lang::kEnglish, 0, kTwinClock);
            if (!p) continue;
            std::ostringstream text;
            text << core::fileNameOf(kind) << ", page " << templateId;
            std::ostringstream body;
            const std::vector<Key> keys = keysOf(*p->page);
            for (const Key& k : keys) describeKey(body, k, keys, *p->page);
            const std::string key = text.str() + "\n" + body.str();
            if (!listings.count(key)) order.push_back(key);
            listings[key].push_back(model);
        }
    }
    for (const std::string& key : order) {
        // Each listing key is the header, a newline, then the body, so the first newline splits
        // it.
        const std::size_t nl = key.find('\n');
        out << "\n" << key.substr(0, nl) << " (models";
        for (int m : listings[key]) out << ' ' << m;
        out << "):\n" << key.substr(nl + 1);
    }
    return out.str();
}

}  // namespace qm::settings
