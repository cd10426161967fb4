#pragma once
// Control ids of the SMTP pages. Templates 143 and 147 share most ids; where they differ the
// variant names them, and 1107, 1113 and 1114 stand for different controls in each.

namespace qm::smtp::ids {

// Exit is the dialog's Cancel action; the templates have no OK button.
inline constexpr int kExit = 2, kGenerate = 1112;
inline constexpr int kFolderButton = 1111, kFolder = 1017;

inline constexpr int kModeLabel = 1086, kMode = 1087;
inline constexpr int kPicturesLabel = 1089, kPictures = 1002, kPicturesNote = 1090;
inline constexpr int kCountryLabel = 1091, kCountry = 1088;
inline constexpr int kOperatorLabel = 1092, kOperator = 1093;
inline constexpr int kHourLabel = 1085;

// GPRS access: filled by the operator's preset in Auto mode, typed in Manual mode.
inline constexpr int kApnLabel = 1097, kApn = 1003;
inline constexpr int kAccountLabel = 1098, kAccount = 1004;
inline constexpr int kPasswordLabel = 1099, kPassword = 1005;

// The sending mailbox and the recipient.
inline constexpr int kSenderGroup = 1104;
inline constexpr int kServerLabel = 1100, kServer = 1006;
inline constexpr int kPortLabel = 1101, kPort = 1007;
inline constexpr int kSenderEmailLabel = 1103, kSenderEmail = 1009;
inline constexpr int kSenderPasswordLabel = 1102, kSenderPassword = 1008;
inline constexpr int kRecipientsGroup = 1105;
inline constexpr int kRecipientLabel = 1106, kRecipient = 1012;

// Template 143.
inline constexpr int kStatusLabel143 = 1113, kStatus143 = 1114;
inline constexpr int kRemoteLabel143 = 1107, kRemote143 = 1115;
inline constexpr int kGprsGroup143 = 1146, kSmsGroup143 = 1147;
inline constexpr int kPhoneLabel143 = 1116, kPhone143 = 1117;

// Template 147: no status list.
inline constexpr int kRemoteLabel147 = 1132, kRemote147 = 1135;
inline constexpr int kGprsGroup147 = 1107, kSmsGroup147 = 1083;
inline constexpr int kPhoneLabel147 = 1114, kPhone147 = 1113;

}  // namespace qm::smtp::ids
