/*
 * Builds the two dialog templates (140 and 157) used by CameraPage140 and the CameraPageLayout it
 * hands to CameraPage. Both templates share one lower half, which addLowerBlocks appends from the
 * LowerPlaces entry of each template, so only the settings grid above it is written out twice.
 * makeLayout takes from the variant its template, whether it has a side-PIR list and whether
 * Default turns timer 2 to position 0. It then puts together the bindings, lists, switches, label
 * tables and byte map, with timer 2 on kTimer2Controls in place of the standard ids. On this page
 * Default writes the constant marker record.
 */
#include "camera/CameraPage140.h"

#include "camera/CameraTemplateParts.h"
#include "lang/CameraPage140Texts.h"
#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using namespace ids;
using namespace ids140;
using Kind = ui::ControlKind;
using parts::kNumeric;

// Where the two templates place the blocks below the settings grid (they differ by a unit
// or two): the clock line, the switches of the timers, serial number and time lapse, the
// unit labels above the timer and time-lapse edits, and the serial number row.
struct LowerPlaces {
    // clockY is the row of the clock edit and GetTime button; the clock frame starts 5 above it.
    // clockLabelY is the row of the "Set Clock" label.
    int clockY, clockLabelY;
    // Shared x of the timer, serial-number and time-lapse switch lists, so the three stay aligned
    // in one column.
    int switchX;
    int timerUnitX[4];  // Hour, Min, Hour, Min above each timer's edits
    // The four serial character lists themselves are placed at y 257 in both templates; serialX
    // only shifts them sideways.
    int serialY, serialX;  // the switch row; the first character list
    // lapseUnitY is the row of the Hour/Min/Sec labels; the time-lapse frame starts 5 above it and
    // ends at y 309.
    int lapseUnitY, lapseUnitX[3];
};
constexpr LowerPlaces kLower140{161, 164, 69, {121, 153, 210, 244}, 258, 123, 281, {138, 169, 197}};
// Same fields as kLower140, shifted by a unit or two for template 157.
constexpr LowerPlaces kLower157{160, 162, 71, {121, 152, 208, 245}, 257, 125, 280, {138, 166, 201}};

// One timer's ids and rows; units holds the label ids in the order Hour, Min, Hour, Min, matching
// timerUnitX.
struct TimerBlock {
    int label, switchList, startLabel, stopLabel, units[4];
    TimerControls fields;
    // The timer's frame starts 5 above y, and its "Timer" label and switch list sit 14 and 12
    // below it.
    int y, startY, stopY;  // labels above the edits, start edits, stop edits
    int startLabelWidth;
};
// Timer 2 takes its label and switch ids from ids140 and its edits from kTimer2Controls, so the
// edits match the bindings, switches and record bytes built from kTimer2Controls.
constexpr TimerBlock kTimerBlocks[] = {
    {kTimer1Label, kTimer1, kTimer1StartLabel, kTimer1StopLabel, {1118, 1122, 1119, 1123},
     {kTimer1, kTimer1StartHour, kTimer1StartMinute, kTimer1StopHour, kTimer1StopMinute},
     184, 195, 194, 29},
    {ids140::kTimer2Label, ids140::kTimer2, kTimer2StartLabel, kTimer2StopLabel,
     {1121, 1125, 1120, 1124}, kTimer2Controls, 221, 233, 231, 29},
};

