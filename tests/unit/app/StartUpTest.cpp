/*
 * Checks startUp, which reads the settings store for a system language id and returns the AppState
 * the program starts from, and reloadModel, which rereads only the model. A missing store is
 * created with defaults chosen by the system language. Stored values are masked and range-checked,
 * and a missing model or TV mode is written back. An unreadable or out-of-range language follows
 * the system without being written. An unavailable store or failing writes leave the presets in
 * place.
 */
#include "app/StartUp.h"

#include <gtest/gtest.h>

#include "app/MemorySettingsStore.h"
#include "app/SystemLanguage.h"

namespace qm::app {
namespace {

using Key = SettingsStore::Key;

// First run: nothing exists, so startUp creates the store and writes language 1, model 1, TV mode
// 0 and the company name; the state mirrors these values.
TEST(StartUp, FirstRunOnChineseSystemCreatesStoreWithDefaults) {
    MemorySettingsStore store;
    const AppState s = startUp(store, kLangIdChinese);
    EXPECT_TRUE(store.exists);
    EXPECT_EQ(store.value(Key::Language), 1u);
    EXPECT_EQ(store.value(Key::Model), 1u);
    EXPECT_EQ(store.value(Key::TvMode), 0u);
    EXPECT_EQ(store.company, std::string(kCompanyName));
    EXPECT_EQ(s.languageIndex, 1);
    EXPECT_TRUE(s.systemIsChinese);
    // Chinese came from the system itself, so this flag stays false.
    EXPECT_FALSE(s.chineseOnForeignSystem);
    EXPECT_EQ(s.modelIndex, 1);
    EXPECT_EQ(s.tvMode, 0);
}

TEST(StartUp, FirstRunLanguageFollowsSystem) {
    const struct {
        int systemId;
        uint32_t stored;
    } cases[] = {{kLangIdGermanLiechtenstein, 3}, {kLangIdEnglish, 2}, {1031, 2}};
    for (const auto& c : cases) {
        MemorySettingsStore store;
        const AppState s = startUp(store, c.systemId);
        EXPECT_EQ(store.value(Key::Language), c.stored) << c.systemId;
        EXPECT_EQ(s.languageIndex, static_cast<int>(c.stored)) << c.systemId;
    }
}

TEST(StartUp, ChineseStoredOnForeignSystemShowsChinese) {
    MemorySettingsStore store;
    store.exists = true;
    store.values = {{Key::Language, 1}, {Key::Model, 4}, {Key::TvMode, 2}};
    store.company = kCompanyName;
    const AppState s = startUp(store, kLangIdEnglish);
    EXPECT_EQ(s.languageIndex, 1);
    // Language 1 stored while the system is English sets this flag, and the stored value is kept
    // as is.
    EXPECT_TRUE(s.chineseOnForeignSystem);
    EXPECT_EQ(s.storedLanguage(), 1);
    EXPECT_EQ(s.modelIndex, 4);
    EXPECT_EQ(s.tvMode, 2);
    EXPECT_EQ(store.value(Key::Language), 1u);  // not rewritten
    // Nothing needed correcting, so startUp writes nothing.
    EXPECT_TRUE(store.writes.empty());
}

TEST(StartUp, StoredValuesAreCorrectedOrDefaulted) {
    const struct {
        const char* what;
        std::map<Key, uint32_t> values;
        std::set<Key> unreadable;
        int language, model, tvMode;
        std::map<Key, uint32_t> after;  // stored afterwards
    } cases[] = {
        {"model above 17 reads as 1, not rewritten",
         {{Key::Language, 5}, {Key::Model, 25}, {Key::TvMode, 0}}, {}, 5, 1, 0,
         {{Key::Language, 5}, {Key::Model, 25}, {Key::TvMode, 0}}},
        {"model 0 stays (no selection)",
         {{Key::Language, 5}, {Key::Model, 0}, {Key::TvMode, 0}}, {}, 5, 0, 0,
         {{Key::Language, 5}, {Key::Model, 0}, {Key::TvMode, 0}}},
        {"missing TvMode becomes 0 and is written",
         {{Key::Language, 3}, {Key::Model, 7}}, {}, 3, 7, 0,
         {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 0}}},
        {"missing model becomes 1 and is written",
         {{Key::Language, 3}, {Key::TvMode, 1}}, {}, 3, 1, 1,
         {{Key::Language, 3}, {Key::Model, 1}, {Key::TvMode, 1}}},
        {"only the low 16 bits count",
         {{Key::Language, 0x10004}, {Key::Model, 0x20009}, {Key::TvMode, 3}}, {}, 4, 9, 3, {}},
        {"TvMode 255 stays", {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 255}}, {}, 3, 7,
         255, {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 255}}},
        {"TvMode 256 does not fit its byte: 0, written",
         {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 256}}, {}, 3, 7, 0,
         {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 0}}},
        {"TvMode 99999: 0, written", {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 99999}},
         {}, 3, 7, 0, {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 0}}},
        {"TvMode 0x30001 (low 16 bits fit, the value does not): 0, written",
         {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 0x30001}}, {}, 3, 7, 0,
         {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 0}}},
        {"TvMode -1: 0, written",
         {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 0xFFFFFFFFu}}, {}, 3, 7, 0,
         {{Key::Language, 3}, {Key::Model, 7}, {Key::TvMode, 0}}},
        {"unreadable language follows the system and is not written",
         {{Key::Model, 2}, {Key::TvMode, 0}}, {Key::Language}, 2, 2, 0,
         {{Key::Model, 2}, {Key::TvMode, 0}}},
        {"language outside 1..13 follows the system",
         {{Key::Language, 99}, {Key::Model, 2}, {Key::TvMode, 0}}, {}, 2, 2, 0, {}},
    };
    // Each case seeds the store and runs startUp on an English system. Worked: language 0x10004
    // keeps only its low 16 bits, giving 4. TV mode must fit a byte, so 256 and 0xFFFFFFFF become
    // 0, and 0 is written. Language 99 lies outside 1..13, so it becomes 2, the English system's
    // language.
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.exists = true;
        store.company = kCompanyName;
        for (auto [k, v] : c.values) store.values[k] = v;
        // Keys listed here fail to read, which the unreadable-language case needs.
        store.unreadable = c.unreadable;
        const AppState s = startUp(store, kLangIdEnglish);
        EXPECT_EQ(s.languageIndex, c.language) << c.what;
        EXPECT_EQ(s.modelIndex, c.model) << c.what;
        EXPECT_EQ(s.tvMode, c.tvMode) << c.what;
        // An empty after map means the store is not compared for that case.
        if (!c.after.empty()) {
            EXPECT_EQ(store.values, c.after) << c.what;
        }
    }
}

