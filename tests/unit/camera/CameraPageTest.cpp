/*
 * Drives the camera settings page for template 129 through a scripted host and checks both what
 * the dialog shows and the record it writes. The fixture builds a fresh page for a chosen model
 * and language and runs onInit. Tests then feed it typed text, list selections, clicks, Enter and
 * Cancel. The host records every message shown, answers folder prompts from its queue and supplies
 * a clock the tests can set. Records are read back from menu.dat in a temporary folder. The host
 * and state outlive each open(), so a clock or state field set before open() reaches the new page,
 * and messages pile up until cleared.
 */
#include "camera/CameraPage129.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/DefaultFolder.h"
#include "CameraTestSupport.h"
#include "core/SafeWriter.h"
#include "ui/ScriptedHost.h"

namespace qm::camera {
namespace {

using namespace ids;

using namespace test_support;

// Fixture shared by every page-129 test: one host, one state and one temporary folder per test,
// with the page rebuilt on each open().
struct CameraPage129Test : ::testing::Test {
    // Model and language go into the shared state before the page is built, so the new page sees
    // them. Replacing `page` destroys any earlier page, so a reference returned by an earlier
    // open() must not be used after the next one.
    CameraPage129& open(int model = 1, int language = 2) {
        state.modelIndex = model;
        state.languageIndex = language;
        page = std::make_unique<CameraPage129>(host, state);
        page->onInit();
        return *page;
    }
    // Requires an opened page; reads the control as the dialog currently holds it.
    const ui::Control& control(int id) const { return page->dialog().control(id); }
    // Every write in these tests is expected in this file inside the temporary folder.
    std::string menuFile() const { return core::joinPath(folder.path, "menu.dat"); }

    // Types the temporary folder into the folder edit, presses `button` and returns the file.
    Bytes press(int button, const char* expectedMessage) {
        // Typing the folder first makes the press write into the temporary folder instead of the
        // page's default folder.
        page->userType(kFolder, folder.path);
        // Cleared before the click so the check sees only the messages this press caused.
        host.messages.clear();
        page->userClick(button);
        EXPECT_EQ(host.messages, std::vector<std::string>{expectedMessage});
        // Cleared again so the caller's later message checks start empty.
        host.messages.clear();
        return readFile(menuFile());
    }
    // A successful Generate shows exactly kGenerated; anything else fails the EXPECT in press().
    Bytes generate() { return press(kGenerate, kGenerated); }

