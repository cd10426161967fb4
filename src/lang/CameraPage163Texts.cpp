#include "lang/CameraPage163Texts.h"

namespace qm::lang::camera_page_163 {

// clang-format off
// Columns: 1 Chinese, 2 English, 3 German, 4 Finnish, 5 Italian, 6 French, 7 Hungarian,
//          8 Slovenian, 9 Czech, 10 Japanese, 11 Lithuanian, 12 Polish, 13 Turkish.

const std::array<Translation, 3> kPictureNumberEntries{{
    row("01 张", "01 Photo", "01 Foto", "01 kuvaa", "01 Foto", "01 Photo", "01 Fenykep", "01 slika", "01 Foto", "01 Photo", "01 Foto", "01 Fotografia", "01?Foto?raf"),
    row("02 张", "02 Photos", "02 Foto", "02 kuvaa", "02 Foto", "02 Photos", "02 Fenykep", "02 slika", "02 Foto", "02 Photos", "02 Foto", "02 Fotografia", "02?Foto?raf"),
    row("03 张", "03 Photos", "03 Foto", "03 kuvaa", "03 Foto", "03 Photos", "03 Fenykep", "03 slika", "03 Foto", "03 Photos", "03 Foto", "03 Fotografia", "03?Foto?raf"),
}};

namespace {

constexpr const char* _ = kKeepTemplate;

constexpr LabelText kLabelRows[] = {
    {1012, row("无线密码", _, _, _, _, _, _, _, _, _, _, "Bezprz. PWD", "kablosuz PWD")},
};

}  // namespace
// clang-format on

const std::span<const LabelText> kLabels{kLabelRows};

}  // namespace qm::lang::camera_page_163
