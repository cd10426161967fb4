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
constexpr unsigned kClockStyle = ui::kCentred;  // read-only from start-up on

// Template 140: the settings grid of six rows (the side-PIR list beside the video length, Beep
// Sound beside SD Cycle at the bottom), then the clock line, the two timers, the serial
// number, the time lapse, the folder and the buttons. Controls in keyboard order.
const ui::DialogTemplate kTemplate140{
    140,
    "Quillmark",
    299,
    364,
    {
        {1065, Kind::Group, "", {7, 8, 140, 21}},
        {kCameraModeLabel, Kind::Label, "Camera Mode", {14, 15, 50, 8}},
        {kCameraMode, Kind::List, "", {69, 14, 66, 60}},
        {1066, Kind::Group, "", {154, 8, 138, 21}},
        {kImageSizeLabel, Kind::Label, "Image Size", {161, 15, 57, 8}},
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
        {kVideoLengthUnit, Kind::Label, "Sec", {250, 91, 19, 9}},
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

        {0, Kind::Group, "", {7, 156, 285, 22}},
        {kClockLabel, Kind::Label, "Set Clock", {14, 164, 51, 8}},
        {kClock, Kind::Edit, "", {71, 161, 117, 14}, kClockStyle},
        {kGetTime, Kind::Button, "GetTime", {204, 161, 63, 14}},

        {0, Kind::Group, "", {7, 179, 285, 33}},
        {kTimer1Label, Kind::Label, "Timer", {14, 198, 54, 8}},
        {kTimer1, Kind::List, "", {69, 196, 45, 60}},
        {kTimer1StartLabel, Kind::Label, "Start:", {91, 184, 28, 8}},
        {1118, Kind::Label, "Hour", {121, 184, 24, 8}},
        {1122, Kind::Label, "Min", {153, 184, 23, 8}},
        {kTimer1StopLabel, Kind::Label, "Stop:", {177, 184, 27, 8}},
        {1119, Kind::Label, "Hour", {210, 184, 24, 8}},
        {1123, Kind::Label, "Min", {244, 184, 23, 8}},
        {kTimer1StartHour, Kind::Edit, "", {117, 195, 23, 14}, kNumeric},
        {0, Kind::Label, ":", {143, 198, 5, 8}},
        {kTimer1StartMinute, Kind::Edit, "", {150, 195, 21, 14}, kNumeric},
        {kTimer1StopHour, Kind::Edit, "", {207, 194, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {234, 197, 5, 8}},
        {kTimer1StopMinute, Kind::Edit, "", {241, 194, 20, 14}, kNumeric},

        {0, Kind::Group, "", {7, 216, 285, 33}},
        {ids140::kTimer2Label, Kind::Label, "Timer", {14, 235, 55, 8}},
        {ids140::kTimer2, Kind::List, "", {69, 233, 45, 60}},
        {kTimer2StartLabel, Kind::Label, "Start:", {91, 221, 24, 8}},
        {1121, Kind::Label, "Hour", {121, 221, 24, 8}},
        {1125, Kind::Label, "Min", {153, 221, 23, 8}},
        {kTimer2StopLabel, Kind::Label, "Stop:", {177, 221, 27, 8}},
        {1120, Kind::Label, "Hour", {210, 221, 24, 8}},
        {1124, Kind::Label, "Min", {244, 221, 23, 8}},
        {ids140::kTimer2StartHour, Kind::Edit, "", {117, 233, 23, 14}, kNumeric},
        {0, Kind::Label, ":", {143, 236, 5, 8}},
        {ids140::kTimer2StartMinute, Kind::Edit, "", {150, 233, 21, 14}, kNumeric},
        {ids140::kTimer2StopHour, Kind::Edit, "", {207, 231, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {234, 234, 5, 8}},
        {ids140::kTimer2StopMinute, Kind::Edit, "", {241, 231, 20, 14}, kNumeric},

        {0, Kind::Group, "", {7, 252, 285, 22}},
        {kSerialLabel, Kind::Label, "Serial No.", {14, 260, 51, 8}},
        {kSerialSwitch, Kind::List, "", {69, 258, 48, 60}},
        {kSerial1, Kind::List, "", {123, 257, 22, 60}},
        {kSerial2, Kind::List, "", {151, 257, 22, 60}},
        {kSerial3, Kind::List, "", {180, 257, 22, 60}},
        {kSerial4, Kind::List, "", {208, 257, 22, 60}},

        {0, Kind::Group, "", {7, 276, 285, 33}},
        {kTimeLapseLabel, Kind::Label, "Time Lapse", {14, 293, 51, 8}},
        {kTimeLapse, Kind::List, "", {69, 292, 48, 60}},
        {kTimeLapseHourUnit, Kind::Label, "Hour", {138, 281, 22, 8}},
        {kTimeLapseMinuteUnit, Kind::Label, "Min", {169, 281, 23, 8}},
        {kTimeLapseSecondUnit, Kind::Label, "Sec", {197, 281, 22, 8}},
        {kTimeLapseHour, Kind::Edit, "", {135, 292, 22, 14}, kNumeric},
        {0, Kind::Label, ":", {159, 295, 5, 8}},
        {kTimeLapseMinute, Kind::Edit, "", {166, 292, 22, 14}, kNumeric},
        {0, Kind::Label, ":", {190, 295, 5, 8}},
        {kTimeLapseSecond, Kind::Edit, "", {196, 292, 22, 14}, kNumeric},

        {kFolderButton, Kind::Button, "Button1", {12, 317, 51, 14}},
        {kFolder, Kind::Edit, "", {73, 316, 194, 14}, ui::kNoStyle, kFolderMaxLength},
        {kGenerate, Kind::Button, "OK", {20, 338, 60, 14}, ui::kDefault},
        {ids::kDefault, Kind::Button, "Button1", {103, 338, 62, 14}},
        {kExit, Kind::Button, "Cancel", {185, 338, 60, 14}},
    }};

// Template 157: template 140 without the side-PIR pair; SD Cycle takes its place beside the
// video length and Beep Sound stands alone in the sixth row. The controls sit slightly apart
// from template 140's.
const ui::DialogTemplate kTemplate157{
    157,
    "Quillmark",
    299,
    356,
    {
        {1065, Kind::Group, "", {7, 8, 140, 21}},
        {kCameraModeLabel, Kind::Label, "Camera Mode", {14, 16, 50, 8}},
        {kCameraMode, Kind::List, "", {72, 14, 66, 60}},
        {1066, Kind::Group, "", {153, 8, 139, 21}},
        {kImageSizeLabel, Kind::Label, "Image Size", {160, 16, 57, 8}},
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
        {kVideoLengthUnit, Kind::Label, "Sec", {252, 91, 16, 8}},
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

        {0, Kind::Group, "", {7, 155, 285, 22}},
        {kClockLabel, Kind::Label, "Set Clock", {14, 162, 51, 8}},
        {kClock, Kind::Edit, "", {71, 160, 117, 14}, kClockStyle},
        {kGetTime, Kind::Button, "GetTime", {204, 160, 63, 14}},

        {0, Kind::Group, "", {7, 179, 285, 33}},
        {kTimer1Label, Kind::Label, "Timer", {14, 198, 54, 8}},
        {kTimer1, Kind::List, "", {72, 196, 45, 60}},
        {kTimer1StartLabel, Kind::Label, "Start:", {91, 184, 28, 8}},
        {1118, Kind::Label, "Hour", {121, 184, 24, 8}},
        {1122, Kind::Label, "Min", {152, 184, 23, 8}},
        {kTimer1StopLabel, Kind::Label, "Stop:", {177, 184, 27, 8}},
        {1119, Kind::Label, "Hour", {208, 184, 24, 8}},
        {1123, Kind::Label, "Min", {245, 184, 23, 8}},
        {kTimer1StartHour, Kind::Edit, "", {117, 195, 23, 14}, kNumeric},
        {0, Kind::Label, ":", {143, 198, 5, 8}},
        {kTimer1StartMinute, Kind::Edit, "", {150, 195, 21, 14}, kNumeric},
        {kTimer1StopHour, Kind::Edit, "", {207, 194, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {234, 197, 5, 8}},
        {kTimer1StopMinute, Kind::Edit, "", {241, 194, 20, 14}, kNumeric},

        {0, Kind::Group, "", {7, 216, 285, 33}},
        {ids140::kTimer2Label, Kind::Label, "Timer", {14, 235, 55, 8}},
        {ids140::kTimer2, Kind::List, "", {72, 233, 45, 60}},
        {kTimer2StartLabel, Kind::Label, "Start:", {91, 221, 24, 8}},
        {1121, Kind::Label, "Hour", {121, 221, 24, 8}},
        {1125, Kind::Label, "Min", {152, 221, 23, 8}},
        {kTimer2StopLabel, Kind::Label, "Stop:", {177, 221, 27, 8}},
        {1120, Kind::Label, "Hour", {208, 221, 24, 8}},
        {1124, Kind::Label, "Min", {245, 221, 23, 8}},
        {ids140::kTimer2StartHour, Kind::Edit, "", {117, 233, 23, 14}, kNumeric},
        {0, Kind::Label, ":", {143, 236, 5, 8}},
        {ids140::kTimer2StartMinute, Kind::Edit, "", {150, 233, 21, 14}, kNumeric},
        {ids140::kTimer2StopHour, Kind::Edit, "", {207, 231, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {234, 234, 5, 8}},
        {ids140::kTimer2StopMinute, Kind::Edit, "", {241, 231, 20, 14}, kNumeric},

        {0, Kind::Group, "", {7, 251, 285, 22}},
        {kSerialLabel, Kind::Label, "Serial No.", {14, 259, 51, 8}},
        {kSerialSwitch, Kind::List, "", {72, 257, 48, 60}},
        {kSerial1, Kind::List, "", {125, 257, 22, 60}},
        {kSerial2, Kind::List, "", {153, 257, 22, 60}},
        {kSerial3, Kind::List, "", {182, 257, 22, 60}},
        {kSerial4, Kind::List, "", {210, 257, 22, 60}},

        {0, Kind::Group, "", {7, 275, 285, 34}},
        {kTimeLapseLabel, Kind::Label, "Time Lapse", {14, 293, 51, 8}},
        {kTimeLapse, Kind::List, "", {72, 292, 48, 60}},
        {kTimeLapseHourUnit, Kind::Label, "Hour", {138, 280, 22, 8}},
        {kTimeLapseMinuteUnit, Kind::Label, "Min", {166, 280, 23, 8}},
        {kTimeLapseSecondUnit, Kind::Label, "Sec", {201, 280, 22, 8}},
        {kTimeLapseHour, Kind::Edit, "", {135, 292, 22, 14}, kNumeric},
        {0, Kind::Label, ":", {159, 295, 5, 8}},
        {kTimeLapseMinute, Kind::Edit, "", {166, 292, 22, 14}, kNumeric},
        {0, Kind::Label, ":", {190, 295, 5, 8}},
        {kTimeLapseSecond, Kind::Edit, "", {196, 292, 22, 14}, kNumeric},

        {kFolderButton, Kind::Button, "Button1", {12, 317, 51, 14}},
        {kFolder, Kind::Edit, "", {73, 316, 194, 14}, ui::kNoStyle, kFolderMaxLength},
        {kGenerate, Kind::Button, "OK", {20, 338, 60, 14}, ui::kDefault},
        {ids::kDefault, Kind::Button, "Button1", {103, 338, 62, 14}},
        {kExit, Kind::Button, "Cancel", {185, 338, 60, 14}},
    }};

// The standard exchange order, but timer 2's start hour is read before its start minute.
std::vector<Binding> bindings() {
    std::vector<Binding> b = standardBindings(kTimer2Controls);
    std::swap(b[b.size() - 1], b[b.size() - 2]);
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
    if (variant.sidePirList) l.lists.push_back({kSidePir, t::kOffOnEntries, {}, 1, 1});
    else l.listIds.sidePir = kNoList;  // byte 9 is 0
    const int timer2Factory = variant.defaultTimer2Off ? 0 : kKeepSelection;
    for (ListSetup& list : commonLists(kKeepSelection, kTimer2Controls, timer2Factory))
        l.lists.push_back(std::move(list));
    l.lists.push_back({kBeep, t::kOffOnEntries, {}, 1, kKeepSelection});
    l.lists.push_back({kSdCycle, t::kOffOnEntries, {}, 0, kKeepSelection});
    l.listIds.timer2 = ids140::kTimer2;
    l.switches = standardSwitches(kTimer2Controls);
    l.labelTables = {lang::camera_page_140::labels(), t::kLabels};
    l.textLanguages = {{lang::kLithuanian, lang::kEnglish}};
    // Byte 31, where the standard page has timer 2's switch, is Beep Sound here.
    l.recordBytes = {listByte(31, kBeep), listByte(32, kSdCycle), listByte(33, ids140::kTimer2)};
    for (const RecordByte& b : timer2FieldBytes(34, kTimer2Controls)) l.recordBytes.push_back(b);
    l.factoryForm = FactoryForm::MarkerRecord;
    l.generatedMessage = lang::msg::kConfigFileGenerated;
    l.factoryMessage = lang::msg::kFactoryFileGeneratedNoBlank;
    return l;
}

}  // namespace

const ui::DialogTemplate& cameraPage140Template() { return kTemplate140; }
const ui::DialogTemplate& cameraPage157Template() { return kTemplate157; }

CameraPage140::CameraPage140(ui::Host& host, app::AppState& state,
                             const CameraPage140Variant& variant)
    : CameraPage(host, state, makeLayout(variant)) {}

}  // namespace qm::camera
