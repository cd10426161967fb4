#pragma once
// The camera models in list order (model index = position + 1), which settings page each
// setup button opens, and which of the MMS and SMTP buttons are enabled.

#include <array>
#include <string>

namespace qm::app {

// Pages are identified by their dialog template number.
namespace pages {
inline constexpr int kCamera129 = 129, kCamera140 = 140, kCamera148 = 148, kCamera149 = 149,
                     kCamera157 = 157, kCamera163 = 163;
inline constexpr int kMms130 = 130, kMms142 = 142;
inline constexpr int kSmtp143 = 143, kSmtp147 = 147;
}  // namespace pages

struct ModelInfo {
    const char* listEntry;
    const char* pageTitle;  // window title of the settings pages
    int cameraPage;
    int mmsPage;
    int smtpPage;
    bool mmsEnabled;
    bool smtpEnabled;
};

inline constexpr int kModelCount = 17;

// The entry for a model index; any unlisted value (only from a damaged settings file)
// gets the fallback: camera and MMS as model 1, SMTP 147, both buttons enabled.
const ModelInfo& modelInfo(int modelIndex);

const std::array<ModelInfo, kModelCount>& modelTable();

// Title of the settings pages for a model; "Quillmark" for an unlisted value.
std::string pageTitle(int modelIndex);

}  // namespace qm::app
