#pragma once
// The program's colours, the same in every backend: every dialog, its labels and its group
// boxes are drawn white on blue; edits and lists keep the system's colours.

namespace qm::ui {

struct Rgb {
    unsigned char red, green, blue;
};

inline constexpr Rgb kDialogBackground{111, 153, 224};
inline constexpr Rgb kDialogText{255, 255, 255};

}  // namespace qm::ui
