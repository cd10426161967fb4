/*
 * Drives one camera settings dialog, described by a CameraPageLayout: filled lists, number fields
 * bound by index into values_, switches that lock groups of controls, and extra record bytes. The
 * constructor checks the layout against the dialog template, seeds values_ and shows the clock and
 * folder; onInit then fills lists and labels. onNotify routes clicks, selections and edits, each
 * of which reads the controls into values_, corrects them and shows them again. Generate and
 * Default run read, then currentFolder, gatherSettings into block_, buildRecord and writeRecord.
 * Hooks such as onOwnInit, onOwnNotify and onOwnDefault let a derived page add its own controls.
 */
#include "camera/CameraPage.h"

#include <optional>
#include <stdexcept>

#include "app/FolderField.h"
#include "app/MemoryCards.h"
#include "app/ModelTable.h"
#include "app/WriteErrorMessage.h"
#include "camera/CameraClock.h"
#include "core/MenuFile.h"
#include "core/Readers.h"
#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using Role = FieldRole;

// Fields in this group are limited to 0..23 when edited; the minute and second group below is
// limited to 0..59.
bool isHour(Role r) {
    return r == Role::TimeLapseHour || r == Role::Timer1StartHour || r == Role::Timer1StopHour ||
           r == Role::Timer2StartHour || r == Role::Timer2StopHour;
}

bool isMinuteOrSecond(Role r) {
    return r == Role::TimeLapseMinute || r == Role::TimeLapseSecond ||
           r == Role::Timer1StartMinute || r == Role::Timer1StopMinute ||
           r == Role::Timer2StartMinute || r == Role::Timer2StopMinute;
}

}  // namespace

// Each entry gives the switch list, the selection that locks, the controls it locks, how they are
// locked and whether to exchange values around the change. Timer 2's ids come from the caller, so
// a page with its own second timer passes those.
std::vector<SwitchSetup> standardSwitches(const TimerControls& timer2) {
    using namespace ids;
    using Lock = SwitchSetup::Lock;
    const TimerControls& t2 = timer2;
    return {
        {kTimer1, 0, {kTimer1StartHour, kTimer1StartMinute, kTimer1StopHour, kTimer1StopMinute},
         Lock::ReadOnly, true},
        {t2.switchList, 0, {t2.startHour, t2.startMinute, t2.stopHour, t2.stopMinute},
         Lock::ReadOnly, true},
        // The time-lapse list has "on" first: its second entry locks the fields.
        {kTimeLapse, 1, {kTimeLapseHour, kTimeLapseMinute, kTimeLapseSecond}, Lock::ReadOnly,
         true},
        {kSerialSwitch, 0, {kSerial1, kSerial2, kSerial3, kSerial4}, Lock::Disabled, true},
    };
}

// The four timer-2 fields go to four consecutive record offsets in start-hour, start-minute,
// stop-hour, stop-minute order; for example, offset 20 fills 20..23.
std::vector<RecordByte> timer2FieldBytes(int offset, const TimerControls& timer2) {
    return {fieldByte(offset, timer2.startHour), fieldByte(offset + 1, timer2.startMinute),
            fieldByte(offset + 2, timer2.stopHour), fieldByte(offset + 3, timer2.stopMinute)};
}

// values_ follows this order index for index. Video length has a minimum of 1 and starts at 10;
// interval starts at 1; every other field has a minimum of 0 and starts at 0.
std::vector<Binding> standardBindings(const TimerControls& timer2) {
    using namespace ids;
    using R = FieldRole;
    auto number = [](int id, R role, int max, uint32_t initial = 0) {
        return numberBinding({id, role, role == R::VideoLength ? 1 : 0, max, initial, true});
    };
    return {
        number(kVideoLength, R::VideoLength, 60, 10),
        number(kInterval, R::Interval, 60, 1),
        number(kTimeLapseMinute, R::TimeLapseMinute, 59),
        number(kTimeLapseSecond, R::TimeLapseSecond, 59),
        number(kTimeLapseHour, R::TimeLapseHour, 23),
        number(kTimer1StopMinute, R::Timer1StopMinute, 59),
        number(kTimer1StopHour, R::Timer1StopHour, 23),
        number(kTimer1StartHour, R::Timer1StartHour, 23),
        number(kTimer1StartMinute, R::Timer1StartMinute, 59),
        folderBinding(),
        number(timer2.stopMinute, R::Timer2StopMinute, 59),
        number(timer2.stopHour, R::Timer2StopHour, 23),
        number(timer2.startMinute, R::Timer2StartMinute, 59),
        number(timer2.startHour, R::Timer2StartHour, 23),
    };
}