// Everything below the grid, in keyboard order.
void addLowerBlocks(parts::Controls& c, const LowerPlaces& p) {
    c.push_back({0, Kind::Group, "", {7, p.clockY - 5, 285, 22}});
    c.push_back({kClockLabel, Kind::Label, "Set Clock", {14, p.clockLabelY, 51, 8}});
    c.push_back({kClock, Kind::Edit, "", {71, p.clockY, 117, 14}, ui::kCentred});
    c.push_back({kGetTime, Kind::Button, "GetTime", {204, p.clockY, 63, 14}});

    // Each timer adds 15 controls: frame, label, switch, the Start and Stop labels, four unit
    // labels, four edits and two colon labels.
    for (const TimerBlock& t : kTimerBlocks) {
        const int y = t.y;
        const char* const units[] = {"Hour", "Min", "Hour", "Min"};
        const int unitWidths[] = {24, 23, 24, 23};
        c.push_back({0, Kind::Group, "", {7, y - 5, 285, 33}});
        // Timer 1's label is 54 wide, timer 2's 55.
        c.push_back({t.label, Kind::Label, "Timer", {14, y + 14, t.label == kTimer1Label ? 54 : 55, 8}});
        c.push_back({t.switchList, Kind::List, "", {p.switchX, y + 12, 45, 60}});
        c.push_back({t.startLabel, Kind::Label, "Start:", {91, y, t.startLabelWidth, 8}});
        // "Stop:" takes the room between the start minute's unit and the stop hour's, a unit
        // clear of both.
        const int stopX = p.timerUnitX[1] + unitWidths[1] + 1;
        // With kLower140: stopX = 153 + 23 + 1 = 177 and the width is 210 - 177 - 1 = 32; with
        // kLower157: 176 and 31.
        c.push_back({t.stopLabel, Kind::Label, "Stop:", {stopX, y, p.timerUnitX[2] - stopX - 1, 8}});
        for (int i = 0; i < 4; ++i)
            c.push_back({t.units[i], Kind::Label, units[i], {p.timerUnitX[i], y, unitWidths[i], 8}});
        // The edits' x positions are the same in both templates; only the timer's own rows move
        // them.
        c.push_back({t.fields.startHour, Kind::Edit, "", {117, t.startY, 23, 14}, kNumeric});
        c.push_back({0, Kind::Label, ":", {143, t.startY + 3, 5, 8}});
        c.push_back({t.fields.startMinute, Kind::Edit, "", {150, t.startY, 21, 14}, kNumeric});
        c.push_back({t.fields.stopHour, Kind::Edit, "", {207, t.stopY, 24, 14}, kNumeric});
        c.push_back({0, Kind::Label, ":", {234, t.stopY + 3, 5, 8}});
        c.push_back({t.fields.stopMinute, Kind::Edit, "", {241, t.stopY, 20, 14}, kNumeric});
    }

    c.push_back({0, Kind::Group, "", {7, p.serialY - 6, 285, 22}});
    c.push_back({kSerialLabel, Kind::Label, "Serial No.", {14, p.serialY + 2, 51, 8}});
    c.push_back({kSerialSwitch, Kind::List, "", {p.switchX, p.serialY, 48, 60}});
    const int serialLists[] = {kSerial1, kSerial2, kSerial3, kSerial4};
    // With kLower140 the lists start at x 123, 151, 180 and 208.
    const int serialOffsets[] = {0, 28, 57, 85};
    for (int i = 0; i < 4; ++i)
        c.push_back({serialLists[i], Kind::List, "", {p.serialX + serialOffsets[i], 257, 22, 60}});

    // The height stretches the frame down to y 309: for kLower140 it starts at 276 and is 33 high,
    // for kLower157 it starts at 275 and is 34 high.
    c.push_back({0, Kind::Group, "", {7, p.lapseUnitY - 5, 285, 309 - (p.lapseUnitY - 5)}});
    c.push_back({kTimeLapseLabel, Kind::Label, "Time Lapse", {14, 293, 51, 8}});
    c.push_back({kTimeLapse, Kind::List, "", {p.switchX, 292, 48, 60}});
    const int lapseUnits[] = {kTimeLapseHourUnit, kTimeLapseMinuteUnit, kTimeLapseSecondUnit};
    const char* const lapseTexts[] = {"Hour", "Min", "Sec"};
    for (int i = 0; i < 3; ++i)
        c.push_back({lapseUnits[i], Kind::Label, lapseTexts[i],
                     {p.lapseUnitX[i], p.lapseUnitY, i == 1 ? 23 : 22, 8}});
    c.push_back({kTimeLapseHour, Kind::Edit, "", {135, 292, 22, 14}, kNumeric});
    c.push_back({0, Kind::Label, ":", {159, 295, 5, 8}});
    c.push_back({kTimeLapseMinute, Kind::Edit, "", {166, 292, 22, 14}, kNumeric});
    c.push_back({0, Kind::Label, ":", {190, 295, 5, 8}});
    c.push_back({kTimeLapseSecond, Kind::Edit, "", {196, 292, 22, 14}, kNumeric});

    c.push_back({kFolderButton, Kind::Button, "Button1", {12, 317, 51, 14}});
    // The length limit caps typing in the edit; currentFolder still checks the length before a
    // file is written.
    c.push_back({kFolder, Kind::Edit, "", {73, 316, 194, 14}, ui::kNoStyle, kFolderMaxLength});
    // kDefault makes Generate the button that Enter presses.
    c.push_back({kGenerate, Kind::Button, "OK", {20, 338, 60, 14}, ui::kDefault});
    c.push_back({ids::kDefault, Kind::Button, "Button1", {103, 338, 62, 14}});
    c.push_back({kExit, Kind::Button, "Cancel", {185, 338, 60, 14}});
}

