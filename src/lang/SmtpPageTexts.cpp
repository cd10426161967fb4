/*
 * Defines the SMTP pages' text tables. Each row() holds one cell per language in LanguageIndex
 * order (Chinese, English, German and so on to Polish, Turkish), and it fails to compile if a cell
 * is missing. Label rows are keyed by control id; rows shared with the network pages come from
 * network_page, and the list arrays give entries in list order. Cells are kept exactly as stored,
 * and pick shows them restored and trimmed. So "GPRS ayarlar?" appears as "GPRS ayarları", and "
 * Smtp rezimas" loses its leading blank.
 */
#include "lang/SmtpPageTexts.h"

namespace qm::lang::smtp_page {

namespace {

namespace shared = network_page;

// clang-format off
constexpr Translation kStatusLabel = row("Smtp 发送状态", "Smtp Status", "Smtp Status", "Smtp Status", "Smtp Status", "Smtp Status", "Smtp Status", "Smtp Status", "Smtp Status", "Smtp Status", "Smtp Status", "SMTP Status", "SMTP Durum");
// Both templates use this row, under id 1146 on page 143 and under id 1107 on page 147.
constexpr Translation kGprsGroup = row("GPRS 设置", "GPRS Setting", "GPRS Setting", "GPRS Setting", "GPRS Setting", "GPRS Setting", "GPRS Setting", "GPRS Setting", "GPRS Setting", "GPRS Setting", "GPRS Setting", "Ustawienia GPRS", "GPRS ayarlar?");
constexpr Translation kSmsGroup = row("短信", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS");

// None of these ids recurs in k143Rows or k147Rows. So whichever order a caller searches the
// shared and per-template tables in, each id still gets the same row.
constexpr LabelText kSharedRows[] = {
    {1086, row("Smtp 模式", "Smtp Mode", "Smtp Mode", "Smtp Mode", "Smtp Mode", "Smtp Mode", "Smtp Mode", "Smtp nacin", "Smtp Mode", "Smtpモード", " Smtp rezimas", "Tryb SMTP", "Smtp Modu")},
    {1089, shared::kPicturesLabel},
    {1090, shared::kPicturesNote},
    {1091, shared::kCountryLabel},
    {1092, shared::kOperatorLabel},
    {1085, shared::kHourLabel},
    {1098, shared::kAccountLabel},
    {1099, shared::kPasswordLabel},
    {1104, row("发送端", "Sender", "Sender", "Sender", "Sender", "Sender", "Sender", "Sender", "Sender", "Sender", "Sender", "Wysy?anie", "g?nderici")},
    {1100, row("Smtp 服务器", "Smtp Server", "Smtp Server", "Smtp Server", "Smtp Server", "Smtp Server", "Smtp Server", "Smtp Server", "Smtp Server", "Smtp Server", "Smtp serveris", "Serwer SMTP", "Smtp Server")},
    {1101, row("Smtp端口", "Port", "Port", "Port", "Port", "Port", "Port", "Vrata", "Port", "ポート", "Port", "Port", "Port")},
    {1103, row("发送人邮箱", "Sender Email", "Sender Email", "Sender Email", "Sender Email", "Sender Email", "Sender Email", "Email naslov", "Sender Email", "Sender Email", "Siuntejo email", "Email wysy?", "g?nderici eposta")},
    {1102, row("发送人密码", "Password", "Password", "Password", "Password", "Password", "Password", "Geslo", "Heslo", "パスワード", "Slaptazodis", "Has?o", "?ifre")},
    {1105, row("收件人", "Recipients", "Recipients", "Recipients", "Recipients", "Recipients", "Recipients", "Recipients", "Recipients", "Recipients", "Recipients", "Odbiorcy", "al?c?")},
    {1106, row("邮箱 01", "Email 01", "Email 01", "Sahkoposti 01", "Email 01", "Email 01", "Email 01", "Email naslov", "Email 01", "Eメール01", "Email 01", "Email 01", "eposta01")},
    {1111, shared::kSelectButton},
    {1112, shared::kGenerateButton},
    {2, shared::kExitButton},
};
// On this template 1107 is the remote-control label, but on template 147 it is the GPRS group, so
// it cannot sit in the shared table.
constexpr LabelText k143Rows[] = {
    {1113, kStatusLabel},
    {1107, shared::kRemoteControlLabel},
    {1146, kGprsGroup},
    {1147, kSmsGroup},
    {1116, shared::kPhoneLabel},
};
constexpr LabelText k147Rows[] = {
    {1132, shared::kRemoteControlLabel},
    {1107, kGprsGroup},
    {1083, kSmsGroup},
    {1114, shared::kPhoneLabel},
};
// Auto is entry 0 and Manual entry 1, so reordering these rows changes the byte written; the
// Polish "R?cznie" shows as "Ręcznie".
constexpr std::array<Translation, 2> kModeRows{{
    row("自动", "Auto", "Auto", "Autom", "Auto", "Auto", "Auto", "Samodejno", "Automaticky", "オート", "Auto", "Automatyczne", "otomatik"),
    row("手动", "Manual", "Manuell", "Manuaali", "Manuale", "Manuale", "Kezi", "Rocno", "Rucne", "マニュアル", "Manual", "R?cznie", "elle"),
}};
// Off, VGA and SMS sit at positions 0, 1 and 2; the Polish "Wy?." shows as "Wył.".
constexpr std::array<Translation, 3> kStatusRows{{
    row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Off", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama"),
    row("VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA"),
    row("SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS"),
}};
// clang-format on

}  // namespace

const std::array<Translation, 2> kModeEntries = kModeRows;
const std::array<Translation, 3> kStatusEntries = kStatusRows;
// The spans view the constexpr arrays above, which have static storage duration, so they stay
// valid for the whole program; the two entry arrays are copies.
const std::span<const LabelText> kLabels = kSharedRows;
const std::span<const LabelText> kLabels143 = k143Rows;
const std::span<const LabelText> kLabels147 = k147Rows;

}  // namespace qm::lang::smtp_page
