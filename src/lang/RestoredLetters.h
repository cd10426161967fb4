#pragma once
// Polish and Turkish texts, and a few others, reached the text tables through code page 936,
// which has no code for most of their letters: each such letter became "?" ("Wybierz j?zyk"). The tables
// keep every text exactly as it was handed down; this table gives the words as they are
// written, and the text lookups show those instead. Display only: no record is ever built
// from a table text. Texts that were written without their diacritics from the start
// ("Francais", "Cesky") are left as they are, and a "?" that is a question mark stays.

#include <string_view>

namespace qm::lang {

struct RestoredText {
    std::string_view stored;  // as in the text tables
    std::string_view shown;   // as the word is written
};

// clang-format off
inline constexpr RestoredText kRestoredTexts[] = {
    // Main window.
    {"Wybierz j?zyk", "Wybierz język"},
    {"Model urz?dzenia", "Model urządzenia"},
    {"dil se?", "dil seç"},
    {"En son güncelle?tirmeleri almak i?in buray? t?klay?n",
     "En son güncelleştirmeleri almak için buraya tıklayın"},
    // Camera pages: list entries.
    {"Zdj?cia", "Zdjęcia"},
    {"Zdj?cia+Wideo", "Zdjęcia+Wideo"},
    {"01?Foto?raf", "01 Fotoğraf"},
    {"02?Foto?raf", "02 Fotoğraf"},
    {"03?Foto?raf", "03 Fotoğraf"},
    {"W?.", "Wł."},
    {"Wy?.", "Wył."},
    {"a??k", "açık"},
    {"dü?ük", "düşük"},
    {"se?enek", "seçenek"},
    // Camera pages: labels and buttons.
    {"Rozmiar zdj??", "Rozmiar zdjęć"},
    {"g?rsel boyutu", "görsel boyutu"},
    {"Nr zdj?cia", "Nr zdjęcia"},
    {"g?rsel numara", "görsel numara"},
    {"zaman damgas?", "zaman damgası"},
    {"Czu?o?? PIR", "Czułość PIR"},
    {"sens?r kademesi", "sensör kademesi"},
    {"D?ugo?? wideo", "Długość wideo"},
    {"Interwa?", "Interwał"},
    {"Odst?p czas", "Odstęp czas"},
    {"zamana??m?", "zamanaşımı"},
    {"ba?lat", "başlat"},
    {"olu?tur", "oluştur"},
    {"Domy?lne", "Domyślne"},
    {"??k??", "Çıkış"},
    {"Od?wie?", "Odśwież"},
    {"geri d?nü?üm", "geri dönüşüm"},
    // Camera page 149: German and Czech position labels.
    {"L?ngengrad:", "Längengrad:"},
    {"sou?adnice", "souřadnice"},
    // Camera pages 140 and 157.
    {"D?wi?k", "Dźwięk"},
    // MMS pages.
    {"Not：0=s?n?rs?z", "Not：0=sınırsız"},
    {"operat?r", "operatör"},
    {"a? ge?idi", "ağ geçidi"},
    {"Has?o", "Hasło"},
    {"?ifre", "şifre"},
    {"Mi?dzynarod.", "Międzynarod."},
    {"?in", "Çin"},  // China (the number type's "Domestic" is corrected, Corrections.h)
    {"uluslararas?", "uluslararası"},
    {"Di?er", "Diğer"},
    // SMTP pages.
    {"R?cznie", "Ręcznie"},
    {"GPRS ayarlar?", "GPRS ayarları"},
    {"Wysy?anie", "Wysyłanie"},
    {"g?nderici", "gönderici"},
    {"Email wysy?", "Email wysył."},
    {"g?nderici eposta", "gönderici eposta"},
    {"al?c?", "alıcı"},
    // Country names.
    {"S?owenia", "Słowenia"},
    {"S?owacja", "Słowacja"},
    {"W?ochy", "Włochy"},
    {"W?gry", "Węgry"},
    {"Bu?garia", "Bułgaria"},
    {"?otwa", "Łotwa"},
    {"isvi?re", "isviçre"},
    {"h?rvatistan", "hırvatistan"},
    {"?ek cumhuriyeti", "Çek cumhuriyeti"},
    {"norve?", "norveç"},
    {"m?s?r", "mısır"},
    {"bel?ika", "belçika"},
    {"k?br?s", "kıbrıs"},
    {"cayman adalar?", "cayman adaları"},
    {"?srail", "İsrail"},
};
// clang-format on

// A table text's restored form, or the text itself. Null stays null.
constexpr const char* restoredText(const char* stored) {
    if (stored == nullptr) return nullptr;
    const std::string_view s(stored);
    for (const RestoredText& r : kRestoredTexts)
        if (r.stored == s) return r.shown.data();
    return stored;
}

// The text to show for a table text: restored, without blanks at either end. Null stays null.
const char* shownText(const char* stored);

}  // namespace qm::lang