// Template 140: the settings grid of six rows (the side-PIR list beside the video length, Beep
// Sound beside SD Cycle at the bottom), then the blocks below it.
ui::DialogTemplate makeTemplate140() {
    // Six rows of framed cells with two cells each, 25 units apart from y 8 to y 108, then Beep
    // Sound and SD Cycle at y 130 and 131.
    parts::Controls c{
        {1065, Kind::Group, "", {7, 8, 140, 21}},
        {kCameraModeLabel, Kind::Label, "Camera Mode", {14, 15, 50, 8}},
        {kCameraMode, Kind::List, "", {69, 14, 66, 60}},
        {1066, Kind::Group, "", {154, 8, 138, 21}},
        {kImageSizeLabel, Kind::Label, "Image Size", {161, 15, 61, 8}},
        {kImageSize, Kind::List, "", {223, 14, 62, 60}},
        {1067, Kind::Group, "", {7, 33, 140, 21}},
        {kVideoSizeLabel, Kind::Label, "Video Size", {14, 41, 51, 8}},
        {kVideoSize, Kind::List, "", {69, 39, 66, 60}},
        {1068, Kind::Group, "", {154, 33, 138, 21}},
        {kPictureNumberLabel, Kind::Label, "Picture No.", {161, 42, 59, 8}},
        {kPictureNumber, Kind::List, "", {223, 39, 62, 60}},
        {1069, Kind::Group, "", {7, 58, 140, 21}},
        {kTimeStampLabel, Kind::Label, "Time Stamp", {14, 68, 54, 8}},
        {kTimeStamp, Kind::List, "", {69, 64, 66, 60}},
        {1070, Kind::Group, "", {154, 58, 138, 21}},
        {kSenseLevelLabel, Kind::Label, "Sense Level", {161, 67, 58, 8}},
        {kSenseLevel, Kind::List, "", {223, 64, 62, 60}},
        {1071, Kind::Group, "", {7, 83, 140, 21}},
        {kSidePirLabel, Kind::Label, "Side Pir", {14, 90, 51, 8}},
        {kSidePir, Kind::List, "", {69, 89, 66, 60}},
        {1072, Kind::Group, "", {154, 83, 138, 21}},
        {kVideoLengthLabel, Kind::Label, "Video Length", {161, 91, 60, 8}},
        {kVideoLength, Kind::Edit, "", {221, 89, 26, 12}, kNumeric},
        {kVideoLengthUnit, Kind::Label, "Sec", {250, 91, 24, 9}},
        {1073, Kind::Group, "", {7, 108, 140, 21}},
        {kIntervalLabel, Kind::Label, "Interval", {14, 117, 51, 8}},
        {kIntervalUnit, Kind::List, "", {69, 114, 38, 60}},
        {kInterval, Kind::Edit, "", {110, 114, 19, 14}, kNumeric},
        {1075, Kind::Group, "", {154, 108, 138, 21}},
        {kDateFormatLabel, Kind::Label, "Date Format", {161, 116, 61, 8}},
        {kDateFormat, Kind::List, "", {223, 114, 62, 60}},
        {1074, Kind::Group, "", {7, 130, 140, 21}},
        {kBeepLabel, Kind::Label, "Beep Sound", {14, 138, 51, 8}},
        {kBeep, Kind::List, "", {69, 136, 66, 60}},
        {1076, Kind::Group, "", {154, 131, 138, 21}},
        {kSdCycleLabel, Kind::Label, "SD Cycle", {161, 139, 51, 8}},
        {kSdCycle, Kind::List, "", {223, 137, 62, 60}},
    };
    // Appended after the grid, so keyboard order runs from the grid into the clock line, the
    // timers, the serial number, the time lapse, the folder and the buttons.
    addLowerBlocks(c, kLower140);
    // 299 wide and 364 high; template 157 is 356 high.
    return {140, "Quillmark", 299, 364, std::move(c)};
}

