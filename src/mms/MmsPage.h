#pragma once
// The MMS settings page: templates 142 and 130 as one class with a variant description. The
// user picks Auto (an operator preset fills the network fields) or Manual (typed), the status,
// pictures per day, the SMS remote-control hour, up to three phone numbers and an e-mail
// address; Generate checks them and writes setup.dat.
//
// One rule decides which edits are open (mode, SMS only, the phone and e-mail chaining) and
// runs after every handler. Phone numbers 2 and 3 open once phone number 1 or the e-mail
// address qualifies, and are cleared when they close.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/FolderField.h"
#include "core/ConfigRecordFile.h"
#include "core/Record.h"
#include "network/NetworkPageParts.h"
#include "ui/Page.h"

namespace qm::mms {

// What tells the two templates apart. What differs by model (the short status list, SMS only)
// is in the model's row of app/ModelTable.
struct MmsVariant {
    int templateId = 0;
    int remoteLabelId = 0, remoteListId = 0;  // SMS remote control
    int domesticPhoneLimit = 0;               // phone number 1 with Domestic numbers
    bool qvgaStatus = false;                  // status list Off, VGA, QVGA, SMS; a row may
                                              // ask for the short one: Off, VGA, SMS
    uint8_t smsStatusByte = 0;                // byte 0 for the SMS entry, whatever its position
};

const MmsVariant& mmsVariant130();
const MmsVariant& mmsVariant142();
const ui::DialogTemplate& mmsPageTemplate(const MmsVariant& variant);

inline constexpr int kInternationalPhoneLimit = 32;
using app::kFolderMaxLength;

// What record 0 of setup.dat holds.
struct MmsSettings {
    uint8_t statusByte = 1;   // byte 0
    int statusIndex = 1;      // byte 1 is this + 1
    int accessType = 0;
    uint32_t picturesPerDay = 0;
    int language = 2;
    int tvMode = 0;
    bool internationalNumbers = false;
    int presetCountry = 0, presetOperator = 0;
    int remoteControl = network::kRemoteControlOff;
    bool autoMode = true;
};

core::Record buildMmsSettingsRecord(const MmsSettings& settings);

class MmsPage : public ui::Page {
public:
    MmsPage(ui::Host& host, app::AppState& state, const MmsVariant& variant);

    void onInit() override;
    int messageLanguage() const override { return state_.languageIndex; }
    void onNotify(int id, ui::Notify what) override;

    const MmsVariant& variant() const { return variant_; }
    bool autoMode() const { return choice_.autoMode(); }
    bool smsOnly() const;
    bool internationalNumbers() const { return internationalNumbers_; }
    // The current limit of phone number 1, in code page 936 bytes.
    int phone1Limit() const;

private:
    // A text record's edit; its limit is the edit's own.
    struct TextField {
        int id;
        int labelId;  // names the field in messages; 0: the access type ("APN")
    };
    static const std::vector<TextField>& textFields();
    const TextField* textField(int id) const;

    const std::string& text(int id) const;
    void setText(int id, std::string text);
    int selection(int id) const;

    void fillLists();
    void applyLabels();
    void applyEditRules();

    void onModeChanged();
    void onCountryChanged();
    const network::MmsPreset* selectedPreset() const;
    void showPreset();
    void onNumberTypeChanged();
    void onPicturesChanged();
    void pickFolder();
    void generate();

    bool readPictures();
    // The first failed check's message, in the order the camera's page runs them.
    std::optional<std::string> checkInputs();
    bool fail(const std::string& message);

    app::AppState& state_;
    const MmsVariant& variant_;
    network::OperatorChoice choice_;
    bool internationalNumbers_ = false;
    int presetCountry_ = 0, presetOperator_ = 0;
    uint32_t picturesPerDay_ = 0;
};

}  // namespace qm::mms
