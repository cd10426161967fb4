#pragma once
// Countries, their mobile operators and the operators' network settings, for the MMS and SMTP
// pages. In Auto mode the user picks a country and an operator and Generate copies the
// operator's preset into the records. Country and operator positions are written to the files,
// so the lists keep the camera's order and spelling.

#include <array>
#include <span>
#include <string>
#include <vector>

namespace qm::network {

inline constexpr int kCountryCount = 43;      // MMS pages
inline constexpr int kSmtpCountryCount = 41;  // SMTP pages: the first 41 countries
inline constexpr int kOperatorSlots = 10;

// Country byte of a file written in Manual mode.
inline constexpr int kManualCountry = 0x80;

enum class PresetKind { Mms, Smtp };

using OperatorSlots = std::array<const char*, kOperatorSlots>;  // unused slots are null

struct MmsPreset {
    const char* url;
    const char* apn;
    const char* gateway;  // dotted IPv4 address, or empty
    const char* port;     // 2 to 4 digits, or empty
    const char* account;
    const char* password;
};

struct SmtpPreset {
    const char* apn;
    const char* account;
    const char* password;
};

struct MmsPresetRow {
    int country, op;
    MmsPreset preset;
};

struct SmtpPresetRow {
    int country, op;
    SmtpPreset preset;
};

// Countries the page of this kind offers.
int countryCount(PresetKind kind);

// The country's name as stored, in the language (UTF-8; Polish and Turkish "?" included).
// Out-of-range indexes give an empty text.
const char* countryName(int country, int languageIndex);

// The country list of a page, in list order, as shown (lost letters restored).
std::vector<std::string> countryEntries(PresetKind kind, int languageIndex);

// Number of operators of a country; 0 for a country the kind does not offer.
int operatorCount(PresetKind kind, int country);

// The operator list of a country, in list order. China's operators read in Chinese when the
// language is Chinese.
std::vector<std::string> operatorEntries(PresetKind kind, int country, int languageIndex);

// The preset of an operator, or null when none is known (or the indexes are out of range).
const MmsPreset* findMmsPreset(int country, int op);
const SmtpPreset* findSmtpPreset(int country, int op);

// All rows, for checks over the whole table.
std::span<const MmsPresetRow> mmsPresetRows();
std::span<const SmtpPresetRow> smtpPresetRows();

}  // namespace qm::network
