#include "lang/MmsPageTexts.h"

namespace qm::lang::mms_page {

namespace {

// clang-format off
constexpr LabelText kLabelRows[] = {
    {1058, row("彩信", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS", "MMS")},
    {1039, row("MMS 模式", "MMS Mode", "MMS Modus", "MMS valikot", "Modo MMS", "MODE MMS", "MMS Mod", "MMS nacin", "Rezim MMS", "MMSステータス", "MMS rezimas", "Tryb MMS", "MMS Modu")},
    {1040, row("MMS 发送", "MMS Status", "MMS Einstellung", "MMS-tila", "stato MMS", "Etat MMS", "MMS oll.", "MMS status", "Staus MMS", "MMS モード", "MMS bukle", "MMS Status", "MMS Statü")},
    {1059, row("拍摄张数/每天", "Picture No./ day", "Bilderanzahl/Tag", "kuvien maara / paiva", "N. immagine/data", "Image No/jour", "Kepsz./ nap", "St. slik/dan", "Snimku za den", "撮影数/1日", "Siusti per diena", "Ilo?? zdjdzień", "foto No./gün")},
    {1075, row("注： 0 = 无限制", "Note: 0 = Unlimited", "Hinweis: 0 = Unlimited", "huom! 0 = rajaton", "Nota: -00- = illimitato", "Remarque -00- = illimite", "Megj. -00- = korlutlan", "Opomba: 0 pomeni neomejeno st. MMS", "Pozor:0=neomezene", "注意：0=制限なし", "Past: Pasir. -00- Neribota", "Uwaga: 0=Brak ograniczeń", "Not：0=s?n?rs?z")},
    {1043, row("国家", "Country", "Land", "maa", "Nazione", "Pays", "Orszag", "Drzava", " Zeme", "国名", "Salis", "Kraj", "ülke")},
    {1044, row("运营商", "Operator", "Operateur", "operaattorit", "Operatori", "Operateurs", "Kezelok", "Operater", "Operater", "通信会社", "Operatorius", "Operator", "operat?r")},
    {1084, row("短信远程控制", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS upravljanje", "SMS Remote Control", "SMS Remote Control", " SMS nuotol.valdymas", "Konfigurac. Zdalna", "sms uzaktan kontrol")},
    {1129, row("短信远程控制", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS upravljanje", "SMS Remote Control", "SMS Remote Control", " SMS nuotol.valdymas", "Konfigurac. Zdalna", "sms uzaktan kontrol")},
    {1085, row("H", "H", "H", "H", "H", "H", "H", "H", "H", "H", "H", "H", "H")},
    {1047, row("彩信网址", "URL", "URL", "URL", "URL", "URL", "URL", "URL naslov", "URL", "URL", "URL", "URL", "url")},
    {1048, row("彩信网关", "Gateway", "Gateway", "gateway", "GateWay", "GateWay", "Atjaro", "Prehod", "GateWay", "ゲートウェイ", "gateway", "Bramka", "a? ge?idi")},
    {1049, row("彩信端口", "Port", "Port", "port", "PORTA", "Port", "Port", "Vrata", "Port", "ポート", "Portas", "Port", "port")},
    {1050, row("手机号码", "Phone No", "Telefonnummer", "puhelinnumero", "No. Telefono", "No telephone", "Telefonsz.", "Telefonska st.", "Tel. Cislo", "電話", "Telefono Nr.", "Nr. tel.", "telefon numara")},
    {1051, row("邮箱", "Email", "Email", "Sahkoposti", "Email", "Email", "Email", "Email", "Email", "Eメール", "Email", "Email", "eposta")},
    {1052, row("帐号", "Account", "Konto", "tili", "Account", "Compte", "Fiok", "Upor. Ime", "Ucet", "アカウント", "Account", "Konto", "hesap")},
    {1053, row("密码", "Password", "Passwort", "salasana", "Password", "Mot de passe", "Jelszo", "Geslo", "Heslo", "パスワード", "Slaptazodis", "Has?o", "?ifre")},
    {1054, row("手机号码或邮件", "Phone or Email", "Tel. oder Email", "gsm / sahkoposti", "Tel. o mail", "Tel. ou e-mail", "Tel.vagy e-level", "Tel. st. ali Email", "Telefon / Email", "電話orEメール", "Telefono/Email", "Tel./email", "telefon ya da e-posta")},
    {1055, row("手机号码或邮件", "Phone or Email", "Tel. oder Email", "gsm / sahkoposti", "Tel. o mail", "Tel. ou e-mail", "Tel.vagy e-level", "Tel. st. ali Email", "Telefon / Email", "電話orEメール", "Telefono/Email", "Tel./email", "telefon ya da e-posta")},
    {1057, row("选择目录", "Select", "Auswahl", "valitse", "Seleziona", "Choix", "Kivalaszt", "Izberi", "Vybrat", "フォルダ選択", "Pasirinkti", "Wybierz", "se?enek")},
    {1, row("生成配置文件", "Generate", "Generieren", "luo", "Genera", "Creer", "Letrehoz", "Ustvari", "Generovat", "ファイル作成", " Issaugoti", "Generuj", "olu?tur")},
    {2, row("退出", "Exit", "Back", "poistu", "Indiet", "Retour", "Vissz.", "Nazaj", "Vystup", "終了", "Iseiti", "Wyjscie", "??k??")},
};
constexpr std::array<Translation, 2> kModeRows{{
    row("自动", "Auto", "Auto", "autom", "Auto", "Auto", "Auto", "Samodejno", "Automaticky", "オート", "Auto", "Automatyczne", "otomatik"),
    row("手动", "Manual", "Manuell", "manuaali", "Manuale", "Manuel", "Kezi", "Rocno", "Rucne", "マニュアル", "Manual", "Manual", "elle"),
}};
constexpr std::array<Translation, 3> kStatus3Rows{{
    row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "Off", "Wy?.", "kapama"),
    row("VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA"),
    row("SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS"),
}};
constexpr std::array<Translation, 4> kStatus4Rows{{
    row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama"),
    row("VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA", "VGA"),
    row("QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA", "QVGA"),
    row("SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS", "SMS"),
}};
constexpr std::array<Translation, 2> kNumberTypeRows{{
    row("国内", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domestic ", "Domaci ", "Domestic ", "Domestic ", "Krajowy", "?in"),
    row("国际", "International", "International", "International", "International", "International", "International", "International", "Mezinarodni", "International", "International", "Mi?dzynarod.", "uluslararas?"),
}};
constexpr Translation kRemoteOffRow = row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Off", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama");
constexpr Translation kOtherRow = row("其他", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Inny", "Di?er");
// clang-format on

}  // namespace

const std::array<Translation, 2> kModeEntries = kModeRows;
const std::array<Translation, 3> kStatusEntries3 = kStatus3Rows;
const std::array<Translation, 4> kStatusEntries4 = kStatus4Rows;
const std::array<Translation, 2> kNumberTypeEntries = kNumberTypeRows;
const Translation kRemoteControlOff = kRemoteOffRow;
const Translation kOther = kOtherRow;
const std::span<const LabelText> kLabels = kLabelRows;

}  // namespace qm::lang::mms_page
