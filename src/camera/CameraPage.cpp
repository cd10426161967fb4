#include "camera/CameraPage.h"

#include <optional>
#include <stdexcept>

#include "app/DefaultFolder.h"
#include "app/FolderField.h"
#include "app/ModelTable.h"
#include "app/WriteErrorMessage.h"
#include "camera/CameraClock.h"
#include "core/MenuFile.h"
#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using Role = FieldRole;

bool inRoles(Role r, Role first, Role last) {
    return static_cast<int>(r) >= static_cast<int>(first) &&
           static_cast<int>(r) <= static_cast<int>(last);
}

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

std::span<const lang::Translation> cameraModeEntries(int modelIndex) {
    switch (modelIndex) {
        case 1: case 3: case 5: case 6: case 13: case 15: case 16: case 17:
            return lang::camera_page::kCameraModeEntries;
        default:
            return std::span<const lang::Translation>(lang::camera_page::kCameraModeEntries)
                .first(2);
    }
}

std::vector<std::string> serialCharacterEntries() {
    const auto& chars = lang::camera_page::serialCharacters();
    return {chars.begin(), chars.end()};
}

CameraPage::CameraPage(ui::Host& host, app::AppState& state, CameraPageLayout layout)
    : Page(*layout.dialogTemplate, host),
      state_(state),
      layout_(std::move(layout)),
      values_(layout_.bindings.size(), 0) {
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i)
        values_[i] = layout_.bindings[i].number.initial;
    captureClock(host, state_.capturedClock);
    clockText_ = formatClock(state_.capturedClock, kYearFirst);
    dialog().edit(ids::kFolder).setText(app::defaultFolder());
}

// ---- fields and exchange ----

bool CameraPage::exchange(ui::DataExchange::Direction direction) {
    ui::DataExchange dx(dialog(), host(), state_.languageIndex, direction);
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        switch (b.kind) {
            case Binding::Kind::Number:
                dx.number(b.number.id, values_[i], b.number.min, b.number.max);
                break;
            case Binding::Kind::ClockText:
                dx.text(ids::kClock, clockText_, 0);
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

uint32_t& CameraPage::field(int id) {
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        if (b.kind == Binding::Kind::Number && b.number.id == id) return values_[i];
    }
    throw std::out_of_range("camera page has no field " + std::to_string(id));
}

uint32_t CameraPage::fieldValue(FieldRole role) const {
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        if (b.kind == Binding::Kind::Number && b.number.role == role) return values_[i];
    }
    return 0;
}

int CameraPage::selection(int listId) const {
    return dialog().has(listId) ? dialog().control(listId).selection() : 0;
}

// ---- initialisation ----

void CameraPage::onInit() {
    dialog().setTitle(app::pageTitle(state_.modelIndex));
    show();
    lockTimeFields();
    enableSerialCharacters(false);
    fillLists();
    if (dialog().has(ids::kFolderButton))
        dialog().control(ids::kFolderButton)
            .setText(lang::pick(lang::camera_page::kFolderButton, state_.languageIndex));
    applyLabels();
    onOwnInit();
}

