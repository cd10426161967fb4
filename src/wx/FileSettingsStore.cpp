/*
 * Keeps the program's numeric settings and the company entry in an INI-style file read through
 * wxFileConfig. loaded() sorts the file into a State once and builds the configuration only for a
 * file that exists, is readable and is within the size limit. read() and companyPresent() only
 * look at that configuration. write(), writeCompany() and create() go through forWriting() or
 * makeFolder(), which can create the folder and an empty configuration when there is no file. Each
 * write is flushed at once to target_, and logging is silenced around toolkit calls so failures
 * come back as return values.
 */
#include "wx/FileSettingsStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace qm::wxui {

namespace {

namespace fs = std::filesystem;

const char* keyName(app::SettingsStore::Key key) {
    switch (key) {
        case app::SettingsStore::Key::Language: return "language";
        case app::SettingsStore::Key::Model: return "model";
        case app::SettingsStore::Key::TvMode: return "TvMode";
    }
    return "";
}

constexpr const char* kCompanyKey = "Company";

wxString wx(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }

// A whole decimal number, optionally signed.
bool parseNumber(const std::string& text, long long& value) {
    // Spaces are trimmed at both ends and one leading '+' is skipped, because from_chars takes no
    // plus sign; the whole rest must parse, so " +42 " gives 42 while "42x" fails.
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    if (first < last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

// The file a path names, following symbolic links at its end (a bounded number, as the
// system does), so that a write replaces the target rather than the link.
std::string followLinks(const std::string& path) {
    fs::path p = path;
    std::error_code ec;
    // At most 40 links are followed; a relative link target is resolved against the link's own
    // folder, and a read error keeps the path reached so far.
    for (int i = 0; i < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++i) {
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p.string();
}

bool readOnlyFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;  // no file: nothing to protect
    // Counts as read-only when no write bit is set at all, or when this process is denied write
    // access.
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

// target_ is declared after path_, so it is computed from the path already moved in.
FileSettingsStore::FileSettingsStore(std::string path)
    : path_(std::move(path)), target_(followLinks(path_)) {}

FileSettingsStore::~FileSettingsStore() = default;

std::string FileSettingsStore::defaultPath() {
    std::string base;
    // XDG_CONFIG_HOME is used only when it is an absolute path; without HOME the base becomes
    // /.config.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : "") + "/.config";
    }
    return base + "/quillmark/settings.ini";
}

wxFileConfig* FileSettingsStore::loaded() {
    // The file is examined only on the first call; each later call leaves state_ as it is and
    // answers from it.
    if (state_ == State::NotLoaded) {
        wxLogNull quiet;  // failures are results here, never pop-ups
        const wxString file = wx(target_);
        if (!wxFileName::FileExists(file)) {
            state_ = State::NoFile;
        } else if (!wxFileName::IsFileReadable(file)) {
            state_ = State::Unreadable;
        } else if (std::error_code ec; fs::file_size(target_, ec) > kMaxFileSize && !ec) {
            state_ = State::TooLarge;
            std::fprintf(stderr,
                         "quillmark-setup: the settings file %s is larger than 1 MB; using the "
                         "defaults and leaving it unchanged\n",
                         path_.c_str());
        } else {
            // Exactly our file, no global or system-wide one.
            config_ = std::make_unique<wxFileConfig>("quillmark", wxString(), file, wxString(),
                                                     wxCONFIG_USE_LOCAL_FILE);
            state_ = State::Loaded;
        }
    }
    return state_ == State::Loaded ? config_.get() : nullptr;
}

wxFileConfig* FileSettingsStore::forWriting() {
    // Write permission is checked again on every write, so a file made read-only after loading
    // stops being written.
    if (wxFileConfig* config = loaded()) return readOnlyFile(target_) ? nullptr : config;
    // Unreadable and too-large files are never replaced; only a missing file gets a fresh, empty
    // configuration.
    if (state_ != State::NoFile || !makeFolder()) return nullptr;
    wxLogNull quiet;
    config_ = std::make_unique<wxFileConfig>("quillmark", wxString(), wx(target_), wxString(),
                                             wxCONFIG_USE_LOCAL_FILE);
    state_ = State::Loaded;
    return config_.get();
}

bool FileSettingsStore::makeFolder() const {
    wxLogNull quiet;
    const wxFileName file(wx(target_));
    return wxFileName::DirExists(file.GetPath()) ||
           wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

app::SettingsStore::Read FileSettingsStore::read(Key key) {
    wxFileConfig* config = loaded();
    // A file over the limit reads as Missing rather than KeyUnavailable, so callers take the
    // defaults.
    if (state_ == State::TooLarge) return {Status::Missing, 0};
    if (config == nullptr) return {Status::KeyUnavailable, 0};
    wxString text;
    if (!config->Read(keyName(key), &text)) return {Status::Missing, 0};
    const wxScopedCharBuffer utf8 = text.utf8_str();
    long long whole = 0;
    if (!parseNumber(std::string(utf8.data(), utf8.length()), whole)) return {Status::Missing, 0};
    // The value keeps only the low 16 bits of the parsed number, taken as unsigned: 70000 gives
    // 4464 and -1 gives 65535. The unmasked number is returned beside it.
    return {Status::Found, static_cast<uint32_t>(static_cast<unsigned long long>(whole) & 0xFFFFu),
            whole};
}

bool FileSettingsStore::write(Key key, uint32_t value) {
    wxFileConfig* config = forWriting();
    if (config == nullptr) return false;
    wxLogNull quiet;
    // Flush makes each write reach the file now; a value of 70000 is stored as 4464.
    return config->Write(keyName(key), static_cast<long>(value & 0xFFFFu)) && config->Flush();
}

bool FileSettingsStore::create() {
    // The file is classified first so that only a missing one is created; an existing file is
    // never truncated.
    loaded();
    if (state_ == State::NoFile) {
        if (!makeFolder()) return false;
        wxLogNull quiet;
        wxFile file;
        // With overwrite off, Create fails rather than replace a file that has appeared in the
        // meantime.
        if (!file.Create(wx(target_), false) || !file.Close()) return false;
        // Back to NotLoaded, so the next loaded() parses the new empty file and reaches Loaded.
        state_ = State::NotLoaded;
    }
    // Returns false for an existing file that is unreadable or too large.
    return loaded() != nullptr;
}

bool FileSettingsStore::companyPresent() {
    wxFileConfig* config = loaded();
    // Only the presence of the entry counts, not its value.
    return config != nullptr && config->HasEntry(kCompanyKey);
}

bool FileSettingsStore::writeCompany() {
    wxFileConfig* config = forWriting();
    if (config == nullptr) return false;
    wxLogNull quiet;
    return config->Write(kCompanyKey, wxString::FromUTF8(app::kCompanyName)) && config->Flush();
}

}  // namespace qm::wxui