// Template 157: template 140 without the side-PIR pair; SD Cycle takes its place beside the
// video length and Beep Sound stands alone in the sixth row. Its controls sit slightly apart
// from template 140's.
ui::DialogTemplate makeTemplate157() {
    // The right column starts at x 153 here and the left column's lists at x 72.
    parts::Controls c{
        {1065, Kind::Group, "", {7, 8, 140, 21}},
        {kCameraModeLabel, Kind::Label, "Camera Mode", {14, 16, 50, 8}},
        {kCameraMode, Kind::List, "", {72, 14, 66, 60}},
        {1066, Kind::Group, "", {153, 8, 139, 21}},
        {kImageSizeLabel, Kind::Label, "Image Size", {160, 16, 62, 8}},
        {kImageSize, Kind::List, "", {223, 14, 62, 60}},
        {1067, Kind::Group, "", {7, 33, 140, 21}},
        {kVideoSizeLabel, Kind::Label, "Video Size", {14, 42, 51, 8}},
        {kVideoSize, Kind::List, "", {72, 39, 66, 60}},
        {1068, Kind::Group, "", {153, 33, 139, 21}},
        {kPictureNumberLabel, Kind::Label, "Picture No.", {160, 42, 59, 8}},
        {kPictureNumber, Kind::List, "", {223, 39, 62, 60}},
        {1069, Kind::Group, "", {7, 58, 140, 21}},
        {kTimeStampLabel, Kind::Label, "Time Stamp", {14, 68, 54, 8}},
        {kTimeStamp, Kind::List, "", {72, 64, 66, 60}},
        {1070, Kind::Group, "", {153, 58, 139, 21}},
        {kSenseLevelLabel, Kind::Label, "Sense Level", {160, 67, 58, 8}},
        {kSenseLevel, Kind::List, "", {223, 64, 62, 60}},
        {1071, Kind::Group, "", {7, 84, 140, 21}},
        {kSdCycleLabel, Kind::Label, "SD Cycle", {14, 92, 51, 8}},
        {kSdCycle, Kind::List, "", {72, 90, 66, 60}},
        {1072, Kind::Group, "", {153, 83, 139, 21}},
        {kVideoLengthLabel, Kind::Label, "Video Length", {160, 91, 60, 8}},
        {kVideoLength, Kind::Edit, "", {221, 89, 26, 12}, kNumeric},
        {kVideoLengthUnit, Kind::Label, "Sec", {252, 91, 24, 8}},
        {1073, Kind::Group, "", {7, 108, 140, 21}},
        {kIntervalLabel, Kind::Label, "Interval", {14, 117, 51, 8}},
        {kIntervalUnit, Kind::List, "", {69, 114, 38, 60}},
        {kInterval, Kind::Edit, "", {110, 114, 19, 14}, kNumeric},
        {1075, Kind::Group, "", {153, 108, 139, 21}},
        {kDateFormatLabel, Kind::Label, "Date Format", {160, 117, 61, 8}},
        {kDateFormat, Kind::List, "", {223, 114, 62, 60}},
        {1074, Kind::Group, "", {7, 130, 140, 21}},
        {kBeepLabel, Kind::Label, "Beep Sound", {14, 139, 51, 8}},
        {kBeep, Kind::List, "", {72, 136, 66, 60}},
    };
    addLowerBlocks(c, kLower157);
    return {157, "Quillmark", 299, 356, std::move(c)};
}

