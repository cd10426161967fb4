/*
 * Runs the MMS setup page for templates 130 and 142, which share one layout and differ only in
 * their MmsVariant values. onInit fills the lists, translates the labels, shows the selected
 * operator's preset and applies the edit rules. onNotify routes each control event to its handler
 * and then re-applies applyEditRules, so after every event the open edits match the current mode,
 * status and phone texts. Generate validates the inputs and takes the network texts from the
 * preset in Auto mode or from the edits in Manual mode. It encodes every text field in code page
 * 936 into records ordered as textFields, and writes them with buildMmsSettingsRecord's record.
 * picturesPerDay_, internationalNumbers_ and the preset country and operator carry state between
 * events into that record.
 */
#include "mms/MmsPage.h"

#include <algorithm>

#include "app/FolderField.h"
#include "app/MemoryCards.h"
#include "app/ModelTable.h"
#include "app/WriteErrorMessage.h"
#include "core/Readers.h"
#include "lang/Cp936.h"
#include "lang/MmsPageTexts.h"
#include "mms/MmsIds.h"
#include "network/OperatorPresets.h"
#include "ui/DataExchange.h"

namespace qm::mms {

using namespace network;

namespace {

using namespace ids;
using Kind = ui::ControlKind;
namespace texts = lang::mms_page;

// Lengths 1 to 4 are refused by checkInputs, 0 means the field is empty, and 5 or more opens the
// next phone field in applyEditRules.
constexpr int kMinUsableLength = 5;  // a phone number or address of 4 characters or fewer is not
// The network texts' limits count the code page 936 bytes of their record field.
constexpr ui::LengthUnit kBytes = ui::LengthUnit::Cp936Bytes;

// Both templates in one layout: the settings and the operator at the top, the network fields,
// then where the pictures go, the folder and the buttons. Controls in keyboard order.
ui::DialogTemplate makeTemplate(const MmsVariant& v) {
    // The templates differ only in the remote-control label and list ids taken from the variant.
    // Phone 1 starts at the international limit, and the constructor narrows it to phone1Limit().
    return ui::DialogTemplate{
        v.templateId,
        "Quillmark",
        340,
        300,
        {
            {kGroup, Kind::Group, "MMS", {7, 4, 330, 244}},
            {kModeLabel, Kind::Label, "MMS Mode", {14, 20, 90, 8}},
            {kMode, Kind::List, "", {108, 18, 90, 40}},
            {kStatusLabel, Kind::Label, "MMS Status", {204, 20, 70, 8}},
            {kStatus, Kind::List, "", {276, 18, 56, 60}},
            {kPicturesLabel, Kind::Label, "Picture No./ day", {14, 38, 90, 8}},
            {kPictures, Kind::Edit, "", {108, 36, 24, 12}, ui::kDigitsOnly | ui::kCentred},
            {kPicturesNote, Kind::Label, "Note: 0 = Unlimited", {138, 38, 194, 8}},
            {kCountryLabel, Kind::Label, "Country", {14, 56, 90, 8}},
            {kCountry, Kind::List, "", {108, 54, 120, 150}},
            {kOperatorLabel, Kind::Label, "Operator", {14, 74, 90, 8}},
            {kOperator, Kind::List, "", {108, 72, 120, 120}},
            {v.remoteLabelId, Kind::Label, "SMS Remote Control", {14, 92, 90, 8}},
            {v.remoteListId, Kind::List, "", {108, 90, 50, 150}},
            {kHourLabel, Kind::Label, "H", {162, 92, 12, 8}},

            {kUrlLabel, Kind::Label, "URL", {14, 112, 90, 8}},
            {kUrl, Kind::Edit, "", {108, 110, 224, 12}, ui::kReadOnly, 50, kBytes},
            {kAccessType, Kind::List, "", {14, 126, 60, 40}},
            {kApn, Kind::Edit, "", {108, 126, 224, 12}, ui::kReadOnly, 30, kBytes},
            {kGatewayLabel, Kind::Label, "Gateway", {14, 144, 90, 8}},
            {kGateway, Kind::Edit, "", {108, 142, 100, 12}, ui::kReadOnly, 20, kBytes},
            {kPortLabel, Kind::Label, "Port", {214, 144, 58, 8}},
            {kPort, Kind::Edit, "", {276, 142, 56, 12}, ui::kReadOnly | ui::kDigitsOnly, 10, kBytes},
            {kAccountLabel, Kind::Label, "Account", {14, 160, 90, 8}},
            {kAccount, Kind::Edit, "", {108, 158, 100, 12}, ui::kReadOnly, 30, kBytes},
            {kPasswordLabel, Kind::Label, "Password", {214, 160, 58, 8}},
            {kPassword, Kind::Edit, "", {276, 158, 56, 12}, ui::kReadOnly | ui::kPassword, 30, kBytes},

            {kPhone1Label, Kind::Label, "Phone No", {14, 182, 90, 8}},
            {kPhone1, Kind::Edit, "", {108, 180, 120, 12}, ui::kNoStyle, kInternationalPhoneLimit, kBytes},
            {kNumberType, Kind::List, "", {234, 180, 98, 40}},
            {kEmailLabel, Kind::Label, "Email", {14, 198, 90, 8}},
            {kEmail, Kind::Edit, "", {108, 196, 224, 12}, ui::kNoStyle, 40, kBytes},
            {kPhone2Label, Kind::Label, "Phone or Email", {14, 214, 90, 8}},
            {kPhone2, Kind::Edit, "", {108, 212, 224, 12}, ui::kReadOnly, 32, kBytes},
            {kPhone3Label, Kind::Label, "Phone or Email", {14, 230, 90, 8}},
            {kPhone3, Kind::Edit, "", {108, 228, 224, 12}, ui::kReadOnly, 32, kBytes},

            {kFolderButton, Kind::Button, "Select", {14, 255, 86, 14}},
            {kFolder, Kind::Edit, "", {108, 256, 224, 12}, ui::kReadOnly, kFolderMaxLength},
            {kGenerate, Kind::Button, "Generate", {60, 278, 90, 14}, ui::kDefault},
            {kExit, Kind::Button, "Exit", {190, 278, 90, 14}},
        }};
}

// Counts with ui::utf8Length, and feeds the 1–4 and 5 thresholds. The limit check on phone 1 uses
// lang::cp936Length instead.
int length(const std::string& text) { return ui::utf8Length(text); }

bool hasChar(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// Matches ASCII digits only; checkInputs uses it to refuse every other character of phone 1 byte
// by byte.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Phone number or e-mail address that opens the next field.
bool qualifiesPhone(const std::string& text) { return length(text) >= kMinUsableLength; }
bool qualifiesEmail(const std::string& text) {
    return length(text) >= kMinUsableLength && hasChar(text, '@');
}

}  // namespace

// A function-local static built on the first call, so every caller gets the same variant object.
const MmsVariant& mmsVariant142() {
    static const MmsVariant v{142, ids::kRemoteLabel142, ids::kRemote142, 12, false, 2};
    return v;
}

// mmsPageTemplate tells this variant from 142 by its templateId alone.
const MmsVariant& mmsVariant130() {
    static const MmsVariant v{130, ids::kRemoteLabel130, ids::kRemote130, 11, true, 3};
    return v;
}

// Both templates are built on the first call. Any variant whose templateId is not 130 gets
// template 142's layout.
const ui::DialogTemplate& mmsPageTemplate(const MmsVariant& variant) {
    static const ui::DialogTemplate t130 = makeTemplate(mmsVariant130());
    static const ui::DialogTemplate t142 = makeTemplate(mmsVariant142());
    return variant.templateId == 130 ? t130 : t142;
}

// Bytes not set here keep the value r{} gives them. Numbers pass through byte(), which keeps the
// low 8 bits, so 300 would be written as 44.
core::Record buildMmsSettingsRecord(const MmsSettings& s) {
    core::Record r{};
    auto byte = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
    r[0] = s.statusByte;
    // Written one above the list position, so Off (0) becomes 1; r[0] carries the status byte
    // chosen by Generate.
    r[1] = byte(s.statusIndex + 1);
    r[2] = byte(s.accessType);
    // Pictures per day are split into tens and units: 25 writes 2 and 5, and 123 writes 12 and 3.
    r[3] = byte(static_cast<int>(s.picturesPerDay / 10));
    r[4] = byte(static_cast<int>(s.picturesPerDay % 10));
    r[5] = byte(s.language);
    r[6] = byte(s.tvMode);
    r[7] = s.internationalNumbers ? 1 : 0;
    r[8] = byte(s.presetCountry);
    r[9] = byte(s.presetOperator);
    r[10] = byte(s.remoteControl);
    r[55] = s.autoMode ? 1 : 0;
    return r;
}

// ---- construction and opening ----

MmsPage::MmsPage(ui::Host& host, app::AppState& state, const MmsVariant& variant)
    : Page(mmsPageTemplate(variant), host),
      state_(state),
      variant_(variant),
      choice_(dialog(), PresetKind::Mms, {kMode, kCountry, kOperator}) {
    dialog().edit(kFolder).setText(app::startFolder(state_));
    dialog().edit(kPictures).setText("0");
    // Fits phone 1 to the current number type before the dialog shows; onNumberTypeChanged resets
    // the limit whenever the type changes.
    dialog().edit(kPhone1).setMaxLength(phone1Limit());
    dialog().edit(kPhone1).setLimitMessage(lang::msg::kPhoneDigitLimit);
}

// The order is the record order, because Generate writes entry i's text to records[i]: URL is
// record 0 and phone 3 is record 9. APN has label id 0 because the access-type list stands where
// its label would be.
const std::vector<MmsPage::TextField>& MmsPage::textFields() {
    static const std::vector<TextField> fields{
        {kUrl, kUrlLabel},         {kApn, 0},
        {kGateway, kGatewayLabel}, {kPort, kPortLabel},
        {kPhone1, kPhone1Label},   {kEmail, kEmailLabel},
        {kAccount, kAccountLabel}, {kPassword, kPasswordLabel},
        {kPhone2, kPhone2Label},   {kPhone3, kPhone3Label},
    };
    return fields;
}

// Searches textFields in order and returns nullptr when the id is not a text field.
const MmsPage::TextField* MmsPage::textField(int id) const {
    for (const TextField& f : textFields())
        if (f.id == id) return &f;
    return nullptr;
}

const std::string& MmsPage::text(int id) const { return dialog().control(id).text(); }

void MmsPage::setText(int id, std::string value) { dialog().edit(id).setText(std::move(value)); }

int MmsPage::selection(int id) const { return dialog().control(id).selection(); }

// International numbers get the shared international limit; domestic ones get the variant's own
// limit.
int MmsPage::phone1Limit() const {
    return internationalNumbers_ ? kInternationalPhoneLimit : variant_.domesticPhoneLimit;
}

// The SMS entry is the last one of the status list, which has 3 or 4 entries. For example, with 4
// entries sms is 3, so selecting index 2 is not SMS only. It also needs the model's info for this
// page to allow SMS only.
bool MmsPage::smsOnly() const {
    const ui::Control& status = dialog().control(kStatus);
    const int sms = static_cast<int>(status.entries().size()) - 1;
    return app::modelInfoOnPage(state_.modelIndex, variant_.templateId).smsOnly &&
           status.selection() == sms;
}

// The lists are filled before showPreset reads the country and operator selections. applyEditRules
// runs last, so the edits open according to the filled lists.
void MmsPage::onInit() {
    dialog().setTitle(app::pageTitle(state_.modelIndex));
    fillLists();
    applyLabels();
    showPreset();
    applyEditRules();
}

void MmsPage::fillLists() {
    const int language = state_.languageIndex;
    auto fill = [&](int id, std::vector<std::string> entries, int selected) {
        ui::Control& list = dialog().list(id);
        list.setEntries(std::move(entries));
        list.select(selected);
    };
    auto translated = [&](std::span<const lang::Translation> rows) {
        std::vector<std::string> entries;
        for (const lang::Translation& t : rows) entries.emplace_back(lang::pick(t, language));
        return entries;
    };
    // choice_, built with the mode, country and operator ids, fills its lists from the translated
    // mode entries.
    choice_.fill(translated(texts::kModeEntries), language);
    // A variant without qvgaStatus always gets the three-entry status list. One with it gets four
    // entries unless the model's info for this page asks for the short list.
    const bool shortList =
        !variant_.qvgaStatus ||
        app::modelInfoOnPage(state_.modelIndex, variant_.templateId).mmsShortStatus;
    // Status starts at entry 1, remote control at off, access type at APN, and number type at
    // entry 0. Entry 0 is domestic, since only entry 1 counts as international.
    fill(kStatus,
         shortList ? translated(texts::kStatusEntries3) : translated(texts::kStatusEntries4), 1);
    fill(variant_.remoteListId, remoteControlEntries(language), kRemoteControlOff);
    fill(kAccessType, {"APN"}, 0);
    fill(kNumberType, translated(texts::kNumberTypeEntries), 0);
}

// Controls without a row keep their template text, and so does a row whose cell is kKeepTemplate,
// since pick returns nullptr for it.
void MmsPage::applyLabels() {
    for (int id : dialog().ids()) {
        const lang::Translation* row = lang::findLabel(texts::kLabels, id);
        if (row == nullptr) continue;
        if (const char* t = lang::pick(*row, state_.languageIndex)) dialog().control(id).setText(t);
    }
}

// The one rule for which edits are open. Runs after every handler.
void MmsPage::applyEditRules() {
    // Network edits are writable only in Manual mode and only when the page is not SMS only. Phone
    // 1 is always writable, and the e-mail is closed in SMS only.
    const bool sms = smsOnly();
    const bool network = !autoMode() && !sms;
    for (int id : {kUrl, kApn, kGateway, kPort, kAccount, kPassword})
        dialog().edit(id).setReadOnly(!network);
    dialog().edit(kPhone1).setReadOnly(false);
    dialog().edit(kEmail).setReadOnly(sms);

    // SMS only sends to phones: there the e-mail address opens nothing.
    const bool phone2Open = qualifiesPhone(text(kPhone1)) || (!sms && qualifiesEmail(text(kEmail)));
    // A closed field is emptied, so Generate, which reads every text field, never writes a value
    // the user can no longer edit. For example, phone 1 "1234" with no e-mail clears and locks
    // phone 2, and with it phone 3.
    if (!phone2Open) setText(kPhone2, "");
    dialog().edit(kPhone2).setReadOnly(!phone2Open);
    // Phone 3 opens only behind an open phone 2 that holds at least 5 characters.
    const bool phone3Open = phone2Open && length(text(kPhone2)) >= kMinUsableLength;
    if (!phone3Open) setText(kPhone3, "");
    dialog().edit(kPhone3).setReadOnly(!phone3Open);
}

// ---- handlers ----

void MmsPage::onNotify(int id, ui::Notify what) {
    switch (what) {
        case ui::Notify::Clicked:
            if (id == kGenerate) generate();
            else if (id == kExit) dialog().endModal(ui::kIdCancel);
            else if (id == kFolderButton) pickFolder();
            break;
        case ui::Notify::SelectionChanged:
            if (id == kMode) onModeChanged();
            else if (id == kCountry) onCountryChanged();
            else if (id == kOperator) showPreset();
            else if (id == kNumberType) onNumberTypeChanged();
            break;
        case ui::Notify::TextChanged:
            if (id == kPictures) onPicturesChanged();
            break;
    }
    // Runs after every notification, handled or not, so the open edits follow each change of mode,
    // status, number type or phone text.
    applyEditRules();
}

void MmsPage::onModeChanged() {
    // When choice_ reports no change of mode, the network fields keep their texts.
    if (!choice_.modeChanged(state_.languageIndex)) return;
    // Only the network fields depend on the mode.
    for (int id : {kUrl, kApn, kGateway, kPort, kAccount, kPassword}) setText(id, "");
    // Auto mode offers only APN. Manual adds CSD and resets the stored preset to kManualCountry
    // and operator 0, which Generate then writes, since only Auto mode replaces them with the list
    // selections.
    if (choice_.autoMode()) {
        dialog().list(kAccessType).setEntries({"APN"});
    } else {
        dialog().list(kAccessType).setEntries({"APN", "CSD"});
        presetCountry_ = kManualCountry;
        presetOperator_ = 0;
    }
    // The access type goes back to APN in both modes. showPreset then fills the cleared fields in
    // Auto mode and leaves them empty in Manual.
    dialog().list(kAccessType).select(0);
    showPreset();
}

void MmsPage::onCountryChanged() {
    // choice_ handles the country change first, so showPreset reads the lists as choice_ leaves
    // them.
    choice_.countryChanged(state_.languageIndex);
    showPreset();
}

const MmsPreset* MmsPage::selectedPreset() const {
    // There is no preset when either the country list or the operator list has no selection.
    if (choice_.country() < 0 || choice_.op() < 0) return nullptr;
    return findMmsPreset(choice_.country(), choice_.op());
}

// Auto mode shows what Generate writes: the selected operator's preset, or nothing.
void MmsPage::showPreset() {
    // In Manual mode the typed network texts are left alone.
    if (!autoMode()) return;
    const MmsPreset* p = selectedPreset();
    // Without a preset all six fields are emptied, which matches the empty texts Generate writes
    // in that case.
    setText(kUrl, p ? p->url : "");
    setText(kApn, p ? p->apn : "");
    setText(kGateway, p ? p->gateway : "");
    setText(kPort, p ? p->port : "");
    setText(kAccount, p ? p->account : "");
    setText(kPassword, p ? p->password : "");
}

void MmsPage::onNumberTypeChanged() {
    const int type = selection(kNumberType);
    // A negative selection (nothing selected) leaves the number type and limit unchanged.
    if (type < 0) return;
    internationalNumbers_ = type == 1;
    // Phone number 1's limit follows the number type; a number already longer is refused
    // by Generate, not cut.
    dialog().edit(kPhone1).setMaxLength(phone1Limit());
    // The note is shown only on switching to international, not when returning to domestic.
    if (internationalNumbers_)
        host().showNote(lang::pick(lang::msg::kInternationalNotShown, state_.languageIndex));
}

// The shared reader fills picturesPerDay_ from the field; a false result stops Generate before any
// check runs.
bool MmsPage::readPictures() {
    return readPicturesPerDay(dialog(), host(), state_.languageIndex, kPictures, picturesPerDay_);
}

void MmsPage::onPicturesChanged() {
    picturesPerDayTyped(dialog(), host(), state_.languageIndex, kPictures, picturesPerDay_);
}

void MmsPage::pickFolder() {
    // folderChosen runs only when pickFolderInto reports that a folder was put into the field.
    if (app::pickFolderInto(dialog().edit(kFolder), kFolderMaxLength, host(), state_))
        folderChosen();
}

// ---- Generate ----

bool MmsPage::fail(const std::string& message) {
    host().showMessage(message);
    // Returns false so a caller can write return fail(...).
    return false;
}

// Returns the message of the first failing check, or nullopt. The order of the checks decides
// which message the user sees when several fail.
std::optional<std::string> MmsPage::checkInputs() {
    namespace m = lang::msg;
    const int language = state_.languageIndex;
    auto message = [&](const lang::MessagePair& pair) {
        return std::optional<std::string>(lang::pick(pair, language));
    };
    const std::string& phone1 = text(kPhone1);
    const std::string& phone2 = text(kPhone2);
    const std::string& phone3 = text(kPhone3);
    const std::string& email = text(kEmail);
    const int l1 = length(phone1), l2 = length(phone2), l3 = length(phone3), le = length(email);

    // A number that became too long when the number type changed.
    if (lang::cp936Length(phone1) > phone1Limit())
        return lang::format(lang::pick(m::kPhoneDigitLimit, language), phone1Limit());

    const bool sms = smsOnly();
    // When the page is not SMS only, at least one of phone 1 and the e-mail must be filled.
    if (!sms && l1 == 0 && le == 0) return message(m::kPhoneAndEmailError);
    // SMS only without a first number could send nothing.
    if (sms ? l1 <= 4 : (l1 >= 1 && l1 <= 4)) return message(m::kPhone1Error);
    if (l2 >= 1 && l2 <= 4) return message(m::kPhone2Error);
    if (l3 >= 1 && l3 <= 4) return message(m::kPhone3Error);
    // Phone 1 must be all digits, with a single leading "+" only for international numbers:
    // "+4412345" then passes, while "12+345" never does.
    if (l1 >= kMinUsableLength) {
        // International numbers may start with "+", but with nothing else.
        for (std::size_t i = 0; i < phone1.size(); ++i) {
            const bool plusAllowed = i == 0 && internationalNumbers_;
            if (!isDigit(phone1[i]) && !(plusAllowed && phone1[i] == '+'))
                return message(m::kPhoneDigitsOnly);
        }
    }
    // Phones 2 and 3 accept "+" anywhere, not only first. Entries shorter than 5 are empty here,
    // because 1 to 4 characters were already refused.
    for (const std::string* other : {&phone2, &phone3}) {
        if (length(*other) < kMinUsableLength) continue;
        // Outside SMS only, an entry with "@" is an e-mail address and not examined further.
        if (!sms && hasChar(*other, '@')) continue;
        const bool numeric = std::all_of(other->begin(), other->end(),
                                         [](char c) { return isDigit(c) || c == '+'; });
        if (!numeric) return message(sms ? m::kRecheckPhone : m::kRecheckPhoneOrEmail);
    }
    // SMS only skips the e-mail and network checks.
    if (sms) return std::nullopt;

    // The "@" check runs before the "." check, so "user" reports the missing "@".
    if (le >= 1 && !hasChar(email, '@')) return message(m::kEmailAtError);
    if (le >= 1 && !hasChar(email, '.')) return message(m::kEmailDotError);
    // Network texts are checked only in Manual mode; Auto mode takes them from the preset.
    if (!autoMode()) {
        if (text(kUrl).empty()) return message(m::kUrlError);
        if (text(kApn).empty()) return message(m::kApnError);
        if (text(kGateway).empty()) return message(m::kGatewayError);
        if (text(kPort).empty()) return message(m::kPortError);
        // validPort runs only on a non-empty port, and the gateway's dot check comes after both
        // port checks.
        if (!validPort(text(kPort))) return message(m::kPortRangeError);
        if (!hasChar(text(kGateway), '.')) return message(m::kGatewayDotError);
    }
    return std::nullopt;
}

void MmsPage::generate() {
    const int language = state_.languageIndex;
    // Pictures per day are read first, then the inputs are checked; each failure shows one message
    // and writes nothing.
    if (!readPictures()) return;
    if (const auto problem = checkInputs()) {
        fail(*problem);
        return;
    }

    // The network texts: the operator's preset in Auto mode, as typed in Manual mode.
    std::map<int, std::string> network;
    // The map holds only the six network ids; the phone and e-mail texts are read from their edits
    // in the loop below.
    for (int id : {kUrl, kApn, kGateway, kPort, kAccount, kPassword}) network[id] = text(id);
    // SMS only sends no MMS: an operator without a preset writes its network texts empty.
    if (autoMode()) {
        const MmsPreset* preset = selectedPreset();
        const auto problem = choice_.presetProblem(language);
        const bool chosen = choice_.country() >= 0 && choice_.op() >= 0;
        // In Auto mode a preset problem stops Generate, unless the page is SMS only and both
        // country and operator are selected. In that case the six texts are written empty.
        if (problem && !(smsOnly() && chosen)) {
            fail(*problem);
            return;
        }
        network = {{kUrl, preset ? preset->url : ""},         {kApn, preset ? preset->apn : ""},
                   {kGateway, preset ? preset->gateway : ""}, {kPort, preset ? preset->port : ""},
                   {kAccount, preset ? preset->account : ""}, {kPassword, preset ? preset->password : ""}};
    }

    const int remote = selection(variant_.remoteListId);
    // Any remote-control setting other than off needs a phone 1 of at least 5 characters.
    if (remote != kRemoteControlOff && length(text(kPhone1)) < kMinUsableLength) {
        fail(lang::pick(lang::msg::kRemoteControlPhone, language));
        return;
    }

    // Every text enters its record in code page 936.
    core::Texts records;
    // Record i gets textFields()[i], so the records keep the order of textFields.
    for (std::size_t i = 0; i < textFields().size(); ++i) {
        const TextField& f = textFields()[i];
        const std::string& value = network.count(f.id) ? network[f.id] : text(f.id);
        lang::Encoded encoded = lang::toCp936(value);
        if (!encoded.ok()) {
            // The message names the field by its label's current, translated text. APN has no
            // label, so it is named "APN".
            const std::string label = f.labelId ? text(f.labelId) : std::string("APN");
            fail(lang::format(lang::pick(lang::msg::kFieldProblem, language), label.c_str(),
                              lang::describe(encoded, language).c_str()));
            return;
        }
        records[i] = std::move(encoded.bytes);
    }

    // Only Auto mode stores the list selections. Manual mode keeps kManualCountry and operator 0,
    // as set when the mode changed.
    if (autoMode()) {
        presetCountry_ = selection(kCountry);
        presetOperator_ = selection(kOperator);
    }
    const int status = selection(kStatus);
    const int smsIndex = static_cast<int>(dialog().control(kStatus).entries().size()) - 1;
    MmsSettings s;
    s.statusIndex = status;
    // The SMS entry, last at index 2 or 3, writes the variant's smsStatusByte; every other entry
    // writes its own index.
    s.statusByte = status == smsIndex ? variant_.smsStatusByte : static_cast<uint8_t>(status);
    s.accessType = selection(kAccessType);
    s.picturesPerDay = picturesPerDay_;
    s.language = state_.storedLanguage();
    s.tvMode = state_.tvMode;
    s.internationalNumbers = internationalNumbers_;
    s.presetCountry = presetCountry_;
    s.presetOperator = presetOperator_;
    s.remoteControl = remote;
    s.autoMode = autoMode();

    const std::string& folder = text(kFolder);
    // reportWrite shows the outcome of writeSetupFile for this folder, with the MMS-file message
    // and the page language.
    app::reportWrite(host(),
                     core::writeSetupFile(folder, buildMmsSettingsRecord(s), records,
                                          internationalNumbers_),
                     folder, core::CardFileKind::Setup, lang::msg::kMmsFileGenerated, language);
}

}  // namespace qm::mms
