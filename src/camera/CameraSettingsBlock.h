#pragma once
// The settings a camera page gathers from its controls just before it builds its record, and
// the record bytes 0..31 that every camera page lays out the same way.

#include <array>
#include <cstdint>

#include "core/MenuRecord.h"

namespace qm::camera {

// Each value is kept as gathered; the record stores its low byte, so a list without a
// selection (-1) becomes 255.
struct CameraSettingsBlock {
    int32_t cameraMode = 0, imageSize = 0, videoSize = 0, pictureNumber = 0;
    int32_t videoLengthCode = 0;  // seconds - 1
    int32_t timeStamp = 0;
    int32_t intervalCode = 0;  // seconds: 128 + value; minutes: value
    int32_t senseLevel = 0;
    int32_t timer1 = 0, sidePir = 0, timeLapse = 0;
    int32_t timeLapseHour = 0, timeLapseMinute = 0, timeLapseSecond = 0;
    int32_t yearCode = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int32_t timer1StartHour = 0, timer1StartMinute = 0, timer1StopHour = 0, timer1StopMinute = 0;
    int32_t serialSwitch = 0;
    std::array<int32_t, 4> serialCharacters{};
    int32_t timer2 = 0;
};

// Bytes 0..31: the settings above, with the stored language at 29 and the TV mode at 30.
void putSharedBytes(core::MenuRecord& record, const CameraSettingsBlock& block,
                    int storedLanguage, int tvMode);

}  // namespace qm::camera