// Clears resetByDefault on the listed number fields, so restoreDefaults leaves their values as
// typed.
void keepOnDefault(std::vector<Binding>& bindings, std::initializer_list<int> fieldIds) {
    for (Binding& b : bindings)
        for (int id : fieldIds)
            if (b.kind == Binding::Kind::Number && b.number.id == id) b.number.resetByDefault = false;
}

// Each entry gives the list id, translated entries, fixed entries, the initial selection and the
// selection that Default restores. Interval unit and time lapse start and reset at 1; the date
// format and timer 2 resets come from the caller.
std::vector<ListSetup> commonLists(int dateFormatFactory, const TimerControls& timer2,
                                   int timer2Factory) {
    using namespace ids;
    namespace t = lang::camera_page;
    const std::vector<std::string> serial = serialCharacterEntries();
    return {
        {kTimeStamp, t::kTimeStampEntries, {}, 0, 0},
        {kSenseLevel, t::kSenseLevelEntries, {}, 0, 0},
        {kIntervalUnit, t::kIntervalUnitEntries, {}, 1, 1},
        {kTimer1, t::kOffOnEntries, {}, 0, 0},
        {timer2.switchList, t::kOffOnEntries, {}, 0, timer2Factory},
        {kSerialSwitch, t::kOffOnEntries, {}, 0, 0},
        {kSerial1, {}, serial, 0, 0},
        {kSerial2, {}, serial, 0, 0},
        {kSerial3, {}, serial, 0, 0},
        {kSerial4, {}, serial, 0, 0},
        {kTimeLapse, t::kTimeLapseEntries, {}, 1, 1},
        {kDateFormat, t::kDateFormatEntries, {}, 0, dateFormatFactory},
    };
}

// The serial lists show the characters in this order, so a selection index is a character
// position.
std::vector<std::string> serialCharacterEntries() {
    const auto& chars = lang::camera_page::serialCharacters();
    return {chars.begin(), chars.end()};
}

// values_ is sized to the bindings in the initializer list, before checkLayout runs, because
// field() and exchange index it in step with layout_.bindings.
CameraPage::CameraPage(ui::Host& host, app::AppState& state, CameraPageLayout layout)
    : Page(*layout.dialogTemplate, host),
      state_(state),
      layout_(std::move(layout)),
      values_(layout_.bindings.size(), 0) {
    // Runs before any control is touched, so a layout that names a missing or wrong-kind control
    // throws logic_error here, not later during a click.
    checkLayout();
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i)
        values_[i] = layout_.bindings[i].number.initial;
    captureClock(host, state_.capturedClock);
    // The lists are not filled until onInit, so the first clock text is always year first.
    dialog().edit(ids::kClock).setText(formatClock(state_.capturedClock, kYearFirst));
    dialog().edit(ids::kFolder).setText(app::startFolder(state_));
}

// Every id the layout uses must exist in the template with the kind the code reads it as; listIds
// set to kNoList are skipped.
void CameraPage::checkLayout() const {
    auto require = [&](int id, ui::ControlKind kind, const char* what) {
        if (!dialog().has(id) || dialog().control(id).kind() != kind)
            throw std::logic_error(std::string("camera page ") +
                                   std::to_string(dialog().dialogTemplate().id) + ": " + what +
                                   " " + std::to_string(id) + " is not in its template");
    };
    const ListIds& l = layout_.listIds;
    for (int id : {l.cameraMode, l.imageSize, l.videoSize, l.pictureNumber, l.timeStamp,
                   l.senseLevel, l.sidePir, l.intervalUnit, l.dateFormat, l.timer1, l.timer2,
                   l.timeLapse, l.serialSwitch, l.serialCharacters[0], l.serialCharacters[1],
                   l.serialCharacters[2], l.serialCharacters[3]})
        if (id != kNoList) require(id, ui::ControlKind::List, "list");
    for (const ListSetup& list : layout_.lists) require(list.id, ui::ControlKind::List, "list");
    for (const SwitchSetup& s : layout_.switches) require(s.listId, ui::ControlKind::List, "switch");
    for (const Binding& b : layout_.bindings)
        if (b.kind == Binding::Kind::Number) require(b.number.id, ui::ControlKind::Edit, "field");
    for (const RecordByte& r : layout_.recordBytes) {
        if (r.source == RecordByte::Source::List) require(r.id, ui::ControlKind::List, "list");
        if (r.source == RecordByte::Source::EditDigit) require(r.id, ui::ControlKind::Edit, "edit");
        // Field bytes must name a number binding, not a control, so field() is the check here.
        if (r.source == RecordByte::Source::Field) (void)field(r.id);  // throws when absent
    }
    require(ids::kClock, ui::ControlKind::Edit, "clock");
    require(ids::kFolder, ui::ControlKind::Edit, "folder");
}

