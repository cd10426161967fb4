/*
 * Builds camera page 163, where a wireless password takes the side-PIR list's place. The template
 * adds a framed label, an Off/On list and a four-digit edit on the right of the fourth row. The
 * layout registers that list, a switch that locks the edit, and record bytes for the digits, the
 * switch and the date format. onOwnInit and onOwnDefault both write kDefaultWirelessPassword into
 * the edit, so a newly opened page and Default start from the same password.
 */
#include "camera/CameraPage163.h"

#include "camera/CameraTemplateParts.h"
#include "lang/CameraPage163Texts.h"
#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using namespace ids;
using namespace ids163;
using Kind = ui::ControlKind;

// The standard grid with the wireless password where the side-PIR list stands, and the
// video length and the interval one row apart; timer switches sit two units further left.
ui::DialogTemplate makeTemplate() {
    using namespace parts;
    const GridColumn& right = kRightColumn;
    Controls c;
    labelledList(c, kLeftColumn, 14, 1065, kCameraModeLabel, "Camera Mode", kCameraMode);
    labelledList(c, right, 14, 1066, kImageSizeLabel, "Image Size", kImageSize);
    labelledList(c, kLeftColumn, 39, 1067, kVideoSizeLabel, "Video Size", kVideoSize);
    labelledList(c, right, 39, 1068, kPictureNumberLabel, "Picture No.", kPictureNumber);
    labelledList(c, kLeftColumn, 64, 1069, kTimeStampLabel, "Time Stamp", kTimeStamp);
    labelledList(c, right, 64, 1070, kSenseLevelLabel, "Sense Level", kSenseLevel);
    videoLengthCell(c, kLeftColumn, 89, 1072);
    // Wireless password: label, Off/On list, four digits.
    c.push_back({1074, Kind::Group, "", {right.frameX, 84, right.frameWidth, 19}});
    c.push_back({kPasswordLabel, Kind::Label, "Wireless PWD", {right.labelX, 91, 50, 8}});
    c.push_back({kPasswordSwitch, Kind::List, "", {right.labelX + 51, 89, 46, 60}});
    // The label, the list (from +51, 46 wide) and the edit (from +99) sit side by side; the
    // trailing 4 caps the edit's text length, in the slot folderAndButtons uses for the folder's
    // limit.
    c.push_back({kPassword, Kind::Edit, "", {right.labelX + 99, 89, 28, 12}, kNumeric, 4});
    // The interval and the date format share the fifth row, one row below the video length.
    intervalCell(c, kLeftColumn, 114, 1073);
    labelledList(c, right, 114, 1075, kDateFormatLabel, "Date Format", kDateFormat);
    clockLine(c, 141);
    timerBlock(c, 1, 168, 70);
    timerBlock(c, 2, 207, 70);
    serialRow(c, 248, 70);
    timeLapseBlock(c, 272, 285, 70);
    folderAndButtons(c, 307, 328);
    return {163, "Quillmark", 283, 348, std::move(c)};
}

CameraPageLayout makeLayout() {
    namespace t = lang::camera_page;
    CameraPageLayout l;
    l.dialogTemplate = &cameraPage163Template();
    l.bindings = standardBindings();
    l.lists = {
        {kCameraMode, t::kCameraModeEntries, {}, 0, 0},
        {kImageSize, {}, {"3MP", "5MP", "1.3MP"}, 1, 1},
        {kVideoSize, {}, {"640x480", "320x240"}, 0, 0},
        {kPictureNumber, lang::camera_page_163::kPictureNumberEntries, {}, 0, 0},
    };
    for (ListSetup& list : commonLists(0)) l.lists.push_back(std::move(list));
    // The Off/On list gets a list setup like any other, so it is filled; the switch below only
    // governs its edit.
    l.lists.push_back({kPasswordSwitch, t::kOffOnEntries, {}, 0, 0});
    l.listIds.sidePir = kNoList;
    // The password switch only locks its edit; it reads and shows nothing.
    l.switches.push_back({kPasswordSwitch, 0, {kPassword}, SwitchSetup::Lock::ReadOnly, false,
                          "wireless_password"});
    // Tables are listed from the page's own labels to the shared ones, as on page 149.
    l.labelTables = {lang::camera_page_163::kLabels, t::kNumberedTimerLabels, t::kLabels};
    l.recordBytes = timer2FieldBytes(32);
    l.recordBytes.push_back(constantByte(9, 0));  // no side sensor
    // Password digit i goes to byte 36 + i, so the four digits fill bytes 36 through 39.
    for (int i = 0; i < 4; ++i) l.recordBytes.push_back(editDigitByte(36 + i, kPassword, i));
    l.recordBytes.push_back(listByte(40, kPasswordSwitch));
    // The date format is placed at byte 48 here.
    l.recordBytes.push_back(listByte(48, kDateFormat));
    l.readClockBack = true;
    l.factoryForm = FactoryForm::MarkerRecord;
    return l;
}

}  // namespace

const ui::DialogTemplate& cameraPage163Template() {
    static const ui::DialogTemplate t = makeTemplate();
    return t;
}

CameraPage163::CameraPage163(ui::Host& host, app::AppState& state)
    : CameraPage(host, state, makeLayout()) {}

// The edit is filled when the page opens, so a record built without typing still carries the
// default password.
void CameraPage163::onOwnInit() { dialog().edit(kPassword).setText(kDefaultWirelessPassword); }

// Default puts the password back to the same text it started with.
void CameraPage163::onOwnDefault() { dialog().edit(kPassword).setText(kDefaultWirelessPassword); }

}  // namespace qm::camera
