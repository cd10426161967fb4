#include "camera/CameraPage129.h"

#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using namespace ids;
using Kind = ui::ControlKind;

constexpr unsigned kNumeric = ui::kDigitsOnly | ui::kCentred;

// Laid out like template 148, widened where the longest texts of the 13 languages need
// room: two columns of label-and-list pairs in frames, then the clock line, the two timers,
// the serial number, the time lapse, the folder and the buttons. The side-PIR pair shares the
// fourth row with the video length; the interval and the date format share the fifth.
// Controls are listed in keyboard order.
const ui::DialogTemplate kTemplate{
    129,
    "Quillmark",
    300,
    348,
    {
        // Settings grid: frames 1065..1073 and 1075.
        {1065, Kind::Group, "", {7, 7, 136, 23}},
        {kCameraModeLabel, Kind::Label, "Camera Mode", {14, 16, 55, 8}},
        {kCameraMode, Kind::List, "", {71, 14, 67, 60}},
        {1066, Kind::Group, "", {149, 7, 144, 23}},
        {kImageSizeLabel, Kind::Label, "Image Size", {156, 16, 62, 8}},
        {kImageSize, Kind::List, "", {220, 14, 66, 60}},
        {1067, Kind::Group, "", {7, 32, 136, 23}},
        {kVideoSizeLabel, Kind::Label, "Video Size", {14, 42, 55, 8}},
        {kVideoSize, Kind::List, "", {71, 39, 67, 60}},
        {1068, Kind::Group, "", {149, 32, 144, 23}},
        {kPictureNumberLabel, Kind::Label, "Picture No.", {156, 42, 62, 8}},
        {kPictureNumber, Kind::List, "", {220, 39, 66, 60}},
        {1069, Kind::Group, "", {7, 57, 136, 23}},
        {kTimeStampLabel, Kind::Label, "Time Stamp", {14, 66, 55, 8}},
        {kTimeStamp, Kind::List, "", {71, 64, 67, 60}},
        {1070, Kind::Group, "", {149, 57, 144, 23}},
        {kSenseLevelLabel, Kind::Label, "Sense Level", {156, 67, 62, 8}},
        {kSenseLevel, Kind::List, "", {220, 64, 66, 60}},
        {1072, Kind::Group, "", {7, 82, 136, 23}},
        {kVideoLengthLabel, Kind::Label, "Video Length", {14, 92, 55, 8}},
        {kVideoLength, Kind::Edit, "", {71, 90, 30, 12}, kNumeric},
        {kVideoLengthUnit, Kind::Label, "Sec", {104, 92, 16, 8}},
        {1071, Kind::Group, "", {149, 82, 144, 23}},
        {kSidePirLabel, Kind::Label, "Side Pir", {156, 92, 62, 8}},
        {kSidePir, Kind::List, "", {220, 89, 66, 60}},
        {1073, Kind::Group, "", {7, 107, 136, 23}},
        {kIntervalLabel, Kind::Label, "Interval", {14, 117, 55, 8}},
        {kIntervalUnit, Kind::List, "", {71, 114, 38, 60}},
        {kInterval, Kind::Edit, "", {112, 114, 20, 14}, kNumeric},
        {1075, Kind::Group, "", {149, 107, 144, 23}},
        {kDateFormatLabel, Kind::Label, "Date Format", {156, 117, 62, 8}},
        {kDateFormat, Kind::List, "", {220, 114, 66, 60}},

        // Clock line.
        {0, Kind::Group, "", {7, 134, 286, 26}},
        {kClockLabel, Kind::Label, "Set Clock", {14, 143, 51, 8}},
        {kClock, Kind::Edit, "", {71, 141, 130, 14}, ui::kReadOnly},
        {kGetTime, Kind::Button, "GetTime", {216, 141, 70, 14}},

        // Timer 1.
        {0, Kind::Group, "", {7, 162, 286, 36}},
        {kTimer1Label, Kind::Label, "Timer", {14, 182, 55, 8}},
        {kTimer1, Kind::List, "", {72, 180, 45, 60}},
        {kTimer1StartLabel, Kind::Label, "Start:", {118, 168, 29, 8}},
        {kTimer1StartHourUnit, Kind::Label, "Hour", {149, 168, 24, 8}},
        {kTimer1StartMinuteUnit, Kind::Label, "Min", {178, 168, 24, 8}},
        {kTimer1StopLabel, Kind::Label, "Stop:", {205, 168, 31, 8}},
        {kTimer1StopHourUnit, Kind::Label, "Hour", {238, 168, 24, 8}},
        {kTimer1StopMinuteUnit, Kind::Label, "Min", {267, 168, 24, 8}},
        {kTimer1StartHour, Kind::Edit, "", {149, 179, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {174, 182, 4, 8}},
        {kTimer1StartMinute, Kind::Edit, "", {178, 179, 24, 14}, kNumeric},
        {kTimer1StopHour, Kind::Edit, "", {238, 179, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {263, 182, 4, 8}},
        {kTimer1StopMinute, Kind::Edit, "", {267, 179, 24, 14}, kNumeric},

        // Timer 2.
        {0, Kind::Group, "", {7, 201, 286, 36}},
        {kTimer2Label, Kind::Label, "Timer", {14, 221, 55, 8}},
        {kTimer2, Kind::List, "", {72, 219, 45, 60}},
        {kTimer2StartLabel, Kind::Label, "Start:", {118, 207, 29, 8}},
        {kTimer2StartHourUnit, Kind::Label, "Hour", {149, 207, 24, 8}},
        {kTimer2StartMinuteUnit, Kind::Label, "Min", {178, 207, 24, 8}},
        {kTimer2StopLabel, Kind::Label, "Stop:", {205, 207, 31, 8}},
        {kTimer2StopHourUnit, Kind::Label, "Hour", {238, 207, 24, 8}},
        {kTimer2StopMinuteUnit, Kind::Label, "Min", {267, 207, 24, 8}},
        {kTimer2StartHour, Kind::Edit, "", {149, 218, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {174, 221, 4, 8}},
        {kTimer2StartMinute, Kind::Edit, "", {178, 218, 24, 14}, kNumeric},
        {kTimer2StopHour, Kind::Edit, "", {238, 218, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {263, 221, 4, 8}},
        {kTimer2StopMinute, Kind::Edit, "", {267, 218, 24, 14}, kNumeric},

        // Serial number.
        {0, Kind::Group, "", {7, 240, 286, 24}},
        {kSerialLabel, Kind::Label, "Serial No.", {14, 250, 51, 8}},
        {kSerialSwitch, Kind::List, "", {72, 248, 48, 60}},
        {kSerial1, Kind::List, "", {123, 247, 23, 60}},
        {kSerial2, Kind::List, "", {151, 247, 23, 60}},
        {kSerial3, Kind::List, "", {180, 247, 23, 60}},
        {kSerial4, Kind::List, "", {208, 247, 23, 60}},

        // Time lapse.
        {0, Kind::Group, "", {7, 266, 286, 35}},
        {kTimeLapseLabel, Kind::Label, "Time Lapse", {14, 286, 51, 8}},
        {kTimeLapse, Kind::List, "", {72, 285, 48, 60}},
        {kTimeLapseHourUnit, Kind::Label, "Hour", {135, 272, 24, 8}},
        {kTimeLapseMinuteUnit, Kind::Label, "Min", {166, 272, 24, 8}},
        {kTimeLapseSecondUnit, Kind::Label, "Sec", {197, 272, 24, 8}},
        {kTimeLapseHour, Kind::Edit, "", {135, 285, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {160, 288, 4, 8}},
        {kTimeLapseMinute, Kind::Edit, "", {166, 285, 24, 14}, kNumeric},
        {0, Kind::Label, ":", {191, 288, 4, 8}},
        {kTimeLapseSecond, Kind::Edit, "", {197, 285, 24, 14}, kNumeric},

        // Folder and buttons.
        {kFolderButton, Kind::Button, "Button1", {12, 308, 54, 14}},
        {kFolder, Kind::Edit, "", {71, 308, 215, 14}, ui::kNoStyle, kFolderMaxLength},
        {kGenerate, Kind::Button, "OK", {26, 328, 62, 14}, ui::kDefault},
        {ids::kDefault, Kind::Button, "Button1", {119, 328, 62, 14}},
        {kExit, Kind::Button, "Cancel", {212, 328, 62, 14}},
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

CameraPageLayout layoutFor(int model) {
    namespace t = lang::camera_page;
    CameraPageLayout l;
    l.dialogTemplate = &cameraPage129Template();
    l.bindings = standardBindings();
    SizeList images = imageSizes(model), videos = videoSizes(model);
    l.lists = {
        {kCameraMode, cameraModeEntries(model), {}, 0, 0},
        {kImageSize, {}, std::move(images.entries), images.initial, images.factory},
        {kVideoSize, {}, std::move(videos.entries), videos.initial, videos.factory},
        {kPictureNumber, t::kPictureNumberEntries, {}, 0, 0},
        {kSidePir, t::kOffOnEntries, {}, 1, 1},
    };
    for (ListSetup& list : commonLists(kKeepSelection)) l.lists.push_back(std::move(list));
    l.labelTables = {t::kLabels};
    l.recordBytes = timer2FieldBytes(32);
    l.recordBytes.push_back(listByte(51, kSidePir));  // repeated outside the CRC
    return l;
}

}  // namespace

const ui::DialogTemplate& cameraPage129Template() {
    return kTemplate;
}

CameraPage129::CameraPage129(ui::Host& host, app::AppState& state)
    : CameraPage(host, state, layoutFor(state.modelIndex)) {}

}  // namespace qm::camera