// ---- fields and exchange ----

bool CameraPage::exchange(ui::DataExchange::Direction direction) {
    // The direction decides whether values_ is read from the controls or shown in them. The folder
    // text is only checked against kFolderMaxLength; the local copy is not kept.
    ui::DataExchange dx(dialog(), host(), state_.languageIndex, direction);
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        switch (b.kind) {
            case Binding::Kind::Number:
                dx.number(b.number.id, values_[i], b.number.min, b.number.max);
                break;
            case Binding::Kind::Folder: {
                std::string folder = dialog().edit(ids::kFolder).text();
                dx.text(ids::kFolder, folder, kFolderMaxLength);
                break;
            }
        }
    }
    return dx.ok();
}

// Returns the first number binding with this id. It throws logic_error for any other id, which
// checkLayout relies on.
uint32_t& CameraPage::field(int id) {
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        if (b.kind == Binding::Kind::Number && b.number.id == id) return values_[i];
    }
    throw std::logic_error("camera page has no field " + std::to_string(id));
}

// The const overload reuses the search and returns the value, not a reference.
uint32_t CameraPage::field(int id) const { return const_cast<CameraPage*>(this)->field(id); }

// Looks a field up by role. A page without a field of that role reads 0, so, for example, a page
// without time-lapse fields writes zeros there.
uint32_t CameraPage::fieldValue(FieldRole role) const {
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        if (b.kind == Binding::Kind::Number && b.number.role == role) return values_[i];
    }
    return 0;
}

const std::string& CameraPage::clockText() const { return dialog().control(ids::kClock).text(); }

// A list the page lacks (kNoList) reads as selection 0 everywhere it is gathered.
int CameraPage::selection(int listId) const {
    return listId == kNoList ? 0 : dialog().control(listId).selection();
}

// A layout may show another language's texts for a given message language. For example, a pair {5,
// 2} shows language 2's entries and labels while languageIndex is 5; with no pair, the page's own
// language is used.
int CameraPage::textLanguage() const {
    for (const auto& [language, shown] : layout_.textLanguages)
        if (language == state_.languageIndex) return shown;
    return state_.languageIndex;
}

// ---- initialisation ----

void CameraPage::onInit() {
    // The clock edit is read-only unless the page parses it back when writing.
    dialog().setTitle(app::pageTitle(state_.modelIndex));
    dialog().edit(ids::kClock).setReadOnly(!layout_.readClockBack);
    show();
    fillLists();
    if (dialog().has(ids::kFolderButton))
        dialog().control(ids::kFolderButton)
            .setText(lang::pick(lang::camera_page::kFolderButton, textLanguage()));
    // Labels come after the lists, and the page's own init comes after both. The switches are
    // applied last, so each lock matches the selection that onOwnInit may have set.
    applyLabels();
    onOwnInit();
    applySwitchStates();
}

void CameraPage::fillLists() {
    for (const ListSetup& l : layout_.lists) {
        std::vector<std::string> entries;
        // Translated entries take precedence; fixed entries, as in the serial lists, are used only
        // when there are no translations.
        if (!l.translated.empty()) {
            for (const lang::Translation& t : l.translated)
                entries.emplace_back(lang::pick(t, textLanguage()));
        } else {
            entries = l.fixed;
        }
        ui::Control& list = dialog().list(l.id);
        list.setEntries(std::move(entries));
        list.select(l.initial);
    }
}

