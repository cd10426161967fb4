/*
 * Supplies camera page 149's own list entries and label rows. The picture-number, recycle and
 * direction lists are exported as arrays. labels() joins two labels taken from the shared
 * per-language tables with the coordinate block. It builds that array once, on the first call, and
 * keeps it for the program's lifetime.
 */
#include "lang/CameraPage149Texts.h"

#include "lang/SharedLabels.h"

namespace qm::lang::camera_page_149 {

// clang-format off
// Columns: 1 Chinese, 2 English, 3 German, 4 Finnish, 5 Italian, 6 French, 7 Hungarian,
//          8 Slovenian, 9 Czech, 10 Japanese, 11 Lithuanian, 12 Polish, 13 Turkish. The
//          Turkish column repeats the Polish texts; Turkish texts are shown in their place
//          (Corrections.h).

const std::array<Translation, 3> kPictureNumberEntries{{
    row("01 张", "01 Photo", "01 Foto", "01 kuvaa", "01 Foto", "01 Photo", "01 Fenykep", "01 slika", "01 Foto", "01 Photo", "01 Foto", "01 Fotografia", "01 Fotografia"),
    row("02 张", "02 Photos", "02 Foto", "02 kuvaa", "02 Foto", "02 Photo", "02 Fenykep", "02 slika", "02 Foto", "02 Photo", "02 Foto", "02 Fotografia", "02 Fotografia"),
    row("03 张", "03 Photos", "03 Foto", "03 kuvaa", "03 Foto", "03 Photo", "03 Fenykep", "03 slika", "03 Foto", "03 Photo", "03 Foto", "03 Fotografia", "03 Fotografia"),
}};

const std::array<Translation, 2> kRecycleEntries{{
    row("关", "OFF", "Aus", "pois", "OFF", "Arret", "Ki", "Izklop", "Vypnuto", "オフ", "NE", "Wy?.", "Wy?."),
    row("开", "ON", "Ein", "paalla", "ON", "Marche", "Be", "Vklop", "Zapnuto", "オン", "TAIP", "W?.", "W?."),
}};

const std::array<Translation, 2> kLongitudeEntries{{
    row("东", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E"),
    row("西", "W", "W", "W", "W", "W", "W", "W", "W", "W", "W", "W", "W"),
}};

const std::array<Translation, 2> kLatitudeEntries{{
    row("南", "S", "S", "S", "S", "S", "S", "S", "S", "S", "S", "S", "S"),
    row("北", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N"),
}};

namespace {

// _ marks a cell that keeps the control's template text, so the coordinate rows spell out only the
// languages that change it.
constexpr const char* _ = kKeepTemplate;

// Coordinate block: longitude, latitude, "Coordinate", "Dir.", "Degree", "Minute", "Second".
constexpr LabelText kCoordinateRows[] = {
    {1054, row("经度:", _, "L?ngengrad:", "pituusaste:", _, "longitude:", _, _, _, _, _, "Dług. geogr:", "Dług. geogr:")},
    {1012, row("纬度:", _, "Breitengrad:", "leveysaste:", _, "latitude:", _, _, _, _, _, "Szer. geogr:", "Szer. geogr:")},
    {1080, row("坐标", _, "Koordinaten", "koordinaatit", "coordinate", "coordonnées", _, "súradnice", "sou?adnice", _, _, "Koordynaty", "Koordynaty")},
    {1076, row("方向", _, _, _, _, _, _, _, _, _, _, "Kier.", "Kier.")},
    {1077, row("度", _, _, _, _, _, _, _, _, _, _, "Stopień", "Stopień")},
    {1078, row("分", _, _, _, _, _, _, _, _, _, _, "Min.", "Min.")},
    {1079, row("秒", _, _, _, _, _, _, _, _, _, _, "Sek.", "Sek.")},
};

}  // namespace
// clang-format on

std::span<const LabelText> labels() {
    // The lambda runs once, on the first call, because it initializes a function-local static;
    // later calls reuse the same array.
    static const auto rows = [] {
        // Two slots for the recycle and side-sensor labels plus one per coordinate row: 2 + 7 = 9
        // entries.
        std::array<LabelText, std::size(kCoordinateRows) + 2> r{};
        r[0] = {1050, fromPerLanguage(kRecycleLabel)};
        r[1] = {1136, fromPerLanguage(kSideSensorLabel)};
        // Coordinate rows follow the two labels, so kCoordinateRows[0] (1054) lands in r[2] and
        // the last row (1079) in r[8].
        for (std::size_t i = 0; i < std::size(kCoordinateRows); ++i) r[i + 2] = kCoordinateRows[i];
        return r;
    }();
    // The span views the static array, so it stays valid after the function returns.
    return rows;
}

}  // namespace qm::lang::camera_page_149
