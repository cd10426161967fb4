// From the click on Generate to a verified file in a RAM folder, for every page the factory
// builds. Run by hand: build/bin/generate_benchmark.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "app/AppState.h"
#include "app/ModelTable.h"
#include "camera/CameraIds.h"
#include "core/Readers.h"
#include "mms/MmsIds.h"
#include "smtp/SmtpIds.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace {

namespace fs = std::filesystem;
using namespace qm;

// A folder in memory where the system has one, so the card's speed is not measured.
fs::path ramFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    for (const char* base : {"/dev/shm", runtime, "/tmp"}) {
        if (base == nullptr || !fs::is_directory(base)) continue;
        std::string pattern = std::string(base) + "/qm-generate-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) return pattern;
    }
    return fs::temp_directory_path();
}

// How a user gets each kind of page to write: its folder button, its Generate button and
// what must be filled in beyond the defaults.
struct Driver {
    int folderButton;
    int generateButton;
    std::vector<std::pair<int, const char*>> typed;
};

const Driver kCameraDriver{camera::ids::kFolderButton, camera::ids::kGenerate, {}};
const Driver kMmsDriver{mms::ids::kFolderButton, mms::ids::kGenerate,
                        {{mms::ids::kEmail, "owner@example.org"}}};
const Driver kSmtpDriver{smtp::ids::kFolderButton, smtp::ids::kGenerate,
                         {{smtp::ids::kServer, "smtp.example.com"},
                          {smtp::ids::kPort, "25"},
                          {smtp::ids::kSenderEmail, "cams@example.com"},
                          {smtp::ids::kSenderPassword, "pw"},
                          {smtp::ids::kRecipient, "me@example.org"}}};

void generate(benchmark::State& run, int pageId, int model, const Driver& driver,
              const fs::path& base) {
    const fs::path folder = base / ("page" + std::to_string(pageId));
    fs::create_directories(folder);
    ui::ScriptedHost host;
    app::AppState state;
    state.modelIndex = model;
    auto page = program::makePage(pageId, host, state);
    page->onInit();
    // The folder, chosen as the user does.
    host.folderAnswers.push_back(folder.string());
    page->userClick(driver.folderButton);
    for (const auto& [id, text] : driver.typed) page->userType(id, text);
    std::size_t failures = 0;
    for (auto _ : run) {
        host.messages.clear();
        page->userClick(driver.generateButton);
        failures += host.messages.size() != 1;
    }
    if (failures != 0 || page->dialog().ended()) run.SkipWithError("Generate did not write");
    // The file the clicks left must read back as valid.
    bool valid = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (const auto kind = core::identifyByName(name)) {
            const std::string path = entry.path().string();
            valid = *kind == core::CardFileKind::Menu    ? core::readMenuFile(path).ok()
                    : *kind == core::CardFileKind::Setup ? core::readSetupFile(path).ok()
                                                         : core::readSmtpFile(path).ok();
            if (!valid) break;
        }
    }
    if (!valid) run.SkipWithError("no valid file written");
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = ramFolder();
    for (const auto& [id, models] : program::factoryPages()) {
        const int model = models.front();
        const app::ModelInfo& m = app::modelInfo(model);
        const Driver* driver = id == m.cameraPage ? &kCameraDriver
                               : id == m.mmsPage  ? &kMmsDriver
                                                  : &kSmtpDriver;
        benchmark::RegisterBenchmark(("Generate/page" + std::to_string(id)).c_str(),
                                     [id = id, model, driver, folder](benchmark::State& run) {
                                         generate(run, id, model, *driver, folder);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(folder);
    return 0;
}