void CameraPage::applyLabels() {
    for (int id : dialog().ids()) {
        // The first table with a row for the control decides it. The break also stops when that
        // row has no text in this language, so a later table never replaces it.
        for (std::span<const lang::LabelText> table : layout_.labelTables) {
            const lang::Translation* row = lang::findLabel(table, id);
            if (row == nullptr) continue;
            // A language without a text for this control keeps the template text.
            if (const char* text = lang::pick(*row, textLanguage()))
                dialog().control(id).setText(text);
            break;
        }
    }
}

void CameraPage::applySwitch(const SwitchSetup& s) {
    // Locked exactly while the switch shows its lockedAt entry; ReadOnly keeps the controls
    // visible but uneditable, while Disabled greys them out.
    const bool locked = dialog().control(s.listId).selection() == s.lockedAt;
    for (int id : s.controls) {
        if (s.lock == SwitchSetup::Lock::ReadOnly)
            dialog().control(id).setReadOnly(locked);
        else
            dialog().control(id).setEnabled(!locked);
    }
}

void CameraPage::applySwitchStates() {
    for (const SwitchSetup& s : layout_.switches) applySwitch(s);
}

// ---- handlers ----

void CameraPage::onNotify(int id, ui::Notify what) {
    // The derived page sees every notification first; returning true means it handled it and the
    // shared handling is skipped.
    if (onOwnNotify(id, what)) return;
    const ListIds& lists = layout_.listIds;
    switch (what) {
        case ui::Notify::Clicked:
            if (id == ids::kGenerate) generate();
            else if (id == ids::kDefault) restoreDefaults();
            else if (id == ids::kExit) dialog().endModal(ui::kIdCancel);
            else if (id == ids::kGetTime) refreshClock();
            else if (id == ids::kFolderButton) pickFolder();
            return;
        case ui::Notify::SelectionChanged:
            // A list that is a switch is handled only as a switch, even if it is also the interval
            // unit or date format list.
            for (const SwitchSetup& s : layout_.switches) {
                if (s.listId == id) {
                    onSwitchChanged(s);
                    return;
                }
            }
            if (id == lists.intervalUnit) onIntervalUnitChanged();
            else if (id == lists.dateFormat) refreshClock();
            else if (id == lists.cameraMode || id == lists.imageSize) read();
            return;
        case ui::Notify::TextChanged:
            for (const Binding& b : layout_.bindings) {
                if (b.kind == Binding::Kind::Number && b.number.id == id) {
                    onNumberChanged(b.number);
                    return;
                }
            }
            return;
    }
}

void CameraPage::onNumberChanged(const NumberField& f) {
    // Pulls every typed value into values_ first, so the corrections below start from what is on
    // screen.
    read();
    if (f.role == Role::Own) {
        onOwnFieldChanged(f);
        return;
    }
    uint32_t& value = field(f.id);
    const uint32_t before = value;
    // Out-of-range typing is replaced, not rejected. For example, a video length of 0 or 75
    // becomes 10, an hour of 24 becomes 0, and a minute of 60 becomes 0.
    if (f.role == Role::VideoLength) {
        if (value == 0 || value > 60) value = 10;
    } else if (f.role == Role::Interval) {
        const int unit = selection(layout_.listIds.intervalUnit);
        if (unit == 1 && value == 0) value = 1;
        // Under unit 1, a value of 0 becomes 1. Under units 0 and 1, any value above 60 becomes 1;
        // other units are left as typed.
        if ((unit == 0 || unit == 1) && value > 60) value = 1;
    } else if (isHour(f.role)) {
        if (value > 23) value = 0;
    } else if (isMinuteOrSecond(f.role)) {
        if (value > 59) value = 0;
    }
    // The controls are rewritten only when a value changed, so ordinary typing is not disturbed.
    if (value != before) show();
}

void CameraPage::onIntervalUnitChanged() {
    read();
    if (applyIntervalUnitRule()) show();
}

bool CameraPage::applyIntervalUnitRule() {
    // Only interval unit 1 rules out 0. It returns whether any interval field was raised to 1, so
    // callers show the controls only when needed.
    if (selection(layout_.listIds.intervalUnit) != 1) return false;
    bool changed = false;
    for (const Binding& b : layout_.bindings) {
        if (b.kind != Binding::Kind::Number || b.number.role != Role::Interval) continue;
        uint32_t& value = field(b.number.id);
        if (value == 0) value = 1, changed = true;
    }
    return changed;
}

