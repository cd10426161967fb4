#pragma once
// Camera page 148: models 6 and 9. The standard page without the side-PIR list (byte 9 is
// always 1, byte 51 stays 0), the interval and the video length sharing the fourth row, its
// own image and video sizes, and a Default that keeps the interval value, timer 2's times and
// the date format and writes the factory marker record.

#include "camera/CameraPage.h"

namespace qm::camera {

const ui::DialogTemplate& cameraPage148Template();

class CameraPage148 : public CameraPage {
public:
    CameraPage148(ui::Host& host, app::AppState& state);
};

}  // namespace qm::camera
