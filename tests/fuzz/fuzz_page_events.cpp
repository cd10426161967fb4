// Fuzzes a settings page with sequences of user actions: select an entry, type a text (with
// non-ASCII and over-long ones), click a button, Enter, Escape, all through the entrance the
// window uses, with the scripted host answering the folder picker. The page is chosen by
// QM_FUZZ_PAGE (its template number); QM_FUZZ_LIST_PAGES=1 prints the pages the factory
// builds, one a line, and exits. Besides no crash and no sanitizer report it checks after
// every action that
//   - an edit holds only what its input rules allow (the pages decide, not the window);
//   - every card file in reach passes its reader (texts within their fields included) and
//     no temporary file is left;
//   - a success message only follows a valid file on disk.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/ModelTable.h"
#include "core/ConfigRecordFile.h"
#include "core/MenuFile.h"
#include "core/Readers.h"
#include "core/SafeWriter.h"
#include "lang/Cp936.h"
#include "lang/Messages.h"
#include "program/PageFactory.h"
#include "ui/DataExchange.h"
#include "ui/ScriptedHost.h"

namespace {

namespace fs = std::filesystem;
using namespace qm;

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "page event fuzzer: %s\n", what);
    std::abort();
}

// The messages that report a file written.
const lang::MessagePair* const kSuccessMessages[] = {
    &lang::msg::kCameraFileGenerated, &lang::msg::kConfigFileGenerated,
    &lang::msg::kFactoryFileGenerated, &lang::msg::kFactoryFileGeneratedNoBlank,
    &lang::msg::kMmsFileGenerated, &lang::msg::kSmtpFileGenerated,
};

bool isSuccessMessage(const std::string& text, int languageIndex) {
    for (const lang::MessagePair* m : kSuccessMessages)
        if (text == lang::pick(*m, languageIndex)) return true;
    return false;
}

// Reads the input a byte at a time; zeros once it is used up.
class Input {
public:
    Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    template <class T>
    const T& pick(const std::vector<T>& from) { return from[next() % from.size()]; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Pieces of text a user could type or paste: digits, ASCII, code page 936 characters,
// characters without a code page 936 form, and control characters a paste can bring.
const std::vector<std::string> kPieces = {
    "0", "1", "2", "5", "9", "12", "255", "65536", "-", "+", " ", ".", "@", "a", "Z", "x@y.z",
    "http://", ":", "\\", "中", "文", "，", "é", "ł", "ß", "ğ", "😀", "\t", "\x7f", "\xc2\x85",
};

// What arrives from a keyboard or a paste, unfiltered: the page's input rules must decide.
// Mostly pieces, short texts; now and then one far beyond any field, or raw bytes.
std::string typedText(Input& in) {
    std::string text;
    if (in.next() % 16 == 0) {
        for (int n = in.next() % 48; n > 0; --n) text += static_cast<char>(in.next());
        return text;
    }
    const int pieces = in.next() % 8 == 0 ? 40 + in.next() : in.next() % 24;
    for (int i = 0; i < pieces; ++i) text += in.pick(kPieces);
    return text;
}

// An edit's text after the user typed: within its rules, or the text it had.
void checkTyped(const ui::Control& edit, const std::string& before) {
    const std::string& now = edit.text();
    if (now == before) return;
    const bool digitsOnly = edit.styles() & ui::kDigitsOnly;
    std::u32string characters;
    check(lang::decodeUtf8Text(now, characters), "an edit took malformed UTF-8");
    for (char32_t c : characters) {
        check(!(c < 0x20 || (c >= 0x7F && c <= 0x9F)), "an edit took a control character");
        check(!digitsOnly || (c >= U'0' && c <= U'9'), "a digits-only edit took another character");
    }
    // A limit that shrank under a text lets it be shortened, not lengthened.
    const int length = edit.inputLength(now);
    check(edit.maxLength() == 0 || length <= edit.maxLength() || length < edit.inputLength(before),
          "an edit took a text over its limit");
}

// Where the page can write: the working folder (a folder text without "/" names a folder
// in it, or "." or "..") and its parent, both inside a private sandbox.
struct Sandbox {
    fs::path root, parent, work;
    Sandbox() {
        // In memory where the system has it: writes are synced, and a disk would slow the
        // fuzzer down to a crawl.
        std::string pattern = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        pattern += "/qm-page-fuzz-XXXXXX";
        check(mkdtemp(pattern.data()) != nullptr, "no sandbox folder");
        root = pattern;
        parent = root / "card";
        work = parent / "folder";
        fs::create_directories(work);
        fs::current_path(work);
        setenv("HOME", work.c_str(), 1);  // the pages' default folder
    }
    std::vector<fs::path> folders() const { return {work, parent}; }
};

Sandbox* sandbox = nullptr;
int pageId = 0;
std::vector<int> pageModels;

void clearCardFiles() {
    for (const fs::path& folder : sandbox->folders())
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) fs::remove(entry.path());
}

// Checks every file in reach; true when a valid card file is there.
bool checkCardFiles() {
    bool validFile = false;
    for (const fs::path& folder : sandbox->folders()) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            check(!core::isWriterTemporaryName(name), "temporary file left behind");
            const auto kind = core::identifyByName(name);
            check(kind.has_value(), "a file that is no card file was written");
            if (*kind == core::CardFileKind::Menu) {
                check(core::readMenuFile(entry.path().string()).ok(), "invalid menu.dat written");
            } else {
                const auto info = *kind == core::CardFileKind::Setup
                                      ? core::readSetupFile(entry.path().string())
                                      : core::readSmtpFile(entry.path().string());
                check(info.ok(), "invalid configuration file written");
                for (const auto& t : info.texts)
                    check(t.lengthByte <= core::kMaxTextBytes, "text longer than its field");
            }
            validFile = true;
        }
    }
    return validFile;
}

