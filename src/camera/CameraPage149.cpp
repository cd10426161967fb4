/*
 * Builds camera page 149, whose right column is widened for a block giving the camera's position.
 * The layout adds the position numbers, recycle, side-PIR and direction lists, and their record
 * bytes. bindings() splices the six position numbers in just before the folder binding, so they
 * follow timer 1 in exchange order, and marks them as kept on Default. onOwnFieldChanged finds the
 * axis that holds the changed field, holds it within that axis's limits, and redraws only if a
 * value moved.
 */
#include "camera/CameraPage149.h"

#include "camera/CameraTemplateParts.h"
#include "lang/CameraPage149Texts.h"
#include "lang/CameraPageTexts.h"

namespace qm::camera {

namespace {

using namespace ids;
using namespace ids149;
using Kind = ui::ControlKind;

// The standard page's left column; the right column is wider, for the coordinate block that
// stands under its first three rows.
constexpr const parts::GridColumn& kLeft = parts::kLeftColumn;
// 148 and 164 match the x and width of the coordinate frame below, so the right-hand cells line up
// with it.
constexpr parts::GridColumn kRight{148, 164, 153, 61, 216, 62};

void coordinateBlock(parts::Controls& c) {
    using parts::kNumeric;
    // The frame fills the right side from y 70 to 134, level with the left column's video length
    // and interval cells.
    c.push_back({0, Kind::Group, "", {148, 70, 164, 64}});
    c.push_back({kCoordinateLabel, Kind::Label, "Coordinate", {152, 80, 47, 8}});
    c.push_back({kDirectionLabel, Kind::Label, "Dir.", {200, 80, 27, 8}});
    c.push_back({kDegreeLabel, Kind::Label, "Degree", {228, 80, 27, 8}, ui::kCentred});
    c.push_back({kMinuteLabel, Kind::Label, "Minute", {256, 80, 25, 8}, ui::kCentred});
    c.push_back({kSecondLabel, Kind::Label, "Second", {282, 80, 27, 8}});
    c.push_back({kLongitudeLabel, Kind::Label, "Longitude:", {152, 97, 47, 8}});
    c.push_back({kLongitudeDirection, Kind::List, "", {200, 94, 27, 60}});
    c.push_back({kLongitudeDegrees, Kind::Edit, "", {230, 94, 22, 12}, kNumeric});
    c.push_back({kLongitudeMinutes, Kind::Edit, "", {257, 94, 22, 12}, kNumeric});
    c.push_back({kLongitudeSeconds, Kind::Edit, "", {284, 94, 22, 12}, kNumeric});
    c.push_back({kLatitudeLabel, Kind::Label, "Latitude:", {152, 118, 47, 8}});
    c.push_back({kLatitudeDirection, Kind::List, "", {200, 116, 27, 60}});
    c.push_back({kLatitudeDegrees, Kind::Edit, "", {230, 116, 22, 12}, kNumeric});
    c.push_back({kLatitudeMinutes, Kind::Edit, "", {257, 116, 22, 12}, kNumeric});
    c.push_back({kLatitudeSeconds, Kind::Edit, "", {284, 116, 22, 12}, kNumeric});
}

ui::DialogTemplate makeTemplate() {
    using namespace parts;
    Controls c;
    // Rows here are about 21 units apart (12, 34, 56, 77, 99, 119, 138), closer than the standard
    // 25, so the two extra rows fit.
    labelledList(c, kLeft, 12, 1065, kCameraModeLabel, "Camera Mode", kCameraMode);
    labelledList(c, kRight, 12, 1066, kImageSizeLabel, "Image Size", kImageSize);
    labelledList(c, kLeft, 34, 1067, kVideoSizeLabel, "Video Size", kVideoSize);
    labelledList(c, kRight, 34, 1068, kPictureNumberLabel, "Picture No.", kPictureNumber);
    labelledList(c, kLeft, 56, 1069, kTimeStampLabel, "Time Stamp", kTimeStamp);
    labelledList(c, kRight, 56, 1070, kSenseLevelLabel, "Sense Level", kSenseLevel);
    videoLengthCell(c, kLeft, 77, 1072);
    coordinateBlock(c);
    intervalCell(c, kLeft, 99, 1073);
    labelledList(c, kLeft, 119, 1075, kDateFormatLabel, "Date Format", kDateFormat);
    labelledList(c, kLeft, 138, 1082, kRecycleLabel, "Recycle", kRecycle);
    labelledList(c, kRight, 138, 1084, kSideSensorLabel, "Side Pir", kSidePir);
    // The blocks below the grid take the grid's full width (to the coordinate frame's edge).
    constexpr int width = 312 - 7;
    clockLine(c, 159, width);
    timerBlock(c, 1, 181, 70, width);
    timerBlock(c, 2, 218, 70, width);
    serialRow(c, 256, 70, width);
    timeLapseBlock(c, 279, 289, 70, width);
    // With width 305, the folder edit runs from x 73 to 303, inside a frame that ends at 312.
    folderAndButtons(c, 311, 330, width);
    return {149, "Quillmark", 320, 353, std::move(c)};
}

// The position fields stand after timer 1 in the exchange order; Default keeps them.
std::vector<Binding> bindings() {
    std::vector<Binding> b = standardBindings();
    std::size_t folder = 0;
    while (b[folder].kind != Binding::Kind::Folder) ++folder;
    // Each field's second argument matches its limit: 180 and 90 for degrees, 59 for minutes and
    // seconds.
    const Binding position[] = {
        ownNumber(kLongitudeDegrees, 180, "longitude_degrees"),
        ownNumber(kLongitudeMinutes, 59, "longitude_minutes"),
        ownNumber(kLongitudeSeconds, 59, "longitude_seconds"),
        ownNumber(kLatitudeDegrees, 90, "latitude_degrees"),
        ownNumber(kLatitudeMinutes, 59, "latitude_minutes"),
        ownNumber(kLatitudeSeconds, 59, "latitude_seconds")};
    // If the folder binding sits at index k, the six position bindings take k..k+5 and the folder
    // moves to k+6.
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(folder), std::begin(position),
             std::end(position));
    keepOnDefault(b, {kLongitudeDegrees, kLongitudeMinutes, kLongitudeSeconds, kLatitudeDegrees,
                      kLatitudeMinutes, kLatitudeSeconds});
    return b;
}

CameraPageLayout makeLayout() {
    namespace t = lang::camera_page;
    namespace t149 = lang::camera_page_149;
    CameraPageLayout l;
    l.dialogTemplate = &cameraPage149Template();
    l.bindings = bindings();
    l.lists = {
        {kCameraMode, t::kCameraModeEntries, {}, 0, 0},
        {kImageSize, {}, {"5MP", "12MP"}, 1, 1},
        {kVideoSize, {}, {"1920x1080", "1280x720", "640x480", "320x240"}, 1, 1},
        {kPictureNumber, t149::kPictureNumberEntries, {}, 0, 0},
    };
    for (ListSetup& list : commonLists(0)) l.lists.push_back(std::move(list));
    // Recycle and the two direction lists pass kKeepSelection and a name; the side-PIR list passes
    // 1, 1 like the size lists.
    const ListSetup own[] = {
        {kRecycle, t149::kRecycleEntries, {}, 0, kKeepSelection, "recycle"},
        {kSidePir, t::kOffOnEntries, {}, 1, 1},
        {kLongitudeDirection, t149::kLongitudeEntries, {}, 0, kKeepSelection,
         "longitude_direction"},
        {kLatitudeDirection, t149::kLatitudeEntries, {}, 0, kKeepSelection,
         "latitude_direction"},
    };
    l.lists.insert(l.lists.end(), std::begin(own), std::end(own));
    // Tables are listed from the page's own labels to the shared ones.
    l.labelTables = {t149::labels(), t::kNumberedTimerLabels, t::kLabels};
    l.recordBytes = timer2FieldBytes(32);
    // Longitude's direction, degrees, minutes and seconds fill 40..43, and latitude fills 44..47
    // in the same order.
    const RecordByte bytes[] = {
        listByte(36, kRecycle),
        listByte(40, kLongitudeDirection), fieldByte(41, kLongitudeDegrees),
        fieldByte(42, kLongitudeMinutes),  fieldByte(43, kLongitudeSeconds),
        listByte(44, kLatitudeDirection),  fieldByte(45, kLatitudeDegrees),
        fieldByte(46, kLatitudeMinutes),   fieldByte(47, kLatitudeSeconds),
        listByte(51, kSidePir),  // repeated outside the CRC
    };
    l.recordBytes.insert(l.recordBytes.end(), std::begin(bytes), std::end(bytes));
    l.readClockBack = true;
    l.factoryForm = FactoryForm::MarkerRecord;
    return l;
}

// The field ids of one axis, with the largest number of degrees that axis allows.
struct Axis {
    int degrees, minutes, seconds;
    uint32_t maxDegrees;
};
constexpr Axis kAxes[] = {
    {kLongitudeDegrees, kLongitudeMinutes, kLongitudeSeconds, 180},
    {kLatitudeDegrees, kLatitudeMinutes, kLatitudeSeconds, 90},
};

}  // namespace

