// From the click on Generate to a verified file in a RAM folder, for every page the factory
// builds (Generate is each page's OK action). Run by hand: build/bin/generate_benchmark.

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

// What a user fills in before Generate writes, for pages that need more than the
// defaults: the MMS pages want somewhere to send the pictures.
void prepare(int pageId, ui::Page& page) {
    if (pageId == app::pages::kMms130 || pageId == app::pages::kMms142)
        page.userType(mms::ids::kEmail, "owner@example.org");
}

void generate(benchmark::State& run, int pageId, int model, const fs::path& base) {
    const fs::path folder = base / ("page" + std::to_string(pageId));
    fs::create_directories(folder);
    ui::ScriptedHost host;
    app::AppState state;
    state.modelIndex = model;
    auto page = program::makePage(pageId, host, state);
    page->onInit();
    // The folder, chosen as the user does.
    host.folderAnswers.push_back(folder.string());
    page->userClick(camera::ids::kFolderButton);
    prepare(pageId, *page);
    std::size_t failures = 0;
    for (auto _ : run) {
        host.messages.clear();
        page->userClick(ui::kIdOk);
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
    std::set<int> registered;
    ui::ScriptedHost host;
    app::AppState state;
    for (int model = 1; model <= app::kModelCount; ++model) {
        const app::ModelInfo& m = app::modelInfo(model);
        for (int id : {m.cameraPage, m.mmsPage, m.smtpPage}) {
            state.modelIndex = model;
            if (id == 0 || registered.count(id) || !program::makePage(id, host, state)) continue;
            registered.insert(id);
            benchmark::RegisterBenchmark(("Generate/page" + std::to_string(id)).c_str(),
                                         [id, model, folder](benchmark::State& run) {
                                             generate(run, id, model, folder);
                                         })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(folder);
    return 0;
}
