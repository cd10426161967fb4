// Pages 140 and 157 (one page, two variants) driven through the scripted host, and the
// dialog chain that opens a camera page for every model.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "CameraTestSupport.h"
#include "app/ModelTable.h"
#include "camera/CameraPage140.h"
#include "camera/CameraPage148.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm::camera {
namespace {

using namespace ids;
using namespace test_support;
using V = std::vector<std::string>;

// Message that the Generate button is expected to show after writing its record.
const char* const kConfigGenerated = "Configuration file is generated";

// Fixture whose open rebuilds the page for a variant, model and language (English, 2, unless
// given), so tests can loop over variants with a fresh page. The host and state persist across
// opens within one test.
struct CameraPage140Test : ::testing::Test {
    CameraPage& open(const CameraPage140Variant& variant, int model, int language = 2) {
        state.modelIndex = model;
        state.languageIndex = language;
        page = std::make_unique<CameraPage140>(host, state, variant);
        page->onInit();
        return *page;
    }
    // Looks the control up on the current page, so a page must be open.
    const ui::Control& control(int id) const { return page->dialog().control(id); }

    // Presses a button with the temp folder and the expected message passed to the support helper,
    // and returns the bytes it gives back.
    Bytes press(int button, const std::string& message) {
        return pressInFolder(*page, host, folder.path, button, message);
    }
    Bytes generate() { return press(kGenerate, kConfigGenerated); }
    // Default writes a fixed 60-byte record: four 0xff bytes, zeros, and four fixed closing bytes.
    // The page must stay open afterwards.
    void pressDefault() {
        Bytes marker(60, 0);
        for (int i = 0; i < 4; ++i) marker[static_cast<std::size_t>(i)] = 0xff;
        marker[56] = 0x90, marker[57] = 0x88, marker[58] = 13, marker[59] = 10;
        EXPECT_EQ(press(ids::kDefault, kFactoryGenerated), marker);
        EXPECT_FALSE(page->dialog().ended());
    }

    // Types each text into its field in order, as a user would, so each field's own check runs on
    // entry.
    void type(std::initializer_list<std::pair<int, const char*>> fields) {
        for (const auto& [id, text] : fields) page->userType(id, text);
    }
    // Timer 2 on from 06:30 to 18:45.
    void secondTimerOn() {
        page->userSelect(ids140::kTimer2, 1);
        type({{ids140::kTimer2StartHour, "6"}, {ids140::kTimer2StartMinute, "30"},
              {ids140::kTimer2StopHour, "18"}, {ids140::kTimer2StopMinute, "45"}});
    }
    // Texts of the four timer 2 fields, in kTimer2Edits order.
    std::vector<std::string> timer2Texts() const {
        V texts;
        for (int id : kTimer2Edits) texts.push_back(control(id).text());
        return texts;
    }

    // Start hour, start minute, stop hour, stop minute: the same order as record bytes 34 to 37.
    static constexpr int kTimer2Edits[] = {ids140::kTimer2StartHour, ids140::kTimer2StartMinute,
                                           ids140::kTimer2StopHour, ids140::kTimer2StopMinute};