void CameraPage::onSwitchChanged(const SwitchSetup& s) {
    // The switch's exchanges flag reads typed values before locking and shows them afterwards, so
    // nothing typed into the locked fields is lost.
    if (s.exchanges) read();
    applySwitch(s);
    if (s.exchanges) show();
}

void CameraPage::refreshClock() {
    // Each refresh takes a new time from the host. A date format outside 0..2 keeps the old text
    // but still stores the new time.
    captureClock(host(), state_.capturedClock);
    const int format = selection(layout_.listIds.dateFormat);
    if (format >= kYearFirst && format <= kDayFirst)
        dialog().edit(ids::kClock).setText(formatClock(state_.capturedClock, format));
    show();
}

// After Default moved the date format: the same date and time, in the new order, so that the
// text still reads as what it showed (a text that is no valid clock stays as typed).
void CameraPage::keepClockReadable(int formatBefore) {
    const int format = selection(layout_.listIds.dateFormat);
    // The text is rewritten only if it parses in the old order. For example, "2016/01/02 03:04:05"
    // moving from year first to day first becomes "02/01/2016 03:04:05".
    if (format == formatBefore || format < kYearFirst || format > kDayFirst) return;
    ui::Control& clock = dialog().edit(ids::kClock);
    if (const auto time = parseClockText(clock.text(), formatBefore))
        clock.setText(formatClock(*time, format));
}

void CameraPage::pickFolder() {
    // The controls are shown again whether or not a folder was picked, and folderChosen runs only
    // after a real choice.
    const bool chosen =
        app::pickFolderInto(dialog().edit(ids::kFolder), kFolderMaxLength, host(), state_);
    show();
    if (chosen) folderChosen();
}

// ---- gathering and writing ----

bool CameraPage::gatherSettings() {
    const ListIds& l = layout_.listIds;
    CameraSettingsBlock& b = block_;
    // A list the page lacks (kNoList) gathers as 0, which is what the record then holds.
    b.cameraMode = selection(l.cameraMode);
    b.imageSize = selection(l.imageSize);
    b.videoSize = selection(l.videoSize);
    b.pictureNumber = selection(l.pictureNumber);
    b.timeStamp = selection(l.timeStamp);
    b.senseLevel = selection(l.senseLevel);
    b.sidePir = selection(l.sidePir);
    b.timer1 = selection(l.timer1);
    b.timer2 = selection(l.timer2);
    b.timeLapse = selection(l.timeLapse);
    b.serialSwitch = selection(l.serialSwitch);
    for (int i = 0; i < 4; ++i) b.serialCharacters[i] = selection(l.serialCharacters[i]);

    // The record stores the length minus one; for example, 10 becomes 9.
    b.videoLengthCode = static_cast<int32_t>(fieldValue(Role::VideoLength)) - 1;
    const auto interval = static_cast<int32_t>(fieldValue(Role::Interval));
    switch (selection(l.intervalUnit)) {
        // Unit 0 adds 128 to the value, so 30 becomes 158; unit 1 stores the value as is.
        case 0: b.intervalCode = interval + 128; break;
        case 1: b.intervalCode = interval; break;
        default: break;  // no unit: the previous code stays
    }
    b.timeLapseHour = static_cast<int32_t>(fieldValue(Role::TimeLapseHour));
    b.timeLapseMinute = static_cast<int32_t>(fieldValue(Role::TimeLapseMinute));
    b.timeLapseSecond = static_cast<int32_t>(fieldValue(Role::TimeLapseSecond));

    ui::LocalTime& clock = state_.capturedClock;
    // Pages that let the clock be typed parse it in the selected order. A text that does not parse
    // shows the expected pattern and stops the write before anything is built.
    if (layout_.readClockBack) {
        const int format = selection(l.dateFormat);
        const auto typed = parseClockText(clockText(), format);
        if (!typed) {
            host().showMessage(lang::format(
                lang::pick(lang::msg::kInvalidClock, state_.languageIndex), clockPattern(format)));
            return false;
        }
        clock = *typed;
    }
    // yearCode also clamps the year in state_.capturedClock itself.
    b.yearCode = yearCode(clock);
    b.month = clock.month;
    b.day = clock.day;
    b.hour = clock.hour;
    b.minute = clock.minute;
    b.second = clock.second;

    b.timer1StartHour = static_cast<int32_t>(fieldValue(Role::Timer1StartHour));
    b.timer1StartMinute = static_cast<int32_t>(fieldValue(Role::Timer1StartMinute));
    b.timer1StopHour = static_cast<int32_t>(fieldValue(Role::Timer1StopHour));
    b.timer1StopMinute = static_cast<int32_t>(fieldValue(Role::Timer1StopMinute));
    return true;
}

