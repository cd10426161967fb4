/*
 * Holds the pieces the MMS and SMTP pages share. OperatorChoice drives the mode, country and
 * operator lists through the dialog. It keeps the Auto/Manual state and the Auto country and
 * operator saved while Manual mode shows "Other". fill must run first, and modeChanged and
 * countryChanged follow the user's picks. presetProblem checks the Auto choice against the preset
 * tables. The port, pictures-per-day and remote-hour helpers are free functions.
 */
#include "network/NetworkPageParts.h"

#include <algorithm>

#include "lang/Cp936.h"
#include "lang/NetworkPageTexts.h"
#include "ui/DataExchange.h"

namespace qm::network {

namespace {

// These are positions in the mode list, so fill expects Auto as the first entry.
constexpr int kAuto = 0, kManual = 1;

void setEntries(ui::Control& list, std::vector<std::string> entries) {
    list.setEntries(std::move(entries));
    // Every refill selects entry 0, so a later select only needs to override it.
    list.select(0);
}

}  // namespace

std::vector<std::string> remoteControlEntries(int languageIndex) {
    std::vector<std::string> hours;
    // Hours 0 to 24 are added, since kRemoteControlOff is 25, so "Off" lands exactly at position
    // kRemoteControlOff.
    for (int h = 0; h < kRemoteControlOff; ++h) hours.push_back(std::to_string(h));
    hours.emplace_back(lang::pick(lang::network_page::kRemoteControlOff, languageIndex));
    return hours;
}

// ---- mode, country and operator ----

OperatorChoice::OperatorChoice(ui::Dialog& dialog, PresetKind kind, Ids ids)
    : dialog_(dialog), kind_(kind), ids_(ids) {}

void OperatorChoice::fill(std::vector<std::string> modeEntries, int languageIndex) {
    setEntries(dialog_.list(ids_.mode), std::move(modeEntries));
    autoMode_ = true;
    showCountries(languageIndex, 0, 0);
}

void OperatorChoice::showCountries(int languageIndex, int country, int op) {
    ui::Control& countries = dialog_.list(ids_.country);
    setEntries(countries, countryEntries(kind_, languageIndex));
    countries.select(country);
    // If the requested index leaves no selection, the first entry is used instead.
    if (countries.selection() < 0) countries.select(0);
    ui::Control& operators = dialog_.list(ids_.op);
    setEntries(operators, operatorEntries(kind_, countries.selection(), languageIndex));
    operators.select(op);
    if (operators.selection() < 0) operators.select(0);
}

bool OperatorChoice::modeChanged(int languageIndex) {
    const int mode = dialog_.control(ids_.mode).selection();
    // Any selection other than Auto or Manual, such as -1, changes nothing.
    if (mode != kAuto && mode != kManual) return false;
    const bool toAuto = mode == kAuto;
    if (toAuto == autoMode_) return false;
    autoMode_ = toAuto;
    if (autoMode_) {
        showCountries(languageIndex, autoCountry_, autoOperator_);
    } else {
        // This must be saved before the lists are replaced by "Other", because country() and op()
        // read the live selections.
        autoCountry_ = country();
        autoOperator_ = op();
        const std::string other = lang::pick(lang::network_page::kOther, languageIndex);
        setEntries(dialog_.list(ids_.country), {other});
        setEntries(dialog_.list(ids_.op), {other});
    }
    return true;
}

void OperatorChoice::countryChanged(int languageIndex) {
    if (!autoMode_) return;
    setEntries(dialog_.list(ids_.op), operatorEntries(kind_, country(), languageIndex));
}

std::optional<std::string> OperatorChoice::presetProblem(int languageIndex) const {
    // A negative value means the list has no selection.
    if (country() < 0 || op() < 0) return lang::pick(lang::msg::kNoOperatorChosen, languageIndex);
    const bool known = kind_ == PresetKind::Mms ? findMmsPreset(country(), op()) != nullptr
                                                : findSmtpPreset(country(), op()) != nullptr;
    if (!known) return lang::pick(lang::msg::kNoKnownPreset, languageIndex);
    return std::nullopt;
}

// ---- ports ----

bool validPort(const std::string& text) {
    if (text.empty()) return false;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Clamping at 100000 keeps long from overflowing on long digit strings. For example,
        // "99999999" stays 100000 and is rejected, and "70000" is also rejected.
        value = std::min(value * 10 + (c - '0'), 100000L);
    }
    return value >= 1 && value <= 65535;
}

// ---- pictures per day ----

bool readPicturesPerDay(ui::Dialog& dialog, ui::Host& host, int languageIndex, int id,
                        uint32_t& value) {
    ui::DataExchange dx(dialog, host, languageIndex, ui::DataExchange::Direction::Read);
    dx.number(id, value, 0, 99);
    return dx.ok();
}

void picturesPerDayTyped(ui::Dialog& dialog, ui::Host& host, int languageIndex, int id,
                         uint32_t& value) {
    readPicturesPerDay(dialog, host, languageIndex, id, value);
    // Typing "150" therefore leaves value 0 and the edit shows "0".
    if (value >= 100) {
        value = 0;
        dialog.edit(id).setText("0");
    }
}

}  // namespace qm::network
