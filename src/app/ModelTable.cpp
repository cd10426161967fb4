/*
 * Holds the per-model table and the lookups over it. kModels is a constant array in list order, so
 * model index n reads row n-1, and rows share the page-129 size variants by pointer. modelInfo
 * turns any out-of-range index into the kUnlisted row. modelInfoOnPage does the same when the
 * model's row names a different page, so callers always get a row.
 */
#include "app/ModelTable.h"

namespace qm::app {

using namespace pages;

namespace {

// ---- the size lists of camera page 129 ----

constexpr const char* kImages5mpFirst[] = {"5MP", "12MP", "1.3MP"};
// The same sizes as kImages5mpFirst with 12MP first, so position 0 opens on 12MP.
constexpr const char* kImages12mpFirst[] = {"12MP", "5MP", "1.3MP"};
constexpr const char* kVideosVga[] = {"640x480", "320x240"};
constexpr const char* kVideos720p[] = {"1280x720", "640x480", "320x240"};
constexpr const char* kVideos1080p[] = {"1920x1080", "1280x720", "640x480", "320x240"};

// The variants the rows name: {entries, position the page opens on, position Default restores}.
constexpr Page129Sizes kSizes5mpVga{{kImages5mpFirst, 0, 1}, {kVideosVga, 0, 1}};
// Initial 0 and factory 1: the page opens on 12MP and 1280x720, and Default restores 5MP and
// 640x480.
constexpr Page129Sizes kSizes12mp720p{{kImages12mpFirst, 0, 1}, {kVideos720p, 0, 1}};
// Opens on position 1 of each list, 12MP and 1280x720, and Default restores the same.
constexpr Page129Sizes kSizes1080p{{kImages5mpFirst, 1, 1}, {kVideos1080p, 1, 1}};
// Opens on 12MP and 640x480, and Default restores 12MP and 320x240.
constexpr Page129Sizes kSizesUnlisted{{kImages5mpFirst, 1, 1}, {kVideosVga, 0, 1}};

constexpr CameraModes kAll = CameraModes::All, kPhotoVideo = CameraModes::PhotoAndVideo;

// ---- the models ----
//
// Columns: list entry, page title; camera, MMS and SMTP page; MMS and SMTP buttons enabled;
// camera-mode entries, page-129 size lists; MMS status list short, SMS status SMS only.

// clang-format off
constexpr std::array<ModelInfo, kModelCount> kModels{{
    {"Qmk 2804M",        "Quillmark 2804",       kCamera129, kMms130, kSmtp147, true,  false, kAll, &kSizes5mpVga,   false, true},
    {"Qmk 3904M",        "Quillmark 3904",       kCamera140, kMms142, kSmtp147, true,  false, kAll, nullptr,         true,  true},
    {"Qmk 2804MG",       "Quillmark 2804",       kCamera129, kMms130, kSmtp147, true,  true,  kAll, &kSizes5mpVga,   false, true},
    {"Qmk 3904MG",       "Quillmark 3904",       kCamera140, kMms142, kSmtp143, true,  true,  kAll, nullptr,         true,  true},
    {"Qmk 2806MG",       "Quillmark 2806",       kCamera129, kMms130, kSmtp147, true,  true,  kAll, &kSizes12mp720p, true,  false},
    {"Qmk 2809MG",       "Quillmark 2809",       kCamera148, kMms130, kSmtp147, true,  true,  kAll, nullptr,         true,  false},
    {"Qmk 3906MG",       "Quillmark 3906",       kCamera140, kMms142, kSmtp143, true,  true,  kAll, nullptr,         true,  true},
    {"Qmk 3909MG",       "Quillmark 3909",       kCamera157, kMms142, kSmtp143, true,  true,  kAll, nullptr,         true,  false},
    {"Qmk 2811MG",       "Quillmark 2811",       kCamera148, kMms130, kSmtp147, true,  true,  kAll, nullptr,         false, false},
    {"Qmk 3911MG",       "Quillmark 3911",       kCamera157, kMms142, kSmtp143, true,  true,  kAll, nullptr,         true,  false},
    {"Qmk 2815A",        "Quillmark 2815",       kCamera149, kMms130, kSmtp147, false, false, kAll, nullptr,         false, false},
    {"Qmk 2815WA",       "Quillmark 2815",       kCamera149, kMms130, kSmtp147, false, false, kAll, nullptr,         false, false},
    {"Qmk 2815MG",       "Quillmark 2815",       kCamera129, kMms142, kSmtp143, true,  true,  kAll, &kSizes1080p,    true,  false},
    {"Qmk 1407",         "Quillmark 1407",       kCamera163, kMms130, kSmtp147, false, false, kAll, nullptr,         false, false},
    {"Qmk 2804MG-1080P", "Quillmark 2804 1080P", kCamera129, kMms142, kSmtp143, true,  true,  kAll, &kSizes1080p,    true,  false},
    {"Qmk 2806MG-1080P", "Quillmark 2806 1080P", kCamera129, kMms142, kSmtp143, true,  true,  kAll, &kSizes1080p,    true,  false},
    {"Qmk 2811MG-1080P", "Quillmark 2811 1080P", kCamera129, kMms142, kSmtp143, true,  true,  kAll, &kSizes1080p,    true,  false},
}};

// Any other value: what each page's rules have always given a model they do not list.
constexpr ModelInfo kUnlisted
    {"",                 "Quillmark",            kCamera129, kMms130, kSmtp147, true,  true,  kPhotoVideo, &kSizesUnlisted, false, false};
// clang-format on

}  // namespace

const std::array<ModelInfo, kModelCount>& modelTable() { return kModels; }

const ModelInfo& unlistedModel() { return kUnlisted; }

const ModelInfo& modelInfo(int modelIndex) {
    // Index 0, negatives and 18 or above map to the fallback, so the array is never read out of
    // range.
    if (modelIndex < 1 || modelIndex > kModelCount) return kUnlisted;
    // Model 1 reads kModels[0]; the cast follows the range check, so it cannot wrap.
    return kModels[static_cast<size_t>(modelIndex - 1)];
}

const ModelInfo& modelInfoOnPage(int modelIndex, int templateId) {
    const ModelInfo& m = modelInfo(modelIndex);
    // Any of the three columns may match. For example, model 2 opening page 130 matches none of
    // 140, 142 and 147, so it gets kUnlisted.
    const bool own =
        m.cameraPage == templateId || m.mmsPage == templateId || m.smtpPage == templateId;
    return own ? m : kUnlisted;
}

// Returns a copy of the row's title; an unlisted index gets the fallback title.
std::string pageTitle(int modelIndex) { return modelInfo(modelIndex).pageTitle; }

}  // namespace qm::app
