#pragma once
// Texts of camera pages 140 and 157 that differ from the standard camera page.

#include <span>

#include "lang/Translation.h"

namespace qm::lang::camera_page_140 {

// Beep Sound (1041), SD Cycle (1045) and the second timer's label, which these pages number
// 1047 (the standard page's 1041).
std::span<const LabelText> labels();

}  // namespace qm::lang::camera_page_140
