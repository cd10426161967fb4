#pragma once
// Texts of camera page 149 that differ from the standard camera page: the recycle list, the
// direction lists of the position and the labels of the coordinate block.

#include <array>
#include <span>

#include "lang/Translation.h"

namespace qm::lang::camera_page_149 {

// "02 Photos" and "03 Photos" in English.
extern const std::array<Translation, 3> kPictureNumberEntries;
// Off first in every language: the byte written is the position, and 0 means off.
extern const std::array<Translation, 2> kRecycleEntries;
extern const std::array<Translation, 2> kLongitudeEntries;  // east, west
extern const std::array<Translation, 2> kLatitudeEntries;   // south, north

// Recycle (1050) and side-PIR (1136) labels, and the coordinate block, where 1012 is the
// latitude label.
std::span<const LabelText> labels();

}  // namespace qm::lang::camera_page_149
