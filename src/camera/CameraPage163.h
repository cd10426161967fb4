#pragma once
// Camera page 163: model 14. In place of the side-PIR list a wireless password (an Off/On
// list and a four-digit edit, record bytes 36..40), the date format in byte 48, an editable
// clock that Generate reads back, numbered timer labels, and the factory marker record.

#include "camera/CameraPage.h"

namespace qm::camera {

namespace ids163 {
inline constexpr int kPasswordLabel = 1012, kPasswordSwitch = 1049, kPassword = 1028;
}

inline constexpr const char* kDefaultWirelessPassword = "6305";

const ui::DialogTemplate& cameraPage163Template();

class CameraPage163 : public CameraPage {
public:
    CameraPage163(ui::Host& host, app::AppState& state);

protected:
    void onOwnInit() override;
    void onOwnDefault() override;
};

}  // namespace qm::camera
