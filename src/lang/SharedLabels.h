#pragma once
// Per-language label arrays used by several camera pages.

#include "lang/Translation.h"

namespace qm::lang {

// Label of the side motion-sensor list: on the standard camera page in Polish and Turkish, and
// on page 140. Lithuanian is an empty text, not "keep the template" (shown corrected,
// Corrections.h).
extern const PerLanguageTexts kSideSensorLabel;

// Label of the recycle (overwrite when full) setting of pages 140 and 157.
extern const PerLanguageTexts kRecycleLabel;

}  // namespace qm::lang
