#pragma once
// What the MMS and the SMTP pages share, whatever ids their templates give the controls:
// the mode switch with its country and operator lists, the port rule, pictures per day and
// the SMS remote-control hour list.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "network/OperatorPresets.h"
#include "ui/Dialog.h"
#include "ui/Host.h"

namespace qm::network {

inline constexpr int kRemoteControlOff = 25;  // position of "Off" in the hour list

// The SMS remote-control list: the hours "0" to "24", then Off.
std::vector<std::string> remoteControlEntries(int languageIndex);

// The mode list (Auto, Manual) and the country and operator lists it governs. Auto offers
// the countries of the page's kind and always the operators of the country shown; Manual
// offers one entry, "Other", in each.
class OperatorChoice {
public:
    struct Ids {
        int mode, country, op;
    };
    OperatorChoice(ui::Dialog& dialog, PresetKind kind, Ids ids);

    // Opening: the mode entries (Auto first), Auto, the first country and its operators.
    void fill(std::vector<std::string> modeEntries, int languageIndex);
    // After the user chose in the mode list. True when the mode changed; choosing the mode
    // already in force changes nothing. Back in Auto mode, the country and operator are the
    // ones chosen before Manual mode.
    bool modeChanged(int languageIndex);
    // After the user chose a country: in Auto mode its operators, the first selected.
    void countryChanged(int languageIndex);

    bool autoMode() const { return autoMode_; }
    int country() const { return dialog_.control(ids_.country).selection(); }
    int op() const { return dialog_.control(ids_.op).selection(); }
    // Auto mode: the message that refuses the choice when no country or operator is selected
    // or no preset is known for the operator; nullopt when the preset can be used.
    std::optional<std::string> presetProblem(int languageIndex) const;

private:
    // The countries of the kind, with `country` and its operators, `op` selected.
    void showCountries(int languageIndex, int country, int op);

    ui::Dialog& dialog_;
    PresetKind kind_;
    Ids ids_;
    bool autoMode_ = true;
    int autoCountry_ = 0, autoOperator_ = 0;  // the Auto choice kept through Manual mode
};

// A port as a network page takes it: digits only, 1 to 65535.
bool validPort(const std::string& text);

// Pictures per day, 0..99 (0: unlimited), with the range check's message. False when the edit
// does not hold a number.
bool readPicturesPerDay(ui::Dialog& dialog, ui::Host& host, int languageIndex, int id,
                        uint32_t& value);
// After the user typed into the pictures-per-day edit: 100 or more becomes 0, shown.
void picturesPerDayTyped(ui::Dialog& dialog, ui::Host& host, int languageIndex, int id,
                         uint32_t& value);

}  // namespace qm::network
