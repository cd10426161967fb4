#include "wx/FileSettingsStore.h"

#include <charconv>
#include <cstdlib>

#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace qm::wxui {

namespace {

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

// A whole decimal number, optionally signed; its low 16 bits.
bool parseLow16(const std::string& text, uint32_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    if (first < last && *first == '+') ++first;
    long long n = 0;
    const auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last) return false;
    value = static_cast<uint32_t>(static_cast<unsigned long long>(n) & 0xFFFFu);
    return true;
}

// wxFileConfig opened on exactly our file, no global or system-wide file.
struct Config {
    wxLogNull quiet;  // failures are results here, never pop-ups
    wxFileConfig file;
    explicit Config(const std::string& path)
        : file("quillmark", wxString(), wx(path), wxString(), wxCONFIG_USE_LOCAL_FILE) {}
};

}  // namespace

std::string FileSettingsStore::defaultPath() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : "") + "/.config";
    }
    return base + "/quillmark/settings.ini";
}

bool FileSettingsStore::readable() const { return wxFileName::IsFileReadable(wx(path_)); }

bool FileSettingsStore::makeFolder() const {
    wxLogNull quiet;
    const wxFileName file(wx(path_));
    return wxFileName::DirExists(file.GetPath()) ||
           wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

app::SettingsStore::Read FileSettingsStore::read(Key key) {
    if (!readable()) return {Status::KeyUnavailable, 0};
    Config config(path_);
    wxString text;
    uint32_t value = 0;
    if (!config.file.Read(keyName(key), &text)) return {Status::Missing, 0};
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (!parseLow16(std::string(utf8.data(), utf8.length()), value)) return {Status::Missing, 0};
    return {Status::Found, value};
}

bool FileSettingsStore::write(Key key, uint32_t value) {
    if (!makeFolder()) return false;
    if (wxFileName::FileExists(wx(path_)) && !readable()) return false;
    Config config(path_);
    return config.file.Write(keyName(key), static_cast<long>(value & 0xFFFFu)) && config.file.Flush();
}

bool FileSettingsStore::create() {
    if (!makeFolder()) return false;
    if (!wxFileName::FileExists(wx(path_))) {
        wxLogNull quiet;
        wxFile file;
        if (!file.Create(wx(path_), false) || !file.Close()) return false;
    }
    return readable();
}

bool FileSettingsStore::companyPresent() {
    if (!readable()) return false;
    Config config(path_);
    return config.file.HasEntry(kCompanyKey);
}

bool FileSettingsStore::writeCompany() {
    if (!makeFolder()) return false;
    if (wxFileName::FileExists(wx(path_)) && !readable()) return false;
    Config config(path_);
    return config.file.Write(kCompanyKey, wxString::FromUTF8(app::kCompanyName)) && config.file.Flush();
}

}  // namespace qm::wxui
