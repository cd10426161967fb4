#pragma once
// Control ids of the MMS pages. Templates 130 and 142 differ only in the ids of the SMS
// remote-control label and list, which the variant names.

namespace qm::mms::ids {

// Generate and Exit are the dialog's OK and Cancel actions.
inline constexpr int kGenerate = 1, kExit = 2;
inline constexpr int kFolderButton = 1057, kFolder = 1012;

inline constexpr int kGroup = 1058;
inline constexpr int kModeLabel = 1039, kMode = 1041;
inline constexpr int kStatusLabel = 1040, kStatus = 1042;
inline constexpr int kPicturesLabel = 1059, kPictures = 1074, kPicturesNote = 1075;
inline constexpr int kCountryLabel = 1043, kCountry = 1045;
inline constexpr int kOperatorLabel = 1044, kOperator = 1046;
inline constexpr int kHourLabel = 1085;
inline constexpr int kRemoteLabel142 = 1084, kRemote142 = 1061;
inline constexpr int kRemoteLabel130 = 1129, kRemote130 = 1134;

// Network fields; the access-type list stands in the place of the APN label.
inline constexpr int kUrlLabel = 1047, kUrl = 1002;
inline constexpr int kAccessType = 1056, kApn = 1003;
inline constexpr int kGatewayLabel = 1048, kGateway = 1004;
inline constexpr int kPortLabel = 1049, kPort = 1005;
inline constexpr int kAccountLabel = 1052, kAccount = 1008;
inline constexpr int kPasswordLabel = 1053, kPassword = 1009;

// Where the pictures go.
inline constexpr int kPhone1Label = 1050, kPhone1 = 1006, kNumberType = 1060;
inline constexpr int kEmailLabel = 1051, kEmail = 1007;
inline constexpr int kPhone2Label = 1054, kPhone2 = 1010;
inline constexpr int kPhone3Label = 1055, kPhone3 = 1011;

}  // namespace qm::mms::ids
