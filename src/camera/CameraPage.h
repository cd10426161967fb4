#pragma once
// What every camera settings page shares: numeric fields exchanged with range checks, the
// clock line, the timer, time-lapse and serial-number switches, the folder, Generate, Default
// and Exit. A page is a CameraPageLayout (its template, lists, fields and messages) plus the
// few hooks where it departs, above all buildRecord().

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/FolderField.h"
#include "camera/CameraIds.h"
#include "camera/CameraSettingsBlock.h"
#include "core/MenuRecord.h"
#include "lang/Messages.h"
#include "lang/Translation.h"
#include "ui/DataExchange.h"
#include "ui/Page.h"

namespace qm::camera {

using app::kFolderMaxLength;

// What a numeric field stands for: it decides the correction of its change handler, the
// switch that makes it read-only and where gathering takes it from. The time roles are kept
// in groups (time lapse, timer 1, timer 2) that are addressed as ranges.
enum class FieldRole {
    VideoLength,  // 0 or above 60 becomes 10
    Interval,     // minutes: 0 becomes 1; above 60 becomes 1
    TimeLapseHour, TimeLapseMinute, TimeLapseSecond,
    Timer1StartHour, Timer1StartMinute, Timer1StopHour, Timer1StopMinute,
    Timer2StartHour, Timer2StartMinute, Timer2StopHour, Timer2StopMinute,
    Own,  // a page's own field: its onOwnFieldChanged() corrects it
};

struct NumberField {
    int id = 0;
    FieldRole role = FieldRole::Own;
    int min = 0, max = 0;
    uint32_t initial = 0;         // constructor value, and the Default value when reset
    bool resetByDefault = true;  // false: Default leaves the value
    // A FieldRole::Own field's key in a settings file; the role fields have shared keys.
    const char* settingsKey = nullptr;
};

// One step of the data exchange, in the page's declared order. The clock text is not a step:
// it lives in its edit, which only Get Time and a change of the date format rewrite.
struct Binding {
    enum class Kind { Number, Folder };
    Kind kind = Kind::Number;
    NumberField number{};  // Kind::Number only
};

inline Binding numberBinding(NumberField f) { return {Binding::Kind::Number, f}; }
inline Binding folderBinding() { return {Binding::Kind::Folder, {}}; }

// Default leaves the selection of a list with this factory position.
inline constexpr int kKeepSelection = -2;

struct ListSetup {
    int id = 0;
    std::span<const lang::Translation> translated;  // entries in the page's language, or
    std::vector<std::string> fixed;                 // entries shown in every language
    int initial = 0;
    int factory = 0;  // position Default selects, or kKeepSelection
    // The key in a settings file of a list of the page's own; none for the lists of ListIds
    // (shared keys) or a switch's list (the switch carries the key).
    const char* settingsKey = nullptr;
};

// In ListIds: the page has no such list; gathering takes 0 for it. A list is never read
// from a control of another kind (on page 163, 1028 is the password edit).
inline constexpr int kNoList = 0;

// The lists gathering reads.
struct ListIds {
    int cameraMode = ids::kCameraMode, imageSize = ids::kImageSize, videoSize = ids::kVideoSize;
    int pictureNumber = ids::kPictureNumber, timeStamp = ids::kTimeStamp;
    int senseLevel = ids::kSenseLevel, sidePir = ids::kSidePir;
    int intervalUnit = ids::kIntervalUnit, dateFormat = ids::kDateFormat;
    int timer1 = ids::kTimer1, timer2 = ids::kTimer2, timeLapse = ids::kTimeLapse;
    int serialSwitch = ids::kSerialSwitch;
    int serialCharacters[4] = {ids::kSerial1, ids::kSerial2, ids::kSerial3, ids::kSerial4};
};

// A timer's switch and its four fields. The standard ids serve every page but 140/157, which
// numbers its second timer differently.
struct TimerControls {
    int switchList = 0;
    int startHour = 0, startMinute = 0, stopHour = 0, stopMinute = 0;
};
inline constexpr TimerControls kStandardTimer2{ids::kTimer2, ids::kTimer2StartHour,
                                               ids::kTimer2StartMinute, ids::kTimer2StopHour,
                                               ids::kTimer2StopMinute};

// A list that locks a group of controls while it stands at one position (its "off").
// Opening the page and Default set every group from its switch as it then stands.
struct SwitchSetup {
    enum class Lock { ReadOnly, Disabled };
    int listId = 0;
    int lockedAt = 0;  // the position that locks; any other unlocks
    std::vector<int> controls;
    Lock lock = Lock::ReadOnly;
    bool exchanges = true;  // its handler reads the controls first and shows them after
    // The key in a settings file of a switch of the page's own; the switches of ListIds have
    // shared keys.
    const char* settingsKey = nullptr;
};

// Timer 1, timer 2, time lapse ("on" first) and the serial number, with their usual ids
// but for timer 2's.
std::vector<SwitchSetup> standardSwitches(const TimerControls& timer2 = kStandardTimer2);

// One record byte beyond the bytes 0..31 every camera page shares (putSharedBytes).
struct RecordByte {
    enum class Source {
        List,       // the list's position (255 with nothing selected)
        Field,      // a numeric field's value
        Constant,   // `value`
        EditDigit,  // digit `value` (0-based) of an edit's text; 0 when missing or not a digit
    };
    int offset = 0;
    Source source = Source::Constant;
    int id = 0;
    int value = 0;
};

inline RecordByte listByte(int offset, int listId) {
    return {offset, RecordByte::Source::List, listId, 0};
}
inline RecordByte fieldByte(int offset, int fieldId) {
    return {offset, RecordByte::Source::Field, fieldId, 0};
}
inline RecordByte constantByte(int offset, int value) {
    return {offset, RecordByte::Source::Constant, 0, value};
}
inline RecordByte editDigitByte(int offset, int editId, int position) {
    return {offset, RecordByte::Source::EditDigit, editId, position};
}

// Timer 2's start hour, start minute, stop hour and stop minute from `offset` on.
std::vector<RecordByte> timer2FieldBytes(int offset,
                                         const TimerControls& timer2 = kStandardTimer2);

// What Default writes after resetting the controls.
enum class FactoryForm {
    DefaultsRecord,  // an ordinary record built from the reset controls
    MarkerRecord,    // the constant factory-settings record
};

struct CameraPageLayout {
    const ui::DialogTemplate* dialogTemplate = nullptr;
    std::vector<Binding> bindings;  // data exchange order
    std::vector<ListSetup> lists;   // in the order they are filled
    ListIds listIds;
    std::vector<SwitchSetup> switches = standardSwitches();
    // Label and button texts; for each control the first table with a row wins, so a page's
    // own table put first overrides the shared one for the same id.
    std::vector<std::span<const lang::LabelText>> labelTables;
    // Languages whose labels and lists show another language's texts: {LanguageIndex, shown}.
    // Messages and the language byte keep the LanguageIndex.
    std::vector<std::pair<int, int>> textLanguages;
    // Record bytes after the shared 0..31, in order (a later entry overwrites an earlier one).
    std::vector<RecordByte> recordBytes;
    bool readClockBack = false;  // the clock edit is editable and Generate parses it
    FactoryForm factoryForm = FactoryForm::DefaultsRecord;
    lang::MessagePair generatedMessage = lang::msg::kCameraFileGenerated;
    lang::MessagePair factoryMessage = lang::msg::kFactoryFileGenerated;
};

// The numeric fields in the exchange order of the standard page: video length, interval,
// time lapse (minute, second, hour), timer 1 (stop minute, stop hour, start hour, start
// minute), the folder, timer 2 (stop minute, stop hour, start minute, start hour).
std::vector<Binding> standardBindings(const TimerControls& timer2 = kStandardTimer2);
// Marks the fields with these ids as kept by Default.
void keepOnDefault(std::vector<Binding>& bindings, std::initializer_list<int> fieldIds);
// A FieldRole::Own field of a page, 0 to max, initially 0, with its settings-file key.
inline Binding ownNumber(int id, int max, const char* settingsKey) {
    return numberBinding({id, FieldRole::Own, 0, max, 0, true, settingsKey});
}

// The lists every page fills the same way: time stamp, sense level, interval unit (minutes),
// timer 1 and 2, serial-number switch and characters, time lapse (off), date format; Default
// puts the date format on `dateFormatFactory` and timer 2 on `timer2Factory` (either may be
// kKeepSelection).
std::vector<ListSetup> commonLists(int dateFormatFactory,
                                   const TimerControls& timer2 = kStandardTimer2,
                                   int timer2Factory = 0);

// The 36 serial characters "0".."9", "A".."Z".
std::vector<std::string> serialCharacterEntries();

// The page classes are mostly layouts; CameraPage itself is not abstract so that a page
// without hooks needs nothing but its constructor.
class CameraPage : public ui::Page {
public:
    // Throws std::logic_error when the layout names a list, switch or field the template
    // does not have as that kind of control: a programming error, caught by any test that
    // opens the page.
    CameraPage(ui::Host& host, app::AppState& state, CameraPageLayout layout);

