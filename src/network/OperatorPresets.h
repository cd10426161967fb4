#pragma once
// Countries, their mobile operators and the operators' network settings, for the MMS and SMTP
// pages. In Auto mode the user picks a country and an operator and Generate copies the
// operator's preset into the records. Country and operator positions are written to the files,
// so the lists keep the camera's order and spelling.

#include <array>
#include <optional>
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

// A preset is whole: what Manual mode would accept for the same fields, or URL and APN with
// neither gateway nor port (the operator's MMS centre is reached without a proxy).
struct MmsPreset {
    const char* url;
    const char* apn;
    const char* gateway;  // dotted IPv4 address, or empty with the port
    const char* port;     // 2 to 4 digits, 1 to 65535, or empty with the gateway
    const char* account;
    const char* password;
};

struct SmtpPreset {
    const char* apn;  // at least 2 characters, as Manual mode requires
    const char* account;
    const char* password;
};

// The dataset entry a row was taken from: mcc, mnc, carrier name and apn of an entry in the
// public carrier dataset (apns-conf.xml). Empty texts: the dataset has no entry for the operator.
struct PresetSource {
    const char* mcc;
    const char* mnc;
    const char* carrier;
    const char* apn;
};

// One row per operator of the lists, in list order. A row without a preset is refused in Auto
// mode. The note says why a value differs from the entry or is left out, or why there is no
// preset; scripts/check_presets.py derives every row from its entry again.
struct MmsPresetRow {
    int country, op;           // list positions, as written to the files
    const char* operatorName;  // the operator list's entry at that position
    std::optional<MmsPreset> preset;
    PresetSource source;
    const char* note;
};

struct SmtpPresetRow {
    int country, op;
    const char* operatorName;
    std::optional<SmtpPreset> preset;
    PresetSource source;
    const char* note;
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

// The preset of an operator, or null when it has none (or the indexes are out of range).
const MmsPreset* findMmsPreset(int country, int op);
const SmtpPreset* findSmtpPreset(int country, int op);

// Every row, with or without a preset, in list order: for checks over the whole table.
std::span<const MmsPresetRow> mmsPresetRows();
std::span<const SmtpPresetRow> smtpPresetRows();

}  // namespace qm::network
