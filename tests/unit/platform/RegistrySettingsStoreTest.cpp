// The registry store: the first start, machine-wide values as initial values, and damaged
// values. Each test works under a key of its own in HKEY_CURRENT_USER, standing in for the
// user's key and the machine's.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/StartUp.h"
#include "app/SystemLanguage.h"
#include "platform/RegistrySettingsStore.h"

namespace qm::platform {
namespace {

using Key = app::SettingsStore::Key;
using Status = app::SettingsStore::Status;
using Place = RegistrySettingsStore::Place;

class RegistrySettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and tick count make the root unique, so parallel runs or a tree left by
        // an earlier run share no values.
        root_ = L"Software\\QuillmarkTests\\" +
                std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64());
        user_ = {HKEY_CURRENT_USER, root_ + L"\\user"};
        machine_ = {HKEY_CURRENT_USER, root_ + L"\\machine"};
    }
    // Deleting the root tree removes both places at once, whatever the store or the test created
    // under them.
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str()); }

    // Each call builds a new store, so reading through store() again shows what reached the
    // registry, not what one object holds.
    RegistrySettingsStore store() const { return RegistrySettingsStore(user_, machine_); }

    static void set(const Place& place, const wchar_t* name, DWORD type,
                    const std::vector<BYTE>& data) {
        HKEY key{};
        // The key is created if absent, so a test can place values in the machine's place before
        // any store exists.
        ASSERT_EQ(RegCreateKeyExW(place.root, place.path.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // Lays the value out little-endian, as REG_DWORD holds it: 7 becomes {7, 0, 0, 0}.
    static void setDword(const Place& place, const wchar_t* name, DWORD value) {
        set(place, name, REG_DWORD,
            {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8),
             static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 24)});
    }
    // The value as stored: its type and bytes; type REG_NONE when absent.
    static std::pair<DWORD, std::vector<BYTE>> get(const Place& place, const wchar_t* name) {
        // 512 bytes bound what can be read: a larger value fails like an absent one and comes back
        // as REG_NONE.
        std::vector<BYTE> data(512);
        DWORD type = REG_NONE, size = static_cast<DWORD>(data.size());
        if (RegGetValueW(place.root, place.path.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                         data.data(), &size) != ERROR_SUCCESS)
            return {REG_NONE, {}};
        data.resize(size);
        return {type, data};
    }
    static bool exists(const Place& place) {
        HKEY key{};
        if (RegOpenKeyExW(place.root, place.path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    std::wstring root_;
    Place user_, machine_;
};

TEST_F(RegistrySettingsStoreTest, FirstStartWritesTheDefaultsToTheUsersKey) {
    auto s = store();
    // With both places empty this is a first start: the state holds the defaults, and they must
    // also reach the user's place.
    const app::AppState state = app::startUp(s, app::kLangIdChinese);
    EXPECT_EQ(state.languageIndex, 1);
    EXPECT_EQ(state.modelIndex, 1);
    EXPECT_EQ(state.tvMode, 0);

    const std::vector<BYTE> one{1, 0, 0, 0}, zero{0, 0, 0, 0};
    EXPECT_EQ(get(user_, L"language"), std::make_pair(DWORD{REG_DWORD}, one));
    EXPECT_EQ(get(user_, L"model"), std::make_pair(DWORD{REG_DWORD}, one));
    EXPECT_EQ(get(user_, L"TvMode"), std::make_pair(DWORD{REG_DWORD}, zero));
    // Read as the program writes it: 260 bytes through the ANSI call.
    HKEY key{};
    ASSERT_EQ(RegOpenKeyExW(user_.root, user_.path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    // 300 bytes of 'x' leave room beyond 260, so the reported size shows how much was stored, and
    // the string below stops at the first NUL.
    std::vector<char> company(300, 'x');
    DWORD type = REG_NONE, size = static_cast<DWORD>(company.size());
    const LONG read = RegQueryValueExA(key, "Company", nullptr, &type,
                                       reinterpret_cast<BYTE*>(company.data()), &size);
    RegCloseKey(key);
    ASSERT_EQ(read, ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD{REG_SZ});
    // The text is stored as a 260-byte block, whatever the length of the name in it.
    EXPECT_EQ(size, 260u);
    EXPECT_EQ(std::string(company.data()), app::kCompanyName);
    EXPECT_FALSE(exists(machine_)) << "the machine-wide key is only read";
}

TEST_F(RegistrySettingsStoreTest, MachineWideValuesAreTheInitialValues) {
    setDword(machine_, L"language", 5);
    setDword(machine_, L"model", 7);
    setDword(machine_, L"TvMode", 2);
    set(machine_, L"Company", REG_SZ, {'X', 0});

    auto s = store();
    const app::AppState state = app::startUp(s, app::kLangIdEnglish);
    EXPECT_EQ(state.languageIndex, 5);
    EXPECT_EQ(state.modelIndex, 7);
    EXPECT_EQ(state.tvMode, 2);

    // A choice is the user's own: it goes to the user's key and wins from then on.
    ASSERT_TRUE(s.writeModel(3));
    // The same store now gives the user's 3, while the machine's bytes below stay 7.
    EXPECT_EQ(s.readModel().value, 3u);
    EXPECT_EQ(get(machine_, L"model").second, (std::vector<BYTE>{7, 0, 0, 0}));
    // A fresh store still reads 3, so the user's value wins over the machine's; the language,
    // never chosen, still reads 5.
    EXPECT_EQ(store().readModel().value, 3u);
    EXPECT_EQ(store().readLanguage().value, 5u);
}

TEST_F(RegistrySettingsStoreTest, ADamagedValueIsMissing) {
    struct Case {
        const char* what;
        DWORD type;
        std::vector<BYTE> data;
    };
    const std::vector<Case> cases = {
        {"a text", REG_SZ, {'5', 0, 0, 0}},
        {"two bytes", REG_BINARY, {5, 0}},
        {"a QWORD", REG_QWORD, {5, 0, 0, 0, 0, 0, 0, 0}},
        {"out of range", REG_DWORD, {0x10, 0, 1, 0}},  // 65552: not model 16
        {"zero", REG_DWORD, {0, 0, 0, 0}},
    };
    // Each case overwrites the same user value, so the default written by the case before does not
    // carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set(user_, L"model", c.type, c.data);
        auto s = store();
        // Wrong type, wrong size, a number beyond the models and zero all read as Missing, not as
        // a value.
        EXPECT_EQ(s.readModel().status, Status::Missing);
        // startUp treats the model as absent: the state takes model 1 and {1, 0, 0, 0} is written
        // over the damaged bytes.
        EXPECT_EQ(app::startUp(s, app::kLangIdEnglish).modelIndex, 1);
        EXPECT_EQ(get(user_, L"model").second, (std::vector<BYTE>{1, 0, 0, 0}))
            << "replaced by the default";
    }
    // Only the damaged value is replaced; TvMode, written at the first start, still reads as
    // Found.
    EXPECT_EQ(store().readTvMode().status, Status::Found);
}

TEST_F(RegistrySettingsStoreTest, NoKeyAtAllIsAFirstStart) {
    auto s = store();
    // Neither place exists yet, so the store reports the key itself as unavailable.
    EXPECT_EQ(s.readLanguage().status, Status::KeyUnavailable);
    setDword(machine_, L"TvMode", 1);
    // The same store sees the key setDword just created, so it opens the places at each read;
    // language is still absent there.
    EXPECT_EQ(s.readLanguage().status, Status::Missing);
    EXPECT_EQ(s.readTvMode().value, 1u);
}

}  // namespace
}  // namespace qm::platform
