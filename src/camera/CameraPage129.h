#pragma once
// The standard camera page (template 129): models 1, 3, 5, 13, 15, 16, 17 and any model the
// model table does not list. It has the side-PIR list, repeated outside the CRC at byte 51,
// and its Default writes a record built from the factory settings.

#include "camera/CameraPage.h"

namespace qm::camera {

const ui::DialogTemplate& cameraPage129Template();

class CameraPage129 : public CameraPage {
public:
    CameraPage129(ui::Host& host, app::AppState& state);
};

}  // namespace qm::camera
