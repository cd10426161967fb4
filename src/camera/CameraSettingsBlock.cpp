/*
 * Writes bytes 0..31 of a camera record, in a fixed order, from a gathered settings block plus the
 * stored language and TV mode, which the block does not hold.
 */
#include "camera/CameraSettingsBlock.h"

namespace qm::camera {

void putSharedBytes(core::MenuRecord& record, const CameraSettingsBlock& b, int storedLanguage,
                    int tvMode) {
    // The array's index is the byte's position: language at 29, TV mode at 30, timer 2 at 31.
    const int32_t values[32] = {
        b.cameraMode,       b.imageSize,         b.videoSize,         b.pictureNumber,
        b.videoLengthCode,  b.timeStamp,         b.intervalCode,      b.senseLevel,
        b.timer1,           b.sidePir,           b.timeLapse,         b.timeLapseHour,
        b.timeLapseMinute,  b.timeLapseSecond,   b.yearCode,          b.month,
        b.day,              b.hour,              b.minute,            b.second,
        b.timer1StartHour,  b.timer1StartMinute, b.timer1StopHour,    b.timer1StopMinute,
        b.serialSwitch,     b.serialCharacters[0], b.serialCharacters[1], b.serialCharacters[2],
        b.serialCharacters[3], storedLanguage,   tvMode,              b.timer2,
    };
    // Only the low byte is kept: -1 becomes 255 and 300 becomes 44.
    for (int i = 0; i < 32; ++i) record.bytes[i] = static_cast<uint8_t>(values[i] & 0xFF);
}

}  // namespace qm::camera
