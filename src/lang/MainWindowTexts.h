#pragma once
// Labels of the main window (dialog 102) per language.

#include <span>

#include "lang/Translation.h"

namespace qm::lang {

// Controls 1000, 1001, 1002, 1076, 1077, 1078 and 1079. Every cell is set: languages without
// a text of their own show the English one.
extern const std::span<const LabelText> kMainWindowLabels;

}  // namespace qm::lang