    ui::ScriptedHost host;
    app::AppState state;
    TempFolder folder;
    std::unique_ptr<CameraPage> page;
};

struct Variant {
    const CameraPage140Variant& variant;
    int model;
    const char* name;
};
// Models 2 and 8 open 140 and 157, as the factory test at the end confirms.
const Variant kVariants[] = {{kCameraPage140, 2, "140"}, {kCameraPage157, 8, "157"}};

// ---- opening ----

TEST_F(CameraPage140Test, OpensWithItsListsAndLockedFields) {
    // Both variants open with the same lists and defaults except the side PIR list, which follows
    // sidePirList. The four timer 2 edits stay locked until timer 2 is switched on.
    for (const Variant& v : kVariants) {
        open(v.variant, v.model);
        EXPECT_EQ(control(kCameraMode).entries(), (V{"Camera", "Video", "Camera+Video"})) << v.name;
        EXPECT_EQ(control(kImageSize).entries(), (V{"12MP", "5MP", "2MP"})) << v.name;
        EXPECT_EQ(control(kVideoSize).entries(), (V{"1440x1080", "1280x720", "640x480"})) << v.name;
        EXPECT_EQ(control(kVideoSize).selection(), 1) << v.name;
        EXPECT_EQ(control(ids140::kBeep).entries(), (V{"Off", "On"})) << v.name;
        EXPECT_EQ(control(ids140::kBeep).selection(), 1) << v.name;
        EXPECT_EQ(control(ids140::kSdCycle).selection(), 0) << v.name;
        EXPECT_EQ(control(ids140::kTimer2).entries(), (V{"Off", "On"})) << v.name;
        EXPECT_EQ(page->dialog().has(kSidePir), v.variant.sidePirList) << v.name;
        EXPECT_TRUE(control(kClock).readOnly()) << v.name;
        for (int id : kTimer2Edits) EXPECT_TRUE(control(id).readOnly()) << v.name << " " << id;
        page->userSelect(ids140::kTimer2, 1);
        for (int id : kTimer2Edits) EXPECT_FALSE(control(id).readOnly()) << v.name << " " << id;
    }
    open(kCameraPage140, 2);
    // On 140, side PIR starts at selection 1.
    EXPECT_EQ(control(kSidePir).selection(), 1);
}

// ---- records ----

TEST_F(CameraPage140Test, FreshRecords) {
    // English, TV mode 0, clock 2016-01-02 03:04:05: 1280x720 (2 = 1), beep on at 31.
    open(kCameraPage140, 4);
    // Reading of the record from these tests: byte 2 is video size and byte 4 is video length
    // minus one (10 gives 9). Byte 9 is side PIR, bytes 14 to 19 are the year code and the rest of
    // the clock (2016 gives 6), and byte 29 is the language. Bytes 31 to 37 hold beep, SD cycle,
    // the timer 2 switch and its times.
    EXPECT_EQ(generate(), framed({0, 0, 1, 0, 9, 0, 1, 0, 0, 1, 1, 0, 0, 0, 6, 1, 2, 3, 4, 5,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // No side-PIR list: byte 9 is 0.
    open(kCameraPage157, 10);
    // Only byte 9 differs from the 140 record.
    EXPECT_EQ(generate(), framed({0, 0, 1, 0, 9, 0, 1, 0, 0, 0, 1, 0, 0, 0, 6, 1, 2, 3, 4, 5,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CameraPage140Test, EverySettingMoved) {
    // Kept in the state for both variants; byte 30 becomes 3, the low byte of 0x1203.
    state.tvMode = 0x1203;
    for (const Variant& v : kVariants) {
        open(v.variant, v.model);
        page->userSelect(kCameraMode, 2);
        page->userSelect(kImageSize, 2);
        page->userSelect(kVideoSize, 2);
        page->userSelect(kPictureNumber, 2);
        page->userSelect(kTimeStamp, 1);
        page->userSelect(kSenseLevel, 3);
        if (v.variant.sidePirList) page->userSelect(kSidePir, 0);
        type({{kVideoLength, "45"}});
        page->userSelect(kIntervalUnit, 0);
        type({{kInterval, "30"}});
        page->userSelect(kTimer1, 1);
        type({{kTimer1StartHour, "7"}, {kTimer1StartMinute, "15"}, {kTimer1StopHour, "19"},
              {kTimer1StopMinute, "50"}});
        secondTimerOn();
        page->userSelect(kTimeLapse, 0);
        type({{kTimeLapseHour, "1"}, {kTimeLapseMinute, "2"}, {kTimeLapseSecond, "3"}});
        page->userSelect(kSerialSwitch, 1);
        const int serial[] = {35, 0, 9, 10};
        const int lists[] = {kSerial1, kSerial2, kSerial3, kSerial4};
        for (int i = 0; i < 4; ++i) page->userSelect(lists[i], serial[i]);
        page->userSelect(ids140::kBeep, 0);
        page->userSelect(ids140::kSdCycle, 1);
        page->userSelect(kDateFormat, 2);  // the record keeps year-first order
        // None of these choices is out of range, so no message appears.
        EXPECT_TRUE(host.messages.empty()) << v.name;
        // Byte 9 is 0 on both: side PIR off on 140, no list on 157.
        EXPECT_EQ(generate(), framed({2, 2, 2, 2, 44, 1, 158, 3, 1, 0, 0, 1, 2, 3, 6, 1, 2, 3, 4,
                                      5, 7, 15, 19, 50, 1, 35, 0, 9, 10, 2, 3, 0, 1, 1, 6, 30,
                                      18, 45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0}))
            << v.name;
    }
}

// ---- Default ----

TEST_F(CameraPage140Test, DefaultKeepsWhatEachVariantKeeps) {
    // Default resets most fields but keeps the timer 2 times, beep, SD cycle, date format and
    // interval value. Whether timer 2 stays on depends on defaultTimer2Off, and its edits lock to
    // match.
    for (const Variant& v : kVariants) {
        open(v.variant, v.model);
        secondTimerOn();
        page->userSelect(ids140::kBeep, 0);
        page->userSelect(ids140::kSdCycle, 1);
        type({{kInterval, "5"}, {kVideoLength, "30"}});
        page->userSelect(kVideoSize, 2);
        page->userSelect(kDateFormat, 1);
        page->userSelect(kTimer1, 1);
        type({{kTimer1StartHour, "9"}});
        pressDefault();

        const bool off = v.variant.defaultTimer2Off;
        EXPECT_EQ(control(ids140::kTimer2).selection(), off ? 0 : 1) << v.name;
        for (int id : kTimer2Edits) EXPECT_EQ(control(id).readOnly(), off) << v.name << " " << id;
        EXPECT_EQ(timer2Texts(), (V{"6", "30", "18", "45"})) << v.name;
        EXPECT_EQ(control(ids140::kBeep).selection(), 0) << v.name;
        EXPECT_EQ(control(ids140::kSdCycle).selection(), 1) << v.name;
        EXPECT_EQ(control(kDateFormat).selection(), 1) << v.name;
        EXPECT_EQ(control(kInterval).text(), "5") << v.name;
        // Video length returns to 10 (byte 4 is 9), while the interval value of 5 is kept.
        EXPECT_EQ(control(kVideoLength).text(), "10") << v.name;
        EXPECT_EQ(control(kTimer1StartHour).text(), "0") << v.name;
        EXPECT_TRUE(control(kTimer1StartHour).readOnly()) << v.name;

        const Bytes r = generate();
        EXPECT_EQ(r.at(2), 0) << v.name;  // 1440x1080
        EXPECT_EQ(r.at(4), 9) << v.name;
        EXPECT_EQ(r.at(6), 5) << v.name;
        EXPECT_EQ(r.at(8), 0) << v.name;
        EXPECT_EQ(r.at(9), v.variant.sidePirList ? 1 : 0) << v.name;
        // Timer 1 times reset to zero in bytes 20 to 23.
        EXPECT_EQ(Bytes(r.begin() + 20, r.begin() + 24), Bytes(4, 0)) << v.name;
        EXPECT_EQ(Bytes(r.begin() + 31, r.begin() + 38),
                  (Bytes{0, 1, static_cast<uint8_t>(off ? 0 : 1), 6, 30, 18, 45}))
            << v.name;
    }
}

// A kept interval of 0 seconds would become 0 minutes under the reset unit: it becomes 1, on
// these pages and on page 148, which keeps the interval value too.
TEST_F(CameraPage140Test, DefaultNeverLeavesAZeroMinuteInterval) {
    // Runs on 140, 157 and page 148 with model 6, each on a fresh page.
    for (int which = 0; which < 3; ++which) {
        if (which < 2) {
            open(kVariants[which].variant, kVariants[which].model);
        } else {
            state.modelIndex = 6;
            page = std::make_unique<CameraPage148>(host, state);
            page->onInit();
        }
        page->userSelect(kIntervalUnit, 0);
        type({{kInterval, "0"}});
        EXPECT_EQ(control(kInterval).text(), "0") << which;
        // The folder is typed in because Default and Generate are clicked directly here, not
        // through press.
        page->userType(kFolder, folder.path);
        page->userClick(ids::kDefault);
        EXPECT_EQ(control(kIntervalUnit).selection(), 1) << which;
        EXPECT_EQ(control(kInterval).text(), "1") << which;
        page->userClick(kGenerate);
        // Byte 6 holds the interval, now 1.
        EXPECT_EQ(readFile(folder.path + "/menu.dat").at(6), 1) << which;
    }
    // Any other kept value stays as it was.
    open(kCameraPage157, 8);
    page->userSelect(kIntervalUnit, 0);
    type({{kInterval, "45"}});
    pressDefault();
    EXPECT_EQ(control(kInterval).text(), "45");
}

// ---- the second timer under its own ids ----

TEST_F(CameraPage140Test, SecondTimerChecksAndSwitch) {
    // Each out-of-range timer 2 entry shows the range message and resets its field to "0".
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {ids140::kTimer2StartHour, "45", "Please enter an integer between 0 and 23!"},
        {ids140::kTimer2StopHour, "24", "Please enter an integer between 0 and 23!"},
        {ids140::kTimer2StartMinute, "60", "Please enter an integer between 0 and 59!"},
        {ids140::kTimer2StopMinute, "75", "Please enter an integer between 0 and 59!"},
    };
    for (const Variant& v : kVariants) {
        for (const auto& c : cases) {
            open(v.variant, v.model);
            page->userSelect(ids140::kTimer2, 1);
            // Cleared so only the message from this entry is compared.
            host.messages.clear();
            page->userType(c.id, c.typed);
            EXPECT_EQ(host.messages, V{c.message}) << v.name << " " << c.id;
            EXPECT_EQ(control(c.id).text(), "0") << v.name << " " << c.id;
        }
        // Switched off again: locked, but the times are still written.
        secondTimerOn();
        page->userSelect(ids140::kTimer2, 0);
        for (int id : kTimer2Edits) EXPECT_TRUE(control(id).readOnly()) << v.name;
        // Bytes 33 to 37: the switch reads 0, but 6:30 to 18:45 is still stored.
        const Bytes r = generate();
        EXPECT_EQ(Bytes(r.begin() + 33, r.begin() + 38), (Bytes{0, 6, 30, 18, 45})) << v.name;
    }
}

// Generate reads the controls first: an invalid field shows its message and writes nothing;
// the folder is the one the edit shows.
TEST_F(CameraPage140Test, GenerateReadsTheControlsFirst) {
    // An empty video length stops Generate before any file is created; once 12 is typed, byte 4
    // becomes 11.
    for (const Variant& v : kVariants) {
        open(v.variant, v.model);
        page->userType(kVideoLength, "");
        page->userType(kFolder, folder.path);
        host.messages.clear();
        page->userClick(kGenerate);
        EXPECT_EQ(host.messages, V{"Please enter a whole number."}) << v.name;
        EXPECT_FALSE(std::filesystem::exists(folder.path + "/menu.dat")) << v.name;
        page->userType(kVideoLength, "12");
        EXPECT_EQ(generate().at(4), 11) << v.name;
        // Removed so the next variant's empty-field check starts with no file.
        std::filesystem::remove(folder.path + "/menu.dat");
    }
}

// ---- texts and messages ----

TEST_F(CameraPage140Test, LabelsPerLanguage) {
    // Labels follow the language index; Lithuanian (11) falls back to English where it has no
    // text.
    const struct {
        int language, id;
        const char* text;
    } labels[] = {
        {2, ids140::kBeepLabel, "Beep Sound"},
        {3, ids140::kBeepLabel, "Beep Sound"},
        {1, ids140::kBeepLabel, "声音"},
        {12, ids140::kBeepLabel, "Dźwięk"},
        {13, ids140::kBeepLabel, "ses"},
        {2, ids140::kSdCycleLabel, "SD Cycle"},
        {10, ids140::kSdCycleLabel, "SD Cycle"},
        {1, ids140::kSdCycleLabel, "循环存储"},
        {12, ids140::kSdCycleLabel, "Nadpisywanie"},
        {13, ids140::kSdCycleLabel, "geri dönüşüm"},
        {2, ids140::kTimer2Label, "Timer2"},
        {3, ids140::kTimer2Label, "Zeitschaltuhr2"},
        {2, kTimer1Label, "Timer"},
        {2, kCameraModeLabel, "Mode"},
        {2, kGetTime, "Get Time"},
        {12, kSidePirLabel, "Boczne PIR"},
        {2, kSidePirLabel, "Side PIR"},
        // Lithuanian shows its own texts; English where it has none.
        {11, kCameraModeLabel, "Rezimas"},
        {11, kGenerate, "Issaugoti"},
        {11, kFolderButton, "Pasirinkti"},
        {11, ids140::kTimer2Label, "Laikmatis2"},
        {11, kSidePirLabel, "Soninis PIR"},
        {11, ids140::kBeepLabel, "Beep Sound"},
    };
    for (const auto& l : labels) {
        open(kCameraPage140, 7, l.language);
        EXPECT_EQ(control(l.id).text(), l.text) << l.language << " " << l.id;
    }
    open(kCameraPage157, 8, 11);
    // The two lists hold the same words in opposite order.
    EXPECT_EQ(control(ids140::kSdCycle).entries(), (V{"NE", "TAIP"}));
    EXPECT_EQ(control(kTimeStamp).entries(), (V{"TAIP", "NE"}));
    EXPECT_EQ(control(ids140::kSdCycleLabel).text(), "SD Cycle");
    // Texts only: the language byte keeps Lithuanian.
    EXPECT_EQ(generate().at(29), 11);
    open(kCameraPage157, 8, 3);
    EXPECT_EQ(control(ids140::kBeep).entries(), (V{"Aus", "Ein"}));
}

// systemIsChinese with language 1 gives the Chinese messages. Generate still writes 60 bytes, and
// the Default record still starts with 0xff.
TEST_F(CameraPage140Test, ChineseMessages) {
    for (const Variant& v : kVariants) {
        state.systemIsChinese = true;
        open(v.variant, v.model, 1);
        EXPECT_EQ(press(kGenerate, "相机菜单设置文件已经生成").size(), 60u) << v.name;
        EXPECT_EQ(press(ids::kDefault, "相机菜单出厂设置文件已经生成").at(0), 0xff) << v.name;
    }
}

// ---- the dialog chain ----

// Every model opens a camera page; models 2, 4, 7, 8 and 10 open 140 or 157 with their titles.
TEST(CameraPageFactory, EveryModelOpensItsCameraPage) {
    // Expected camera page template and title for the models that use pages 140 and 157.
    const std::map<int, std::pair<int, const char*>> family = {
        {2, {140, "Quillmark 3904"}}, {4, {140, "Quillmark 3904"}}, {7, {140, "Quillmark 3906"}},
        {8, {157, "Quillmark 3909"}}, {10, {157, "Quillmark 3911"}}};
    // Models run from 1 to kModelCount. Each page's template id must equal the one modelInfo
    // names, so the factory opens no other page.
    for (int model = 1; model <= app::kModelCount; ++model) {
        ui::ScriptedHost host;
        app::AppState state;
        state.modelIndex = model;
        const int templateId = app::modelInfo(model).cameraPage;
        const std::unique_ptr<ui::Page> page = program::makePage(templateId, host, state);
        ASSERT_NE(page, nullptr) << model;
        page->onInit();
        EXPECT_EQ(page->dialog().dialogTemplate().id, templateId) << model;
        // Other models are checked only for opening their own template.
        if (const auto f = family.find(model); f != family.end()) {
            EXPECT_EQ(templateId, f->second.first) << model;
            EXPECT_EQ(page->dialog().title(), f->second.second) << model;
        }
    }
}

}  // namespace
}  // namespace qm::camera
