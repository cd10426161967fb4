/*
 * Holds the main window's label texts as rows keyed by control id, each row giving one text per
 * language in index order. Shared English constants fill the columns of languages without a
 * translation, so every column of each row holds a text.
 */
#include "lang/MainWindowTexts.h"

namespace qm::lang {
namespace {

// English texts, also shown by the languages that have none of their own.
constexpr const char* kSmtpSetup = "Smtp Setup";
// Row 1076 uses this in every column except Chinese, Finnish, Slovenian, Czech and Turkish.
constexpr const char* kUpdates = "Click here to get the latest updates";
// Every non-Chinese column of row 1077 shows this, and the Chinese text repeats the same number,
// so a version change touches both.
constexpr const char* kVersion = "Version:1.3.041";
constexpr const char* kSelectLanguage = "Select Language";
// Chinese, Slovenian, Czech, Polish and Turkish have their own texts in row 1079.
constexpr const char* kCameraModel = "Camera Model";

// clang-format off
// Columns: 1 Chinese, 2 English, 3 German, 4 Finnish, 5 Italian, 6 French, 7 Hungarian,
//          8 Slovenian, 9 Czech, 10 Japanese, 11 Lithuanian, 12 Polish, 13 Turkish.
constexpr LabelText kRows[] = {
    {1000, row("相机设置", "Camera Setup", "Kamera Installation", "kamera-asetukset", "Setup camera", "Reglage camera", "Kamera beallita", "Nast. kamere", "Nastaveni", "本体設定", " Kameros nustat.", "Ustawienia Kamera", "kamera kurulumu")},
    {1001, row("彩信设置", "MMS Setup", "MMS Installation", "MMS valikot", "impost. MMS", "Reglage MMS", "MMS beol.", "MMS nastavitve", "Nastaveni MMS", "MMS設定", "MMS nustat.", "Ustawienia MMS", "MMS kurulum")},
    {1002, row("SMTP设置", kSmtpSetup, kSmtpSetup, kSmtpSetup, kSmtpSetup, kSmtpSetup, kSmtpSetup, "SMTP nastavitve", "Nastaveni Smtp", "SMTP設定", "Smtp nustat.", "Ustawienia SMTP", "Smtp kurulum")},
    {1076, row("获取最新版本程序更新", kUpdates, kUpdates, "paina tasta saadaksesi uusimmat paivitykset", kUpdates, kUpdates, kUpdates, "Klikni za najnovejse posodobitve", "Stisknete pro update", kUpdates, kUpdates, kUpdates, "En son güncelle?tirmeleri almak i?in buray? t?klay?n")},
    {1077, row("程序版本:1.3.041", kVersion, kVersion, kVersion, kVersion, kVersion, kVersion, kVersion, kVersion, kVersion, kVersion, kVersion, kVersion)},
    {1078, row("选择语言", kSelectLanguage, kSelectLanguage, kSelectLanguage, kSelectLanguage, kSelectLanguage, kSelectLanguage, kSelectLanguage, "Zvolit Jazyk", kSelectLanguage, kSelectLanguage, "Wybierz j?zyk", "dil se?")},
    {1079, row("机器型号", kCameraModel, kCameraModel, kCameraModel, kCameraModel, kCameraModel, kCameraModel, "Model Kamera", "Fotopast Model", kCameraModel, kCameraModel, "Model urz?dzenia", "kamera modeli")},
};
// clang-format on

}  // namespace

// A view of kRows, not a copy; the array has static storage, so the span stays valid.
const std::span<const LabelText> kMainWindowLabels{kRows};

}  // namespace qm::lang
