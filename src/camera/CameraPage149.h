#pragma once
// Camera page 149: models 11 and 12. The camera's position (direction lists and degrees,
// minutes and seconds of longitude and latitude, bytes 40..47, kept within 180 and 90
// degrees), a recycle list (byte 36), the side-PIR list (byte 9 and again 51), an editable
// clock that Generate reads back, numbered timer labels and the factory marker record.

#include "camera/CameraPage.h"

namespace qm::camera {

namespace ids149 {
inline constexpr int kRecycleLabel = 1050, kRecycle = 1081, kSideSensorLabel = 1136;
inline constexpr int kCoordinateLabel = 1080, kDirectionLabel = 1076, kDegreeLabel = 1077;
inline constexpr int kMinuteLabel = 1078, kSecondLabel = 1079;
inline constexpr int kLongitudeLabel = 1054, kLongitudeDirection = 1055;
inline constexpr int kLongitudeDegrees = 1056, kLongitudeMinutes = 1058;
inline constexpr int kLongitudeSeconds = 1071;
inline constexpr int kLatitudeLabel = 1012, kLatitudeDirection = 1049;
inline constexpr int kLatitudeDegrees = 1051, kLatitudeMinutes = 1052;
inline constexpr int kLatitudeSeconds = 1053;
}  // namespace ids149

const ui::DialogTemplate& cameraPage149Template();

class CameraPage149 : public CameraPage {
public:
    CameraPage149(ui::Host& host, app::AppState& state);

protected:
    void onOwnFieldChanged(const NumberField& field) override;
};

}  // namespace qm::camera
