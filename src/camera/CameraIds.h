#pragma once
// Control ids the camera pages share. A page that departs (page 140's second timer) names its
// own ids in its layout.

namespace qm::camera::ids {

// Buttons: Generate and Exit are the dialog's OK and Cancel actions.
inline constexpr int kGenerate = 1, kExit = 2, kDefault = 1062;
inline constexpr int kFolderButton = 1057, kFolder = 1064;

// Lists with their labels.
inline constexpr int kCameraModeLabel = 1004, kCameraMode = 1013;
inline constexpr int kImageSizeLabel = 1005, kImageSize = 1014;
inline constexpr int kVideoSizeLabel = 1006, kVideoSize = 1015;
inline constexpr int kPictureNumberLabel = 1007, kPictureNumber = 1016;
inline constexpr int kTimeStampLabel = 1011, kTimeStamp = 1026;
inline constexpr int kSenseLevelLabel = 1010, kSenseLevel = 1027;
inline constexpr int kSidePirLabel = 1012, kSidePir = 1028;
inline constexpr int kDateFormatLabel = 1043, kDateFormat = 1044;

// Video length and interval.
inline constexpr int kVideoLengthLabel = 1008, kVideoLength = 1002, kVideoLengthUnit = 1144;
inline constexpr int kIntervalLabel = 1009, kIntervalUnit = 1029, kInterval = 1003;

// Clock line.
inline constexpr int kClockLabel = 1018, kClock = 1030, kGetTime = 1031;

// Timer 1: switch, start and stop labels, the four fields and the unit labels above them.
inline constexpr int kTimer1Label = 1019, kTimer1 = 1025;
inline constexpr int kTimer1StartLabel = 1059, kTimer1StopLabel = 1060;
inline constexpr int kTimer1StartHour = 1017, kTimer1StartMinute = 1022;
inline constexpr int kTimer1StopHour = 1023, kTimer1StopMinute = 1024;
inline constexpr int kTimer1StartHourUnit = 1118, kTimer1StartMinuteUnit = 1122;
inline constexpr int kTimer1StopHourUnit = 1120, kTimer1StopMinuteUnit = 1123;

// Timer 2.
inline constexpr int kTimer2Label = 1041, kTimer2 = 1048;
inline constexpr int kTimer2StartLabel = 1061, kTimer2StopLabel = 1063;
inline constexpr int kTimer2StartHour = 1042, kTimer2StartMinute = 1045;
inline constexpr int kTimer2StopHour = 1046, kTimer2StopMinute = 1047;
inline constexpr int kTimer2StartHourUnit = 1119, kTimer2StartMinuteUnit = 1124;
inline constexpr int kTimer2StopHourUnit = 1121, kTimer2StopMinuteUnit = 1125;

// Serial number: switch and the four character lists.
inline constexpr int kSerialLabel = 1021, kSerialSwitch = 1032;
inline constexpr int kSerial1 = 1034, kSerial2 = 1035, kSerial3 = 1036, kSerial4 = 1037;

// Time lapse.
inline constexpr int kTimeLapseLabel = 1020, kTimeLapse = 1033;
inline constexpr int kTimeLapseHour = 1038, kTimeLapseMinute = 1039, kTimeLapseSecond = 1040;
inline constexpr int kTimeLapseHourUnit = 1126, kTimeLapseMinuteUnit = 1127;
inline constexpr int kTimeLapseSecondUnit = 1128;

}  // namespace qm::camera::ids
