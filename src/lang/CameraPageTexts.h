#pragma once
// Texts of the standard camera page: list entries, labels and buttons. The other camera pages
// use them for the controls they have in common.

#include <array>
#include <span>

#include "lang/Translation.h"

namespace qm::lang::camera_page {

// List entries, in list order (the byte written is the entry's position).
extern const std::array<Translation, 3> kCameraModeEntries;     // photo, video, photo+video
extern const std::array<Translation, 3> kPictureNumberEntries;  // 01, 02, 03
extern const std::array<Translation, 2> kTimeStampEntries;      // on, off
extern const std::array<Translation, 4> kSenseLevelEntries;     // normal, high, low, off
// Side PIR, timer 1, timer 2 and serial-number switch.
extern const std::array<Translation, 2> kOffOnEntries;         // off, on
extern const std::array<Translation, 2> kIntervalUnitEntries;  // seconds, minutes
extern const std::array<Translation, 2> kTimeLapseEntries;     // on, off
extern const std::array<Translation, 3> kDateFormatEntries;    // year, month, day first
extern const Translation kFolderButton;

// Label and button texts by control id; kKeepTemplate cells leave the template text.
extern const std::span<const LabelText> kLabels;

// Timer 1's label with its number ("Timer1"), for the pages that number both timers; put
// before kLabels, it overrides the plain "Timer".
extern const std::span<const LabelText> kNumberedTimerLabels;

// The entries of each serial-character list, "0".."9" then "A".."Z" (not translated).
inline constexpr int kSerialCharacterCount = 36;
const std::array<const char*, kSerialCharacterCount>& serialCharacters();

}  // namespace qm::lang::camera_page
