// generate against the pages themselves: for every page the model table opens (every page
// the factory builds), a user's actions on the page and the equivalent settings file must give
// the same file, byte for byte, and the same messages. And the files the real-window roads
// write come out of generate too.

#include "settings/PageDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "../core/ExpectedConfigFile.h"
#include "../core/TempFolder.h"
#include "app/ModelTable.h"
#include "camera/CameraPage.h"
#include "lang/Languages.h"
#include "mms/MmsIds.h"
#include "mms/MmsPage.h"
#include "program/PageFactory.h"
#include "smtp/SmtpIds.h"
#include "smtp/SmtpPage.h"
#include "ui/ScriptedHost.h"

namespace qm::settings {
namespace {

using core::CardFileKind;
using core::test::TempFolder;
using Bytes = std::vector<uint8_t>;
using Act = std::function<void(ui::Page&)>;

// One fixed clock serves both the page's host and generate, so whatever the files or messages take
// from the time matches on both roads.
constexpr ui::LocalTime kClock{2016, 1, 2, 3, 4, 5};

// One thing a user does on the page, and the setting that asks generate for the same.
struct Step {
    // generate receives the setting while act does the same on a page, so each step feeds both
    // roads of one case.
    Setting setting;
    Act act;
};

// The third field marks numbers: text passes the value as given with false, number turns 20 into
// "20" and marks it true.
Setting text(const std::string& key, const std::string& value) { return {key, value, false}; }
Setting number(const std::string& key, int value) { return {key, std::to_string(value), true}; }

Act select(int id, int position) {
    // Acts capture ids and values by copy, so they can run after the builders that made them have
    // returned.
    return [id, position](ui::Page& p) { p.userSelect(id, position); };
}
Act type(int id, const std::string& value) {
    return [id, value](ui::Page& p) { p.userType(id, value); };
}
Act inTurn(std::vector<Act> acts) {
    // The acts run in the listed order, which steps rely on, for example switching a timer on
    // before typing its times.
    return [acts](ui::Page& p) {
        for (const Act& a : acts) a(p);
    };
}

// Choosing a list's entry, as the English page names it.
Step entryAt(ui::Page& english, const std::string& key, int id, int position) {
    // The value comes from the English page, so the setting names the entry in English whatever
    // language the user's page shows.
    const ui::Control& list = english.dialog().control(id);
    return {text(key, list.entries().at(static_cast<std::size_t>(position))), select(id, position)};
}
// The entry after the one shown (the first after the last).
Step nextEntry(ui::Page& english, const std::string& key, int id) {
    const ui::Control& list = english.dialog().control(id);
    // The modulo wraps: with three entries and entry 2 shown, position (2 + 1) % 3 = 0 is chosen.
    return entryAt(english, key, id, (list.selection() + 1) % static_cast<int>(list.entries().size()));
}

struct OpenPage {
    ui::ScriptedHost host;
    app::AppState state;
    std::unique_ptr<ui::Page> page;
};

// Model, language and TV mode are set in the state before the factory builds the page; makePage
// may give no page, and onInit runs only on one it built.
std::unique_ptr<OpenPage> openPage(int templateId, int model, int language, int tvMode) {
    auto p = std::make_unique<OpenPage>();
    p->host.clock = kClock;
    p->state.modelIndex = model;
    p->state.languageIndex = language;
    p->state.tvMode = tvMode;
    p->page = program::makePage(templateId, p->host, p->state);
    if (p->page) p->page->onInit();
    return p;
}

// ---- the steps of each kind of page, from the page's own layout or variant ----

std::vector<Step> cameraSteps(ui::Page& english) {
    using camera::FieldRole;
    // The reference cast throws std::bad_cast if the page is not a camera page; the steps follow
    // this page's own layout.
    const auto& layout = dynamic_cast<const camera::CameraPage&>(english).layout();
    const camera::ListIds& ids = layout.listIds;
    // Finds the number field bound to a role; when none is, the failure is recorded and id 0
    // returned, so the remaining steps still get built.
    auto field = [&layout](FieldRole role) {
        for (const camera::Binding& b : layout.bindings)
            if (b.kind == camera::Binding::Kind::Number && b.number.role == role) return b.number.id;
        ADD_FAILURE() << "no field of role " << static_cast<int>(role);
        return 0;
    };
    // A reference return has nothing to give for a missing switch, so that case throws instead.
    auto switchOf = [&layout](int listId) -> const camera::SwitchSetup& {
        for (const camera::SwitchSetup& s : layout.switches)
            if (s.listId == listId) return s;
        throw std::logic_error("no switch " + std::to_string(listId));
    };
    // lockedAt is the off position; on takes 1 when lockedAt is 0 and 0 otherwise.
    auto on = [&](int listId) { return select(listId, switchOf(listId).lockedAt == 0 ? 1 : 0); };
    auto off = [&](int listId) { return select(listId, switchOf(listId).lockedAt); };
    // Types each field in the given order, joined into one act.
    auto times = [&](std::initializer_list<std::pair<FieldRole, const char*>> values) {
        std::vector<Act> acts;
        for (const auto& [role, value] : values) acts.push_back(type(field(role), value));
        return inTurn(acts);
    };

    std::vector<Step> steps;
    const std::pair<const char*, int> lists[] = {
        {"camera_mode", ids.cameraMode}, {"image_size", ids.imageSize},
        {"video_size", ids.videoSize},   {"picture_number", ids.pictureNumber},
        {"time_stamp", ids.timeStamp},   {"sense_level", ids.senseLevel},
        {"side_pir", ids.sidePir},       {"date_format", ids.dateFormat}};
    // Lists the layout lacks carry kNoList and are skipped, so one table serves every camera page.
    for (const auto& [key, id] : lists)
        if (id != camera::kNoList) steps.push_back(nextEntry(english, key, id));
    steps.push_back({number("video_length", 20), type(field(FieldRole::VideoLength), "20")});
    steps.push_back({text("interval", "30s"),
                     inTurn({select(ids.intervalUnit, 0), type(field(FieldRole::Interval), "30")})});
    // The setting writes hh:mm while the fields receive the plain numbers 6, 30, 18 and 45.
    steps.push_back({text("timer1", "06:30-18:45"),
                     inTurn({on(ids.timer1), times({{FieldRole::Timer1StartHour, "6"},
                                                    {FieldRole::Timer1StartMinute, "30"},
                                                    {FieldRole::Timer1StopHour, "18"},
                                                    {FieldRole::Timer1StopMinute, "45"}})})});
    // The times are typed while the switch is on and the switch then goes off, so the setting
    // reads off with the times kept.
    steps.push_back({text("timer2", "off 07:00-08:15"),
                     inTurn({on(ids.timer2), times({{FieldRole::Timer2StartHour, "7"},
                                                    {FieldRole::Timer2StartMinute, "0"},
                                                    {FieldRole::Timer2StopHour, "8"},
                                                    {FieldRole::Timer2StopMinute, "15"}}),
                             off(ids.timer2)})});
    steps.push_back({text("time_lapse", "off 01:02:03"),
                     inTurn({on(ids.timeLapse), times({{FieldRole::TimeLapseHour, "1"},
                                                       {FieldRole::TimeLapseMinute, "2"},
                                                       {FieldRole::TimeLapseSecond, "3"}}),
                             off(ids.timeLapse)})});
    // Z, 0, 9, A in the list "0".."9", "A".."Z".
    steps.push_back({text("serial", "Z09A"),
                     inTurn({on(ids.serialSwitch), select(ids.serialCharacters[0], 35),
                             select(ids.serialCharacters[1], 0), select(ids.serialCharacters[2], 9),
                             select(ids.serialCharacters[3], 10)})});

    // The page's own lists, numbers and switched digits, under the names generate gives them.
    std::set<std::string> done;
    // Keys stepped above are skipped below, so each key of keysOf gets one step only.
    for (const Step& s : steps) done.insert(s.setting.key);
    for (const Key& k : keysOf(english)) {
        if (done.count(k.name)) continue;
        // Each remaining key is stepped by its kind; a kind not handled here fails the test, so no
        // key of a page goes unchecked.
        if (k.kind == KeyKind::List) {
            steps.push_back(nextEntry(english, k.name, k.control));
        } else if (k.kind == KeyKind::Number) {
            // One under the top: at the top some fields lock others (180 degrees, 0 minutes).
            for (const camera::Binding& b : layout.bindings)
                if (b.kind == camera::Binding::Kind::Number && b.number.id == k.control)
                    steps.push_back({number(k.name, b.number.max - 1),
                                     type(k.control, std::to_string(b.number.max - 1))});
        } else if (k.kind == KeyKind::Switched && k.format == FieldsFormat::Digits) {
            // The switch goes on before the digits are typed into its first field.
            steps.push_back({text(k.name, "4321"), inTurn({on(k.control), type(k.fields[0], "4321")})});
        } else {
            ADD_FAILURE() << "page " << english.dialog().dialogTemplate().id << ": key " << k.name
                          << " is not exercised";
        }
    }
    return steps;
}

// One string is both the setting's value and the text typed into the control.
Step typed(const std::string& key, int id, const std::string& value) {
    return {text(key, value), type(id, value)};
}

// MMS, Manual mode: every text typed, the lists moved, international numbers.
std::vector<Step> mmsManualSteps(ui::Page& english) {
    namespace m = mms::ids;
    const mms::MmsVariant& v = dynamic_cast<const mms::MmsPage&>(english).variant();
    // This runs before the list below is built, since entryAt and nextEntry read the entries when
    // called; the user's page gets the same change from the first step.
    english.userSelect(m::kMode, 1);  // the Manual lists, as the page shows them then
    return {
        {text("mode", "Manual"), select(m::kMode, 1)},
        entryAt(english, "status", m::kStatus, 0),  // Off (SMS would close the network texts)
        {number("pictures_per_day", 12), type(m::kPictures, "12")},
        nextEntry(english, "remote_control", v.remoteListId),
        typed("url", m::kUrl, "http://mms.example.net/mms"),
        typed("apn", m::kApn, "cmwap"),
        typed("gateway", m::kGateway, "10.0.0.172"),
        typed("port", m::kPort, "80"),
        typed("account", m::kAccount, "user"),
        typed("password", m::kPassword, "secret"),
        nextEntry(english, "numbers", m::kNumberType),
        typed("phone1", m::kPhone1, "+8613800000000"),
        typed("email", m::kEmail, "cam@example.com"),
        typed("phone2", m::kPhone2, "13900000000"),
        typed("phone3", m::kPhone3, "13700000000"),
    };
}

// MMS, Auto mode: a country and operator with a preset, and where the pictures go.
std::vector<Step> mmsAutoSteps(ui::Page& english) {
    namespace m = mms::ids;
    // Choosing on the English page first fills its operator list, so operator position 1 is read
    // from that country's operators.
    english.userSelect(m::kCountry, 2);  // Deutschland: its operators
    return {
        entryAt(english, "country", m::kCountry, 2),
        entryAt(english, "operator", m::kOperator, 1),
        typed("phone1", m::kPhone1, "13800000000"),
        typed("email", m::kEmail, "cam@example.com"),
    };
}

std::vector<Step> smtpCommonSteps(ui::Page& english) {
    namespace s = smtp::ids;
    const smtp::SmtpVariant& v = dynamic_cast<const smtp::SmtpPage&>(english).variant();
    // The pictures number comes first; status is added only when the variant's status list id is
    // non-zero.
    std::vector<Step> steps{{number("pictures_per_day", 7), type(s::kPictures, "7")}};
    if (v.statusListId) steps.push_back(nextEntry(english, "status", v.statusListId));
    const Step rest[] = {
        nextEntry(english, "remote_control", v.remoteListId),
        typed("server", s::kServer, "smtp.example.com"),
        typed("port", s::kPort, "25"),
        typed("sender_email", s::kSenderEmail, "cam@example.com"),
        typed("sender_password", s::kSenderPassword, "secret"),
        typed("phone", v.phoneId, "13800000000"),
        typed("recipient", s::kRecipient, "me@example.org"),
    };
    steps.insert(steps.end(), std::begin(rest), std::end(rest));
    return steps;
}

std::vector<Step> smtpAutoSteps(ui::Page& english) {
    namespace s = smtp::ids;
    // As on the MMS page, the country is chosen first so the operator entries read below belong to
    // it.
    english.userSelect(s::kCountry, 2);
    std::vector<Step> steps{
        entryAt(english, "country", s::kCountry, 2),
        entryAt(english, "operator", s::kOperator, 1),
    };
    for (Step& step : smtpCommonSteps(english)) steps.push_back(std::move(step));
    return steps;
}

std::vector<Step> smtpManualSteps(ui::Page& english) {
    namespace s = smtp::ids;
    // Manual is selected first, so the mode is chosen before its access fields are typed.
    std::vector<Step> steps{
        {text("mode", "Manual"), select(s::kMode, 1)},
        typed("apn", s::kApn, "internet"),
        typed("account", s::kAccount, "user"),
        typed("password", s::kPassword, "pw"),
    };
    for (Step& step : smtpCommonSteps(english)) steps.push_back(std::move(step));
    return steps;
}

struct Case {
    const char* name;
    CardFileKind kind;
    int language;
    int tvMode;  // menu.dat and setup.dat only
    // Builds the steps from the English page of the same template.
    std::function<std::vector<Step>(ui::Page& english)> steps;
};

// The folder button and Generate of each kind of page.
struct Buttons {
    int folder, generate;
};
// Each kind of file is written by its own family of pages, which has its own ids for the two
// buttons.
Buttons buttonsOf(CardFileKind kind) {
    switch (kind) {
        case CardFileKind::Menu: return {camera::ids::kFolderButton, camera::ids::kGenerate};
        case CardFileKind::Setup: return {mms::ids::kFolderButton, mms::ids::kGenerate};
        case CardFileKind::Smtp: return {smtp::ids::kFolderButton, smtp::ids::kGenerate};
    }
    // Reached only for a value outside the three kinds; both ids are then 0.
    return {};
}

// Languages are numbered from 1, the list from 0: language 1 names entry 0.
std::string languageName(int language) { return lang::languageListEntries(false)[language - 1]; }

TEST(GenerateTest, WritesTheBytesThePageWritesForTheSameActions) {
    // Three cases run the user's page in German, Polish or Chinese while the steps come from
    // English, so the settings must carry English names.
    const Case cases[] = {
        {"camera", CardFileKind::Menu, lang::kGerman, 1, cameraSteps},
        {"MMS manual", CardFileKind::Setup, lang::kEnglish, 1, mmsManualSteps},
        {"MMS auto", CardFileKind::Setup, 12, 0, mmsAutoSteps},  // Polish
        {"SMTP auto", CardFileKind::Smtp, lang::kChinese, 0, smtpAutoSteps},
        {"SMTP manual", CardFileKind::Smtp, lang::kEnglish, 0, smtpManualSteps},
    };
    // Collects every template driven, to compare with the factory's list at the end.
    std::set<int> pagesSeen;
    for (const Case& c : cases) {
        for (int model = 1; model <= app::kModelCount; ++model) {
            // pageFor gives 0 when a model has no page of this kind, and that model is skipped.
            const int templateId = pageFor(model, c.kind);
            if (templateId == 0) continue;
            pagesSeen.insert(templateId);
            const std::string where = std::string(c.name) + ", model " + std::to_string(model) +
                                      ", page " + std::to_string(templateId);
            // This English page only yields the steps; the builders' own selections are all that
            // happens on it.
            auto english = openPage(templateId, model, lang::kEnglish, c.tvMode);
            ASSERT_NE(english->page, nullptr) << where;
            const std::vector<Step> steps = c.steps(*english->page);

            // By hand on the page.
            TempFolder byHand;
            auto user = openPage(templateId, model, c.language, c.tvMode);
            for (const Step& s : steps) s.act(*user->page);
            // The folder answer is queued before the folder button, so the scripted host hands
            // back the temporary folder; Generate then writes there.
            user->host.folderAnswers.push_back(byHand.path());
            user->page->userClick(buttonsOf(c.kind).folder);
            user->page->userClick(buttonsOf(c.kind).generate);

            // From the settings.
            Settings settings{number(kModelKey, model), text(kFileKey, core::fileNameOf(c.kind)),
                              text(kLanguageKey, languageName(c.language))};
            // The TV mode key is left out for the SMTP file.
            if (c.kind != CardFileKind::Smtp) settings.push_back(number(kTvModeKey, c.tvMode));
            for (const Step& s : steps) settings.push_back(s.setting);
            TempFolder generated;
            const GenerateResult r = generate(settings, generated.path(), kClock);

            // generate must succeed, write a file and report the same messages the host collected
            // from the page.
            EXPECT_EQ(r.error, "") << where;
            EXPECT_TRUE(r.written) << where;
            EXPECT_EQ(r.messages, user->host.messages) << where;
            const std::string name = core::fileNameOf(c.kind);
            const Bytes expected = core::test::readBytes(byHand.file(name));
            // A non-empty file rules out both roads passing by writing nothing.
            EXPECT_FALSE(expected.empty()) << where << ": the page wrote nothing";
            EXPECT_EQ(core::test::readBytes(generated.file(name)), expected) << where;
        }
    }
    // Every page the factory builds was driven.
    std::set<int> factory;
    // Only the templates matter here; the models each one serves are ignored.
    for (const auto& [templateId, models] : program::factoryPages()) factory.insert(templateId);
    // Equality fails both when a factory page was never reached through pageFor and when pageFor
    // gives a template the factory does not list.
    EXPECT_EQ(pagesSeen, factory);
}

// The files the real-window roads write, from the settings of those roads.
TEST(GenerateTest, WritesTheFilesOfTheRealWindowRoads) {
    {
        // Model 5, English, interval 30 s: menu.dat as the camera page road expects it.
        TempFolder card;
        // Only model, file, language and interval are given, and the expected bytes are literal,
        // so any change in what generate writes for the rest shows here.
        const GenerateResult r =
            generate({number(kModelKey, 5), text(kFileKey, "menu.dat"),
                      text(kLanguageKey, "English"), text("interval", "30s")},
                     card.path(), kClock);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.messages, std::vector<std::string>{"Camera menu configuration file is generated"});
        Bytes expected{0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x9e, 0x00, 0x00, 0x01,
                       0x01, 0x00, 0x00, 0x00, 0x06, 0x01, 0x02, 0x03, 0x04, 0x05};
        // The file is built by length: 20 listed bytes, zeros up to 29, 0x02 at index 29, zeros up
        // to 51, then 9 more bytes, 60 in all.
        expected.resize(29, 0);
        expected.push_back(0x02);
        expected.resize(51, 0);
        expected.insert(expected.end(), {0x01, 0x00, 0x00, 0x00, 0x00, 0x58, 0xcc, 0x0d, 0x0a});
        EXPECT_EQ(core::test::readBytes(card.file("menu.dat")), expected);
    }
    {
        // Model 4, Auto mode, United Kingdom and Vodafone, a phone number: setup.dat as the MMS
        // page road expects it.
        TempFolder card;
        // Only country, operator and phone are given; the address, access point, gateway, port and
        // account texts expected below come from that operator's preset.
        const GenerateResult r = generate(
            {number(kModelKey, 4), text(kFileKey, "setup.dat"), text(kLanguageKey, "English"),
             text("country", "United Kingdom"), text("operator", "Vodafone"),
             text("phone1", "07700900123")},
            card.path(), kClock);
        EXPECT_EQ(r.error, "");
        EXPECT_TRUE(r.written);
        const Bytes expected = core::test::expectedConfigFile(
            {0x01, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x03, 0x00, 0x19}, true,
            {"http://mms.vodafone.co.uk/servlets/mms", "wap.vodafone.co.uk", "212.183.137.12",
             "8799", "07700900123", "", "wap", "wap", "", ""},
            0);
        EXPECT_EQ(core::test::readBytes(card.file("setup.dat")), expected);
    }
}

}  // namespace
}  // namespace qm::settings