    // Kept across open() calls: its clock, folder answers and message list carry into each new
    // page.
    ui::ScriptedHost host;
    app::AppState state;
    TempFolder folder;
    std::unique_ptr<CameraPage129> page;
};

// ---- opening ----

TEST_F(CameraPage129Test, OpensWithInitialSelectionsFieldsAndStates) {
    // Model 5 is used so the opening check also covers a model whose image list starts with 12MP.
    open(5);
    EXPECT_EQ(page->dialog().title(), "Quillmark 2806");
    // The side PIR and time-lapse lists open on entry 1. For time lapse that is the entry that
    // keeps its fields locked.
    const std::pair<int, int> selections[] = {
        {kCameraMode, 0}, {kImageSize, 0},    {kVideoSize, 0}, {kPictureNumber, 0},
        {kTimeStamp, 0},  {kSenseLevel, 0},   {kSidePir, 1},   {kIntervalUnit, 1},
        {kTimer1, 0},     {kTimer2, 0},       {kSerialSwitch, 0}, {kSerial1, 0},
        {kSerial4, 0},    {kTimeLapse, 1},    {kDateFormat, 0}};
    for (const auto& [id, selected] : selections) EXPECT_EQ(control(id).selection(), selected) << id;
    EXPECT_EQ(control(kVideoLength).text(), "10");
    EXPECT_EQ(control(kInterval).text(), "1");
    // The clock shows the host's clock in year-first order because the date format opens at entry
    // 0.
    EXPECT_EQ(control(kClock).text(), "2016/01/02 03:04:05");
    EXPECT_TRUE(control(kClock).readOnly());
    EXPECT_EQ(control(kFolder).text(), app::defaultFolder());
    EXPECT_EQ(control(kFolder).maxLength(), 80);
    // Timers and time lapse open switched off, so every time field starts at "0" and cannot be
    // typed into.
    for (int id : kTimeFields) {
        EXPECT_EQ(control(id).text(), "0") << id;
        EXPECT_TRUE(control(id).readOnly()) << id;
    }
    // The serial switch opens at 0, which keeps all four serial lists disabled.
    for (int id : kSerialLists) EXPECT_FALSE(control(id).enabled()) << id;
    // 36 entries, with A at 10 and Z at 35: ten digits followed by 26 letters, so a serial
    // selection index is also the character's position in that run.
    EXPECT_EQ(control(kSerial1).entries().size(), 36u);
    EXPECT_EQ(control(kSerial1).entries()[10], "A");
    EXPECT_EQ(control(kSerial1).entries()[35], "Z");
    // Opening captures the clock into the shared state as well as showing it.
    EXPECT_EQ(state.capturedClock.year, 2016);
}

// Each row gives a model's image and video lists, the entry each opens on, and how many camera
// modes it offers.
TEST_F(CameraPage129Test, ModelDecidesSizeListsAndCameraModes) {
    using V = std::vector<std::string>;
    const struct {
        int model;
        V images;
        int image;
        V videos;
        int video;
        std::size_t modes;
    } cases[] = {
        {1, {"5MP", "12MP", "1.3MP"}, 0, {"640x480", "320x240"}, 0, 3},
        {3, {"5MP", "12MP", "1.3MP"}, 0, {"640x480", "320x240"}, 0, 3},
        {5, {"12MP", "5MP", "1.3MP"}, 0, {"1280x720", "640x480", "320x240"}, 0, 3},
        {13, {"5MP", "12MP", "1.3MP"}, 1, {"1920x1080", "1280x720", "640x480", "320x240"}, 1, 3},
        {17, {"5MP", "12MP", "1.3MP"}, 1, {"1920x1080", "1280x720", "640x480", "320x240"}, 1, 3},
        // A model the table does not list: the last branch of each rule.
        {0, {"5MP", "12MP", "1.3MP"}, 1, {"640x480", "320x240"}, 0, 2},
    };
    // Language 3 is used so entry 1 of the mode list can be checked against the German text for
    // every model.
    for (const auto& c : cases) {
        open(c.model, 3);
        EXPECT_EQ(control(kImageSize).entries(), c.images) << c.model;
        EXPECT_EQ(control(kImageSize).selection(), c.image) << c.model;
        EXPECT_EQ(control(kVideoSize).entries(), c.videos) << c.model;
        EXPECT_EQ(control(kVideoSize).selection(), c.video) << c.model;
        EXPECT_EQ(control(kCameraMode).entries().size(), c.modes) << c.model;
        EXPECT_EQ(control(kCameraMode).entries()[1], "Video-Kamera") << c.model;
    }
}

TEST_F(CameraPage129Test, LanguagesSetLabelsAndListEntries) {
    const struct {
        int language, id;
        const char* text;
    } labels[] = {
        {3, kCameraModeLabel, "Modus"},    {3, kGenerate, "Generieren"},
        {3, kFolderButton, "Auswahl"},     {3, kSidePirLabel, "Seiten-BM"},
        {3, kTimer2Label, "Zeitschaltuhr2"},
        {11, kGenerate, "Issaugoti"},      {11, kExit, "Iseiti"},
        {2, kCameraModeLabel, "Mode"},     {2, kGetTime, "Get Time"},
        {2, kSidePirLabel, "Side PIR"},    {2, ids::kDefault, "Default"},
        // English keeps the template texts of the unit labels and timer 2's start and stop.
        {2, kTimer1StartHourUnit, "Hour"}, {2, kTimer2StopMinuteUnit, "Min"},
        {2, kTimeLapseSecondUnit, "Sec"},  {2, kTimer2StartLabel, "Start:"},
        {2, kVideoLengthUnit, "Sec"},
        {1, kTimer1StartHourUnit, "小时"}, {1, kVideoLengthUnit, "秒钟"},
        {1, kFolderButton, "选择目录"},
        {10, kTimeLapseSecondUnit, "秒"},  {12, kTimer2StopMinuteUnit, "Min."},
        {13, kTimer2StartLabel, "başlat"}, {7, kTimer2Label, "Idokapcs. ora2"},
    };
    // A fresh page per row, because labels are set when the page opens for the state's language.
    for (const auto& l : labels) {
        open(1, l.language);
        EXPECT_EQ(control(l.id).text(), l.text) << l.language << " " << l.id;
    }

    using V = std::vector<std::string>;
    // Language 3 yields German lists, such as the sense level entries and the interval units.
    open(1, 3);
    EXPECT_EQ(control(kSenseLevel).entries(), (V{"Normal", "Hoch", "Niedring", "Aus"}));
    EXPECT_EQ(control(kIntervalUnit).entries(), (V{"Sek", "Min"}));
    open(1, 7);  // Hungarian: the time stamp's stored "Off" is shown as the time lapse's "Ki"
    EXPECT_EQ(control(kTimeStamp).entries(), (V{"Be", "Ki"}));
    EXPECT_EQ(control(kTimeLapse).entries(), (V{"Be", "Ki"}));
    EXPECT_EQ(control(kTimer1).entries(), (V{"Ki", "Be"}));
    open(1, 1);
    // Language 1 shows the date formats in Chinese, in the same year-first, month-first, day-first
    // order as the stored format index.
    EXPECT_EQ(control(kDateFormat).entries(), (V{"年月日", "月日年", "日月年"}));
}

// ---- handlers ----

TEST_F(CameraPage129Test, NumericCorrectionsAfterRangeMessage) {
    // Each row types an out-of-range value and expects the range message and the text shown after
    // it.
    const struct {
        int id;
        const char* typed;
        int min, max;
        const char* shown;
    } cases[] = {
        {kVideoLength, "75", 1, 60, "10"},    {kVideoLength, "0", 1, 60, "10"},
        {kInterval, "61", 0, 60, "1"},        {kTimer1StartHour, "24", 0, 23, "0"},
        {kTimer1StopMinute, "60", 0, 59, "0"}, {kTimer2StopHour, "99", 0, 23, "0"},
        {kTimeLapseSecond, "75", 0, 59, "0"},
    };
    // Every row opens a fresh page, so the text shown after the message equals the value the page
    // opened with: 10 for video length, 1 for interval, 0 for time fields.
    for (const auto& c : cases) {
        open();
        // Timers on and time lapse on (its entry 0) unlock the time fields. A read-only field
        // ignores typing and would show no message.
        page->userSelect(kTimer1, 1);
        page->userSelect(kTimer2, 1);
        page->userSelect(kTimeLapse, 0);
        host.messages.clear();
        // The check runs on typing itself, with no further action.
        page->userType(c.id, c.typed);
        const std::string message = "Please enter an integer between " + std::to_string(c.min) +
                                    " and " + std::to_string(c.max) + "!";
        EXPECT_EQ(host.messages, std::vector<std::string>{message}) << c.id << " " << c.typed;
        EXPECT_EQ(control(c.id).text(), c.shown) << c.id << " " << c.typed;
    }
    // Chinese messages for language 1 only.
    open(1, 1);
    host.messages.clear();
    page->userType(kVideoLength, "75");
    EXPECT_EQ(host.messages, std::vector<std::string>{"请输入一个介于1和60之间的值!"});
}

// Shows that reading the fields stops at the first failure, and that a field holding no number
// keeps its text instead of being corrected.
TEST_F(CameraPage129Test, ExchangeStopsAtFirstFailureAndKeepsNonNumbers) {
    open();
    page->userSelect(kTimer1, 1);
    // Typed through the page, so 7 is read and stored as the timer 1 start hour.
    page->userType(kTimer1StartHour, "7");
    // A bad video length stops the read before the timer field: its new text is not taken.
    page->dialog().edit(kTimer1StartHour).setText("9");
    host.messages.clear();
    // An empty field gets the whole-number message, not the range message, and the text is left
    // empty.
    page->userType(kVideoLength, "");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Please enter a whole number."});
    EXPECT_EQ(control(kVideoLength).text(), "");
    page->userSelect(kIntervalUnit, 1);  // reads again: the same message, and no show
    // The stored values prove the read stopped at video length: the hour is still 7, not 9, and
    // video length keeps 10.
    EXPECT_EQ(page->fieldValue(FieldRole::Timer1StartHour), 7u);
    EXPECT_EQ(page->fieldValue(FieldRole::VideoLength), 10u);
}

// Byte 6 holds the interval. With seconds (unit 0), 128 is added to the value: 0 s gives 128, 30 s
// gives 158, 60 s gives 188. With minutes (unit 1), the value is stored as is, and 0 is shown and
// stored as 1.
TEST_F(CameraPage129Test, IntervalRulesUnderBothUnits) {
    const struct {
        int unit;
        const char* typed;
        const char* shown;
        bool rangeMessage;
        uint8_t byte6;
    } cases[] = {
        {1, "0", "1", false, 1},    {0, "0", "0", false, 128}, {0, "30", "30", false, 158},
        {1, "30", "30", false, 30}, {0, "60", "60", false, 188}, {0, "61", "1", true, 129},
        {1, "75", "1", true, 1},
    };
    for (const auto& c : cases) {
        // Each row opens a fresh page, so the unit it selects is a change from the page's opening
        // unit of minutes.
        open();
        page->userSelect(kIntervalUnit, c.unit);
        host.messages.clear();
        page->userType(kInterval, c.typed);
        EXPECT_EQ(control(kInterval).text(), c.shown) << c.unit << " " << c.typed;
        EXPECT_EQ(host.messages.size(), c.rangeMessage ? 1u : 0u) << c.unit << " " << c.typed;
        EXPECT_EQ(generate().at(6), c.byte6) << c.unit << " " << c.typed;
    }
    // Switching to minutes while the value is 0 makes it 1.
    open();
    page->userSelect(kIntervalUnit, 0);
    page->userType(kInterval, "0");
    page->userSelect(kIntervalUnit, 1);
    EXPECT_EQ(control(kInterval).text(), "1");
}

// Checks which time fields each switch locks and unlocks, and that toggling shows no message.
TEST_F(CameraPage129Test, SwitchesLockAndUnlockTheirFields) {
    open();
    const std::vector<int> timer1{kTimer1StartHour, kTimer1StartMinute, kTimer1StopHour,
                                  kTimer1StopMinute};
    const std::vector<int> timer2{kTimer2StartHour, kTimer2StartMinute, kTimer2StopHour,
                                  kTimer2StopMinute};
    const std::vector<int> lapse{kTimeLapseHour, kTimeLapseMinute, kTimeLapseSecond};
    auto readOnly = [&](const std::vector<int>& fields, bool expected, const char* what) {
        for (int id : fields) EXPECT_EQ(control(id).readOnly(), expected) << what << " " << id;
    };

    // All time fields are read-only at opening, so typed text is ignored.
    page->userType(kTimer1StartHour, "5");  // read-only: ignored
    EXPECT_EQ(control(kTimer1StartHour).text(), "0");

    // Timer 1 on unlocks only its own four fields; timer 2's stay locked.
    page->userSelect(kTimer1, 1);
    readOnly(timer1, false, "timer 1 on");
    readOnly(timer2, true, "timer 1 on");
    page->userType(kTimer1StartHour, "5");
    // Switching off locks the fields again but keeps their values.
    page->userSelect(kTimer1, 0);
    readOnly(timer1, true, "timer 1 off");
    EXPECT_EQ(control(kTimer1StartHour).text(), "5");  // the value stays

    // Timer 2 on leaves the time-lapse fields locked; only the time-lapse list controls them.
    page->userSelect(kTimer2, 1);
    readOnly(timer2, false, "timer 2 on");
    readOnly(lapse, true, "timer 2 on");

    // The time-lapse list has "on" first: its second entry locks the fields.
    page->userSelect(kTimeLapse, 0);
    readOnly(lapse, false, "time lapse on");
    page->userSelect(kTimeLapse, 1);
    readOnly(lapse, true, "time lapse off");

    // The serial switch enables and disables all four serial lists together.
    page->userSelect(kSerialSwitch, 1);
    for (int id : kSerialLists) EXPECT_TRUE(control(id).enabled()) << id;
    page->userSelect(kSerialSwitch, 0);
    for (int id : kSerialLists) EXPECT_FALSE(control(id).enabled()) << id;
    EXPECT_TRUE(host.messages.empty());
}

// Years after 2031 show as 2031 and years before 2010 as 2011, while 2010 itself is kept. Byte 14
// is the year less 2010, so 2031 writes 21, 2010 writes 0 and 2011 writes 1.
TEST_F(CameraPage129Test, ClockYearLimitsAtCapture) {
    const struct {
        int year;
        const char* text;
        uint8_t code;
    } cases[] = {
        {2035, "2031/01/02 03:04:05", 21}, {2031, "2031/01/02 03:04:05", 21},
        {2010, "2010/01/02 03:04:05", 0},  {2009, "2011/01/02 03:04:05", 1},
        {2005, "2011/01/02 03:04:05", 1},
    };
    for (const auto& c : cases) {
        // Set before open() because opening captures the clock.
        host.clock.year = c.year;
        open();
        EXPECT_EQ(control(kClock).text(), c.text) << c.year;
        EXPECT_EQ(generate().at(14), c.code) << c.year;
        // Get Time applies the same limits.
        host.clock.year = 2016;
        page->userClick(kGetTime);
        host.clock.year = c.year;
        page->userClick(kGetTime);
        EXPECT_EQ(control(kClock).text(), c.text) << c.year;
    }
}

// Selecting a date format captures the clock again and redraws it in that order. Format 1 is month
// first, format 2 day first, format 0 year first.
TEST_F(CameraPage129Test, DateFormatCapturesAgainAndOrdersTheClockText) {
    const struct {
        int format;
        const char* text;
    } cases[] = {
        {1, "03/04/2017 05:06:07"}, {2, "04/03/2017 05:06:07"}, {0, "2017/03/04 05:06:07"}};
    for (const auto& c : cases) {
        open();
        // The list opens at 0, so the format-0 row first moves to 2 and then selects 0 from
        // another format, as the other rows do.
        if (c.format == 0) page->userSelect(kDateFormat, 2);
        host.clock = {2017, 3, 4, 5, 6, 7};
        page->userSelect(kDateFormat, c.format);
        EXPECT_EQ(control(kClock).text(), c.text) << c.format;
        // The capture at the format change also lands in the shared state: month 3 from the new
        // host clock.
        EXPECT_EQ(state.capturedClock.month, 3) << c.format;
        // The record keeps year, month, day order whatever the display order.
        const Bytes r = generate();
        // Bytes 14 to 19 for 2017-03-04 05:06:07 are 7 (2017 less 2010), 3, 4, 5, 6, 7 in every
        // display order.
        EXPECT_EQ(Bytes(r.begin() + 14, r.begin() + 20), (Bytes{7, 3, 4, 5, 6, 7})) << c.format;
    }
    // Format 1 is chosen before the clock changes, so Get Time must both read the new clock and
    // keep month-first order.
    open();
    host.clock = {2018, 11, 12, 13, 14, 15};
    page->userSelect(kDateFormat, 1);
    host.clock = {2019, 1, 1, 1, 1, 1};
    page->userClick(kGetTime);  // Get Time keeps the selected format
    EXPECT_EQ(control(kClock).text(), "01/01/2019 01:01:01");
}

// The picker takes the host's queued answer and checks it against the folder edit's 80-character
// limit.
TEST_F(CameraPage129Test, FolderPicker) {
    open();
    // Folder answers are consumed in order, one per click on the folder button.
    host.folderAnswers.push_back(folder.path);
    page->userClick(kFolderButton);
    EXPECT_EQ(control(kFolder).text(), folder.path);

    // Longer than the field's 80 characters: refused, the folder stays.
    host.folderAnswers.push_back("/" + std::string(80, 'x'));
    page->userClick(kFolderButton);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Please enter no more than 80 characters."});
    EXPECT_EQ(control(kFolder).text(), folder.path);

    // "/" plus 79 characters makes exactly 80, which is accepted.
    host.folderAnswers.push_back("/" + std::string(79, 'x'));  // exactly 80: taken
    page->userClick(kFolderButton);
    EXPECT_EQ(control(kFolder).text(), "/" + std::string(79, 'x'));

    // Cancelled, or no path: the folder the user had stays, typed or picked.
    for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
        page->userType(kFolder, folder.path + "/typed");
        host.folderAnswers.push_back(answer);
        page->userClick(kFolderButton);
        EXPECT_EQ(control(kFolder).text(), folder.path + "/typed");
    }
    // Cancel and empty answers add no message of their own.
    EXPECT_EQ(host.messages.size(), 1u);  // only the refusal above
}

#ifdef _WIN32
// On Windows the default folder is the system drive root.
TEST(DefaultFolder, TheSystemDriveOnWindows) { EXPECT_EQ(app::defaultFolder(), "C:\\"); }
#else
TEST(DefaultFolder, HomeDirectoryElsewhereThanWindows) {
    // HOME is saved so the process environment can be restored after the test.
    const char* saved = std::getenv("HOME");
    const std::string previous = saved ? saved : "";
    setenv("HOME", "/media/someone", 1);
    EXPECT_EQ(app::defaultFolder(), "/media/someone");
    unsetenv("HOME");
    // With HOME unset the folder still comes back non-empty.
    EXPECT_FALSE(app::defaultFolder().empty());  // from the password database
    // If HOME was unset at the start, it stays unset after the test.
    if (saved) setenv("HOME", previous.c_str(), 1);
}
#endif

// ---- records ----

TEST_F(CameraPage129Test, FreshPageRecordsPerModel) {
    // Models 1 and 5 open on the first image and video entries. English, TV mode 0, clock
    // 2016-01-02 03:04:05: the CRC of these bytes 0..49 is known to be 9A C8; the side PIR
    // is repeated at 51, outside it.
    Bytes firstEntries(60, 0);
    // Bytes 0 to 19: byte 4 is 9 (video length 10 less 1), byte 6 is 1 (1 minute), byte 9 is the
    // side PIR, byte 14 is 6 (2016 less 2010), and bytes 15 to 19 are month, day, hour, minute and
    // second.
    const uint8_t head[] = {0, 0, 0, 0, 9, 0, 1, 0, 0, 1, 1, 0, 0, 0, 6, 1, 2, 3, 4, 5};
    std::copy(std::begin(head), std::end(head), firstEntries.begin());
    // Byte 29 is the language index, 2 for English.
    firstEntries[29] = 2;
    firstEntries[51] = 1;
    firstEntries[56] = 0x9A;
    firstEntries[57] = 0xC8;
    firstEntries[58] = 0x0D;
    firstEntries[59] = 0x0A;
    // Models 13..17 open on "12MP" and "1280x720".
    const Bytes secondEntries = framed({0, 1, 1, 0, 9, 0, 1, 0, 0, 1, 1, 0, 0, 0,
                                        6, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    // The rows hold references to the two local records, which outlive the loop.
    const struct {
        int model;
        const Bytes& record;
    } cases[] = {{1, firstEntries}, {5, firstEntries}, {15, secondEntries}};
    for (const auto& c : cases) {
        open(c.model);
        EXPECT_EQ(generate(), c.record) << c.model;
    }
}

TEST_F(CameraPage129Test, EverySettingLandsOnItsByteAndDefaultResets) {
    // A TV mode other than 0 is set before opening so its effect on the record is covered.
    state.tvMode = 0x1203;
    open(1);
    page->userSelect(kCameraMode, 2);
    page->userSelect(kImageSize, 2);
    page->userSelect(kVideoSize, 0);
    page->userSelect(kPictureNumber, 2);
    page->userSelect(kTimeStamp, 1);
    page->userSelect(kSenseLevel, 3);
    page->userSelect(kSidePir, 0);
    page->userType(kVideoLength, "45");
    page->userSelect(kIntervalUnit, 0);
    page->userType(kInterval, "30");
    page->userSelect(kTimer1, 1);
    const std::pair<int, const char*> times[] = {
        {kTimer1StartHour, "6"},  {kTimer1StartMinute, "30"}, {kTimer1StopHour, "18"},
        {kTimer1StopMinute, "45"}, {kTimer2StartHour, "7"},   {kTimer2StartMinute, "15"},
        {kTimer2StopHour, "19"},  {kTimer2StopMinute, "50"},  {kTimeLapseHour, "1"},
        {kTimeLapseMinute, "2"},  {kTimeLapseSecond, "3"}};
    page->userSelect(kTimer2, 1);
    page->userSelect(kTimeLapse, 0);
    for (const auto& [id, text] : times) page->userType(id, text);
    page->userSelect(kSerialSwitch, 1);
    const int serial[] = {35, 0, 9, 10};  // "Z", "0", "9", "A"
    for (int i = 0; i < 4; ++i) page->userSelect(kSerialLists[i], serial[i]);
    host.clock = {2020, 6, 7, 8, 9, 10};
    // The date format change captures the 2020 clock, so the record carries 2020 even though the
    // display is day first.
    page->userSelect(kDateFormat, 2);
    EXPECT_TRUE(host.messages.empty());

    // Worked bytes: 44 is 45 s less 1, 158 is 30 s plus 128, 10 is 2020 less 2010, 6 30 18 45 is
    // timer 1, 35 0 9 10 are the serial selections, and 7 15 19 50 is timer 2.
    EXPECT_EQ(generate(), framed({2,  2, 0,  2,  44, 1,  158, 3,  1, 0, 0, 1, 2, 3,
                                  10, 6, 7,  8,  9,  10, 6,   30, 18, 45, 1, 35, 0, 9,
                                  10, 2, 3,  1,  7,  15, 19,  50, 0, 0, 0, 0, 0, 0,
                                  0,  0, 0,  0,  0,  0,  0,   0,  0, 0, 0, 0, 0, 0}));

    // A non-number (an emptied field) left: Default's read complains, the reset goes on. The
    // clock is not captured again.
    page->userType(kVideoLength, "");
    // Moved on to 2030 to show Default does not capture the clock: the record below still carries
    // 10 for 2020.
    host.clock = {2030, 1, 1, 1, 1, 1};
    host.messages.clear();
    page->userType(kFolder, folder.path);
    page->userClick(ids::kDefault);
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"Please enter a whole number.", kFactoryGenerated}));
    // After Default, image and video are back on entry 1, timers and serial are cleared, and the
    // clock bytes keep 2020-06-07 08:09:10.
    EXPECT_EQ(readFile(menuFile()),
              framed({0,  1, 1, 0, 9,  0, 1, 0, 0, 1, 1, 0, 0, 0, 10, 6, 7, 8, 9,
                      10, 0, 0, 0, 0,  0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 0,  0, 0, 0,
                      0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));

    // Default resets the lists to fixed entries, not to the ones the page opened with: image and
    // video go to 1 here, though model 1 opens on 0. The date format stays at 2.
    const std::pair<int, int> selections[] = {
        {kCameraMode, 0}, {kImageSize, 1}, {kVideoSize, 1},    {kPictureNumber, 0},
        {kTimeStamp, 0},  {kSenseLevel, 0}, {kSidePir, 1},     {kIntervalUnit, 1},
        {kTimer1, 0},     {kTimer2, 0},     {kSerialSwitch, 0}, {kSerial1, 0},
        {kSerial4, 0},    {kTimeLapse, 1},  {kDateFormat, 2}};
    for (const auto& [id, selected] : selections) EXPECT_EQ(control(id).selection(), selected) << id;
    EXPECT_EQ(control(kVideoLength).text(), "10");
    EXPECT_EQ(control(kInterval).text(), "1");
    for (int id : kTimeFields) {
        EXPECT_EQ(control(id).text(), "0") << id;
        EXPECT_TRUE(control(id).readOnly()) << id;
    }
    for (int id : kSerialLists) EXPECT_FALSE(control(id).enabled()) << id;
    // The clock keeps its day-first display because the date format survives Default.
    EXPECT_EQ(control(kClock).text(), "07/06/2020 08:09:10");
    // Default writes and leaves the page open.
    EXPECT_FALSE(page->dialog().ended());
}

// Byte 29 is the language index, except that English with chineseOnForeignSystem set writes 1, the
// same as language 1.
TEST_F(CameraPage129Test, LanguageByte) {
    const struct {
        int language;
        bool chineseOnForeignSystem;
        uint8_t byte29;
    } cases[] = {{2, true, 1}, {2, false, 2}, {1, false, 1}, {13, false, 13}};
    for (const auto& c : cases) {
        state.chineseOnForeignSystem = c.chineseOnForeignSystem;
        open(1, c.language);
        // The success message follows the page language: Chinese for language 1.
        const char* message = c.language == 1 ? "相机菜单设置文件已经生成" : kGenerated;
        EXPECT_EQ(press(kGenerate, message).at(29), c.byte29) << c.language;
    }
}

// ---- writing ----

TEST_F(CameraPage129Test, GenerateWritesIntoTheFolderShownAndStaysOpen) {
    open();
    TempFolder other;
    // The folder text is read when Generate is pressed, so the typed path is used without any
    // other action.
    page->userType(kFolder, other.path);  // typed, no other action: used at once
    page->userClick(kGenerate);
    EXPECT_EQ(host.messages, std::vector<std::string>{kGenerated});
    EXPECT_EQ(readFile(other.path + "/menu.dat").size(), 60u);
    // Nothing is written into the fixture's folder, which was not the one shown.
    EXPECT_FALSE(std::filesystem::exists(menuFile()));
    EXPECT_FALSE(page->dialog().ended());

    // Enter presses Generate; generating again replaces the file.
    host.messages.clear();
    page->userType(kFolder, folder.path);
    // Enter acts as Generate and, like it, leaves the page open.
    page->userEnter();
    EXPECT_EQ(host.messages, std::vector<std::string>{kGenerated});
    EXPECT_EQ(readFile(menuFile()).size(), 60u);
    // A second write over the existing file replaces it: still 60 bytes and the same success
    // message.
    page->userEnter();
    EXPECT_EQ(readFile(menuFile()).size(), 60u);
    EXPECT_FALSE(page->dialog().ended());
}

// Writing into a folder that does not exist shows one message giving the file and the reason, in
// the page language, and creates no folder.
TEST_F(CameraPage129Test, UnwritableFolderShowsWhyAndNoSuccess) {
    const std::string missing = core::joinPath(folder.path, "absent");
    const std::string file = core::joinPath(missing, "menu.dat");
    const struct {
        int language;
        int button;
        std::string message;
    } cases[] = {
        {2, kGenerate, "Cannot write " + file + ": the folder does not exist"},
        {2, ids::kDefault, "Cannot write " + file + ": the folder does not exist"},
        {1, kGenerate, "无法写入 " + file + ": 文件夹不存在"},
    };
    for (const auto& c : cases) {
        open(1, c.language);
        host.messages.clear();
        page->userType(kFolder, missing);
        page->userClick(c.button);
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.button;
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
}

// A menu.dat the user marked read-only is named as such (the folder itself is writable), and
// nothing counts as written.
TEST_F(CameraPage129Test, AReadOnlyMenuFileIsToldAsSuch) {
    open();
    page->userType(kFolder, folder.path);
    page->userClick(kGenerate);
    const Bytes before = readFile(menuFile());
    // Only the owner's read bit stays, so the file exists in a writable folder but cannot be
    // opened for writing.
    std::filesystem::permissions(menuFile(), std::filesystem::perms::owner_read);
    host.messages.clear();
    // Cleared so the check below sees whether this second press recorded any write.
    host.written.clear();
    page->userClick(kGenerate);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Cannot write " + menuFile() +
                                                      ": the file is marked read-only"});
    EXPECT_TRUE(host.written.empty());
    // The earlier content is left untouched.
    EXPECT_EQ(readFile(menuFile()), before);
}

// Both the Exit button and Cancel end the dialog with the cancel result and show no message.
TEST_F(CameraPage129Test, ExitEndsWithCancel) {
    for (int how = 0; how < 2; ++how) {
        open();
        if (how == 0) page->userClick(kExit);
        else page->userCancel();
        EXPECT_TRUE(page->dialog().ended());
        EXPECT_EQ(page->dialog().result(), ui::kIdCancel);
        EXPECT_TRUE(host.messages.empty());
    }
}

}  // namespace
}  // namespace qm::camera