const ui::DialogTemplate& cameraPage149Template() {
    static const ui::DialogTemplate t = makeTemplate();
    return t;
}

CameraPage149::CameraPage149(ui::Host& host, app::AppState& state)
    : CameraPage(host, state, makeLayout()) {}

// A position never passes 180 degrees of longitude or 90 of latitude: at the limit minutes and
// seconds are 0; below it they are cut to 59 (not reset, as the time fields are).
void CameraPage149::onOwnFieldChanged(const NumberField& changed) {
    // Each changed field belongs to at most one axis, so the first match decides and any other
    // field falls through with no change.
    for (const Axis& a : kAxes) {
        uint32_t& degrees = field(a.degrees);
        uint32_t& minutes = field(a.minutes);
        uint32_t& seconds = field(a.seconds);
        // A snapshot taken before clamping, so the page is redrawn only when clamping changed
        // something.
        const uint32_t before[] = {degrees, minutes, seconds};
        if (changed.id == a.degrees) {
            // For example, 200 typed as longitude degrees becomes 180, and minutes and seconds are
            // then zeroed; 90 typed for latitude zeroes them too.
            if (degrees > a.maxDegrees) degrees = a.maxDegrees;
            if (degrees == a.maxDegrees) minutes = seconds = 0;
        } else if (changed.id == a.minutes || changed.id == a.seconds) {
            uint32_t& value = field(changed.id);
            // At the limit any minute or second becomes 0; otherwise latitude 45 with 75 minutes
            // cuts the minutes to 59.
            if (degrees == a.maxDegrees) value = 0;
            else if (value > 59) value = 59;
        } else {
            continue;
        }
        // After redrawing or not, the function returns, since no other axis can hold the changed
        // field.
        if (degrees != before[0] || minutes != before[1] || seconds != before[2]) show();
        return;
    }
}

}  // namespace qm::camera
