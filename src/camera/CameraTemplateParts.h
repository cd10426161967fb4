#pragma once
// Building blocks of the camera page templates. The pages share the shape of their rows (a
// label and a list in a frame, the clock line, the timer blocks, the serial number, the time
// lapse, the folder and the buttons) but not their places: each page puts the blocks at its
// own coordinates. Frames are drawn around each block's controls.

#include <vector>

#include "ui/DialogTemplate.h"

namespace qm::camera::parts {

using Controls = std::vector<ui::ControlTemplate>;

inline constexpr unsigned kNumeric = ui::kDigitsOnly | ui::kCentred;

// A column of the settings grid: its frame, the label and the control beside it.
struct GridColumn {
    int frameX, frameWidth;
    int labelX, labelWidth;
    int controlX, controlWidth;
};

// The grid of pages 129, 148 and 163 (left and right column).
inline constexpr GridColumn kLeftColumn{7, 136, 12, 61, 75, 65};
inline constexpr GridColumn kRightColumn{146, 130, 149, 61, 212, 62};

// Frame, label and list on the grid row whose list stands at y.
void labelledList(Controls& c, const GridColumn& col, int y, int frameId, int labelId,
                  const char* label, int listId);
// The video length: label, numeric edit and its "Sec" unit.
void videoLengthCell(Controls& c, const GridColumn& col, int y, int frameId);
// The interval: label, unit list and numeric value.
void intervalCell(Controls& c, const GridColumn& col, int y, int frameId);

// The width of the frames across the page below the grid: the standard grid's. A page with
// a wider grid passes its own, so that the page has one width.
inline constexpr int kFrameWidth = 269;

// Clock line with its edit at y (read-only or editable: the page decides at start-up).
void clockLine(Controls& c, int y, int frameWidth = kFrameWidth);
// Timer 1 or 2 block whose start/stop labels stand at y; its switch at switchX.
void timerBlock(Controls& c, int timer, int y, int switchX, int frameWidth = kFrameWidth);
// Serial number row whose switch stands at y.
void serialRow(Controls& c, int y, int switchX, int frameWidth = kFrameWidth);
// Time-lapse block: unit labels at unitsY, switch and edits at y.
void timeLapseBlock(Controls& c, int unitsY, int y, int switchX, int frameWidth = kFrameWidth);
// Folder button and edit at folderY (the edit reaches the frames' right edge), Generate,
// Default and Exit at buttonsY.
void folderAndButtons(Controls& c, int folderY, int buttonsY, int frameWidth = kFrameWidth);

}  // namespace qm::camera::parts
