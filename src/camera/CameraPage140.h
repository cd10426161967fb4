#pragma once
// Camera pages 140 (models 2, 4 and 7) and 157 (models 8 and 10): one page with two variants.
// Both have Beep Sound (byte 31) and SD Cycle (byte 32) lists, the second timer at bytes
// 33..37 under ids of its own, the sizes 12MP/5MP/2MP and 1440x1080/1280x720/640x480, and a
// Default that writes the factory marker record and keeps the interval value, the second
// timer's times, Beep Sound, SD Cycle and the date format.
// Page 140 has the side-PIR list (byte 9); page 157 has none (byte 9 is 0), and its Default
// turns the second timer off.

#include "camera/CameraPage.h"

namespace qm::camera {

namespace ids140 {
inline constexpr int kBeepLabel = 1041, kBeep = 1042;
inline constexpr int kSdCycleLabel = 1045, kSdCycle = 1046;
inline constexpr int kTimer2Label = 1047, kTimer2 = 1052;
inline constexpr int kTimer2StartHour = 1048, kTimer2StartMinute = 1049;
inline constexpr int kTimer2StopHour = 1050, kTimer2StopMinute = 1051;
inline constexpr TimerControls kTimer2Controls{kTimer2, kTimer2StartHour, kTimer2StartMinute,
                                               kTimer2StopHour, kTimer2StopMinute};
}  // namespace ids140

const ui::DialogTemplate& cameraPage140Template();
const ui::DialogTemplate& cameraPage157Template();

// Where the two pages differ.
struct CameraPage140Variant {
    const ui::DialogTemplate& (*dialogTemplate)();
    bool sidePirList;       // byte 9 from the side-PIR list; without it, 0
    bool defaultTimer2Off;  // Default turns timer 2 off (and locks its edits) or keeps it
};

inline constexpr CameraPage140Variant kCameraPage140{&cameraPage140Template, true, false};
inline constexpr CameraPage140Variant kCameraPage157{&cameraPage157Template, false, true};

class CameraPage140 : public CameraPage {
public:
    CameraPage140(ui::Host& host, app::AppState& state, const CameraPage140Variant& variant);
};

}  // namespace qm::camera
