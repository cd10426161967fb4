// Pages 148, 149 and 163 driven through the scripted host: their records byte for byte, their
// Default, and where they depart from the standard page.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "CameraTestSupport.h"
#include "app/ModelTable.h"
#include "camera/CameraPage129.h"
#include "camera/CameraPage148.h"
#include "camera/CameraPage149.h"
#include "camera/CameraPage163.h"
#include "lang/CameraPageTexts.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm::camera {
namespace {

using namespace ids;
using namespace test_support;
using V = std::vector<std::string>;

// Fixture for the other camera pages. The page is held through the CameraPage base, so any page
// type can be opened into the same slot.
struct CameraPagesTest : ::testing::Test {
    template <typename P>
    P& open(int model, int language = 2) {
        state.modelIndex = model;
        state.languageIndex = language;
        auto p = std::make_unique<P>(host, state);
        P& ref = *p;
        page = std::move(p);
        page->onInit();
        return ref;
    }
    const ui::Control& control(int id) const { return page->dialog().control(id); }
    // Joined with a plain "/", unlike the page-129 fixture, which uses core::joinPath.
    std::string menuFile() const { return folder.path + "/menu.dat"; }

    // Types the temporary folder, presses `button`, checks the one message and returns the file.
    Bytes press(int button, const std::string& expectedMessage) {
        // Typing the temporary folder first keeps writes out of the page's default folder.
        page->userType(kFolder, folder.path);
        host.messages.clear();
        page->userClick(button);
        EXPECT_EQ(host.messages, V{expectedMessage});
        host.messages.clear();
        return readFile(menuFile());
    }
    Bytes generate() { return press(kGenerate, kGenerated); }

    // Moves every shared setting away from its initial value: camera mode, pictures, time
    // stamp, sense level, video length 45 s, interval 30 s, both timers on (06:30-18:45 and
    // 07:15-19:50), time lapse on 1:02:03, serial "Z09A".
    void moveSharedSettings() {
        page->userSelect(kCameraMode, 2);
        page->userSelect(kPictureNumber, 2);
        page->userSelect(kTimeStamp, 1);
        page->userSelect(kSenseLevel, 3);
        page->userType(kVideoLength, "45");
        page->userSelect(kIntervalUnit, 0);
        page->userType(kInterval, "30");
        // The switches go on before the times are typed, because locked time fields ignore typing.
        page->userSelect(kTimer1, 1);
        page->userSelect(kTimer2, 1);
        page->userSelect(kTimeLapse, 0);
        const std::pair<int, const char*> times[] = {
            {kTimer1StartHour, "6"},  {kTimer1StartMinute, "30"}, {kTimer1StopHour, "18"},
            {kTimer1StopMinute, "45"}, {kTimer2StartHour, "7"},   {kTimer2StartMinute, "15"},
            {kTimer2StopHour, "19"},  {kTimer2StopMinute, "50"},  {kTimeLapseHour, "1"},
            {kTimeLapseMinute, "2"},  {kTimeLapseSecond, "3"}};
        for (const auto& [id, text] : times) page->userType(id, text);
        page->userSelect(kSerialSwitch, 1);
        const int serial[] = {35, 0, 9, 10};
        // Indices 35, 0, 9 and 10 select Z, 0, 9 and A in the four serial lists.
        const int lists[] = {kSerial1, kSerial2, kSerial3, kSerial4};
        for (int i = 0; i < 4; ++i) page->userSelect(lists[i], serial[i]);
    }

    // Default writes the marker record, byte for byte; the page stays open.
    void pressDefaultForMarker() {
        EXPECT_EQ(press(ids::kDefault, kFactoryGenerated),
                  hex("ff ff ff ff" + zeros(52) + " 90 88 0d 0a"));
        EXPECT_FALSE(page->dialog().ended());
    }

    // Each byte is written with a leading space so the result can be appended directly after
    // another hex string.
    static std::string zeros(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += " 00";
        return s;
    }

