/*
 * Holds translations that the MMS and SMTP pages both show, as inline constexpr values that each
 * page's label table pairs with its own control ids. Every value follows the language index order
 * of the column list, 13 texts each. Two values fill list entries rather than labels. The msg
 * section adds the e-mail messages both pages use.
 */
#pragma once
// Texts the MMS and the SMTP pages both show, whatever ids their templates give the controls.

#include "lang/Messages.h"
#include "lang/Translation.h"

namespace qm::lang::network_page {

// clang-format off
inline constexpr Translation kPicturesLabel = row("拍摄张数/每天", "Picture No./ day", "Bilderanzahl/Tag", "kuvien maara / paiva", "N. immagine/data", "Image No/jour", "Kepsz./ nap", "St. slik/dan", "Snimku za den", "撮影数/1日", "Siusti per diena", "Ilo?? zdjdzień", "foto No./gün");
// Italian, French, Hungarian and Lithuanian write zero as -00- here; the other languages write 0.
inline constexpr Translation kPicturesNote = row("注： 0 = 无限制", "Note: 0 = Unlimited", "Hinweis: 0 = Unlimited", "huom! 0 = rajaton", "Nota: -00- = illimitato", "Remarque -00- = illimite", "Megj. -00- = korlutlan", "Opomba: 0 pomeni neomejeno st. MMS", "Pozor:0=neomezene", "注意：0=制限なし", "Past: Pasir. -00- Neribota", "Uwaga: 0=Brak ograniczeń", "Not：0=s?n?rs?z");
// Labels the country list, which in Manual mode holds only kOther.
inline constexpr Translation kCountryLabel = row("国家", "Country", "Land", "maa", "Nazione", "Pays", "Orszag", "Drzava", " Zeme", "国名", "Salis", "Kraj", "ülke");
inline constexpr Translation kOperatorLabel = row("运营商", "Operator", "Operateur", "operaattorit", "Operatori", "Operateurs", "Kezelok", "Operater", "Operater", "通信会社", "Operatorius", "Operator", "operat?r");
// The MMS page attaches this text to two control ids, 1084 and 1129. Seven languages besides
// English keep the English text.
inline constexpr Translation kRemoteControlLabel = row("短信远程控制", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS Remote Control", "SMS upravljanje", "SMS Remote Control", "SMS Remote Control", " SMS nuotol.valdymas", "Konfigurac. Zdalna", "sms uzaktan kontrol");
inline constexpr Translation kHourLabel = row("H", "H", "H", "H", "H", "H", "H", "H", "H", "H", "H", "H", "H");
inline constexpr Translation kAccountLabel = row("帐号", "Account", "Konto", "tili", "Account", "Compte", "Fiok", "Upor. Ime", "Ucet", "アカウント", "Account", "Konto", "hesap");
inline constexpr Translation kPasswordLabel = row("密码", "Password", "Passwort", "salasana", "Password", "Mot de passe", "Jelszo", "Geslo", "Heslo", "パスワード", "Slaptazodis", "Has?o", "?ifre");
// The MMS page attaches this to control 1050.
inline constexpr Translation kPhoneLabel = row("手机号码", "Phone No", "Telefonnummer", "puhelinnumero", "No. Telefono", "No telephone", "Telefonsz.", "Telefonska st.", "Tel. Cislo", "電話", "Telefono Nr.", "Nr. tel.", "telefon numara");
inline constexpr Translation kSelectButton = row("选择目录", "Select", "Auswahl", "valitse", "Seleziona", "Choix", "Kivalaszt", "Izberi", "Vybrat", "フォルダ選択", "Pasirinkti", "Wybierz", "se?enek");
// The MMS page attaches this to control id 1, and kExitButton to id 2.
inline constexpr Translation kGenerateButton = row("生成配置文件", "Generate", "Generieren", "luo", "Genera", "Creer", "Letrehoz", "Ustvari", "Generovat", "ファイル作成", " Issaugoti", "Generuj", "olu?tur");
inline constexpr Translation kExitButton = row("退出", "Exit", "Back", "poistu", "Indiet", "Retour", "Vissz.", "Nazaj", "Vystup", "終了", "Iseiti", "Wyjscie", "??k??");
// The last entry of the SMS remote-control hour list.
inline constexpr Translation kRemoteControlOff = row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Off", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama");
// The single country and operator in Manual mode.
inline constexpr Translation kOther = row("其他", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Other", "Inny", "Di?er");
// clang-format on

}  // namespace qm::lang::network_page

namespace qm::lang::msg {

// E-mail addresses on both pages.
inline constexpr MessagePair kEmailAtError{"Email 错误(@)", "Email Error(@)"};
// Like kEmailAtError, it takes no format argument, and only the Chinese word for error differs
// between the two texts.
inline constexpr MessagePair kEmailDotError{"Email 错误(.)", "Email Error(.)"};

}  // namespace qm::lang::msg
