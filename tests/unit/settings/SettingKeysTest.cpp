// The settings vocabulary over every page the factory builds: each page's keys are public
// names a user writes in a file, so none may be made up from a control id, clash with another
// or leave a control of the page without a key. A camera page's own controls take their keys
// from the page's layout, and only from there.

#include "settings/SettingKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "camera/CameraPage.h"
#include "lang/Languages.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm::settings {
namespace {

struct OpenPage {
    ui::ScriptedHost host;
    app::AppState state;
    std::unique_ptr<ui::Page> page;
};

std::unique_ptr<OpenPage> openPage(int templateId, int model) {
    auto p = std::make_unique<OpenPage>();
    p->state.modelIndex = model;
    p->state.languageIndex = lang::kEnglish;
    p->page = program::makePage(templateId, p->host, p->state);
    return p;
}

// Every control a camera layout fills or reads: its lists, switches and numeric fields.
std::set<int> layoutControls(const camera::CameraPageLayout& layout) {
    std::set<int> ids;
    for (const camera::ListSetup& l : layout.lists) ids.insert(l.id);
    for (const camera::SwitchSetup& s : layout.switches) ids.insert(s.listId);
    for (const camera::Binding& b : layout.bindings)
        if (b.kind == camera::Binding::Kind::Number) ids.insert(b.number.id);
    return ids;
}

TEST(SettingKeysTest, EveryPageOfEveryModelHasItsOwnPublicNameForEachControl) {
    const std::set<std::string> fileWide{kModelKey, kFileKey, kLanguageKey, kTvModeKey};
    for (const auto& [templateId, models] : program::factoryPages()) {
        for (int model : models) {
            const std::string where =
                "page " + std::to_string(templateId) + ", model " + std::to_string(model);
            auto open = openPage(templateId, model);
            ASSERT_NE(open->page, nullptr) << where;
            std::vector<Key> keys;
            try {
                keys = keysOf(*open->page);
            } catch (const std::logic_error& e) {
                ADD_FAILURE() << where << ": " << e.what();
                continue;
            }
            EXPECT_FALSE(keys.empty()) << where;
            std::set<std::string> names;
            std::set<int> driven;
            for (const Key& k : keys) {
                EXPECT_FALSE(k.name.empty()) << where;
                EXPECT_NE(k.name.rfind("control_", 0), 0u) << where << ": " << k.name;
                EXPECT_EQ(fileWide.count(k.name), 0u) << where << ": " << k.name;
                EXPECT_TRUE(names.insert(k.name).second) << where << ": " << k.name << " twice";
                driven.insert(k.control);
                driven.insert(k.fields.begin(), k.fields.end());
            }
            if (const auto* c = dynamic_cast<const camera::CameraPage*>(open->page.get())) {
                for (int id : layoutControls(c->layout()))
                    EXPECT_EQ(driven.count(id), 1u) << where << ": no key drives control " << id;
            }
        }
    }
}

// Each key a camera layout declares is the name generate uses; without it the page has no
// vocabulary at all (an error naming the control), never a name made up from its id.
TEST(SettingKeysTest, ACameraPageOwnKeyComesFromItsLayoutAndIsNeverMadeUp) {
    int declared = 0;
    for (const auto& [templateId, models] : program::factoryPages()) {
        auto open = openPage(templateId, models.front());
        const auto* page = dynamic_cast<const camera::CameraPage*>(open->page.get());
        if (!page) continue;
        const camera::CameraPageLayout& layout = page->layout();
        std::vector<std::string> names;
        for (const Key& k : keysOf(*open->page)) names.push_back(k.name);

        // Each declaration in turn: its name is a key of the page, and taking it away leaves
        // the page without keys.
        auto withoutKey = [&](int control, const char* key, auto clear) {
            ++declared;
            const std::string where = "page " + std::to_string(templateId) + ", " + key;
            EXPECT_NE(std::find(names.begin(), names.end(), key), names.end()) << where;
            camera::CameraPageLayout bare = layout;
            clear(bare);
            camera::CameraPage stripped(open->host, open->state, std::move(bare));
            try {
                keysOf(stripped);
                ADD_FAILURE() << where << ": keys without the declaration";
            } catch (const std::logic_error& e) {
                EXPECT_NE(std::string(e.what()).find("control " + std::to_string(control)),
                          std::string::npos)
                    << where << ": " << e.what();
            }
        };
        for (std::size_t i = 0; i < layout.lists.size(); ++i)
            if (const char* key = layout.lists[i].settingsKey)
                withoutKey(layout.lists[i].id, key, [i](camera::CameraPageLayout& l) {
                    l.lists[i].settingsKey = nullptr;
                });
        for (std::size_t i = 0; i < layout.switches.size(); ++i)
            if (const char* key = layout.switches[i].settingsKey)
                withoutKey(layout.switches[i].listId, key, [i](camera::CameraPageLayout& l) {
                    l.switches[i].settingsKey = nullptr;
                });
        for (std::size_t i = 0; i < layout.bindings.size(); ++i)
            if (const char* key = layout.bindings[i].number.settingsKey)
                withoutKey(layout.bindings[i].number.id, key, [i](camera::CameraPageLayout& l) {
                    l.bindings[i].number.settingsKey = nullptr;
                });
    }
    EXPECT_GT(declared, 0);  // the loop saw the declarations at all
}

}  // namespace
}  // namespace qm::settings
