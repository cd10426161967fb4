/*
 * Defines the MMS pages' texts: a label table from control id to translation, and four list-entry
 * tables. Labels the SMTP page also shows come from network_page, so those controls read the same
 * on both pages. Control ids 1084 and 1129 both get the remote-control label, and 1054 and 1055
 * carry identical texts. Each exported list table is a copy of its file-local constexpr table, and
 * kLabels is a span over the label rows.
 */
#include "lang/MmsPageTexts.h"

namespace qm::lang::mms_page {

namespace {

namespace shared = network_page;

// clang-format off
constexpr LabelText kLabelRows[] = {
    {1058, row("彩信", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS")},
    {1039, row("MMS 模式", "MMS Mode", "MMS Modus", "MMS valikot", "Modo MMS", "MODE MMS", "MMS Mod", "MMS nacin", "Rezim MMS", "MMSステータス", "MMS rezimas", "Tryb MMS", "MMS Modu")},
    {1040, row("MMS 发送", "MMS Status", "MMS Einstellung", "MMS-tila", "stato MMS", "Etat MMS", "MMS oll.", "MMS status", "Staus MMS", "MMS モード", "MMS bukle", "MMS Status", "MMS Statü")},
    {1059, shared::kPicturesLabel},
    {1075, shared::kPicturesNote},
    {1043, shared::kCountryLabel},
    {1044, shared::kOperatorLabel},
    {1084, shared::kRemoteControlLabel},
    {1129, shared::kRemoteControlLabel},
    {1085, shared::kHourLabel},
    {1047, row("彩信网址", "URL", "URL", "URL", "URL", "URL", "URL", "URL naslov", "URL", "URL", "URL", "URL", "url")},
    {1048, row("彩信网关", "Gateway", "Gateway", "gateway", "GateWay", "GateWay", "Atjaro", "Prehod", "GateWay", "ゲートウェイ", "gateway", "Bramka", "a? ge?idi")},
    {1049, row("彩信端口", "Port", "Port", "port", "PORTA", "Port", "Port", "Vrata", "Port", "ポート", "Portas", "Port", "port")},
    {1050, shared::kPhoneLabel},
    {1051, row("邮箱", "Email", "Email", "Sahkoposti", "Email", "Email", "Email", "Email", "Email", "Eメール", "Email", "Email", "eposta")},
    {1052, shared::kAccountLabel},
    {1053, shared::kPasswordLabel},
    {1054, row("手机号码或邮件", "Phone or Email", "Tel. oder Email", "gsm / sahkoposti", "Tel. o mail", "Tel. ou e-mail", "Tel.vagy e-level", "Tel. st. ali Email", "Telefon / Email", "電話orEメール", "Telefono/Email", "Tel./email", "telefon ya da e-posta")},
    {1055, row("手机号码或邮件", "Phone or Email", "Tel. oder Email", "gsm / sahkoposti", "Tel. o mail", "Tel. ou e-mail", "Tel.vagy e-level", "Tel. st. ali Email", "Telefon / Email", "電話orEメール", "Telefono/Email", "Tel./email", "telefon ya da e-posta")},
    {1057, shared::kSelectButton},
    {1, shared::kGenerateButton},
    {2, shared::kExitButton},
};
// Each element is one list entry holding its 13 language texts; the element's array position is
// its position in the list.
constexpr std::array<Translation, 2> kModeRows{{
    row("自动", "Auto", "Auto", "autom", "Auto", "Auto", "Auto", "Samodejno", "Automaticky", "オート", "Auto", "Automatyczne", "otomatik"),
    row("手动", "Manual", "Manuell", "manuaali", "Manuale", "Manuel", "Kezi", "Rocno", "Rucne", "マニュアル", "Manual", "Manual", "elle"),
}};
// Lacks QVGA, so SMS sits at position 2 here but at position 3 in the four-entry list; a byte
// therefore means different entries in the two lists. The Off texts of the two lists are not
// identical: the Lithuanian columns differ.
constexpr std::array<Translation, 3> kStatus3Rows{{
    row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "Off", "Wy?.", "kapama"),
    row("VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA"),
    row("SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS"),
}};
// Positions run 0 Off, 1 VGA, 2 QVGA, 3 SMS.
constexpr std::array<Translation, 4> kStatus4Rows{{
    row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama"),
    row("VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA"),
    row("QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA"),
    row("SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS"),
}};
// Most Domestic texts end in a space, and any code that matches on the text sees it.
constexpr std::array<Translation, 2> kNumberTypeRows{{
    row("国内", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domaci ", "Domestic ", "Domestic ", "Krajowy", "?in"),
    row("国际", "International", "International", "International", "International", "International", "International", "International", "Mezinarodni", "International", "International", "Mi?dzynarod.", "uluslararas?"),
}};
// clang-format on

}  // namespace

// Each exported table is an element-by-element copy of the constexpr table above, so the header
// needs only extern declarations.
const std::array<Translation, 2> kModeEntries = kModeRows;
const std::array<Translation, 3> kStatusEntries3 = kStatus3Rows;
const std::array<Translation, 4> kStatusEntries4 = kStatus4Rows;
const std::array<Translation, 2> kNumberTypeEntries = kNumberTypeRows;
// Unlike the arrays above, this does not copy: it views kLabelRows, which has static storage, so
// the span stays valid.
const std::span<const LabelText> kLabels = kLabelRows;

}  // namespace qm::lang::mms_page
