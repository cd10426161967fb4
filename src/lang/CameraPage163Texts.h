#pragma once
// Texts of camera page 163 that differ from the standard camera page.

#include <array>
#include <span>

#include "lang/Translation.h"

namespace qm::lang::camera_page_163 {

// "02 Photos" and "03 Photos" in English, French and Japanese.
extern const std::array<Translation, 3> kPictureNumberEntries;

// The wireless password label (1012); most languages keep the template's "Wireless PWD".
extern const std::span<const LabelText> kLabels;

}  // namespace qm::lang::camera_page_163
