#include "camera/CameraPage129.h"

#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using namespace ids;
using Kind = ui::ControlKind;

constexpr unsigned kNumeric = ui::kDigitsOnly | ui::kCentred;

// Laid out like template 148: two columns of label-and-list pairs in frames, then the clock
// line, the two timers, the serial number, the time lapse, the folder and the buttons. The
// side-PIR pair shares the fourth row with the video length; the interval and the date format
// share the fifth. Controls are listed in keyboard order.
const ui::DialogTemplate kTemplate{
    129,
    "Quillmark",
    288,
    348,
    {
        // Settings grid: frames 1065..1073 and 1075.
        {1065, Kind::Group, "", {7, 7, 130, 23}},
        {kCameraModeLabel, Kind::Label, "Camera Mode", {14, 16, 52, 8}},
        {kCameraMode, Kind::List, "", {68, 14, 62, 60}},
        {1066, Kind::Group, "", {146, 7, 130, 23}},
        {kImageSizeLabel, Kind::Label, "Image Size", {153, 16, 56, 8}},
        {kImageSize, Kind::List, "", {211, 14, 58, 60}},
        {1067, Kind::Group, "", {7, 32, 130, 23}},
        {kVideoSizeLabel, Kind::Label, "Video Size", {14, 42, 52, 8}},
        {kVideoSize, Kind::List, "", {68, 39, 62, 60}},
        {1068, Kind::Group, "", {146, 32, 130, 23}},
        {kPictureNumberLabel, Kind::Label, "Picture No.", {153, 42, 56, 8}},
        {kPictureNumber, Kind::List, "", {211, 39, 58, 60}},
        {1069, Kind::Group, "", {7, 57, 130, 23}},
        {kTimeStampLabel, Kind::Label, "Time Stamp", {14, 66, 52, 8}},
        {kTimeStamp, Kind::List, "", {68, 64, 62, 60}},
        {1070, Kind::Group, "", {146, 57, 130, 23}},
        {kSenseLevelLabel, Kind::Label, "Sense Level", {153, 67, 56, 8}},
        {kSenseLevel, Kind::List, "", {211, 64, 58, 60}},
        {1072, Kind::Group, "", {7, 82, 130, 23}},
        {kVideoLengthLabel, Kind::Label, "Video Length", {14, 92, 52, 8}},
        {kVideoLength, Kind::Edit, "", {68, 90, 30, 12}, kNumeric},
        {kVideoLengthUnit, Kind::Label, "Sec", {102, 92, 16, 8}},
        {1071, Kind::Group, "", {146, 82, 130, 23}},
        {kSidePirLabel, Kind::Label, "Side Pir", {153, 92, 56, 8}},
        {kSidePir, Kind::List, "", {211, 89, 58, 60}},
        {1073, Kind::Group, "", {7, 107, 130, 23}},
        {kIntervalLabel, Kind::Label, "Interval", {14, 117, 52, 8}},
        {kIntervalUnit, Kind::List, "", {68, 114, 38, 60}},
        {kInterval, Kind::Edit, "", {109, 114, 20, 14}, kNumeric},
        {1075, Kind::Group, "", {146, 107, 130, 23}},
        {kDateFormatLabel, Kind::Label, "Date Format", {153, 117, 56, 8}},
        {kDateFormat, Kind::List, "", {211, 114, 58, 60}},

        // Clock line.
        {0, Kind::Group, "", {7, 134, 269, 26}},
        {kClockLabel, Kind::Label, "Set Clock", {14, 143, 51, 8}},
        {kClock, Kind::Edit, "", {71, 141, 117, 14}, ui::kReadOnly},
        {kGetTime, Kind::Button, "GetTime", {204, 141, 63, 14}},

        // Timer 1.
        {0, Kind::Group, "", {7, 162, 269, 36}},
        {kTimer1Label, Kind::Label, "Timer", {14, 182, 55, 8}},
        {kTimer1, Kind::List, "", {72, 180, 32, 60}},
        {kTimer1StartLabel, Kind::Label, "Start:", {96, 168, 24, 8}},
        {kTimer1StartHourUnit, Kind::Label, "Hour", {123, 168, 23, 8}},
        {kTimer1StartMinuteUnit, Kind::Label, "Min", {156, 168, 21, 8}},
        {kTimer1StopLabel, Kind::Label, "Stop:", {179, 168, 24, 8}},
        {kTimer1StopHourUnit, Kind::Label, "Hour", {207, 168, 24, 8}},
        {kTimer1StopMinuteUnit, Kind::Label, "Min", {241, 168, 20, 8}},
        {kTimer1StartHour, Kind::Edit, "", {123, 179, 23, 14}, kNumeric},
        {0, Kind::Label, ":", {149, 182, 5, 8}},
        {kTimer1StartMinute, Kind::Edit, "", {156, 179, 21, 14}, kNumeric},
        {kTimer1StopHour, Kind::Edit, "", {207, 178, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {234, 181, 5, 8}},
        {kTimer1StopMinute, Kind::Edit, "", {241, 178, 20, 14}, kNumeric},

        // Timer 2.
        {0, Kind::Group, "", {7, 201, 269, 36}},
        {kTimer2Label, Kind::Label, "Timer", {14, 221, 55, 8}},
        {kTimer2, Kind::List, "", {72, 219, 32, 60}},
        {kTimer2StartLabel, Kind::Label, "Start:", {96, 207, 24, 8}},
        {kTimer2StartHourUnit, Kind::Label, "Hour", {123, 207, 23, 8}},
        {kTimer2StartMinuteUnit, Kind::Label, "Min", {156, 207, 21, 8}},
        {kTimer2StopLabel, Kind::Label, "Stop:", {179, 207, 24, 8}},
        {kTimer2StopHourUnit, Kind::Label, "Hour", {207, 207, 24, 8}},
        {kTimer2StopMinuteUnit, Kind::Label, "Min", {241, 207, 20, 8}},
        {kTimer2StartHour, Kind::Edit, "", {123, 219, 23, 14}, kNumeric},
        {0, Kind::Label, ":", {149, 222, 5, 8}},
        {kTimer2StartMinute, Kind::Edit, "", {156, 219, 21, 14}, kNumeric},
        {kTimer2StopHour, Kind::Edit, "", {207, 217, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {234, 220, 5, 8}},
        {kTimer2StopMinute, Kind::Edit, "", {241, 217, 20, 14}, kNumeric},

        // Serial number.
        {0, Kind::Group, "", {7, 240, 269, 24}},
        {kSerialLabel, Kind::Label, "Serial No.", {14, 250, 51, 8}},
        {kSerialSwitch, Kind::List, "", {72, 248, 48, 60}},
        {kSerial1, Kind::List, "", {123, 247, 21, 60}},
        {kSerial2, Kind::List, "", {151, 247, 21, 60}},
        {kSerial3, Kind::List, "", {180, 247, 21, 60}},
        {kSerial4, Kind::List, "", {208, 247, 21, 60}},

        // Time lapse.
        {0, Kind::Group, "", {7, 266, 269, 35}},
        {kTimeLapseLabel, Kind::Label, "Time Lapse", {14, 286, 51, 8}},
        {kTimeLapse, Kind::List, "", {72, 285, 48, 60}},
        {kTimeLapseHourUnit, Kind::Label, "Hour", {135, 272, 22, 8}},
        {kTimeLapseMinuteUnit, Kind::Label, "Min", {166, 272, 22, 8}},
        {kTimeLapseSecondUnit, Kind::Label, "Sec", {196, 272, 22, 8}},
        {kTimeLapseHour, Kind::Edit, "", {135, 285, 22, 14}, kNumeric},
        {0, Kind::Label, ":", {159, 288, 5, 8}},
        {kTimeLapseMinute, Kind::Edit, "", {166, 285, 22, 14}, kNumeric},
        {0, Kind::Label, ":", {190, 288, 5, 8}},
        {kTimeLapseSecond, Kind::Edit, "", {196, 285, 22, 14}, kNumeric},

        // Folder and buttons.
        {kFolderButton, Kind::Button, "Button1", {12, 308, 50, 14}},
        {kFolder, Kind::Edit, "", {73, 307, 194, 14}, ui::kNoStyle, kFolderMaxLength},
        {kGenerate, Kind::Button, "OK", {20, 328, 60, 14}, ui::kDefault},
        {ids::kDefault, Kind::Button, "Button1", {103, 328, 62, 14}},
        {kExit, Kind::Button, "Cancel", {185, 328, 60, 14}},
    }};

// Image sizes and video sizes are not translated; their order depends on the model.
struct SizeList {
    std::vector<std::string> entries;
    int initial, factory;
};

SizeList imageSizes(int model) {
    if (model == 5) return {{"12MP", "5MP", "1.3MP"}, 0, 1};
    if (model == 1 || model == 3) return {{"5MP", "12MP", "1.3MP"}, 0, 1};
    return {{"5MP", "12MP", "1.3MP"}, 1, 1};
}

SizeList videoSizes(int model) {
    if (model == 5) return {{"1280x720", "640x480", "320x240"}, 0, 1};
    if (model == 13 || model == 15 || model == 16 || model == 17)
        return {{"1920x1080", "1280x720", "640x480", "320x240"}, 1, 1};
    return {{"640x480", "320x240"}, 0, 1};
}

NumberField number(int id, FieldRole role, int max, uint32_t initial = 0) {
    return {id, role, role == FieldRole::VideoLength ? 1 : 0, max, initial, true};
}

CameraPageLayout layoutFor(int model) {
    namespace t = lang::camera_page;
    using R = FieldRole;
    CameraPageLayout l;
    l.dialogTemplate = &kTemplate;
    l.bindings = {
        numberBinding(number(kVideoLength, R::VideoLength, 60, 10)),
        numberBinding(number(kInterval, R::Interval, 60, 1)),
        numberBinding(number(kTimeLapseMinute, R::TimeLapseMinute, 59)),
        numberBinding(number(kTimeLapseSecond, R::TimeLapseSecond, 59)),
        numberBinding(number(kTimeLapseHour, R::TimeLapseHour, 23)),
        numberBinding(number(kTimer1StopMinute, R::Timer1StopMinute, 59)),
        numberBinding(number(kTimer1StopHour, R::Timer1StopHour, 23)),
        numberBinding(number(kTimer1StartHour, R::Timer1StartHour, 23)),
        numberBinding(number(kTimer1StartMinute, R::Timer1StartMinute, 59)),
        clockBinding(),
        folderBinding(),
        numberBinding(number(kTimer2StopMinute, R::Timer2StopMinute, 59)),
        numberBinding(number(kTimer2StopHour, R::Timer2StopHour, 23)),
        numberBinding(number(kTimer2StartMinute, R::Timer2StartMinute, 59)),
        numberBinding(number(kTimer2StartHour, R::Timer2StartHour, 23)),
    };
    SizeList images = imageSizes(model), videos = videoSizes(model);
    const std::vector<std::string> serial = serialCharacterEntries();
    l.lists = {
        {kCameraMode, cameraModeEntries(model), {}, 0, 0},
        {kImageSize, {}, std::move(images.entries), images.initial, images.factory},
        {kVideoSize, {}, std::move(videos.entries), videos.initial, videos.factory},
        {kPictureNumber, t::kPictureNumberEntries, {}, 0, 0},
        {kTimeStamp, t::kTimeStampEntries, {}, 0, 0},
        {kSenseLevel, t::kSenseLevelEntries, {}, 0, 0},
        {kSidePir, t::kOffOnEntries, {}, 1, 1},
        {kIntervalUnit, t::kIntervalUnitEntries, {}, 1, 1},
        {kTimer1, t::kOffOnEntries, {}, 0, 0},
        {kTimer2, t::kOffOnEntries, {}, 0, 0},
        {kSerialSwitch, t::kOffOnEntries, {}, 0, 0},
        {kSerial1, {}, serial, 0, 0},
        {kSerial2, {}, serial, 0, 0},
        {kSerial3, {}, serial, 0, 0},
        {kSerial4, {}, serial, 0, 0},
        {kTimeLapse, t::kTimeLapseEntries, {}, 1, 1},
        {kDateFormat, t::kDateFormatEntries, {}, 0, kKeepSelection},
    };
    l.labelTables = {t::kLabels};
    return l;
}

}  // namespace

const ui::DialogTemplate& cameraPage129Template() { return kTemplate; }

CameraPage129::CameraPage129(ui::Host& host, app::AppState& state)
    : CameraPage(host, state, layoutFor(state.modelIndex)) {}

core::MenuRecord CameraPage129::buildRecord(const CameraSettingsBlock& settings) {
    core::MenuRecord record;
    putSharedBytes(record, settings);
    // The second timer's times come straight from the page's fields.
    const FieldRole timer2[] = {FieldRole::Timer2StartHour, FieldRole::Timer2StartMinute,
                                FieldRole::Timer2StopHour, FieldRole::Timer2StopMinute};
    for (int i = 0; i < 4; ++i)
        record.bytes[32 + i] = static_cast<uint8_t>(fieldValue(timer2[i]) & 0xFF);
    record.bytes[51] = static_cast<uint8_t>(settings.sidePir & 0xFF);
    return record;
}

}  // namespace qm::camera
