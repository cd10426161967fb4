#include "camera/CameraPage129.h"

#include "camera/CameraTemplateParts.h"
#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using namespace ids;
// Two columns of label-and-list pairs in frames, then the clock line, the two timers, the
// serial number, the time lapse, the folder and the buttons. The side-PIR pair shares the
// fourth row with the video length; the interval and the date format share the fifth.
// Controls are listed in keyboard order.
ui::DialogTemplate makeTemplate() {
    using namespace parts;
    Controls c;
    labelledList(c, kLeftColumn, 14, 1065, kCameraModeLabel, "Camera Mode", kCameraMode);
    labelledList(c, kRightColumn, 14, 1066, kImageSizeLabel, "Image Size", kImageSize);
    labelledList(c, kLeftColumn, 39, 1067, kVideoSizeLabel, "Video Size", kVideoSize);
    labelledList(c, kRightColumn, 39, 1068, kPictureNumberLabel, "Picture No.", kPictureNumber);
    labelledList(c, kLeftColumn, 64, 1069, kTimeStampLabel, "Time Stamp", kTimeStamp);
    labelledList(c, kRightColumn, 64, 1070, kSenseLevelLabel, "Sense Level", kSenseLevel);
    videoLengthCell(c, kLeftColumn, 89, 1072);
    labelledList(c, kRightColumn, 89, 1071, kSidePirLabel, "Side Pir", kSidePir);
    intervalCell(c, kLeftColumn, 114, 1073);
    labelledList(c, kRightColumn, 114, 1075, kDateFormatLabel, "Date Format", kDateFormat);
    clockLine(c, 141);
    timerBlock(c, 1, 168, 72);
    timerBlock(c, 2, 207, 72);
    serialRow(c, 248, 72);
    timeLapseBlock(c, 272, 285, 72);
    folderAndButtons(c, 307, 328);
    return {129, "Quillmark", 288, 348, std::move(c)};
}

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
    static const ui::DialogTemplate t = makeTemplate();
    return t;
}

CameraPage129::CameraPage129(ui::Host& host, app::AppState& state)
    : CameraPage(host, state, layoutFor(state.modelIndex)) {}

}  // namespace qm::camera
