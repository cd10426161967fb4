#include "app/ModelTable.h"

namespace qm::app {

using namespace pages;

namespace {

constexpr std::array<ModelInfo, kModelCount> kModels{{
    {"Qmk 2804M", "Quillmark 2804", kCamera129, kMms130, kSmtp147, true, false},
    {"Qmk 3904M", "Quillmark 3904", kCamera140, kMms142, kSmtp147, true, false},
    {"Qmk 2804MG", "Quillmark 2804", kCamera129, kMms130, kSmtp147, true, true},
    {"Qmk 3904MG", "Quillmark 3904", kCamera140, kMms142, kSmtp143, true, true},
    {"Qmk 2806MG", "Quillmark 2806", kCamera129, kMms130, kSmtp147, true, true},
    {"Qmk 2809MG", "Quillmark 2809", kCamera148, kMms130, kSmtp147, true, true},
    {"Qmk 3906MG", "Quillmark 3906", kCamera140, kMms142, kSmtp143, true, true},
    {"Qmk 3909MG", "Quillmark 3909", kCamera157, kMms142, kSmtp143, true, true},
    {"Qmk 2811MG", "Quillmark 2811", kCamera148, kMms130, kSmtp147, true, true},
    {"Qmk 3911MG", "Quillmark 3911", kCamera157, kMms142, kSmtp143, true, true},
    {"Qmk 2815A", "Quillmark 2815", kCamera149, kMms130, kSmtp147, false, false},
    {"Qmk 2815WA", "Quillmark 2815", kCamera149, kMms130, kSmtp147, false, false},
    {"Qmk 2815MG", "Quillmark 2815", kCamera129, kMms142, kSmtp143, true, true},
    {"Qmk 1407", "Quillmark 1407", kCamera163, kMms130, kSmtp147, false, false},
    {"Qmk 2804MG-1080P", "Quillmark 2804 1080P", kCamera129, kMms142, kSmtp143, true, true},
    {"Qmk 2806MG-1080P", "Quillmark 2806 1080P", kCamera129, kMms142, kSmtp143, true, true},
    {"Qmk 2811MG-1080P", "Quillmark 2811 1080P", kCamera129, kMms142, kSmtp143, true, true},
}};

constexpr ModelInfo kUnlisted{"", "Quillmark", kCamera129, kMms130, kSmtp147, true, true};

}  // namespace

const std::array<ModelInfo, kModelCount>& modelTable() { return kModels; }

const ModelInfo& modelInfo(int modelIndex) {
    if (modelIndex < 1 || modelIndex > kModelCount) return kUnlisted;
    return kModels[static_cast<size_t>(modelIndex - 1)];
}

std::string pageTitle(int modelIndex) { return modelInfo(modelIndex).pageTitle; }

}  // namespace qm::app