// The standard exchange order, but timer 2's start hour is read before its start minute.
std::vector<Binding> bindings() {
    // standardBindings ends with timer 2's start minute then start hour; swapping the last two
    // entries reads the start hour first.
    std::vector<Binding> b = standardBindings(kTimer2Controls);
    std::swap(b[b.size() - 1], b[b.size() - 2]);
    // Default keeps the interval and all four timer 2 fields; the other numeric fields go back to
    // their initial values.
    keepOnDefault(b, {kInterval, ids140::kTimer2StartHour, ids140::kTimer2StartMinute,
                      ids140::kTimer2StopHour, ids140::kTimer2StopMinute});
    return b;
}

CameraPageLayout makeLayout(const CameraPage140Variant& variant) {
    namespace t = lang::camera_page;
    CameraPageLayout l;
    l.dialogTemplate = &variant.dialogTemplate();
    l.bindings = bindings();
    l.lists = {
        {kCameraMode, t::kCameraModeEntries, {}, 0, 0},
        {kImageSize, {}, {"12MP", "5MP", "2MP"}, 0, 0},
        {kVideoSize, {}, {"1440x1080", "1280x720", "640x480"}, 1, 0},
        {kPictureNumber, t::kPictureNumberEntries, {}, 0, 0},
    };
    // The side-PIR list is added only when the variant has one.
    if (variant.sidePirList) l.lists.push_back({kSidePir, t::kOffOnEntries, {}, 1, 1});
    else l.listIds.sidePir = kNoList;  // byte 9 is 0
    // Default selects position 0 of timer 2 when the variant asks for it; otherwise it leaves the
    // selection.
    const int timer2Factory = variant.defaultTimer2Off ? 0 : kKeepSelection;
    for (ListSetup& list : commonLists(kKeepSelection, kTimer2Controls, timer2Factory))
        l.lists.push_back(std::move(list));
    // Beep starts at position 1 and SD Cycle at 0. Default keeps both, and each carries its own
    // settings key because ListIds has no entry for them.
    l.lists.push_back({kBeep, t::kOffOnEntries, {}, 1, kKeepSelection, "beep"});
    l.lists.push_back({kSdCycle, t::kOffOnEntries, {}, 0, kKeepSelection, "sd_cycle"});
    // Gathering reads this page's timer 2 switch instead of the standard one.
    l.listIds.timer2 = ids140::kTimer2;
    // The timer 2 switch locks the kTimer2Controls edits rather than the standard ones.
    l.switches = standardSwitches(kTimer2Controls);
    // The page's own table comes first, so its texts win over the shared ones for the same id.
    l.labelTables = {lang::camera_page_140::labels(), t::kLabels};
    // Byte 31, where the standard page has timer 2's switch, is Beep Sound here.
    l.recordBytes = {listByte(31, kBeep), listByte(32, kSdCycle), listByte(33, ids140::kTimer2)};
    for (const RecordByte& b : timer2FieldBytes(34, kTimer2Controls)) l.recordBytes.push_back(b);
    // Default writes the constant factory-settings record, not a record built from the reset
    // controls.
    l.factoryForm = FactoryForm::MarkerRecord;
    l.generatedMessage = lang::msg::kConfigFileGenerated;
    l.factoryMessage = lang::msg::kFactoryFileGeneratedNoBlank;
    return l;
}

}  // namespace

// Built once on the first call and kept in a function-local static, whose initialisation C++ runs
// only once even across threads.
const ui::DialogTemplate& cameraPage140Template() {
    static const ui::DialogTemplate t = makeTemplate140();
    return t;
}

const ui::DialogTemplate& cameraPage157Template() {
    static const ui::DialogTemplate t = makeTemplate157();
    return t;
}

// The layout is built before the CameraPage constructor runs, and that constructor checks it
// against the variant's template.
CameraPage140::CameraPage140(ui::Host& host, app::AppState& state,
                             const CameraPage140Variant& variant)
    : CameraPage(host, state, makeLayout(variant)) {}

}  // namespace qm::camera
