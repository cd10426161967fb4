#pragma once
// Display texts that are plainly wrong in the text tables: a swapped pair, a wrong word, a
// word garbled on its way, a label left empty, or a text in another language where this
// language has its own for the same thing. The tables keep every text as handed down; the
// text lookups (lang::pick) show the corrected form instead, as they show lost letters
// restored (RestoredLetters.h). Display only: no record is ever built from a table text, and
// a list keeps the order and the number of its entries, since its position is what a card
// file records.
//
// A correction names its place by the row's Chinese text, the one cell every row has (the
// texts were first written in Chinese), so one stored word can be corrected in one list and
// left in another: the Turkish "?in" is "Domestic" on the number-type list (国内) and, rightly,
// China in the country list, which is no table row.

#include <string_view>

#include "lang/Translation.h"

namespace qm::lang {

struct Correction {
    int language;        // LanguageIndex whose cell is corrected
    const char* place;   // the row's Chinese text; nullptr: every row of the language
    const char* stored;  // the cell as the table holds it; nullptr: it keeps the template text
    const char* shown;   // what is shown instead; nullptr: the template text
    const char* reason;
};

// clang-format off
inline constexpr Correction kCorrections[] = {
    // Swapped, wrong or garbled words.
    {kJapanese, "MMS 模式", "MMSステータス", "MMS モード", "the mode list's label reads \"status\": swapped with the status list's"},
    {kJapanese, "MMS 发送", "MMS モード", "MMSステータス", "the status list's label reads \"mode\": swapped with the mode list's"},
    {kTurkish, "出厂设置", "gecikme", "Varsayılan", "the Default button reads \"delay\""},
    {kTurkish, "国内", "?in", "Yurt içi", "the Domestic number type reads \"China\" (the country list's \"?in\" stays Çin)"},
    {kPolish, "拍摄张数/每天", "Ilo?? zdjdzień", "Ilość zdj./dzień", "\"pictures per day\" lost its letters and the stroke between its two words"},
    {kHungarian, nullptr, "prec", "perc", "\"minute\" with two letters exchanged"},
    // Labels and entries in English, or another language, where the language has its own
    // text for the same thing elsewhere.
    {kGerman, "退出", "Back", "Beenden", "Exit in English on the network pages; \"Beenden\" on the camera pages"},
    {kHungarian, "生成配置文件", "Enter", "Letrehoz", "Generate in English on the camera pages; \"Letrehoz\" on the network pages"},
    {kHungarian, nullptr, "Off", "Ki", "\"Off\" in English in some lists; \"Ki\" in the others"},
    {kLithuanian, nullptr, "Off", "NE", "\"Off\" in English in the short MMS status list; \"NE\" in the others"},
    {kPolish, "手动", "Manual", "Ręcznie", "Manual in English on the MMS pages; \"Ręcznie\" on the SMTP pages"},
    {kFrench, "手动", "Manuale", "Manuel", "Manual in Italian on the SMTP pages; \"Manuel\" on the MMS pages"},
    {kGerman, "发送人密码", "Password", "Passwort", "the sender's password in English; \"Passwort\" for the account's"},
    {kFinnish, "发送人密码", "Password", "salasana", "the sender's password in English; \"salasana\" for the account's"},
    {kFrench, "发送人密码", "Password", "Mot de passe", "the sender's password in English; \"Mot de passe\" for the account's"},
    {kHungarian, "发送人密码", "Password", "Jelszo", "the sender's password in English; \"Jelszo\" for the account's"},
    {kItalian, "Smtp端口", "Port", "PORTA", "the SMTP port in English; \"PORTA\" on the MMS pages"},
    {kLithuanian, "Smtp端口", "Port", "Portas", "the SMTP port in English; \"Portas\" on the MMS pages"},
    {kSlovenian, "坐标", "súradnice", kKeepTemplate, "\"coordinates\" in Slovak; no Slovenian text for it: the template's English"},
    {kLithuanian, "侧面PIR", "", "Soninis PIR", "page 149's side-sensor label is empty; \"Soninis PIR\" on the other pages"},
    // Timer 2 in English where timer 1 is translated.
    {kItalian, "开始:", kKeepTemplate, "Avvio:", "timer 2's start in English; timer 1's reads \"Avvio:\""},
    {kSlovenian, "开始:", kKeepTemplate, "Zacetek:", "timer 2's start in English; timer 1's reads \"Zacetek:\""},
    {kSlovenian, "停止:", kKeepTemplate, "Konec:", "timer 2's stop in English; timer 1's reads \"Konec:\""},
    {kLithuanian, "开始:", kKeepTemplate, "Pradeti:", "timer 2's start in English; timer 1's reads \"Pradeti:\""},
    {kLithuanian, "停止:", kKeepTemplate, "Stabdyti:", "timer 2's stop in English; timer 1's reads \"Stabdyti:\""},
    // The unit labels of the timer, clock, time-lapse and video-length fields in English where
    // the language has the word in the interval unit list ("Hour" has no such word, nor does
    // German "Min" differ).
    {kFinnish, "分钟", kKeepTemplate, "min.", "the minute unit in English; the interval unit reads \"min.\""},
    {kItalian, "分钟", kKeepTemplate, "min.", "the minute unit in English; the interval unit reads \"min.\""},
    {kHungarian, "分钟", kKeepTemplate, "perc", "the minute unit in English; the interval unit reads \"perc\""},
    {kSlovenian, "分钟", kKeepTemplate, "Min.", "the minute unit in English; the interval unit reads \"Min.\""},
    {kLithuanian, "分钟", kKeepTemplate, "min", "the minute unit in English; the interval unit reads \"min\""},
    {kGerman, "秒钟", kKeepTemplate, "Sek", "the second unit in English; the interval unit reads \"Sek\""},
    {kFinnish, "秒钟", kKeepTemplate, "s", "the second unit in English; the interval unit reads \"s\""},
    {kItalian, "秒钟", kKeepTemplate, "sec.", "the second unit in English; the interval unit reads \"sec.\""},
    {kHungarian, "秒钟", kKeepTemplate, "mp", "the second unit in English; the interval unit reads \"mp\""},
    {kSlovenian, "秒钟", kKeepTemplate, "Sek.", "the second unit in English; the interval unit reads \"Sek.\""},
    {kLithuanian, "秒钟", kKeepTemplate, "sek", "the second unit in English; the interval unit reads \"sek\""},
    {kJapanese, "秒钟", kKeepTemplate, "秒", "the video length's unit in English; the other second units read \"秒\""},
    {kPolish, "秒钟", kKeepTemplate, "Sek.", "the video length's unit in English; the other second units read \"Sek.\""},
    {kTurkish, "秒钟", kKeepTemplate, "saniye", "the video length's unit in English; the other second units read \"saniye\""},
    // Camera page 149: its tables' Turkish column repeats the Polish texts. Turkish shows the
    // Turkish texts the other camera pages have for the same labels and entries, and the
    // template's English where there is none. The recycle list stays off first.
    {kTurkish, "01 张", "01 Fotografia", "01 Fotoğraf", "Polish on page 149"},
    {kTurkish, "02 张", "02 Fotografia", "02 Fotoğraf", "Polish on page 149"},
    {kTurkish, "03 张", "03 Fotografia", "03 Fotoğraf", "Polish on page 149"},
    {kTurkish, "关", "Wy?.", "kapama", "Polish on page 149"},
    {kTurkish, "开", "W?.", "açık", "Polish on page 149"},
    {kTurkish, "分", "Min.", "dakika", "Polish on page 149"},
    {kTurkish, "秒", "Sek.", "saniye", "Polish on page 149"},
    {kTurkish, "经度:", "Dług. geogr:", kKeepTemplate, "Polish on page 149; no Turkish text for it"},
    {kTurkish, "纬度:", "Szer. geogr:", kKeepTemplate, "Polish on page 149; no Turkish text for it"},
    {kTurkish, "坐标", "Koordynaty", kKeepTemplate, "Polish on page 149; no Turkish text for it"},
    {kTurkish, "方向", "Kier.", kKeepTemplate, "Polish on page 149; no Turkish text for it"},
    {kTurkish, "度", "Stopień", kKeepTemplate, "Polish on page 149; no Turkish text for it"},
};
// clang-format on

namespace detail {
constexpr bool sameCell(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::string_view(a) == b;
}
}  // namespace detail

// The correction of a language's cell in the row whose Chinese text is `place`, or nullptr.
constexpr const Correction* findCorrection(int language, const char* place, const char* stored) {
    for (const Correction& c : kCorrections) {
        if (c.language != language || !detail::sameCell(c.stored, stored)) continue;
        if (c.place == nullptr || detail::sameCell(c.place, place)) return &c;
    }
    return nullptr;
}

}  // namespace qm::lang
