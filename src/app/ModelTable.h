#pragma once
// The camera models in list order (model index = position + 1): one row per model with
// everything that depends on the model. Which settings page each setup button opens, which of
// the MMS and SMTP buttons are enabled, and what those pages show that differs by model. A new
// model is one row; the pages read their facts from it and hold no lists of model numbers.

#include <array>
#include <span>
#include <string>

namespace qm::app {

// Pages are identified by their dialog template number.
namespace pages {
inline constexpr int kCamera129 = 129, kCamera140 = 140, kCamera148 = 148, kCamera149 = 149,
                     kCamera157 = 157, kCamera163 = 163;
inline constexpr int kMms130 = 130, kMms142 = 142;
inline constexpr int kSmtp143 = 143, kSmtp147 = 147;
}  // namespace pages

// The entries of the camera-mode list: photo, video and photo+video, or photo and video only.
// Page 129 shows what the row says; the other camera pages always show all three.
enum class CameraModes { All, PhotoAndVideo };

// A size list of camera page 129 (sizes are not translated): the entries in list order, the
// entry the page opens on and the one Default restores.
struct SizeList {
    std::span<const char* const> entries;
    int initial, factory;
};

// The image and video size lists of camera page 129, one of a few variants (ModelTable.cpp).
struct Page129Sizes {
    SizeList image, video;
};

struct ModelInfo {
    const char* listEntry;
    const char* pageTitle;  // window title of the settings pages
    int cameraPage;
    int mmsPage;
    int smtpPage;
    bool mmsEnabled;
    bool smtpEnabled;
    CameraModes cameraModes;
    const Page129Sizes* sizes129;  // the size lists when the camera page is 129, else nullptr
    // The MMS status list is the short one (Off, VGA, SMS), not Off, VGA, QVGA, SMS. Page 142
    // offers only the short one.
    bool mmsShortStatus;
    // The SMS status sends nothing but SMS: with it chosen the MMS page closes the e-mail and
    // the network fields.
    bool smsOnly;
};

inline constexpr int kModelCount = 17;

// The row of a model index; any unlisted value (only from a damaged settings file) gets the
// fallback row: camera and MMS pages as model 1 (129, 130), SMTP 147, both buttons enabled,
// title "Quillmark", and on those pages what their rules give a model they do not list.
const ModelInfo& modelInfo(int modelIndex);

const ModelInfo& unlistedModel();

// The row a page of `templateId` takes its per-model facts from: the model's own row when
// that row names the page, else the fallback row (a page opened for a model whose row names
// another page, which the program never does, shows what it shows an unlisted value).
const ModelInfo& modelInfoOnPage(int modelIndex, int templateId);

const std::array<ModelInfo, kModelCount>& modelTable();

// Title of the settings pages for a model; "Quillmark" for an unlisted value.
std::string pageTitle(int modelIndex);

}  // namespace qm::app