core::MenuRecord CameraPage::buildRecord() const {
    core::MenuRecord record;
    // Shared bytes are laid down first; each layout byte then overwrites its offset, keeping only
    // its low 8 bits.
    putSharedBytes(record, block_, state_.storedLanguage(), state_.tvMode);
    for (const RecordByte& r : layout_.recordBytes) {
        int32_t value = r.value;
        switch (r.source) {
            case RecordByte::Source::List: value = selection(r.id); break;
            case RecordByte::Source::Field: value = static_cast<int32_t>(field(r.id)); break;
            case RecordByte::Source::Constant: break;
            // value holds a character position in the control's text. That character's digit is
            // stored, and any non-digit or out-of-range position gives 0; for example, "A7B" at
            // position 1 gives 7.
            case RecordByte::Source::EditDigit: {
                const std::string& text = dialog().control(r.id).text();
                const auto at = static_cast<std::size_t>(r.value);
                const bool digit = at < text.size() && text[at] >= '0' && text[at] <= '9';
                value = digit ? text[at] - '0' : 0;
                break;
            }
        }
        record.bytes[static_cast<std::size_t>(r.offset)] = static_cast<uint8_t>(value & 0xFF);
    }
    return record;
}

bool CameraPage::currentFolder(std::string& folder) {
    // folder is set only when the folder edit yields a folder; otherwise the caller must not
    // write.
    const std::optional<std::string> shown =
        app::shownFolder(host(), dialog().edit(ids::kFolder), state_.languageIndex);
    if (shown) folder = *shown;
    return shown.has_value();
}

void CameraPage::writeRecord(const std::string& folder, const core::MenuRecord& record,
                             const lang::MessagePair& success) {
    app::reportWrite(host(), core::writeMenuFile(folder, record), folder, core::CardFileKind::Menu,
                     success, state_.languageIndex);
}

// The controls are read first: a field outside its range shows its message and nothing is
// written, so the file never holds values other than those the window shows.
void CameraPage::generate() {
    // Stops if any field is out of range; otherwise the folder and then the clock must both pass
    // before the record is built and written.
    if (!read()) return;
    std::string folder;
    if (!currentFolder(folder) || !gatherSettings()) return;
    writeRecord(folder, buildRecord(), layout_.generatedMessage);
}

void CameraPage::restoreDefaults() {
    std::string folder;
    // The folder is checked before anything is reset, so a bad folder still lets the reset happen
    // on screen but skips the write.
    const bool folderOk = currentFolder(folder);
    read();  // may show a range message; the reset goes on regardless

    // The date format is taken before the factory selections change it, so keepClockReadable can
    // reorder the clock text.
    const int formatBefore = selection(layout_.listIds.dateFormat);
    for (const ListSetup& l : layout_.lists)
        if (l.factory != kKeepSelection) dialog().list(l.id).select(l.factory);
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        if (b.kind == Binding::Kind::Number && b.number.resetByDefault)
            values_[i] = b.number.initial;
    }
    // A kept interval value of 0 seconds would be 0 minutes under the reset unit.
    applyIntervalUnitRule();
    onOwnDefault();
    // Switch states follow the reset selections, and the clock text follows the reset date format,
    // before the values are shown again.
    applySwitchStates();
    keepClockReadable(formatBefore);
    show();

    if (!folderOk) return;
    // The marker form writes a fixed record without gathering anything. The other form writes the
    // reset settings and, like Generate, stops when a typed clock does not parse.
    if (layout_.factoryForm == FactoryForm::MarkerRecord) {
        writeRecord(folder, core::MenuRecord::factoryMarker(), layout_.factoryMessage);
    } else if (gatherSettings()) {
        writeRecord(folder, buildRecord(), layout_.factoryMessage);
    }
}

}  // namespace qm::camera
