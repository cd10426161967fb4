/*
 * Supplies the pieces each camera page's template is built from. Each function appends controls
 * with fixed ids to a Controls list. Grid cells take their x positions and widths from a
 * GridColumn and a row y, while the blocks below the grid use fixed x positions and a frame from x
 * 7 whose width the page may pass. Pages call the functions from top to bottom, so the controls
 * are appended in that order.
 */
#include "camera/CameraTemplateParts.h"

#include "camera/CameraIds.h"
#include "camera/CameraPage.h"

namespace qm::camera::parts {

namespace {

using namespace ids;
using Kind = ui::ControlKind;

// The left edge of every full-width frame; page 149's width of 312 - 7 puts the frame's right edge
// at 312.
constexpr int kFrameX = 7;

// A frame across the page from `top` to `bottom` (dialog units).
void frame(Controls& c, int top, int bottom, int width) {
    // Height is bottom minus top: clockLine at y 141 gives a frame from 136 to 158, 22 tall.
    c.push_back({0, Kind::Group, "", {kFrameX, top, width, bottom - top}});
}

}  // namespace

// One grid cell: a frame from 6 units above the row that is 21 tall, a label 2 units below the row
// so its text lines up with the list, and the list at the column's control x.
void labelledList(Controls& c, const GridColumn& col, int y, int frameId, int labelId,
                  const char* label, int listId) {
    c.push_back({frameId, Kind::Group, "", {col.frameX, y - 6, col.frameWidth, 21}});
    c.push_back({labelId, Kind::Label, label, {col.labelX, y + 2, col.labelWidth, 8}});
    c.push_back({listId, Kind::List, "", {col.controlX, y, col.controlWidth, 60}});
}

// The edit has a fixed width of 30 rather than the column's control width, leaving room for the
// "Sec" label 34 units to its right.
void videoLengthCell(Controls& c, const GridColumn& col, int y, int frameId) {
    c.push_back({frameId, Kind::Group, "", {col.frameX, y - 6, col.frameWidth, 21}});
    c.push_back({kVideoLengthLabel, Kind::Label, "Video Length", {col.labelX, y + 2, col.labelWidth, 8}});
    c.push_back({kVideoLength, Kind::Edit, "", {col.controlX, y, 30, 12}, kNumeric});
    c.push_back({kVideoLengthUnit, Kind::Label, "Sec", {col.controlX + 34, y + 2, 24, 8}});
}

// The unit list gives up 23 units of the control width, and the edit takes the last 20 of them,
// ending 1 unit short of the column's control edge.
void intervalCell(Controls& c, const GridColumn& col, int y, int frameId) {
    c.push_back({frameId, Kind::Group, "", {col.frameX, y - 6, col.frameWidth, 21}});
    c.push_back({kIntervalLabel, Kind::Label, "Interval", {col.labelX, y + 2, col.labelWidth, 8}});
    c.push_back({kIntervalUnit, Kind::List, "", {col.controlX, y, col.controlWidth - 23, 60}});
    c.push_back({kInterval, Kind::Edit, "", {col.controlX + col.controlWidth - 21, y, 20, 14}, kNumeric});
}

// The label, clock edit and GetTime button have fixed x positions; only the row and frame width
// vary.
void clockLine(Controls& c, int y, int frameWidth) {
    frame(c, y - 5, y + 17, frameWidth);
    c.push_back({kClockLabel, Kind::Label, "Set Clock", {14, y + 2, 51, 8}});
    c.push_back({kClock, Kind::Edit, "", {71, y, 117, 14}, ui::kCentred});
    c.push_back({kGetTime, Kind::Button, "GetTime", {204, y, 63, 14}});
}

void timerBlock(Controls& c, int timer, int y, int switchX, int frameWidth) {
    // Any timer number other than 1 takes timer 2's ids.
    const bool first = timer == 1;
    // The frame runs from 5 above to 28 below y: unit labels on y, time edits at y + 10 or 11, and
    // the switch list at y + 12.
    frame(c, y - 5, y + 28, frameWidth);
    c.push_back({first ? kTimer1Label : kTimer2Label, Kind::Label, "Timer", {14, y + 14, 55, 8}});
    c.push_back({first ? kTimer1 : kTimer2, Kind::List, "", {switchX, y + 12, 46, 60}});
    c.push_back({first ? kTimer1StartLabel : kTimer2StartLabel, Kind::Label, "Start:", {90, y, 32, 8}});
    c.push_back({first ? kTimer1StartHourUnit : kTimer2StartHourUnit, Kind::Label, "Hour", {123, y, 23, 8}});
    c.push_back({first ? kTimer1StartMinuteUnit : kTimer2StartMinuteUnit, Kind::Label, "Min", {156, y, 23, 8}});
    c.push_back({first ? kTimer1StopLabel : kTimer2StopLabel, Kind::Label, "Stop:", {180, y, 31, 8}});
    c.push_back({first ? kTimer1StopHourUnit : kTimer2StopHourUnit, Kind::Label, "Hour", {212, y, 24, 8}});
    c.push_back({first ? kTimer1StopMinuteUnit : kTimer2StopMinuteUnit, Kind::Label, "Min", {244, y, 24, 8}});
    c.push_back({first ? kTimer1StartHour : kTimer2StartHour, Kind::Edit, "", {123, y + 11, 23, 14}, kNumeric});
    c.push_back({0, Kind::Label, ":", {149, y + 14, 5, 8}});
    c.push_back({first ? kTimer1StartMinute : kTimer2StartMinute, Kind::Edit, "", {156, y + 11, 23, 14}, kNumeric});
    c.push_back({first ? kTimer1StopHour : kTimer2StopHour, Kind::Edit, "", {212, y + 10, 24, 14}, kNumeric});
    c.push_back({0, Kind::Label, ":", {238, y + 13, 5, 8}});
    c.push_back({first ? kTimer1StopMinute : kTimer2StopMinute, Kind::Edit, "", {244, y + 10, 24, 14}, kNumeric});
}

// The frame runs from 6 above to 16 below the row; the four character lists sit at x 123, 151, 180
// and 208, one unit above the row.
void serialRow(Controls& c, int y, int switchX, int frameWidth) {
    frame(c, y - 6, y + 16, frameWidth);
    c.push_back({kSerialLabel, Kind::Label, "Serial No.", {14, y + 2, 51, 8}});
    c.push_back({kSerialSwitch, Kind::List, "", {switchX, y, 48, 60}});
    const int xs[] = {123, 151, 180, 208};
    const int lists[] = {kSerial1, kSerial2, kSerial3, kSerial4};
    for (int i = 0; i < 4; ++i) c.push_back({lists[i], Kind::List, "", {xs[i], y - 1, 23, 60}});
}

// Unit labels stand on unitsY above the edits on y, so the frame spans unitsY - 5 to y + 17: page
// 148's 272 and 285 give 267 to 302.
void timeLapseBlock(Controls& c, int unitsY, int y, int switchX, int frameWidth) {
    frame(c, unitsY - 5, y + 17, frameWidth);
    c.push_back({kTimeLapseLabel, Kind::Label, "Time Lapse", {14, y + 1, 51, 8}});
    c.push_back({kTimeLapse, Kind::List, "", {switchX, y, 48, 60}});
    c.push_back({kTimeLapseHourUnit, Kind::Label, "Hour", {135, unitsY, 22, 8}});
    c.push_back({kTimeLapseMinuteUnit, Kind::Label, "Min", {166, unitsY, 24, 8}});
    c.push_back({kTimeLapseSecondUnit, Kind::Label, "Sec", {196, unitsY, 22, 8}});
    c.push_back({kTimeLapseHour, Kind::Edit, "", {135, y, 22, 14}, kNumeric});
    c.push_back({0, Kind::Label, ":", {159, y + 3, 5, 8}});
    c.push_back({kTimeLapseMinute, Kind::Edit, "", {166, y, 22, 14}, kNumeric});
    c.push_back({0, Kind::Label, ":", {190, y + 3, 5, 8}});
    c.push_back({kTimeLapseSecond, Kind::Edit, "", {196, y, 22, 14}, kNumeric});
}

void folderAndButtons(Controls& c, int folderY, int buttonsY, int frameWidth) {
    // The folder edit starts at x 73 and is frameWidth - 75 wide, so it ends at frameWidth - 2:
    // 303 against a frame edge of 312 for width 305.
    c.push_back({kFolderButton, Kind::Button, "Button1", {12, folderY + 1, 54, 14}});
    c.push_back({kFolder, Kind::Edit, "", {73, folderY, frameWidth - 75, 14}, ui::kNoStyle,
                 kFolderMaxLength});
    // Generate is the page's default button; Default and Exit sit to its right on the same line.
    c.push_back({kGenerate, Kind::Button, "OK", {20, buttonsY, 60, 14}, ui::kDefault});
    c.push_back({kDefault, Kind::Button, "Button1", {103, buttonsY, 62, 14}});
    c.push_back({kExit, Kind::Button, "Cancel", {185, buttonsY, 60, 14}});
}

}  // namespace qm::camera::parts