    ui::ScriptedHost host;
    app::AppState state;
    TempFolder folder;
    std::unique_ptr<CameraPage> page;
};

// ---- the worked records ----

TEST_F(CameraPagesTest, WorkedRecords) {
    // Page 148, English, TV mode 0, clock 2016-01-02 03:04:05, just opened: models 6 and 9
    // write the same bytes.
    const Bytes record148 = hex("00 00 00 00 09 00 01 00 00 01 01 00 00 00 06 01 02 03 04 05" +
                                zeros(9) + " 02" + zeros(26) + " 9a c8 0d 0a");
    for (int model : {6, 9}) {
        open<CameraPage148>(model);
        EXPECT_EQ(generate(), record148) << model;
    }
    // Page 163 with the password list on and its edit emptied.
    open<CameraPage163>(14);
    // With the password switch on and the edit emptied, bytes 36 to 39 are zero and byte 40 is 1.
    // Byte 9 is 0 here, where pages 129 and 148 write 1.
    page->userSelect(ids163::kPasswordSwitch, 1);
    page->userType(ids163::kPassword, "");
    EXPECT_EQ(generate(), hex("00 01 00 00 09 00 01 00 00 00 01 00 00 00 06 01 02 03 04 05" +
                              zeros(9) + " 02" + zeros(10) + " 01" + zeros(15) + " 5b a2 0d 0a"));
    // Page 149 just opened: 12MP, 1280x720, side PIR on (9 and again 51), recycle off.
    open<CameraPage149>(11);
    EXPECT_EQ(generate(), framed({0, 1, 1, 0, 9, 0, 1, 0, 0, 1, 1, 0, 0, 0, 6, 1, 2, 3, 4, 5,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

// ---- every setting moved, then Default ----

TEST_F(CameraPagesTest, Page148EverySettingThenDefault) {
    state.tvMode = 0x1203;
    open<CameraPage148>(6);
    // Checks the title, lists and controls that set page 148 apart before any setting moves.
    EXPECT_EQ(page->dialog().title(), "Quillmark 2809");
    EXPECT_EQ(control(kImageSize).entries(), (V{"12MP", "5MP", "1.3MP"}));
    EXPECT_EQ(control(kVideoSize).entries(), (V{"1280x720", "640x480", "320x240"}));
    EXPECT_EQ(control(kCameraMode).entries().size(), 3u);
    EXPECT_TRUE(control(kClock).readOnly());
    // Page 148 has no side PIR list at all.
    EXPECT_FALSE(page->dialog().has(kSidePir));
    moveSharedSettings();
    page->userSelect(kImageSize, 2);
    page->userSelect(kVideoSize, 2);
    host.clock = {2020, 6, 7, 8, 9, 10};
    // The format change captures the new clock: bytes 14 to 19 become 10 6 7 8 9 10.
    page->userSelect(kDateFormat, 2);  // captures again; the record keeps year-first order
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(generate(), framed({2, 2, 2, 2, 44, 1, 158, 3, 1, 1, 0, 1, 2, 3, 10, 6, 7, 8, 9,
                                  10, 6, 30, 18, 45, 1, 35, 0, 9, 10, 2, 3, 1, 7, 15, 19, 50,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Page 148's Default writes the marker record and then resets only some controls.
    pressDefaultForMarker();
    // Kept: the interval value (now in minutes), timer 2's times (its switch goes off), the
    // date format and the clock.
    EXPECT_EQ(control(kInterval).text(), "30");
    EXPECT_EQ(control(kIntervalUnit).selection(), 1);
    // Timer 2's times survive while its switch goes off, so bytes 32 to 35 still hold 7 15 19 50
    // in the next record.
    EXPECT_EQ(control(kTimer2StartHour).text(), "7");
    EXPECT_EQ(control(kTimer1StartHour).text(), "0");
    EXPECT_EQ(control(kDateFormat).selection(), 2);
    EXPECT_EQ(control(kClock).text(), "07/06/2020 08:09:10");
    for (int id : kTimeFields) EXPECT_TRUE(control(id).readOnly()) << id;
    for (int id : kSerialLists) EXPECT_FALSE(control(id).enabled()) << id;
    EXPECT_EQ(generate(), framed({0, 0, 0, 0, 9, 0, 30, 0, 0, 1, 1, 0, 0, 0, 10, 6, 7, 8, 9,
                                  10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 7, 15, 19, 50,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// On page 163 the clock can be typed into, and a password edit of at most four characters stays
// locked until its switch is turned on.
TEST_F(CameraPagesTest, Page163EverySettingThenDefault) {
    state.tvMode = 0x1203;
    open<CameraPage163>(14);
    EXPECT_EQ(page->dialog().title(), "Quillmark 1407");
    EXPECT_EQ(control(kImageSize).entries(), (V{"3MP", "5MP", "1.3MP"}));
    EXPECT_EQ(control(kVideoSize).entries(), (V{"640x480", "320x240"}));
    EXPECT_EQ(control(kCameraMode).entries().size(), 3u);
    EXPECT_EQ(control(ids163::kPassword).text(), "6305");
    EXPECT_EQ(control(ids163::kPassword).maxLength(), 4);
    EXPECT_TRUE(control(ids163::kPassword).readOnly());
    EXPECT_FALSE(control(kClock).readOnly());
    moveSharedSettings();
    page->userSelect(kImageSize, 2);
    page->userSelect(kVideoSize, 1);
    page->userSelect(ids163::kPasswordSwitch, 1);
    EXPECT_FALSE(control(ids163::kPassword).readOnly());
    page->userType(ids163::kPassword, "4721");
    page->userSelect(kDateFormat, 2);
    // Typed in day-first order to match format 2; the record still stores year, month, day: 6
    // (2016 less 2010), 12, 25.
    page->userType(kClock, "25/12/2016 08:05:00");
    EXPECT_TRUE(host.messages.empty());
    // Bytes 36 to 40 are the typed password digits 4 7 2 1 followed by its switch, 1.
    EXPECT_EQ(generate(), framed({2, 2, 1, 2, 44, 1, 158, 3, 1, 0, 0, 1, 2, 3, 6, 12, 25, 8, 5,
                                  0, 6, 30, 18, 45, 1, 35, 0, 9, 10, 2, 3, 1, 7, 15, 19, 50,
                                  4, 7, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));

    // After Default the password edit shows 6305 again and is locked, and the next record writes 6
    // 3 0 5 with switch 0.
    pressDefaultForMarker();
    // The date format goes back to year first: the typed clock is rewritten in that order.
    EXPECT_EQ(control(kClock).text(), "2016/12/25 08:05:00");
    EXPECT_EQ(control(ids163::kPassword).text(), "6305");
    EXPECT_TRUE(control(ids163::kPassword).readOnly());
    for (int id : kTimeFields) EXPECT_TRUE(control(id).readOnly()) << id;
    EXPECT_EQ(generate(), framed({0, 1, 0, 0, 9, 0, 1, 0, 0, 0, 1, 0, 0, 0, 6, 12, 25, 8, 5, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0, 6, 3, 0, 5,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CameraPagesTest, Page149EverySettingThenDefault) {
    state.tvMode = 0x1203;
    // Models 11 and 12 both open page 149; the checks after the loop use model 12's page.
    for (int model : {11, 12}) {
        open<CameraPage149>(model);
        EXPECT_EQ(page->dialog().title(), "Quillmark 2815");
    }
    EXPECT_EQ(control(kImageSize).entries(), (V{"5MP", "12MP"}));
    EXPECT_EQ(control(kVideoSize).entries(), (V{"1920x1080", "1280x720", "640x480", "320x240"}));
    EXPECT_EQ(control(kCameraMode).entries().size(), 3u);
    EXPECT_EQ(control(ids149::kLongitudeDirection).entries(), (V{"E", "W"}));
    EXPECT_EQ(control(ids149::kLatitudeDirection).entries(), (V{"S", "N"}));
    moveSharedSettings();
    page->userSelect(kImageSize, 0);
    page->userSelect(kVideoSize, 3);
    // Recycle is byte 36; side PIR 0 clears both byte 9 and byte 51.
    page->userSelect(ids149::kRecycle, 1);
    page->userSelect(kSidePir, 0);
    // 122 degrees 25'10" west, 37 degrees 46'30" north.
    page->userSelect(ids149::kLongitudeDirection, 1);
    page->userSelect(ids149::kLatitudeDirection, 1);
    const std::pair<int, const char*> position[] = {
        {ids149::kLongitudeDegrees, "122"}, {ids149::kLongitudeMinutes, "25"},
        {ids149::kLongitudeSeconds, "10"},  {ids149::kLatitudeDegrees, "37"},
        {ids149::kLatitudeMinutes, "46"},   {ids149::kLatitudeSeconds, "30"}};
    for (const auto& [id, text] : position) page->userType(id, text);
    page->userSelect(kDateFormat, 1);
    page->userType(kClock, "12/25/2016 08:05:00");
    EXPECT_TRUE(host.messages.empty());
    // Byte 40 is the longitude direction, 41 to 43 are 122 25 10, byte 44 is the latitude
    // direction, and 45 to 47 are 37 46 30.
    EXPECT_EQ(generate(), framed({2, 0, 3, 2, 44, 1, 158, 3, 1, 0, 0, 1, 2, 3, 6, 12, 25, 8, 5,
                                  0, 6, 30, 18, 45, 1, 35, 0, 9, 10, 2, 3, 1, 7, 15, 19, 50,
                                  1, 0, 0, 0, 1, 122, 25, 10, 1, 37, 46, 30, 0, 0, 0, 0, 0, 0, 0,
                                  0}));

    // Default keeps the position, directions and recycle, but sets side PIR back on (bytes 9 and
    // 51 become 1) and the image and video lists back to entry 1.
    pressDefaultForMarker();
    // Kept: position, directions, recycle. The clock is rewritten year first.
    EXPECT_EQ(control(ids149::kLongitudeDegrees).text(), "122");
    EXPECT_EQ(control(ids149::kRecycle).selection(), 1);
    EXPECT_EQ(control(kClock).text(), "2016/12/25 08:05:00");
    for (int id : kTimeFields) EXPECT_TRUE(control(id).readOnly()) << id;
    EXPECT_EQ(generate(), framed({0, 1, 1, 0, 9, 0, 1, 0, 0, 1, 1, 0, 0, 0, 6, 12, 25, 8, 5, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0,
                                  1, 0, 0, 0, 1, 122, 25, 10, 1, 37, 46, 30, 0, 0, 0, 1, 0, 0, 0,
                                  0}));
}

// ---- page 163: the wireless password ----

TEST_F(CameraPagesTest, WirelessPasswordDigits) {
    const struct {
        const char* typed;
        int finalSwitch;
        Bytes bytes36to40;
    } cases[] = {
        {"12", 1, {1, 2, 0, 0, 1}},
        {"", 1, {0, 0, 0, 0, 1}},
        {"9087", 0, {9, 0, 8, 7, 0}},  // typed while on, then switched off: still written
        {"7", 1, {7, 0, 0, 0, 1}},      // missing digits give 0
    };
    for (const auto& c : cases) {
        open<CameraPage163>(14);
        page->userSelect(ids163::kPasswordSwitch, 1);
        page->userType(ids163::kPassword, c.typed);
        page->userSelect(ids163::kPasswordSwitch, c.finalSwitch);
        const Bytes r = generate();
        EXPECT_EQ(Bytes(r.begin() + 36, r.begin() + 41), c.bytes36to40) << c.typed;
    }
    // Off: the edit takes no typing.
    open<CameraPage163>(14);
    // With the switch off, the edit keeps its 6305 and ignores typing.
    page->userType(ids163::kPassword, "1111");
    EXPECT_EQ(control(ids163::kPassword).text(), "6305");
}

// ---- page 149: the position ----

TEST_F(CameraPagesTest, PositionStaysWithin180And90Degrees) {
    using namespace ids149;
    const std::string range90 = "Please enter an integer between 0 and 90!";
    const std::string range180 = "Please enter an integer between 0 and 180!";
    const std::string range59 = "Please enter an integer between 0 and 59!";
    const struct {
        std::vector<std::pair<int, const char*>> typed;
        V messages;
        std::vector<std::pair<int, const char*>> shown;
    } cases[] = {
        {{{kLongitudeDegrees, "180"}, {kLongitudeMinutes, "30"}}, {}, {{kLongitudeMinutes, "0"}}},
        {{{kLongitudeMinutes, "15"}, {kLongitudeSeconds, "20"}, {kLongitudeDegrees, "180"}},
         {},
         {{kLongitudeMinutes, "0"}, {kLongitudeSeconds, "0"}, {kLongitudeDegrees, "180"}}},
        {{{kLatitudeMinutes, "10"}, {kLatitudeDegrees, "95"}},
         {range90},
         {{kLatitudeDegrees, "90"}, {kLatitudeMinutes, "0"}, {kLatitudeSeconds, "0"}}},
        {{{kLongitudeDegrees, "200"}}, {range180}, {{kLongitudeDegrees, "180"}}},
        {{{kLongitudeDegrees, "12"}, {kLongitudeMinutes, "75"}},
         {range59},
         {{kLongitudeMinutes, "59"}, {kLongitudeDegrees, "12"}}},
        {{{kLatitudeDegrees, "90"}, {kLatitudeSeconds, "5"}}, {}, {{kLatitudeSeconds, "0"}}},
        {{{kLatitudeDegrees, "89"}, {kLatitudeSeconds, "59"}}, {}, {{kLatitudeSeconds, "59"}}},
    };
    for (const auto& c : cases) {
        open<CameraPage149>(11);
        // Fields are typed in the listed order, so a row can show either degrees clamping what was
        // typed before them or minutes typed after the degrees.
        for (const auto& [id, text] : c.typed) page->userType(id, text);
        EXPECT_EQ(host.messages, c.messages) << c.typed.back().second;
        for (const auto& [id, text] : c.shown)
            EXPECT_EQ(control(id).text(), text) << c.typed.back().second << " " << id;
        // Cleared per row, because opening a page does not clear the host's messages.
        host.messages.clear();
    }
    // The corrected position is what Generate writes.
    open<CameraPage149>(11);
    page->userType(kLatitudeMinutes, "20");
    page->userType(kLatitudeDegrees, "91");
    host.messages.clear();
    const Bytes r = generate();
    // Latitude 91 with minutes 20 gives direction 0, degrees 90 and minutes and seconds 0 in bytes
    // 44 to 47.
    EXPECT_EQ(Bytes(r.begin() + 44, r.begin() + 48), (Bytes{0, 90, 0, 0}));
}

// In every language checked, recycle opens on off, which writes 0 at byte 36; entry 1 writes 1.
TEST_F(CameraPagesTest, RecycleOffFirstInEveryLanguage) {
    const struct {
        int language;
        V entries;
    } cases[] = {{3, {"Aus", "Ein"}},     {2, {"OFF", "ON"}},     {6, {"Arret", "Marche"}},
                 {13, {"kapama", "açık"}}, {12, {"Wył.", "Wł."}}};
    for (const auto& c : cases) {
        open<CameraPage149>(11, c.language);
        EXPECT_EQ(control(ids149::kRecycle).entries(), c.entries) << c.language;
        EXPECT_EQ(control(ids149::kRecycle).selection(), 0) << c.language;
        EXPECT_EQ(generate().at(36), 0) << c.language;
        page->userSelect(ids149::kRecycle, 1);
        EXPECT_EQ(generate().at(36), 1) << c.language;
    }
}

// ---- texts ----

TEST_F(CameraPagesTest, LabelsAndListsPerLanguage) {
    const struct {
        int template_, language, id;
        const char* text;
    } labels[] = {
        {163, 2, ids163::kPasswordLabel, "Wireless PWD"},
        {163, 3, ids163::kPasswordLabel, "Wireless PWD"},
        {163, 1, ids163::kPasswordLabel, "无线密码"},
        {163, 12, ids163::kPasswordLabel, "Bezprz. PWD"},
        {163, 13, ids163::kPasswordLabel, "kablosuz PWD"},
        {163, 2, kTimer1Label, "Timer1"},
        {163, 3, kTimer1Label, "Zeitschaltuhr1"},
        {163, 10, kTimer1Label, "タイマー1"},
        {163, 2, kTimer2Label, "Timer2"},
        {148, 2, kTimer1Label, "Timer"},
        {148, 2, kCameraModeLabel, "Mode"},
        {149, 2, kTimer1Label, "Timer1"},
        {149, 2, ids149::kLatitudeLabel, "Latitude:"},
        {149, 1, ids149::kLatitudeLabel, "纬度:"},
        {149, 3, ids149::kLongitudeLabel, "Längengrad:"},
        {149, 6, ids149::kCoordinateLabel, "coordonnées"},
        {149, 2, ids149::kRecycleLabel, "Recycle"},
        {149, 1, ids149::kSideSensorLabel, "侧面PIR"},
        {149, 12, ids149::kLongitudeLabel, "Dług. geogr:"},
        // Turkish shows the Turkish texts of the other camera pages on this page, and the
        // template's where there are none.
        {149, 13, ids149::kRecycleLabel, "geri dönüşüm"},
        {149, 13, ids149::kDegreeLabel, "Degree"},
        {149, 13, ids149::kMinuteLabel, "dakika"},
        {149, 13, kGenerate, "oluştur"},
        {149, 13, kFolderButton, "seçenek"},
        {163, 13, kGenerate, "oluştur"},
    };
    // Each template is opened for a model that uses it: 6 for 148, 11 for 149, 14 for 163.
    for (const auto& l : labels) {
        if (l.template_ == 148) open<CameraPage148>(6, l.language);
        if (l.template_ == 149) open<CameraPage149>(11, l.language);
        if (l.template_ == 163) open<CameraPage163>(14, l.language);
        EXPECT_EQ(control(l.id).text(), l.text) << l.template_ << " " << l.language << " " << l.id;
    }

    const struct {
        int template_, language;
        V pictures;
    } pictures[] = {
        {163, 2, {"01 Photo", "02 Photos", "03 Photos"}},
        {163, 6, {"01 Photo", "02 Photos", "03 Photos"}},
        {163, 10, {"01 Photo", "02 Photos", "03 Photos"}},
        {163, 3, {"01 Foto", "02 Foto", "03 Foto"}},
        {149, 2, {"01 Photo", "02 Photos", "03 Photos"}},
        {149, 6, {"01 Photo", "02 Photo", "03 Photo"}},
        {148, 2, {"01 Photo", "02 Photo", "03 Photo"}},
    };
    // The photo counts use models 9 and 12, the other models of pages 148 and 149.
    for (const auto& p : pictures) {
        if (p.template_ == 148) open<CameraPage148>(9, p.language);
        if (p.template_ == 149) open<CameraPage149>(12, p.language);
        if (p.template_ == 163) open<CameraPage163>(14, p.language);
        EXPECT_EQ(control(kPictureNumber).entries(), p.pictures) << p.template_ << " " << p.language;
    }

    // The Turkish time stamp list has on first, while recycle has off first.
    open<CameraPage149>(11, 13);
    EXPECT_EQ(control(kTimeStamp).entries(), (V{"açık", "kapama"}));
    EXPECT_EQ(control(ids149::kRecycle).entries(), (V{"kapama", "açık"}));  // off first
    open<CameraPage149>(11, 1);
    EXPECT_EQ(control(ids149::kLongitudeDirection).entries(), (V{"东", "西"}));
    EXPECT_EQ(control(ids149::kLatitudeDirection).entries(), (V{"南", "北"}));
    EXPECT_EQ(control(ids149::kRecycle).entries(), (V{"关", "开"}));
}

// Texts only: Turkish (shown in the texts of its own since they were corrected) and Polish
// write, for the same choices, the bytes English writes but for the language byte; messages
// keep the language chosen.
TEST_F(CameraPagesTest, TurkishOnPage149WritesItsOwnLanguage) {
    // Applies the same choices on page 149 in a given language and returns the record.
    auto record = [&](int language) {
        open<CameraPage149>(11, language);
        moveSharedSettings();
        page->userSelect(ids149::kRecycle, 1);
        page->userSelect(kSidePir, 0);
        page->userSelect(ids149::kLatitudeDirection, 1);
        page->userSelect(kDateFormat, 2);
        return generate();
    };
    const Bytes english = record(lang::kEnglish);
    for (int language : {lang::kTurkish, lang::kPolish}) {
        const Bytes bytes = record(language);
        ASSERT_EQ(bytes.size(), english.size());
        EXPECT_EQ(bytes.at(29), language);
        // Bytes 56 and up are left out: with byte 29 different, the check value computed over the
        // earlier bytes differs too.
        for (std::size_t i = 0; i < 56; ++i) {
            if (i != 29) {
                EXPECT_EQ(bytes[i], english[i]) << "byte " << i << ", language " << language;
            }
        }
    }
    host.messages.clear();
    // The page open here is the Polish one from the last pass of the loop, and its range message
    // is the English text.
    page->userType(kVideoLength, "75");
    EXPECT_EQ(host.messages, V{"Please enter an integer between 1 and 60!"});
}

// ---- the typed clock ----

TEST_F(CameraPagesTest, TypedClockIsCheckedOnGenerate) {
    // A typed clock is checked only when Generate is pressed, against the pattern of the selected
    // format and the page's year limits.
    const struct {
        int template_, format;
        const char* text;
        int language;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {163, 0, "2016/13/40 25:61:61", 2, "Please enter a valid date and time (YYYY/MM/DD hh:mm:ss)."},
        {149, 1, "02/29/2017 10:00:00", 2, "Please enter a valid date and time (MM/DD/YYYY hh:mm:ss)."},
        {149, 2, "2016/12/25 08:05:00", 2, "Please enter a valid date and time (DD/MM/YYYY hh:mm:ss)."},
        {163, 0, "2035/01/01 00:00:00", 1, "请输入有效的日期和时间 (YYYY/MM/DD hh:mm:ss)。"},
        {163, 2, "12/2016 08:05:00", 2, "Please enter a valid date and time (DD/MM/YYYY hh:mm:ss)."},
        {149, 0, "2016/02/29 10:00:00", 2, nullptr},
        {163, 1, " 02/29/2028  23:59:59 ", 2, nullptr},
    };
    for (const auto& c : cases) {
        if (c.template_ == 149) open<CameraPage149>(11, c.language);
        else open<CameraPage163>(14, c.language);
        page->userSelect(kDateFormat, c.format);
        page->userType(kClock, c.text);
        page->userType(kFolder, folder.path);
        host.messages.clear();
        page->userClick(kGenerate);
        if (c.message) {
            EXPECT_EQ(host.messages, V{c.message}) << c.text;
            // A refused clock writes nothing and leaves the typed text as it was.
            EXPECT_FALSE(std::filesystem::exists(menuFile())) << c.text;
            EXPECT_EQ(control(kClock).text(), c.text) << c.text;
        } else {
            EXPECT_EQ(host.messages.size(), 1u) << c.text;
            EXPECT_EQ(readFile(menuFile()).size(), 60u) << c.text;
            // Removed so the next refused row can check that no file exists.
            std::filesystem::remove(menuFile());
        }
    }
}

// A typed clock stays through folder picking, switch changes and typing into other fields. Only
// Get Time replaces it with the host clock.
TEST_F(CameraPagesTest, TypedClockSurvivesRedrawsUntilGetTime) {
    open<CameraPage163>(14);
    page->userType(kClock, "2019/05/06 07:08:09");
    host.folderAnswers.push_back(folder.path);
    page->userClick(kFolderButton);
    page->userSelect(kTimer1, 1);
    page->userType(kVideoLength, "20");
    EXPECT_EQ(control(kClock).text(), "2019/05/06 07:08:09");
    const Bytes r = generate();
    // The typed 2019-05-06 07:08:09 is written as 9 5 6 7 8 9.
    EXPECT_EQ(Bytes(r.begin() + 14, r.begin() + 20), (Bytes{9, 5, 6, 7, 8, 9}));
    page->userClick(kGetTime);
    EXPECT_EQ(control(kClock).text(), "2016/01/02 03:04:05");
}

// ---- reading the controls before writing, on every page ----

TEST_F(CameraPagesTest, GenerateWritesNothingWhileAFieldIsInvalid) {
    // The same check on each of the four page types: a field holding no number stops Generate
    // before any write.
    for (int which = 0; which < 4; ++which) {
        if (which == 0) open<CameraPage129>(1);
        if (which == 1) open<CameraPage148>(6);
        if (which == 2) open<CameraPage149>(11);
        if (which == 3) open<CameraPage163>(14);
        page->userType(kVideoLength, "");
        page->userType(kFolder, folder.path);
        host.messages.clear();
        page->userClick(kGenerate);
        EXPECT_EQ(host.messages, V{"Please enter a whole number."}) << which;
        EXPECT_FALSE(std::filesystem::exists(menuFile())) << which;
        page->userType(kVideoLength, "12");
        // Video length 12 is written as 11 at byte 4.
        EXPECT_EQ(generate().at(4), 11) << which;
        // Removed so the next page's "no file" check starts clean.
        std::filesystem::remove(menuFile());
    }
}

// ---- the mechanism refuses a list that is another kind of control ----

TEST(CameraPageLayout, ListMustBeAList) {
    ui::ScriptedHost host;
    app::AppState state;
    CameraPageLayout layout;
    layout.dialogTemplate = &cameraPage163Template();  // 1028 is the password edit there
    EXPECT_THROW(CameraPage(host, state, layout), std::logic_error);
    // Marking the side PIR as absent removes the clash, so the same template and layout then
    // construct.
    layout.listIds.sidePir = kNoList;
    EXPECT_NO_THROW(CameraPage(host, state, layout));
}

// ---- the dialog chain ----

TEST(CameraPageFactory, ModelsOpenTheirPages) {
    const struct {
        int model;
        const char* title;
    } cases[] = {{6, "Quillmark 2809"}, {9, "Quillmark 2811"}, {11, "Quillmark 2815"},
                 {12, "Quillmark 2815"}, {14, "Quillmark 1407"}};
    for (const auto& c : cases) {
        ui::ScriptedHost host;
        app::AppState state;
        state.modelIndex = c.model;
        const int templateId = app::modelInfo(c.model).cameraPage;
        const std::unique_ptr<ui::Page> page = program::makePage(templateId, host, state);
        // A null page means the factory does not know the template id; the remaining checks for
        // that model are skipped.
        ASSERT_NE(page, nullptr) << c.model;
        page->onInit();
        EXPECT_EQ(page->dialog().dialogTemplate().id, templateId) << c.model;
        EXPECT_EQ(page->dialog().title(), c.title) << c.model;
    }
}

}  // namespace
}  // namespace qm::camera

namespace qm::camera {
namespace {

// A page has one width: every frame across the page (the blocks below the grid) ends where
// the grid's right column ends.
TEST(CameraTemplates, FramesAcrossThePageEndWithTheGrid) {
    // Every factory page is opened with the first model that uses it; pages that are not camera
    // pages are skipped.
    for (const auto& [id, models] : program::factoryPages()) {
        ui::ScriptedHost host;
        app::AppState state;
        state.modelIndex = models.front();
        const auto page = program::makePage(id, host, state);
        if (dynamic_cast<const CameraPage*>(page.get()) == nullptr) continue;
        const ui::DialogTemplate& t = page->dialog().dialogTemplate();
        // Right edge of the widest-reaching frame, taken over all group controls.
        int right = 0;
        for (const ui::ControlTemplate& c : t.controls)
            if (c.kind == ui::ControlKind::Group) right = std::max(right, c.rect.x + c.rect.width);
        for (const ui::ControlTemplate& c : t.controls) {
            // Frames wider than half the dialog count as spanning the page; each must end exactly
            // at that right edge.
            if (c.kind == ui::ControlKind::Group && c.rect.width > t.width / 2) {
                EXPECT_EQ(c.rect.x + c.rect.width, right)
                    << "page " << id << ": the frame at y " << c.rect.y;
            }
        }
    }
}

}  // namespace
}  // namespace qm::camera