    void onInit() override;
    void onNotify(int id, ui::Notify what) override;

    // Reads the controls into the fields (stopping at the first failed check) or shows the
    // fields in the controls. Lists stay on their controls; the folder lives in its edit,
    // whose length is checked in its place of the order.
    bool exchange(ui::DataExchange::Direction direction);
    bool read() { return exchange(ui::DataExchange::Direction::Read); }
    void show() { exchange(ui::DataExchange::Direction::Show); }

    // Fills the settings block from the controls, the fields and the clock: the captured
    // clock, or on a page with an editable clock the clock text, which must be a valid date
    // and time. False, after its message, when it is not; the block is then incomplete.
    bool gatherSettings();

    uint32_t fieldValue(FieldRole role) const;
    const std::string& clockText() const;
    const CameraSettingsBlock& settings() const { return block_; }
    // The language whose texts the page shows.
    int textLanguage() const;

    // Record bytes 0..55 from the gathered settings and the layout's byte map; the frame is
    // completed on writing.
    core::MenuRecord buildRecord() const;

    // The page's layout: lists, switches and byte map (read by the settings vocabulary).
    const CameraPageLayout& layout() const { return layout_; }

protected:
    int messageLanguage() const override { return state_.languageIndex; }
    // A page's own controls: return true when the notification was handled.
    virtual bool onOwnNotify(int /*id*/, ui::Notify /*what*/) { return false; }
    // Correction of a FieldRole::Own field after the controls were read.
    virtual void onOwnFieldChanged(const NumberField& /*field*/) {}
    // Runs at the end of initialisation, and of Default before the switch states are set
    // and the fields shown.
    virtual void onOwnInit() {}
    virtual void onOwnDefault() {}

    app::AppState& state() { return state_; }
    uint32_t& field(int id);
    uint32_t field(int id) const;
    int selection(int listId) const;

private:
    void checkLayout() const;
    void fillLists();
    void applyLabels();
    void applySwitch(const SwitchSetup& s);
    void applySwitchStates();

    void onNumberChanged(const NumberField& f);
    void onIntervalUnitChanged();
    // A minutes interval is never 0: true when it was and became 1.
    bool applyIntervalUnitRule();
    void onSwitchChanged(const SwitchSetup& s);
    void refreshClock();
    void keepClockReadable(int formatBefore);
    void pickFolder();
    void generate();
    void restoreDefaults();

    // The folder edit's text; false (after the length message) when it is too long.
    bool currentFolder(std::string& folder);
    void writeRecord(const std::string& folder, const core::MenuRecord& record,
                     const lang::MessagePair& success);

    app::AppState& state_;
    CameraPageLayout layout_;
    std::vector<uint32_t> values_;  // one per binding; used by the number bindings
    CameraSettingsBlock block_;
};

}  // namespace qm::camera
