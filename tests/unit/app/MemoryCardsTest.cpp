// Finding the memory card from a fixed list of volumes, and what the pages make of it.

#include "app/MemoryCards.h"

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/DefaultFolder.h"
#include "app/ModelTable.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm::app {
namespace {

// Returns the same given list on every call, so each case fixes which volumes exist.
class FixedVolumes : public VolumeSource {
public:
    explicit FixedVolumes(std::vector<Volume> v) : list(std::move(v)) {}
    std::vector<Volume> volumes() const override { return list; }
    std::vector<Volume> list;
};

// As the cases below name them, a false first flag marks a fixed disk and a false second flag a
// write-protected card.
const Volume kCard{"/media/owner/CARD", true, true};
const Volume kSecondCard{"/media/owner/CARD2", true, true};
const Volume kLockedCard{"/media/owner/LOCKED", true, false};
const Volume kFixedDisk{"/mnt/data", false, true};

// A start folder on a card needs exactly one writable card. With two cards the start stays at the
// default folder, while a picker asked to start at the default opens at the first card.
TEST(MemoryCards, StartFolderAndPickerStartByVolumes) {
    const std::string home = defaultFolder();
    struct Case {
        const char* name;
        std::vector<Volume> volumes;
        std::string start, picker;
    } cases[] = {
        {"none", {}, home, home},
        {"one card", {kFixedDisk, kCard}, kCard.mountPoint, kCard.mountPoint},
        {"two cards: the default stays, the picker opens at the first",
         {kCard, kSecondCard}, home, kCard.mountPoint},
        {"a write-protected card is no target", {kLockedCard}, home, home},
        {"a fixed disk is no card", {kFixedDisk}, home, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVolumes volumes(c.volumes);
        AppState state;
        state.volumes = &volumes;
        EXPECT_EQ(startFolder(state), c.start);
        EXPECT_EQ(pickerStart(home, state), c.picker);
        // A folder the user chose is where the picker opens, cards or not.
        EXPECT_EQ(pickerStart("/tmp/chosen", state), "/tmp/chosen");
    }
    // With no volume source at all, startFolder falls back to the default folder.
    AppState noSource;
    EXPECT_EQ(startFolder(noSource), home);
}

// Every page that has a folder opens on the one card, and its picker starts there.
TEST(MemoryCards, PagesOpenOnTheCard) {
    // Walks the camera, MMS and SMTP page of every model, skipping ids the factory builds no page
    // for. A page passes when any of its controls shows the card's mount point.
    FixedVolumes volumes({kCard});
    ui::ScriptedHost host;
    AppState state;
    state.volumes = &volumes;
    int pages = 0;
    for (int model = 1; model <= kModelCount; ++model) {
        state.modelIndex = model;
        const ModelInfo& m = modelInfo(model);
        for (int id : {m.cameraPage, m.mmsPage, m.smtpPage}) {
            auto page = program::makePage(id, host, state);
            if (!page) continue;
            page->onInit();
            bool found = false;
            for (int control : page->dialog().ids())
                found |= page->dialog().control(control).text() == kCard.mountPoint;
            EXPECT_TRUE(found) << "page " << id << " for model " << model;
            ++pages;
        }
    }
    EXPECT_GT(pages, 0);
}

}  // namespace
}  // namespace qm::app