// The store cannot be opened: the presets stand, German Liechtenstein selects language 3, and
// nothing is stored.
TEST(StartUp, UnavailableStoreKeepsPresetsAndWritesNothing) {
    MemorySettingsStore store;
    store.unavailable = true;
    const AppState s = startUp(store, kLangIdGermanLiechtenstein);
    EXPECT_EQ(s.languageIndex, 3);
    EXPECT_EQ(s.modelIndex, 1);
    EXPECT_EQ(s.tvMode, 1);  // the preset stands when the store cannot be opened
    EXPECT_TRUE(store.values.empty());
}

// Writes fail, yet the state still gets the first-run defaults while the store stays empty.
TEST(StartUp, FailedWritesAreIgnored) {
    MemorySettingsStore store;
    store.failWrites = true;
    const AppState s = startUp(store, kLangIdChinese);
    EXPECT_EQ(s.languageIndex, 1);
    EXPECT_EQ(s.modelIndex, 1);
    EXPECT_EQ(s.tvMode, 0);
    EXPECT_TRUE(store.values.empty());
}

// reloadModel returns the stored model when it is in range, and 1 when it is above 17 or missing.
// It returns its second argument when the store is unavailable, and it never writes.
TEST(StartUp, ReloadModelOnReopen) {
    MemorySettingsStore store;
    store.exists = true;
    store.values[Key::Model] = 12;
    EXPECT_EQ(reloadModel(store, 3), 12);
    store.values[Key::Model] = 30;
    EXPECT_EQ(reloadModel(store, 3), 1);
    store.values.clear();
    EXPECT_EQ(reloadModel(store, 3), 1);
    store.unavailable = true;
    EXPECT_EQ(reloadModel(store, 3), 3);
    EXPECT_TRUE(store.writes.empty());
}

}  // namespace
}  // namespace qm::app
