#pragma once
// What every camera settings page shares: numeric fields exchanged with range checks, the
// clock line, the timer, time-lapse and serial-number switches, the folder, Generate, Default
// and Exit. A page is a CameraPageLayout (its template, lists, fields and messages) plus the
// few hooks where it departs, above all buildRecord().

#include <cstdint>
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
};

// One step of the data exchange, in the page's declared order.
struct Binding {
    enum class Kind { Number, ClockText, Folder };
    Kind kind = Kind::Number;
    NumberField number{};  // Kind::Number only
};

inline Binding numberBinding(NumberField f) { return {Binding::Kind::Number, f}; }
inline Binding clockBinding() { return {Binding::Kind::ClockText, {}}; }
inline Binding folderBinding() { return {Binding::Kind::Folder, {}}; }

// Default leaves the selection of a list with this factory position.
inline constexpr int kKeepSelection = -2;

struct ListSetup {
    int id = 0;
    std::span<const lang::Translation> translated;  // entries in the page's language, or
    std::vector<std::string> fixed;                 // entries shown in every language
    int initial = 0;
    int factory = 0;  // position Default selects, or kKeepSelection
};

// The lists gathering reads. A list the template lacks gathers as 0.
struct ListIds {
    int cameraMode = ids::kCameraMode, imageSize = ids::kImageSize, videoSize = ids::kVideoSize;
    int pictureNumber = ids::kPictureNumber, timeStamp = ids::kTimeStamp;
    int senseLevel = ids::kSenseLevel, sidePir = ids::kSidePir;
    int intervalUnit = ids::kIntervalUnit, dateFormat = ids::kDateFormat;
    int timer1 = ids::kTimer1, timer2 = ids::kTimer2, timeLapse = ids::kTimeLapse;
    int serialSwitch = ids::kSerialSwitch;
    int serialCharacters[4] = {ids::kSerial1, ids::kSerial2, ids::kSerial3, ids::kSerial4};
};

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
    // Label and button texts; for each control the first table with a row wins.
    std::vector<std::span<const lang::LabelText>> labelTables;
    bool readClockBack = false;  // gathering parses the clock text (editable clock line)
    FactoryForm factoryForm = FactoryForm::DefaultsRecord;
    lang::MessagePair generatedMessage = lang::msg::kCameraFileGenerated;
    lang::MessagePair factoryMessage = lang::msg::kFactoryFileGenerated;
};

// Camera-mode entries: all three for the models whose cameras record both, else photo and
// video only.
std::span<const lang::Translation> cameraModeEntries(int modelIndex);

// The 36 serial characters "0".."9", "A".."Z".
std::vector<std::string> serialCharacterEntries();

class CameraPage : public ui::Page {
public:
    CameraPage(ui::Host& host, app::AppState& state, CameraPageLayout layout);

    void onInit() override;
    void onNotify(int id, ui::Notify what) override;

    // Reads the controls into the fields (stopping at the first failed check) or shows the
    // fields in the controls. Lists stay on their controls; the folder lives in its edit,
    // whose length is checked in its place of the order.
    bool exchange(ui::DataExchange::Direction direction);
    bool read() { return exchange(ui::DataExchange::Direction::Read); }
    void show() { exchange(ui::DataExchange::Direction::Show); }

    // Fills the settings block from the controls, the fields and the captured clock.
    const CameraSettingsBlock& gatherSettings();

    uint32_t fieldValue(FieldRole role) const;
    const std::string& clockText() const { return clockText_; }
    const CameraSettingsBlock& settings() const { return block_; }

protected:
    // Record bytes 0..55 from the gathered settings; the frame is completed on writing.
    virtual core::MenuRecord buildRecord(const CameraSettingsBlock& settings) = 0;
    // A page's own controls: return true when the notification was handled.
    virtual bool onOwnNotify(int /*id*/, ui::Notify /*what*/) { return false; }
    // Correction of a FieldRole::Own field after the controls were read.
    virtual void onOwnFieldChanged(const NumberField& /*field*/) {}
    // Runs at the end of initialisation, and of Default before the fields are shown.
    virtual void onOwnInit() {}
    virtual void onOwnDefault() {}

    app::AppState& state() { return state_; }
    const CameraPageLayout& layout() const { return layout_; }
    uint32_t& field(int id);
    int selection(int listId) const;
    // Bytes 0..31 in the layout every camera page shares.
    void putSharedBytes(core::MenuRecord& record, const CameraSettingsBlock& settings) const;

private:
    void fillLists();
    void applyLabels();
    void lockTimeFields();
    void setGroupReadOnly(FieldRole first, FieldRole last, bool readOnly);
    void enableSerialCharacters(bool on);

    void onNumberChanged(const NumberField& f);
    void onIntervalUnitChanged();
    void onSwitchChanged(int id);
    void refreshClock();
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
    std::string clockText_;
    CameraSettingsBlock block_;
};

}  // namespace qm::camera
