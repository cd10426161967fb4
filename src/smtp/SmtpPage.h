#pragma once
// The SMTP settings page: templates 143 and 147 as one class with a variant description. The
// user picks Auto (an operator preset fills the GPRS access) or Manual (typed), the pictures
// per day, the SMS remote-control hour (and on 143 the status), the sending mailbox, one
// recipient and an SMS phone number; Generate checks them and writes smtp.dat.
//
// Enter presses the focused button and does nothing elsewhere: it never ends the page.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "core/Record.h"
#include "lang/Translation.h"
#include "network/NetworkPageParts.h"
#include "ui/Page.h"

namespace qm::smtp {

// What bytes 6 to 8 of record 0 hold.
enum class RecordByte { Status, RemoteControl, One };

// What tells the two templates apart.
struct SmtpVariant {
    int templateId = 0;
    int statusLabelId = 0, statusListId = 0;  // 0: no status list
    int remoteLabelId = 0, remoteListId = 0;  // SMS remote control
    int gprsGroupId = 0, smsGroupId = 0;
    int phoneLabelId = 0, phoneId = 0;  // SMS phone number
    int emailLimit = 0;                 // sender and recipient addresses
    bool shortPhoneRefused = false;     // 1 to 4 characters refused even with remote control off
    std::array<RecordByte, 3> bytes6to8{};
    std::span<const lang::LabelText> labels;  // texts of the controls only this template has
};

const SmtpVariant& smtpVariant143();
const SmtpVariant& smtpVariant147();
// The variant SMTP Setup opens for a template number (147 for any but 143).
const SmtpVariant& smtpVariantFor(int templateId);
const ui::DialogTemplate& smtpPageTemplate(const SmtpVariant& variant);

// What record 0 of smtp.dat holds.
struct SmtpSettings {
    bool autoMode = true;
    int country = 0, op = 0;  // list positions (Auto mode)
    uint32_t picturesPerDay = 0;
    int language = 2;
    int status = 1;
    int remoteControl = network::kRemoteControlOff;
};

core::Record buildSmtpSettingsRecord(const SmtpVariant& variant, const SmtpSettings& settings);

class SmtpPage : public ui::Page {
public:
    SmtpPage(ui::Host& host, app::AppState& state, const SmtpVariant& variant);

    void onInit() override;
    int messageLanguage() const override { return state_.languageIndex; }
    void onNotify(int id, ui::Notify what) override;

    const SmtpVariant& variant() const { return variant_; }
    bool autoMode() const { return choice_.autoMode(); }

private:
    // A text record's edit; its limit is the edit's own.
    struct TextField {
        int id;       // 0: the sender user name, which the writer derives
        int labelId;  // names the field in messages
    };
    // The ten texts in record order.
    static std::vector<TextField> makeTextFields(const SmtpVariant& variant);

    const std::string& text(int id) const { return dialog().control(id).text(); }
    int selection(int id) const { return dialog().control(id).selection(); }

    void fillLists();
    void applyLabels();
    void onModeChanged();
    void showPreset();
    void generate();
    // The first failed check's message, in the order the camera's page runs them.
    std::optional<std::string> checkInputs() const;

    app::AppState& state_;
    const SmtpVariant& variant_;
    network::OperatorChoice choice_;
    const std::vector<TextField> fields_;
    uint32_t picturesPerDay_ = 0;
};

}  // namespace qm::smtp