void queueFolderAnswer(Input& in, ui::ScriptedHost& host) {
    switch (in.next() % 4) {
        case 0: host.folderAnswers.push_back(sandbox->work.string()); break;
        case 1: host.folderAnswers.push_back(std::nullopt); break;  // cancelled
        case 2: host.folderAnswers.push_back((sandbox->work / "missing").string()); break;
        default: host.folderAnswers.push_back(sandbox->parent.string() + "/"); break;
    }
}

std::vector<int> controlsWhere(const ui::Dialog& d, ui::ControlKind kind, bool needEditable) {
    std::vector<int> ids;
    for (int id : d.ids()) {
        const ui::Control& c = d.control(id);
        if (c.kind() != kind || !c.enabled() || !c.visible()) continue;
        if (needEditable && c.readOnly()) continue;
        if (kind == ui::ControlKind::List && c.entries().empty()) continue;
        ids.push_back(id);
    }
    return ids;
}

// One user action.
void act(Input& in, ui::Page& page, ui::ScriptedHost& host) {
    ui::Dialog& d = page.dialog();
    switch (in.next() % 11) {
        case 0:
        case 1:
        case 2: {
            const auto lists = controlsWhere(d, ui::ControlKind::List, false);
            if (lists.empty()) return;
            const int id = in.pick(lists);
            const auto& entries = d.control(id).entries();
            page.userSelect(id, static_cast<int>(in.next() % entries.size()));
            return;
        }
        case 3:
        case 4:
        case 5: {
            const auto edits = controlsWhere(d, ui::ControlKind::Edit, true);
            if (edits.empty()) return;
            const int id = in.pick(edits);
            const std::string before = d.control(id).text();
            page.userType(id, typedText(in));
            checkTyped(d.control(id), before);
            return;
        }
        case 6:
        case 7: {
            const auto buttons = controlsWhere(d, ui::ControlKind::Button, false);
            if (buttons.empty()) return;
            queueFolderAnswer(in, host);
            page.userClick(in.pick(buttons));
            return;
        }
        case 8:
            queueFolderAnswer(in, host);
            page.userEnter();
            return;
        case 9:
            // A user filling in the whole form: every empty field gets a plausible value,
            // so the checks behind Generate are passed now and then.
            for (int id : controlsWhere(d, ui::ControlKind::Edit, true)) {
                const ui::Control& edit = d.control(id);
                if (!edit.text().empty()) continue;
                const bool digits = edit.styles() & ui::kDigitsOnly;
                const bool choice = in.next() % 2;
                std::string text = digits ? (choice ? "25" : "13800138000")
                                          : (choice ? "x@y.z" : "mail.example.com");
                if (edit.maxLength() > 0 && ui::utf8Length(text) > edit.maxLength())
                    text.resize(static_cast<std::size_t>(edit.maxLength()));
                page.userType(id, text);
            }
            return;
        default:
            page.userCancel();
            return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto pages = program::factoryPages();
    if (std::getenv("QM_FUZZ_LIST_PAGES") != nullptr) {
        for (const auto& [id, models] : pages) std::printf("%d\n", id);
        std::exit(0);
    }
    const char* chosen = std::getenv("QM_FUZZ_PAGE");
    pageId = chosen != nullptr ? std::atoi(chosen) : 0;
    const auto it = pages.find(pageId);
    check(it != pages.end(), "QM_FUZZ_PAGE names no page of the factory");
    pageModels = it->second;
    sandbox = new Sandbox;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(sandbox->root, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Input in(data, size);
    clearCardFiles();

    // The surroundings: language and system as start-up leaves them, TV mode, model, clock.
    app::AppState state;
    const int stored = 1 + in.next() % 13;
    state.systemIsChinese = in.next() % 2 == 0;
    state.languageIndex = stored;
    state.chineseOnForeignSystem = stored == 1 && !state.systemIsChinese;
    state.tvMode = in.next();
    state.modelIndex = in.pick(pageModels);
    ui::ScriptedHost host;
    host.clock = {2000 + in.next() % 100, 1 + in.next() % 12, 1 + in.next() % 31,
                  in.next() % 24, in.next() % 60, in.next() % 60};

    auto page = program::makePage(pageId, host, state);
    check(page != nullptr, "the factory no longer builds the page");
    host.steps.push_back([&](ui::Page& p) {
        while (!in.empty() && !p.dialog().ended()) {
            clearCardFiles();
            const std::size_t messagesBefore = host.messages.size();
            act(in, p, host);
            const bool validFile = checkCardFiles();
            for (std::size_t i = messagesBefore; i < host.messages.size(); ++i)
                if (isSuccessMessage(host.messages[i], state.languageIndex))
                    check(validFile, "success reported without a valid file on disk");
            host.folderAnswers.clear();
        }
    });
    host.runModal(*page);
    checkCardFiles();
    return 0;
}
