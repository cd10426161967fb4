#include "camera/CameraPage129.h"

#include "app/ModelTable.h"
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

// The camera-mode entries the row names: all three, or photo and video only.
std::span<const lang::Translation> cameraModeEntries(app::CameraModes modes) {
    const std::span<const lang::Translation> all = lang::camera_page::kCameraModeEntries;
    return modes == app::CameraModes::All ? all : all.first(2);
}

ListSetup sizeList(int id, const app::SizeList& sizes) {
    return {id, {}, {sizes.entries.begin(), sizes.entries.end()}, sizes.initial, sizes.factory};
}

CameraPageLayout layoutFor(int model) {
    namespace t = lang::camera_page;
    CameraPageLayout l;
    l.dialogTemplate = &cameraPage129Template();
    l.bindings = standardBindings();
    // The camera modes and the image and video sizes differ by model.
    const app::ModelInfo& m = app::modelInfoOnPage(model, app::pages::kCamera129);
    l.lists = {
        {kCameraMode, cameraModeEntries(m.cameraModes), {}, 0, 0},
        sizeList(kImageSize, m.sizes129->image),
        sizeList(kVideoSize, m.sizes129->video),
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