void CameraPage::fillLists() {
    for (const ListSetup& l : layout_.lists) {
        std::vector<std::string> entries;
        if (!l.translated.empty()) {
            for (const lang::Translation& t : l.translated)
                entries.emplace_back(lang::pick(t, state_.languageIndex));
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
        for (std::span<const lang::LabelText> table : layout_.labelTables) {
            const lang::Translation* row = lang::findLabel(table, id);
            if (row == nullptr) continue;
            // A language without a text for this control keeps the template text.
            if (const char* text = lang::pick(*row, state_.languageIndex))
                dialog().control(id).setText(text);
            break;
        }
    }
}

void CameraPage::setGroupReadOnly(FieldRole first, FieldRole last, bool readOnly) {
    for (const Binding& b : layout_.bindings) {
        if (b.kind == Binding::Kind::Number && inRoles(b.number.role, first, last))
            dialog().edit(b.number.id).setReadOnly(readOnly);
    }
}

void CameraPage::lockTimeFields() {
    setGroupReadOnly(Role::TimeLapseHour, Role::Timer2StopMinute, true);
}

void CameraPage::enableSerialCharacters(bool on) {
    for (int id : layout_.listIds.serialCharacters)
        if (dialog().has(id)) dialog().list(id).setEnabled(on);
}

// ---- handlers ----

void CameraPage::onNotify(int id, ui::Notify what) {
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
            if (id == lists.intervalUnit) onIntervalUnitChanged();
            else if (id == lists.timer1 || id == lists.timer2 || id == lists.timeLapse ||
                     id == lists.serialSwitch)
                onSwitchChanged(id);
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
    read();
    if (f.role == Role::Own) {
        onOwnFieldChanged(f);
        return;
    }
    uint32_t& value = field(f.id);
    const uint32_t before = value;
    if (f.role == Role::VideoLength) {
        if (value == 0 || value > 60) value = 10;
    } else if (f.role == Role::Interval) {
        const int unit = selection(layout_.listIds.intervalUnit);
        if (unit == 1 && value == 0) value = 1;
        if ((unit == 0 || unit == 1) && value > 60) value = 1;
    } else if (isHour(f.role)) {
        if (value > 23) value = 0;
    } else if (isMinuteOrSecond(f.role)) {
        if (value > 59) value = 0;
    }
    if (value != before) show();
}

void CameraPage::onIntervalUnitChanged() {
    read();
    for (const Binding& b : layout_.bindings) {
        if (b.kind != Binding::Kind::Number || b.number.role != Role::Interval) continue;
        uint32_t& value = field(b.number.id);
        if (selection(layout_.listIds.intervalUnit) == 1 && value == 0) {
            value = 1;
            show();
        }
    }
}

void CameraPage::onSwitchChanged(int id) {
    read();
    const ListIds& lists = layout_.listIds;
    const int position = selection(id);
    // Timers are off at position 0; the time-lapse list has "off" second.
    if (id == lists.timer1)
        setGroupReadOnly(Role::Timer1StartHour, Role::Timer1StopMinute, position == 0);
    else if (id == lists.timer2)
        setGroupReadOnly(Role::Timer2StartHour, Role::Timer2StopMinute, position == 0);
    else if (id == lists.timeLapse)
        setGroupReadOnly(Role::TimeLapseHour, Role::TimeLapseSecond, position == 1);
    else if (id == lists.serialSwitch)
        enableSerialCharacters(position != 0);
    show();
}

void CameraPage::refreshClock() {
    captureClock(host(), state_.capturedClock);
    const int format = selection(layout_.listIds.dateFormat);
    if (format >= kYearFirst && format <= kDayFirst)
        clockText_ = formatClock(state_.capturedClock, format);
    show();
}

void CameraPage::pickFolder() {
    app::pickFolderInto(host(), dialog().edit(ids::kFolder), state_.languageIndex);
    show();
}

// ---- gathering and writing ----

const CameraSettingsBlock& CameraPage::gatherSettings() {
    const ListIds& l = layout_.listIds;
    CameraSettingsBlock& b = block_;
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

    b.videoLengthCode = static_cast<int32_t>(fieldValue(Role::VideoLength)) - 1;
    const auto interval = static_cast<int32_t>(fieldValue(Role::Interval));
    switch (selection(l.intervalUnit)) {
        case 0: b.intervalCode = interval + 128; break;
        case 1: b.intervalCode = interval; break;
        default: break;  // no unit: the previous code stays
    }
    b.timeLapseHour = static_cast<int32_t>(fieldValue(Role::TimeLapseHour));
    b.timeLapseMinute = static_cast<int32_t>(fieldValue(Role::TimeLapseMinute));
    b.timeLapseSecond = static_cast<int32_t>(fieldValue(Role::TimeLapseSecond));

    ui::LocalTime& clock = state_.capturedClock;
    if (layout_.readClockBack)
        parseClockText(dialog().edit(ids::kClock).text(), selection(l.dateFormat), clock);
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
    return b;
}

void CameraPage::putSharedBytes(core::MenuRecord& record,
                                const CameraSettingsBlock& settings) const {
    camera::putSharedBytes(record, settings, state_.storedLanguage(), state_.tvMode);
}

bool CameraPage::currentFolder(std::string& folder) {
    const std::optional<std::string> shown =
        app::shownFolder(host(), dialog().edit(ids::kFolder), state_.languageIndex);
    if (shown) folder = *shown;
    return shown.has_value();
}

void CameraPage::writeRecord(const std::string& folder, const core::MenuRecord& record,
                             const lang::MessagePair& success) {
    if (const auto error = core::writeMenuFile(folder, record))
        host().showMessage(app::writeErrorMessage(*error, state_.languageIndex));
    else
        host().showMessage(lang::pick(success, state_.languageIndex));
}

void CameraPage::generate() {
    std::string folder;
    if (!currentFolder(folder)) return;
    writeRecord(folder, buildRecord(gatherSettings()), layout_.generatedMessage);
}

void CameraPage::restoreDefaults() {
    std::string folder;
    const bool folderOk = currentFolder(folder);
    read();  // may show a range message; the reset goes on regardless

    for (const ListSetup& l : layout_.lists)
        if (l.factory != kKeepSelection) dialog().list(l.id).select(l.factory);
    for (std::size_t i = 0; i < layout_.bindings.size(); ++i) {
        const Binding& b = layout_.bindings[i];
        if (b.kind == Binding::Kind::Number && b.number.resetByDefault)
            values_[i] = b.number.initial;
    }
    lockTimeFields();
    if (dialog().has(layout_.listIds.timer2)) dialog().list(layout_.listIds.timer2).select(0);
    enableSerialCharacters(false);
    onOwnDefault();
    show();

    if (!folderOk) return;
    const core::MenuRecord record = layout_.factoryForm == FactoryForm::MarkerRecord
                                        ? core::MenuRecord::factoryMarker()
                                        : buildRecord(gatherSettings());
    writeRecord(folder, record, layout_.factoryMessage);
}

}  // namespace qm::camera
