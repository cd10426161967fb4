/*
 * Builds camera page 148's dialog template and the layout that its CameraPage base works from.
 * makeTemplate lays out the grid and the full-width blocks through the shared template parts.
 * makeLayout names the template, the bindings, the list entries, the record bytes beyond the
 * shared ones and the factory form. The constructor hands a freshly built layout to CameraPage,
 * while the template is built on the first call to cameraPage148Template and reused after that.
 */
#include "camera/CameraPage148.h"

#include "camera/CameraTemplateParts.h"
#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using namespace ids;

// The grid of the standard page with the side-PIR pair gone: the interval moves to the left
// of the fourth row, the video length to its right, the date format alone to the fifth.
ui::DialogTemplate makeTemplate() {
    using namespace parts;
    Controls c;
    // Grid rows stand 25 units apart (14, 39, 64, 89, 114); each frame id stays with its cell
    // wherever the cell is placed.
    labelledList(c, kLeftColumn, 14, 1065, kCameraModeLabel, "Camera Mode", kCameraMode);
    labelledList(c, kRightColumn, 14, 1066, kImageSizeLabel, "Image Size", kImageSize);
    labelledList(c, kLeftColumn, 39, 1067, kVideoSizeLabel, "Video Size", kVideoSize);
    labelledList(c, kRightColumn, 39, 1068, kPictureNumberLabel, "Picture No.", kPictureNumber);
    labelledList(c, kLeftColumn, 64, 1069, kTimeStampLabel, "Time Stamp", kTimeStamp);
    labelledList(c, kRightColumn, 64, 1070, kSenseLevelLabel, "Sense Level", kSenseLevel);
    intervalCell(c, kLeftColumn, 89, 1073);
    videoLengthCell(c, kRightColumn, 89, 1072);
    labelledList(c, kLeftColumn, 114, 1075, kDateFormatLabel, "Date Format", kDateFormat);
    clockLine(c, 141);
    timerBlock(c, 1, 168, 72);
    timerBlock(c, 2, 207, 72);
    serialRow(c, 248, 72);
    timeLapseBlock(c, 272, 285, 72);
    folderAndButtons(c, 307, 328);
    return {148, "Quillmark", 288, 348, std::move(c)};
}

CameraPageLayout makeLayout() {
    namespace t = lang::camera_page;
    CameraPageLayout l;
    l.dialogTemplate = &cameraPage148Template();
    l.bindings = standardBindings();
    // The interval value and timer 2's four times are the fields the header says Default leaves
    // alone.
    keepOnDefault(l.bindings, {kInterval, kTimer2StartHour, kTimer2StartMinute, kTimer2StopHour,
                               kTimer2StopMinute});
    l.lists = {
        {kCameraMode, t::kCameraModeEntries, {}, 0, 0},
        {kImageSize, {}, {"12MP", "5MP", "1.3MP"}, 0, 0},
        {kVideoSize, {}, {"1280x720", "640x480", "320x240"}, 0, 0},
        {kPictureNumber, t::kPictureNumberEntries, {}, 0, 0},
    };
    // The shared lists are moved in after the page's own four and built with kKeepSelection, where
    // pages 149 and 163 pass 0.
    for (ListSetup& list : commonLists(kKeepSelection)) l.lists.push_back(std::move(list));
    // The template has no side-PIR list, so no list id is bound to that role.
    l.listIds.sidePir = kNoList;
    l.labelTables = {t::kLabels};
    l.recordBytes = timer2FieldBytes(32);
    l.recordBytes.push_back(constantByte(9, 1));  // the side sensor is always on
    l.factoryForm = FactoryForm::MarkerRecord;
    return l;
}

}  // namespace

const ui::DialogTemplate& cameraPage148Template() {
    // A function-local static, so the template is built once, on first use, and every page shares
    // it.
    static const ui::DialogTemplate t = makeTemplate();
    return t;
}

CameraPage148::CameraPage148(ui::Host& host, app::AppState& state)
    : CameraPage(host, state, makeLayout()) {}

}  // namespace qm::camera
