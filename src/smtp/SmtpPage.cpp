/*
 * Builds and runs the SMTP settings dialog for templates 143 and 147 from one SmtpVariant, which
 * names the ids, limits and record bytes that differ between them. Each template layout is built
 * once per variant. onInit fills the lists and labels. The handlers keep the GPRS edits in step
 * with the mode, country and operator that choice_ tracks. Generate reads the pictures per day,
 * takes the operator preset in Auto mode and runs checkInputs. It then encodes the ten text
 * records in code page 936 in fields_ order, builds record 0 with buildSmtpSettingsRecord and
 * passes both to writeSmtpFile.
 */
#include "smtp/SmtpPage.h"

#include "app/FolderField.h"
#include "app/MemoryCards.h"
#include "app/ModelTable.h"
#include "app/WriteErrorMessage.h"
#include "core/ConfigRecordFile.h"
#include "core/Readers.h"
#include "lang/Cp936.h"
#include "lang/SmtpPageTexts.h"
#include "smtp/SmtpIds.h"
#include "ui/DataExchange.h"

namespace qm::smtp {

namespace {

using namespace ids;
using Kind = ui::ControlKind;
namespace texts = lang::smtp_page;

// Byte limits of the record fields, counted in code page 936 bytes. The GPRS limit also caps the
// sender password. The address limit comes from the variant instead: 40 on 143, 32 on 147.
constexpr int kGprsLimit = 32, kServerLimit = 40, kPortLimit = 10, kPhoneLimit = 30;
// A one-character text fails like an empty one; for example, port "8" fails the missing-port check
// before the range check runs.
constexpr int kMinFilled = 2;      // a text shorter than this counts as not given
constexpr int kMinUsablePhone = 5;  // a phone number of 4 characters or fewer is not one
// The texts' limits count the code page 936 bytes of their record field.
constexpr ui::LengthUnit kBytes = ui::LengthUnit::Cp936Bytes;

// The settings at the top; below them the GPRS access and the sender side by side, the
// recipient and the SMS phone number under them; then the folder and the buttons. Controls
// in keyboard order.
ui::DialogTemplate makeTemplate(const SmtpVariant& v) {
    // Controls appear in keyboard order, so the optional status pair must sit right after the mode
    // list and before everything else.
    std::vector<ui::ControlTemplate> c{
        {kModeLabel, Kind::Label, "Smtp Mode", {10, 10, 90, 8}},
        {kMode, Kind::List, "", {102, 8, 96, 40}},
    };
    // Only 143 has a status list; 147's variant sets its ids to 0.
    if (v.statusListId != 0) {
        c.push_back({v.statusLabelId, Kind::Label, "Smtp Status", {210, 10, 80, 8}});
        c.push_back({v.statusListId, Kind::List, "", {292, 8, 64, 50}});
    }
    // The controls whose ids differ between the templates take them from the variant: remote
    // control, GPRS and SMS groups, and phone.
    const std::vector<ui::ControlTemplate> rest{
        {kPicturesLabel, Kind::Label, "Picture No./ day", {10, 28, 90, 8}},
        {kPictures, Kind::Edit, "", {102, 26, 24, 12}, ui::kDigitsOnly | ui::kCentred},
        {kPicturesNote, Kind::Label, "Note: 0 = Unlimited", {132, 28, 224, 8}},
        {kCountryLabel, Kind::Label, "Country", {10, 46, 90, 8}},
        {kCountry, Kind::List, "", {102, 44, 120, 150}},
        {kOperatorLabel, Kind::Label, "Operator", {10, 64, 90, 8}},
        {kOperator, Kind::List, "", {102, 62, 120, 120}},
        {v.remoteLabelId, Kind::Label, "SMS Remote Control", {10, 82, 90, 8}},
        {v.remoteListId, Kind::List, "", {102, 80, 50, 150}},
        {kHourLabel, Kind::Label, "H", {156, 82, 12, 8}},

        {v.gprsGroupId, Kind::Group, "GPRS Setting", {7, 100, 193, 78}},
        {kApnLabel, Kind::Label, "APN", {14, 114, 66, 8}},
        {kApn, Kind::Edit, "", {82, 112, 112, 12}, ui::kReadOnly, kGprsLimit, kBytes},
        {kAccountLabel, Kind::Label, "Account", {14, 130, 66, 8}},
        {kAccount, Kind::Edit, "", {82, 128, 112, 12}, ui::kReadOnly, kGprsLimit, kBytes},
        {kPasswordLabel, Kind::Label, "Password", {14, 146, 66, 8}},
        {kPassword, Kind::Edit, "", {82, 144, 112, 12}, ui::kReadOnly | ui::kPassword, kGprsLimit, kBytes},

        {kSenderGroup, Kind::Group, "Sender", {206, 100, 193, 78}},
        {kServerLabel, Kind::Label, "Smtp Server", {213, 114, 66, 8}},
        {kServer, Kind::Edit, "", {281, 112, 112, 12}, ui::kNoStyle, kServerLimit, kBytes},
        {kPortLabel, Kind::Label, "Port", {213, 130, 66, 8}},
        {kPort, Kind::Edit, "", {281, 128, 112, 12}, ui::kDigitsOnly, kPortLimit, kBytes},
        {kSenderEmailLabel, Kind::Label, "Sender Email", {213, 146, 66, 8}},
        {kSenderEmail, Kind::Edit, "", {281, 144, 112, 12}, ui::kNoStyle, v.emailLimit, kBytes},
        {kSenderPasswordLabel, Kind::Label, "Password", {213, 162, 66, 8}},
        {kSenderPassword, Kind::Edit, "", {281, 160, 112, 12}, ui::kPassword, kGprsLimit, kBytes},

        {kRecipientsGroup, Kind::Group, "Recipients", {7, 182, 193, 32}},
        {kRecipientLabel, Kind::Label, "Email 01", {14, 198, 66, 8}},
        {kRecipient, Kind::Edit, "", {82, 196, 112, 12}, ui::kNoStyle, v.emailLimit, kBytes},
        {v.smsGroupId, Kind::Group, "SMS", {206, 182, 193, 32}},
        {v.phoneLabelId, Kind::Label, "Phone No", {213, 198, 66, 8}},
        {v.phoneId, Kind::Edit, "", {281, 196, 112, 12}, ui::kNoStyle, kPhoneLimit, kBytes},

        {kFolderButton, Kind::Button, "Select", {10, 222, 86, 14}},
        {kFolder, Kind::Edit, "", {102, 223, 291, 12}, ui::kNoStyle, app::kFolderMaxLength},
        {kGenerate, Kind::Button, "Generate", {90, 246, 90, 14}},
        {kExit, Kind::Button, "Exit", {226, 246, 90, 14}},
    };
    // The remaining controls are appended after the optional status pair, keeping one keyboard
    // order for both templates.
    c.insert(c.end(), rest.begin(), rest.end());
    return ui::DialogTemplate{v.templateId, "Quillmark", 406, 268, std::move(c),
                              ui::EnterKey::Nothing};
}

// Counts UTF-8 characters, not bytes, so the minimum-length and phone checks count what the user
// typed. A two-character Chinese text counts 2 here, although it is 6 UTF-8 bytes.
int length(const std::string& text) { return ui::utf8Length(text); }

// Only presence is tested, so "a@b" passes the '@' check but fails the '.' check.
bool hasChar(const std::string& text, char c) { return text.find(c) != std::string::npos; }

}  // namespace

// Built on first call and kept for the program's life, so the references stored by pages and
// templates stay valid. On 143, addresses are limited to 40, short phone numbers are refused, and
// bytes 6 to 8 hold status, remote control and 1.
const SmtpVariant& smtpVariant143() {
    static const SmtpVariant v{143,
                               kStatusLabel143,
                               kStatus143,
                               kRemoteLabel143,
                               kRemote143,
                               kGprsGroup143,
                               kSmsGroup143,
                               kPhoneLabel143,
                               kPhone143,
                               40,
                               true,
                               {RecordByte::Status, RecordByte::RemoteControl, RecordByte::One},
                               texts::kLabels143};
    return v;
}

// On 147 there is no status list (ids 0), addresses are limited to 32, and short phone numbers
// pass while remote control is off. Bytes 6 and 7 are fixed at 1, and byte 8 holds the
// remote-control position.
const SmtpVariant& smtpVariant147() {
    static const SmtpVariant v{147,
                               0,
                               0,
                               kRemoteLabel147,
                               kRemote147,
                               kGprsGroup147,
                               kSmsGroup147,
                               kPhoneLabel147,
                               kPhone147,
                               32,
                               false,
                               {RecordByte::One, RecordByte::One, RecordByte::RemoteControl},
                               texts::kLabels147};
    return v;
}

const SmtpVariant& smtpVariantFor(int templateId) {
    // Any template number other than 143 gets the 147 variant.
    return templateId == smtpVariant143().templateId ? smtpVariant143() : smtpVariant147();
}

const ui::DialogTemplate& smtpPageTemplate(const SmtpVariant& variant) {
    // Both layouts are built once, on the first call; the choice is by template number, so any
    // variant not numbered 143 gets 147's layout.
    static const ui::DialogTemplate t143 = makeTemplate(smtpVariant143());
    static const ui::DialogTemplate t147 = makeTemplate(smtpVariant147());
    return variant.templateId == 143 ? t143 : t147;
}

core::Record buildSmtpSettingsRecord(const SmtpVariant& variant, const SmtpSettings& s) {
    // The record starts zeroed, so every byte not set below, such as 0 and 9 to 54, is written as
    // 0.
    core::Record r{};
    auto byte = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
    // In Manual mode the operator byte is 0 and the country byte is the manual marker, whatever
    // the lists show.
    r[1] = s.autoMode ? byte(s.op) : 0;
    r[2] = s.autoMode ? byte(s.country) : byte(network::kManualCountry);
    // Pictures per day are split into tens and units: 25 gives byte 3 = 2 and byte 4 = 5.
    r[3] = byte(static_cast<int>(s.picturesPerDay / 10));
    r[4] = byte(static_cast<int>(s.picturesPerDay % 10));
    r[5] = byte(s.language);
    // The variant's three RecordByte entries decide, in order, what goes into bytes 6, 7 and 8.
    for (std::size_t i = 0; i < variant.bytes6to8.size(); ++i) {
        switch (variant.bytes6to8[i]) {
            case RecordByte::Status: r[6 + i] = byte(s.status); break;
            case RecordByte::RemoteControl: r[6 + i] = byte(s.remoteControl); break;
            case RecordByte::One: r[6 + i] = 1; break;
        }
    }
    // Byte 55 records the mode: 1 for Auto, 0 for Manual.
    r[55] = s.autoMode ? 1 : 0;
    return r;
}

// ---- construction and opening ----

SmtpPage::SmtpPage(ui::Host& host, app::AppState& state, const SmtpVariant& variant)
    : Page(smtpPageTemplate(variant), host),
      state_(state),
      variant_(variant),
      choice_(dialog(), network::PresetKind::Smtp, {kMode, kCountry, kOperator}),
      fields_(makeTextFields(variant)) {
    dialog().edit(kFolder).setText(app::startFolder(state_));
    // Zero is the pictures-per-day starting value; the page's note label calls 0 unlimited.
    dialog().edit(kPictures).setText("0");
}

std::vector<SmtpPage::TextField> SmtpPage::makeTextFields(const SmtpVariant& v) {
    // The ten entries are in record order; generate stores each entry's encoded text at the same
    // index.
    return {
        {kApn, kApnLabel},
        {kAccount, kAccountLabel},
        {kPassword, kPasswordLabel},
        {kServer, kServerLabel},
        {kPort, kPortLabel},
        {kSenderEmail, kSenderEmailLabel},
        {kSenderPassword, kSenderPasswordLabel},
        {v.phoneId, v.phoneLabelId},
        {0, 0},
        {kRecipient, kRecipientLabel},
    };
}

void SmtpPage::onInit() {
    dialog().setTitle(app::pageTitle(state_.modelIndex));
    fillLists();
    applyLabels();
    // The GPRS edits start read-only and are filled by showPreset in Auto mode; onModeChanged
    // unlocks them in Manual mode.
    for (int id : {kApn, kAccount, kPassword}) dialog().edit(id).setReadOnly(true);
    showPreset();
}

void SmtpPage::fillLists() {
    const int language = state_.languageIndex;
    // Picks each row's text in the current UI language.
    auto translated = [&](std::span<const lang::Translation> rows) {
        std::vector<std::string> entries;
        for (const lang::Translation& t : rows) entries.emplace_back(lang::pick(t, language));
        return entries;
    };
    // The mode entries are handed to choice_, which was constructed with the mode, country and
    // operator list ids.
    choice_.fill(translated(texts::kModeEntries), language);
    if (variant_.statusListId != 0) {
        dialog().list(variant_.statusListId).setEntries(translated(texts::kStatusEntries));
        // Position 1 matches SmtpSettings' default status of 1.
        dialog().list(variant_.statusListId).select(1);
    }
    dialog().list(variant_.remoteListId).setEntries(network::remoteControlEntries(language));
    // Remote control starts off, so a phone number is only demanded once the user turns it on (or,
    // on 143, types a short one).
    dialog().list(variant_.remoteListId).select(network::kRemoteControlOff);
}

void SmtpPage::applyLabels() {
    // The shared labels are applied first, then the variant's, so a variant text set for the same
    // id wins.
    for (std::span<const lang::LabelText> table : {texts::kLabels, variant_.labels}) {
        for (const lang::LabelText& label : table)
            if (const char* t = lang::pick(label.text, state_.languageIndex))
                dialog().control(label.id).setText(t);
    }
}

// ---- handlers ----

void SmtpPage::onNotify(int id, ui::Notify what) {
    const int language = state_.languageIndex;
    switch (what) {
        case ui::Notify::Clicked:
            // folderChosen runs only when pickFolderInto reports that a folder was put into the
            // edit.
            if (id == kGenerate) generate();
            else if (id == kExit) dialog().endModal(ui::kIdCancel);
            else if (id == kFolderButton &&
                     app::pickFolderInto(dialog().edit(kFolder), app::kFolderMaxLength, host(),
                                         state_))
                folderChosen();
            break;
        case ui::Notify::SelectionChanged:
            if (id == kMode) onModeChanged();
            else if (id == kCountry) choice_.countryChanged(language);
            // A new country or operator can change the preset, so the GPRS edits are refreshed
            // after either change.
            if (id == kCountry || id == kOperator) showPreset();
            break;
        case ui::Notify::TextChanged:
            if (id == kPictures)
                network::picturesPerDayTyped(dialog(), host(), language, kPictures, picturesPerDay_);
            break;
    }
}

// Only the GPRS access depends on the mode: the preset fills it in Auto mode.
void SmtpPage::onModeChanged() {
    // When choice_ reports no mode change, the edits keep their text and lock state.
    if (!choice_.modeChanged(state_.languageIndex)) return;
    for (int id : {kApn, kAccount, kPassword}) {
        // Clearing keeps Manual text from surviving into Auto and keeps preset values from
        // becoming Manual input; the edits are read-only only in Auto mode.
        dialog().edit(id).setText("");
        dialog().edit(id).setReadOnly(autoMode());
    }
    showPreset();
}

// Auto mode shows what Generate writes: the selected operator's GPRS access, or nothing.
void SmtpPage::showPreset() {
    // In Manual mode the edits hold what the user typed and are left alone.
    if (!autoMode()) return;
    // A negative position means no selection; with no selection, or no preset found, the three
    // edits are emptied.
    const bool chosen = choice_.country() >= 0 && choice_.op() >= 0;
    const network::SmtpPreset* p = chosen ? network::findSmtpPreset(choice_.country(), choice_.op()) : nullptr;
    dialog().edit(kApn).setText(p ? p->apn : "");
    dialog().edit(kAccount).setText(p ? p->account : "");
    dialog().edit(kPassword).setText(p ? p->password : "");
}

// ---- Generate ----

std::optional<std::string> SmtpPage::checkInputs() const {
    namespace m = lang::msg;
    const int language = state_.languageIndex;
    auto message = [&](const lang::MessagePair& pair) {
        return std::optional<std::string>(lang::pick(pair, language));
    };
    auto emailProblem = [&](const std::string& address) -> std::optional<std::string> {
        // Addresses need at least 2 characters, an '@' and a '.', checked in that order; "ab"
        // passes the length check but fails on '@'.
        if (length(address) < kMinFilled) return message(m::kEmailMissing);
        if (!hasChar(address, '@')) return message(m::kEmailAtError);
        if (!hasChar(address, '.')) return message(m::kEmailDotError);
        return std::nullopt;
    };

    // The APN is required only in Manual mode, because in Auto mode the preset supplies it.
    if (!autoMode() && length(text(kApn)) < kMinFilled) return message(m::kGprsApnMissing);
    if (length(text(kServer)) < kMinFilled) return message(m::kSmtpServerMissing);
    if (length(text(kPort)) < kMinFilled) return message(m::kSmtpPortMissing);
    if (!network::validPort(text(kPort))) return message(m::kSmtpPortRange);
    if (auto problem = emailProblem(text(kSenderEmail))) return problem;
    if (length(text(kSenderPassword)) < kMinFilled) return message(m::kSenderPasswordMissing);
    if (auto problem = emailProblem(text(kRecipient))) return problem;
    // The phone length is in characters, so an empty field gives 0.
    const int phone = length(text(variant_.phoneId));
    // On 143 only, a phone of 1 to 4 characters is refused even with remote control off; empty is
    // accepted.
    if (variant_.shortPhoneRefused && phone >= 1 && phone < kMinUsablePhone)
        return message(m::kSmsPhoneError);
    // With remote control on, both templates need a phone of at least 5 characters, so an empty
    // field is refused.
    if (selection(variant_.remoteListId) != network::kRemoteControlOff && phone < kMinUsablePhone)
        return message(m::kSmsPhoneError);
    return std::nullopt;
}

void SmtpPage::generate() {
    const int language = state_.languageIndex;
    auto fail = [&](const std::string& message) { host().showMessage(message); };
    // Generation stops here if the pictures-per-day text cannot be read.
    if (!network::readPicturesPerDay(dialog(), host(), language, kPictures, picturesPerDay_)) return;

    // The GPRS access: the operator's preset in Auto mode, as typed in Manual mode.
    std::optional<network::SmtpPreset> preset;
    if (autoMode()) {
        // The preset is looked up only after presetProblem returns nothing; the dereference that
        // follows depends on that.
        if (const auto problem = choice_.presetProblem(language)) return fail(*problem);
        preset = *network::findSmtpPreset(choice_.country(), choice_.op());
    }
    if (const auto problem = checkInputs()) return fail(*problem);

    // Every text enters its record in code page 936.
    core::Texts records;
    // Index i is both the fields_ slot and the record number.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const TextField& f = fields_[i];
        if (f.id == 0) continue;  // the sender user name
        std::string value = text(f.id);
        // In Auto mode the preset's values are written, not the edit text, even though showPreset
        // normally shows the same values.
        if (preset && f.id == kApn) value = preset->apn;
        if (preset && f.id == kAccount) value = preset->account;
        if (preset && f.id == kPassword) value = preset->password;
        // An encoding failure names the field by its label's current, translated text.
        lang::Encoded encoded = lang::toCp936(value);
        if (!encoded.ok())
            return fail(lang::format(lang::pick(lang::msg::kFieldProblem, language),
                                     text(f.labelId).c_str(),
                                     lang::describe(encoded, language).c_str()));
        records[i] = std::move(encoded.bytes);
    }

    const std::optional<std::string> folder = app::shownFolder(host(), dialog().edit(kFolder), language);
    // Without a usable folder, nothing is written.
    if (!folder) return;

    SmtpSettings s;
    s.autoMode = autoMode();
    // Country and operator are copied in both modes; buildSmtpSettingsRecord ignores them in
    // Manual mode.
    s.country = choice_.country();
    s.op = choice_.op();
    s.picturesPerDay = picturesPerDay_;
    s.language = state_.storedLanguage();
    // On 147 status keeps its default of 1, but that variant's bytes never include Status, so it
    // is not written.
    if (variant_.statusListId != 0) s.status = selection(variant_.statusListId);
    s.remoteControl = selection(variant_.remoteListId);
    app::reportWrite(host(),
                     core::writeSmtpFile(*folder, buildSmtpSettingsRecord(variant_, s), records),
                     *folder, core::CardFileKind::Smtp, lang::msg::kSmtpFileGenerated, language);
}

}  // namespace qm::smtp
