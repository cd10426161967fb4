/*
 * Reads one kind of card file from a folder into a CardFile: whether an entry of that name exists,
 * when it was last written, and its settings record and texts, or why they cannot be had.
 * readCardFile checks the entry and takes its time. It then passes the result of the matching core
 * reader to one of the two cardContent overloads. Those overloads turn a valid reader result into
 * CardContent and otherwise copy the reader's error.
 */
#include "settings/CardFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/SafeWriter.h"
#include "lang/Cp936.h"

namespace qm::settings {

namespace {

namespace fs = std::filesystem;

fs::path pathOf(const std::string& utf8) {
    // The bytes go in as a u8string so the path is read as UTF-8 rather than in the platform's
    // narrow encoding.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The file's modification time in local time; empty when the system does not say.
std::string writtenAt(const std::string& path) {
    // Any failure gives an empty text instead of an exception, so a file with no readable time
    // still reads.
    std::error_code ec;
    const fs::file_time_type t = fs::last_write_time(pathOf(path), ec);
    if (ec) return {};
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &seconds) != 0) return {};
#else
    if (localtime_r(&seconds, &local) == nullptr) return {};
#endif
    char text[64];
    // A file written at 9:07 on 5 January 2016 local time gives "2016/01/05 09:07"; seconds are
    // dropped.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return text;
}

}  // namespace

std::optional<CardContent> cardContent(const core::MenuFileInfo& file, std::string& error) {
    if (!file.ok()) {
        error = file.error;
        return std::nullopt;
    }
    CardContent c;
    // Only the first 56 bytes of the menu record become the settings record.
    c.record.assign(file.record.bytes.begin(), file.record.bytes.begin() + 56);
    return c;
}

std::optional<CardContent> cardContent(const core::ConfigFileInfo& file, std::string& error) {
    if (!file.ok()) {
        error = file.error;
        return std::nullopt;
    }
    CardContent c;
    c.record.assign(file.settings.begin(), file.settings.end());
    for (const core::TextField& t : file.texts) {
        // One text that fails to convert rejects the whole file, so `texts` is never partly
        // filled.
        lang::Encoded utf8 = lang::fromCp936(t.bytes);
        if (!utf8.ok()) {
            error = "a text of the file is not code page 936";
            return std::nullopt;
        }
        c.texts.push_back(std::move(utf8.bytes));
    }
    return c;
}

CardFile readCardFile(const std::string& folder, core::CardFileKind kind) {
    CardFile card;
    card.path = core::joinPath(folder, core::fileNameOf(kind));
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link or a directory of that name counts
    // as present; a failed query counts as absent.
    card.present = fs::symlink_status(pathOf(card.path), ec).type() != fs::file_type::not_found &&
                   !ec;
    // Absent: `written`, `error` and `content` stay empty.
    if (!card.present) return card;
    card.written = writtenAt(card.path);
    switch (kind) {
        case core::CardFileKind::Menu:
            // When the reader reports an invalid file, cardContent fills card.error and leaves
            // content empty.
            card.content = cardContent(core::readMenuFile(card.path), card.error);
            break;
        case core::CardFileKind::Setup:
            card.content = cardContent(core::readSetupFile(card.path), card.error);
            break;
        case core::CardFileKind::Smtp:
            card.content = cardContent(core::readSmtpFile(card.path), card.error);
            break;
    }
    return card;
}

}  // namespace qm::settings
