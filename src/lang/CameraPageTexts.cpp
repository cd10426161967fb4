/*
 * Holds the standard camera page's texts as 13-cell Translation rows made by row(). List entries
 * and the folder button are exported as arrays for the camera pages to share. Label rows keyed by
 * control id stay file-local and reach callers through the kLabels and kNumberedTimerLabels spans.
 * A kKeepTemplate cell leaves the control's template text, and kHour and kMinute are shared by
 * several ids. Some stored cells are shown differently at lookup, through the entries in
 * Corrections.h that find a row by its Chinese text.
 */
#include "lang/CameraPageTexts.h"

namespace qm::lang::camera_page {

// clang-format off
// Columns: 1 Chinese, 2 English, 3 German, 4 Finnish, 5 Italian, 6 French, 7 Hungarian,
//          8 Slovenian, 9 Czech, 10 Japanese, 11 Lithuanian, 12 Polish, 13 Turkish.

const std::array<Translation, 3> kCameraModeEntries{{
    row("拍照", "Camera", "Foto-Kamera", "Kamera", "Foto", "Photo", "Camera", "Slika", "Foto", "静止画", "Foto", "Zdj?cia", "kamera"),
    row("录像", "Video", "Video-Kamera", "Video", "Video", "Video", "Video", "Video", "Video", "動画", "Video", "Wideo", "Vidyo"),
    row("拍照+录像", "Camera+Video", "Foto+Video", "kam+Video", "Foto e video", "Photo+Video", "Camera+Video", "Slika+Video", "Foto+Video", "静止画+動画", "Foto+Video", "Zdj?cia+Wideo", "kamera+vidyo"),
}};

// English keeps the singular "Photo" for all three counts here; pages 149 and 163 declare their
// own arrays, where English reads "Photos".
const std::array<Translation, 3> kPictureNumberEntries{{
    row("01 张", "01 Photo", "01 Foto", "01 kuvaa", "01 Foto", "01 Photo", "01 Fenykep", "01 slika", "01 Foto", "01 Photo", "01 Foto", "01 Fotografia", "01?Foto?raf"),
    row("02 张", "02 Photo", "02 Foto", "02 kuvaa", "02 Foto", "02 Photo", "02 Fenykep", "02 slika", "02 Foto", "02 Photo", "02 Foto", "02 Fotografia", "02?Foto?raf"),
    row("03 张", "03 Photo", "03 Foto", "03 kuvaa", "03 Foto", "03 Photo", "03 Fenykep", "03 slika", "03 Foto", "03 Photo", "03 Foto", "03 Fotografia", "03?Foto?raf"),
}};

// Hungarian "Off" (not "Ki") is this list's own text (shown as "Ki", Corrections.h).
const std::array<Translation, 2> kTimeStampEntries{{
    row("开", "On", "Ein", "paalla", "ON", "Marche", "Be", "Vklop", "Zapnuto", "オン", "TAIP", "W?.", "a??k"),
    row("关", "Off", "Aus", "pois", "OFF", "Arret", "Off", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama"),
}};

// Position is the value written: normal 0, high 1, low 2, off 3. Off therefore comes last here,
// although it is listed first in kOffOnEntries.
const std::array<Translation, 4> kSenseLevelEntries{{
    row("正常", "Normal", "Normal", "normaali", "Normale", "Normal", "Normul", "Normalna", "Normalni", "中", "Normalus", "Normalna", "Normal"),
    row("高", "High", "Hoch", "korkea", "Alta", "Eleve", "Magas", "Visoka", "Vsoka", "高", "Aukstas", "Wysoka", "yüksek"),
    row("低", "Low", "Niedring", "matala", "Bassa", "Bas", "Alacsony", "Nizka", "Nizka", "低", "Zemas", "Niska", "dü?ük"),
    row("关闭", "Off", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama"),
}};

// Off is 0 and on is 1 here, the reverse of kTimeStampEntries and kTimeLapseEntries, where on is
// 0. The same word therefore writes a different byte depending on the list.
const std::array<Translation, 2> kOffOnEntries{{
    row("关", "Off", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama"),
    row("开", "On", "Ein", "paalla", "ON", "Marche", "Be", "Vklop", "Zapnuto", "オン", "TAIP", "W?.", "a??k"),
}};

// Seconds write 0 and minutes 1. The Hungarian "prec" cell matches the Hungarian correction that
// has no place, so it is shown as "perc" wherever it is stored.
const std::array<Translation, 2> kIntervalUnitEntries{{
    row("秒", "Sec", "Sek", "s", "sec.", "Sec", "mp", "Sek.", "Sec", "秒", "sek", "Sek.", "saniye"),
    row("分", "Min", "Min", "min.", "min.", "Min", "prec", "Min.", "Min", "分", "min", "Min.", "dakika"),
}};

// On comes first, as in kTimeStampEntries: choosing off writes 1.
const std::array<Translation, 2> kTimeLapseEntries{{
    row("开", "On", "Ein", "paalla", "ON", "Marche", "Be", "Vklop", "Zapnuto", "オン", "TAIP", "W?.", "a??k"),
    row("关", "Off", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "kapama"),
}};

// Display names only: position 0 is year first, 1 month first, 2 day first in every language.
const std::array<Translation, 3> kDateFormatEntries{{
    row("年月日", "YYMMDD", "YYMMDD", "VVKKPP", "YYMMDD", "YYMMDD", "YYMMDD", "YYMMDD", "RRMMDD", "YYMMDD", "MMmmdd", "YYMMDD", "YYMMDD"),
    row("月日年", "MMDDYY", "MMDDYY", "KKPPVV", "MMDDYY", "MMDDYY", "MMDDYY", "MMDDYY", "MMDDRR", "MMDDYY", "mmddMM", "MMDDYY", "MMDDYY"),
    row("日月年", "DDMMYY", "DDMMYY", "PPKKVV", "DDMMYY", "DDMMYY", "DDMMYY", "DDMMYY", "DDMMRR", "DDMMYY", "ddmmMM", "DDMMYY", "DDMMYY"),
}};

// A single row rather than a list or a label row: it carries no control id.
const Translation kFolderButton =
    row("选择目录", "Select", "Auswahl", "valitse", "Seleziona", "Choix", "Kivalaszt", "Izberi", "Vybrat", "フォルダ選択", "Pasirinkti", "Wybierz", "se?enek");

namespace {

// "_": this language keeps the template text.
constexpr const char* _ = kKeepTemplate;

// The clock-field unit labels repeat over several controls.
constexpr Translation kHour =   row("小时", _, _, _, _, _, _, _, _, "時", _, "Godz.", "saat");
// Most European cells of kMinute keep the template. Corrections.h shows the Finnish, Italian,
// Hungarian, Slovenian and Lithuanian interval-unit words instead, matched by the Chinese "分钟".
constexpr Translation kMinute = row("分钟", _, _, _, _, _, _, _, _, "分", _, "Min.", "dakika");

// Ids are not sorted, and the two buttons use the small ids 1 and 2. Id 1012 is the side-sensor
// label here, while page 149 uses 1012 for latitude and page 163 for the wireless password, so an
// id names a control only within its page. Row 1144 changes only the Chinese text.
constexpr LabelText kLabelRows[] = {
    {1004, row("模式", "Mode", "Modus", "kuvaustila", "Modo", "Mode", "Mod", "Nacin", "Rezim", "モード", "Rezimas", "Tryb", "Mod")},
    {1005, row("图象尺寸", "Image Size", "Foto-Groesse", "kuvan koko", "Dim. foto", "Taille photo", "Fenykepmer.", "Velikost slike", "Rozlis.foto", "静止画解像度", "Nuotraukos dyd.", "Rozmiar zdj??", "g?rsel boyutu")},
    {1006, row("录像尺寸", "Video Size", "Video-Groesse", "videon koko", "Dim. video", "Taille video", "Video meret", "Velikost videa", "Rozlis.video", "動画解像度", "Video dydis", "Rozmiar wideo", "vidyo boyutu")},
    {1007, row("拍摄张数", "Picture No.", "Fot Nummer", "kuvien lkm", "Foto no.", "Numero photo", "Fenykepsz.", "St. slik", "Poc. Zaznamu", "連続撮影", "Nuotr.numeris", "Nr zdj?cia", "g?rsel numara")},
    {1011, row("时间戳", "Time Stamp", "Zeit Stempel", "aikaleima", "Data/ora", "Tampon temps", "Idobelyeg.", "Prikaz datuma", "Otisk dat/cas", "タイムスタンプ", "Datos zyme", "Znacznik czasu", "zaman damgas?")},
    {1010, row("灵敏度", "Sense Level", "Sensor Sensib.", "herkkyystaso", "Sensore sens.", "Sensib capteur", "Erzekelo erz.", "Obcutljivost", "Citlivost PIR", "センサー感度", "Jautrumas", "Czu?o?? PIR", "sens?r kademesi")},
    {1012, row("侧面PIR", "Side PIR", "Seiten-BM", "sivutunnistin", "PIR lat.", "Det. IR passif", "Oldal. PIVD", "Stranska PIR", "Postr.Pir", "サイドセンサー", "Soninis PIR", "Boczne PIR", "Side PIR")},
    {1008, row("录像长度", "Video Length", "Video-laenge", "videon pituus", "Lungh. video", "Long. de video", "Video hossz", "Dolzina videa", "Delka video", "動画撮影時間", "Iraso trukme", "D?ugo?? wideo", "vidyo uzunlugu")},
    {1144, row("秒钟", _, _, _, _, _, _, _, _, _, _, _, _)},
    {1009, row("间隔时间", "Interval", "Intervall", "ottoviive", "Intervallo", "Intervalle", "Interval", "Interval", "Prodleva", "インターバル", "Intervalas", "Interwa?", "süre")},
    {1018, row("设置时间", "Set Clock", "Uhr stellen", "aseta kello", "Imposta ora", "Regler horloge", "Uraollitos", "Nastavi uro", "Datum a cas", "日時設定", "Laiko nustat.", "Zegar", "saat kurma")},
    {1019, row("定时设置", "Timer", "Zeitschaltuhr", "ajastinkytkin", "Timer", "Minuterie", "Idokapcs. ora", "Casovnik1", "Casovac", "タイマー", "Laikmatis1", "Czas", "zamanlama")},
    {1041, row("定时设置2", "Timer2", "Zeitschaltuhr2", "ajastinkytkin2", "Timer2", "Minuterie2", "Idokapcs. ora2", "Casovnik2", "Casovac2", "タイマー2", "Laikmatis2", "Czas2", "zamanlama2")},
    {1021, row("序列号", "Serial No.", "Kd.Serien Nr.", "aseta srj.n:o", "No. di serie", "No de ssrie", "Sorsz.", "Serijska st.", "Por.cislo", "任意文字挿入", "Serijinis Nr", "Nr seryjny", "seri numara")},
    {1020, row("定时拍摄", "Time Lapse", "Zeitraffer", "ajastin kuvaus", "Eff. accel.", "Accelere", "Idolass.", "Time Lapse", "Casosber", "タイムラプス", "Laikmacio tarp", "Odst?p czas", "zamana??m?")},
    // Timer 1 start and stop.
    {1059, row("开始:", "Start:", "Start:", "Start:", "Avvio:", "Start:", "Start:", "Zacetek:", "Start:", "開始:", "Pradeti:", "Start:", "ba?lat")},
    {1060, row("停止:", "Stop:", "Stop:", "Stop:", "Stop:", "Stop:", "Stop:", "Konec:", "Stop:", "終了:", "Stabdyti:", "Stop:", "dur")},
    // Timer 2 start and stop.
    {1061, row("开始:", _, _, _, _, _, _, _, _, "開始:", _, "Start:", "ba?lat")},
    {1063, row("停止:", _, _, _, _, _, _, _, _, "終了:", _, "Stop:", "dur")},
    // Clock and timer fields: hours, then minutes, then the clock's hour, minute and second.
    {1118, kHour}, {1119, kHour}, {1120, kHour}, {1121, kHour},
    {1122, kMinute}, {1123, kMinute}, {1124, kMinute}, {1125, kMinute},
    {1126, kHour},
    {1127, kMinute},
    {1128, row("秒钟", _, _, _, _, _, _, _, _, "秒", _, "Sek.", "saniye")},
    // Buttons: Generate (1), Default (1062), Exit (2).
    {1, row("生成配置文件", "Generate", "Generieren", "luo", "Invio", "Creer", "Enter", "Potrdi", "Generovat", "ファイル作成", " Issaugoti", "Generuj", "olu?tur")},
    {1062, row("出厂设置", "Default", "Werkseinstell.", "oletusasetus.", "Imp. fabbrica.", "Reglage usine", "Gyari beall.", "Privzeto", "Reset", "初期設定", "Gamykl.nustat.", "Domy?lne", "gecikme")},
    {2, row("退出", "Exit", "Beenden", "poistu", "Indiet", "Retour", "Vissz.", "Izhod", "Vystup", "終了", "Iseiti", "Wyjscie", "??k??")},
    {1043, row("时间格式", "Date Format", "Datumsformat", "pvm muoto", "Formato data", "Date Format", "Datum formatum", "Format datuma", "Format Data", "日時表示", "Datos formatas", "Format daty", "bilgi formatlama")},
    {1031, row("获取时间", "Get Time", "Uhrzeit anfragen", "Hae aika", "Prel. Ora", "Obtenir heure", "Idot szerez", "Pridobi uro", "Nastavit cas", "PC時間反映", "Nuskait.laika", "Od?wie?", "Get Time")},
};

// This row has the same id, 1019, as the plain "Timer" row in kLabelRows. Which text a page gets
// depends on whether this span is searched first.
constexpr LabelText kNumberedTimerRows[] = {
    {1019, row("定时设置1", "Timer1", "Zeitschaltuhr1", "ajastinkytkin1", "Timer1", "Minuterie1", "Idokapcs. ora1", "Casovnik1", "Casovac1", "タイマー1", "Laikmatis1", "Czas1", "zamanlama1")},
};

}  // namespace
// clang-format on

const std::span<const LabelText> kLabels{kLabelRows};
// Both spans view file-local static arrays, so they stay valid for the whole program.
const std::span<const LabelText> kNumberedTimerLabels{kNumberedTimerRows};

// Returns the same array on every call: position 0 holds "0", 9 holds "9", 10 holds "A" and 35
// holds "Z".
const std::array<const char*, kSerialCharacterCount>& serialCharacters() {
    // Ten digits and 26 letters fill all 36 slots. A longer list would not compile, and a shorter
    // one would leave null pointers at the end.
    static constexpr std::array<const char*, kSerialCharacterCount> kCharacters{
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H",
        "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // A reference to a static object, so it outlives every caller.
    return kCharacters;
}

}  // namespace qm::lang::camera_page
