// The pages keep what they showed between openings and read a card back, through the program's
// own chain of windows on the scripted host: main window -> page -> main window -> page.

#include "settings/PageMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "../core/TempFolder.h"
#include "app/MainDialog.h"
#include "app/MemorySettingsStore.h"
#include "camera/CameraIds.h"
#include "camera/CameraPage163.h"
#include "mms/MmsIds.h"
#include "program/Program.h"
#include "settings/PageDriver.h"
#include "settings/SettingKeys.h"
#include "smtp/SmtpIds.h"
#include "ui/ScriptedHost.h"

namespace qm::settings {
namespace {

using core::CardFileKind;
using core::test::TempFolder;
using Act = std::function<void(ui::Page&)>;

constexpr ui::LocalTime kFirstClock{2016, 1, 2, 3, 4, 5};
constexpr ui::LocalTime kLaterClock{2017, 6, 7, 8, 9, 10};

// What the user sees of every control with an id.
struct Shown {
    std::string text;
    int selection = 0;
    std::vector<std::string> entries;
    bool readOnly = false, enabled = true;
    bool operator==(const Shown&) const = default;
};
using Snapshot = std::map<int, Shown>;

// The controls that differ, one line each; empty when none does.
std::string differences(const Snapshot& a, const Snapshot& b) {
    std::string out;
    for (const auto& [id, x] : a) {
        const auto it = b.find(id);
        if (it == b.end()) {
            out += std::to_string(id) + ": missing\n";
        } else if (!(x == it->second)) {
            const Shown& y = it->second;
            out += std::to_string(id) + ": \"" + x.text + "\" #" + std::to_string(x.selection) +
                   (x.readOnly ? " read-only" : "") + (x.enabled ? "" : " disabled") + " vs \"" +
                   y.text + "\" #" + std::to_string(y.selection) + (y.readOnly ? " read-only" : "") +
                   (y.enabled ? "" : " disabled") + "\n";
        }
    }
    if (b.size() != a.size()) out += "the controls differ\n";
    return out;
}

Snapshot snapshot(const ui::Page& page) {
    Snapshot s;
    for (int id : page.dialog().ids()) {
        const ui::Control& c = page.dialog().control(id);
        s[id] = {c.text(), c.selection(), c.entries(), c.readOnly(), c.enabled()};
    }
    return s;
}

class Cards : public app::VolumeSource {
public:
    std::vector<app::Volume> volumes() const override { return list; }
    std::vector<app::Volume> list;
    void insert(const std::string& mountPoint) { list.push_back({mountPoint, true, true}); }
};

// A page kind as a user reaches it: the model, the main window's button, the page's file.
struct PageCase {
    const char* name;
    int model;
    int button;
    CardFileKind kind;
    Act fill;                    // non-factory values a user typed and chose
    std::vector<int> passwords;  // network passwords: not kept
    int clock;                   // the clock edit, 0 when the page has none
};

Act inTurn(std::vector<Act> acts) {
    return [acts](ui::Page& p) {
        for (const Act& a : acts) a(p);
    };
}
Act select(int id, int position) {
    return [=](ui::Page& p) { p.userSelect(id, position); };
}
Act type(int id, std::string text) {
    return [=](ui::Page& p) { p.userType(id, text); };
}

namespace cam = camera::ids;

const Act kCameraFill = inTurn({select(cam::kCameraMode, 1), select(cam::kDateFormat, 2),
                                select(cam::kIntervalUnit, 0), type(cam::kInterval, "30"),
                                select(cam::kTimer1, 1), type(cam::kTimer1StartHour, "6"),
                                type(cam::kTimer1StopMinute, "45"), select(cam::kSerialSwitch, 1),
                                select(cam::kSerial1, 35), select(cam::kSerial3, 9)});

const PageCase kPages[] = {
    {"camera129", 5, app::main_ids::kCameraSetup, CardFileKind::Menu, kCameraFill, {}, cam::kClock},
    // The camera's wireless password is a camera setting, kept like the others.
    {"camera163", 14, app::main_ids::kCameraSetup, CardFileKind::Menu,
     inTurn({kCameraFill, select(camera::ids163::kPasswordSwitch, 1),
             type(camera::ids163::kPassword, "4321")}),
     {}, cam::kClock},
    {"mms142", 4, app::main_ids::kMmsSetup, CardFileKind::Setup,
     inTurn({select(mms::ids::kMode, 1), select(mms::ids::kNumberType, 1),
             type(mms::ids::kUrl, "http://mms.example"), type(mms::ids::kApn, "mms"),
             type(mms::ids::kGateway, "10.0.0.1"), type(mms::ids::kPort, "8080"),
             type(mms::ids::kAccount, "me"), type(mms::ids::kPassword, "secret"),
             type(mms::ids::kPhone1, "+4912345678"), type(mms::ids::kPhone2, "0171234567"),
             type(mms::ids::kEmail, "me@example.org"), type(mms::ids::kPictures, "12")}),
     {mms::ids::kPassword}, 0},
    {"smtp143", 4, app::main_ids::kSmtpSetup, CardFileKind::Smtp,
     inTurn({select(smtp::ids::kMode, 1), type(smtp::ids::kApn, "internet"),
             type(smtp::ids::kAccount, "me"), type(smtp::ids::kPassword, "gprs-secret"),
             type(smtp::ids::kServer, "smtp.example.org"), type(smtp::ids::kPort, "587"),
             type(smtp::ids::kSenderEmail, "cam@example.org"),
             type(smtp::ids::kSenderPassword, "mail-secret"),
             type(smtp::ids::kRecipient, "me@example.org")}),
     {smtp::ids::kPassword, smtp::ids::kSenderPassword}, 0},
};

// The program on the scripted host, its settings and its pages' files in memory.
struct Program {
    ui::ScriptedHost host;
    app::MemorySettingsStore settings;
    app::MemoryPageStore pageFiles;
    PageMemory memory{pageFiles};
    Cards cards;

    explicit Program(int model) {
        settings.exists = true;
        settings.values[app::SettingsStore::Key::Language] = 2;
        settings.values[app::SettingsStore::Key::Model] = static_cast<uint32_t>(model);
        host.clock = kFirstClock;
    }

    // Opens the page of `button` once for each act, in turn, with the main window between;
    // every page is left with Escape unless its act ended it.
    void openPages(int button, std::vector<Act> acts) {
        for (Act& act : acts) {
            host.steps.push_back([button](ui::Page& main) { main.userClick(button); });
            host.steps.push_back([act](ui::Page& page) {
                act(page);
                if (!page.dialog().ended()) page.userCancel();
            });
        }
        host.steps.push_back([](ui::Page& main) { main.userCancel(); });
        program::run(host, settings, 1033, &cards, &memory);
    }
};

void pickFolder(ui::Page& page, ui::ScriptedHost& host, CardFileKind kind, const std::string& f) {
    host.folderAnswers.push_back(f);
    page.userClick(pageKind(kind).folderButton);
}

const std::string& folderOf(ui::Page& page, CardFileKind kind) {
    return page.dialog().control(pageKind(kind).folderEdit).text();
}

class PageMemoryTest : public testing::TestWithParam<PageCase> {};

// Filled, folder picked, closed with Escape: the next opening shows all of it but the
// passwords of network accounts, and a new clock, without a word.
TEST_P(PageMemoryTest, EscapeKeepsWhatThePageShowedForTheNextOpening) {
    const PageCase& c = GetParam();
    Program program(c.model);
    TempFolder folder;
    Snapshot closed, reopened;
    std::size_t messagesBefore = 0;
    program.openPages(c.button, {[&](ui::Page& page) {
                                     c.fill(page);
                                     pickFolder(page, program.host, c.kind, folder.path());
                                     for (int id : c.passwords)
                                         ASSERT_FALSE(page.dialog().control(id).text().empty());
                                     closed = snapshot(page);
                                     messagesBefore = program.host.messages.size();
                                     program.host.clock = kLaterClock;
                                 },
                                 [&](ui::Page& page) { reopened = snapshot(page); }});

    EXPECT_EQ(program.host.messages.size(), messagesBefore) << "reopening said something";
    EXPECT_TRUE(program.host.questions.empty());
    ASSERT_EQ(reopened[pageKind(c.kind).folderEdit].text, folder.path());
    for (int id : c.passwords) {
        EXPECT_EQ(reopened[id].text, "") << "password " << id << " was kept";
        closed.erase(id), reopened.erase(id);
    }
    if (c.clock) {
        EXPECT_NE(reopened[c.clock].text.find("2017"), std::string::npos) << reopened[c.clock].text;
        closed.erase(c.clock), reopened.erase(c.clock);
    }
    EXPECT_EQ(differences(closed, reopened), "");
}

// A kept file the page cannot take is ignored whole: the page opens as on the first run.
TEST_P(PageMemoryTest, KeptFileThatNoLongerFitsIsIgnored) {
    const PageCase& c = GetParam();
    const std::string name = PageMemory::fileName(c.model, c.kind);
    const std::string head = "model = " + std::to_string(c.model) + "\nfile = \"" +
                             core::fileNameOf(c.kind) + "\"\n";
    const std::string damaged[] = {
        "model = [[[ not a settings file",
        std::string("\xFF\xFE\x00\x01 binary", 12),
        "model = 1\nfile = \"" + std::string(core::fileNameOf(c.kind)) + "\"\nfolder = \"/elsewhere\"\n",
        head + "pictures_per_day = 7\ncamera_mode = \"Nonsense\"\nfolder = \"/elsewhere\"\n",
        head + "no_such_key = 1\nfolder = \"/elsewhere\"\n",
        head + "folder = \"" + std::string(81, 'x') + "\"\n",
        head + "folder = 5\n",
    };
    Snapshot factory;
    Program(c.model).openPages(c.button, {[&](ui::Page& page) { factory = snapshot(page); }});
    for (const std::string& text : damaged) {
        Program program(c.model);
        program.pageFiles.texts[name] = text;
        Snapshot opened;
        program.openPages(c.button, {[&](ui::Page& page) { opened = snapshot(page); }});
        EXPECT_EQ(differences(opened, factory), "") << text;
        EXPECT_TRUE(program.host.messages.empty()) << text;
    }
}

// The folder a page opens on: the card when exactly one is in, else the remembered one.
TEST_P(PageMemoryTest, OneCardWinsOverTheRememberedFolder) {
    const PageCase& c = GetParam();
    for (int cards : {0, 1, 2}) {
        Program program(c.model);
        TempFolder remembered, card1, card2;
        if (cards >= 1) program.cards.insert(card1.path());
        if (cards >= 2) program.cards.insert(card2.path());
        std::string opened;
        program.openPages(c.button,
                          {[&](ui::Page& page) { pickFolder(page, program.host, c.kind, remembered.path()); },
                           [&](ui::Page& page) { opened = folderOf(page, c.kind); }});
        EXPECT_EQ(opened, cards == 1 ? card1.path() : remembered.path()) << cards << " cards";
    }
}

// The file a page wrote, read back by a fresh page opening on that card: Yes shows it, and
// Generate then writes the same bytes.
TEST_P(PageMemoryTest, YesShowsTheCardsFileAndGenerateWritesItAgain) {
    const PageCase& c = GetParam();
    TempFolder card, copy;
    const std::string file = core::fileNameOf(c.kind);
    const int generate = pageKind(c.kind).generateButton;
    Snapshot written, shown;
    {
        Program writer(c.model);
        writer.openPages(c.button, {[&](ui::Page& page) {
                             c.fill(page);
                             pickFolder(page, writer.host, c.kind, card.path());
                             written = snapshot(page);
                             page.userClick(generate);
                         }});
        ASSERT_EQ(writer.host.written.size(), 1u) << testing::PrintToString(writer.host.messages);
    }
    Program reader(c.model);  // nothing kept: it would open with the factory values
    reader.cards.insert(card.path());
    reader.host.yesNoAnswers = {true};
    reader.openPages(c.button, {[&](ui::Page& page) {
                         shown = snapshot(page);
                         pickFolder(page, reader.host, c.kind, copy.path());
                         page.userClick(generate);
                     }});
    // The page shows what the writer's did, passwords included; its clock is its own, and
    // page 129's menu.dat does not record the date format, which stays as it was.
    if (c.clock) written.erase(c.clock), shown.erase(c.clock);
    if (c.model == 5) written.erase(cam::kDateFormat), shown.erase(cam::kDateFormat);
    EXPECT_EQ(differences(shown, written), "");
    ASSERT_EQ(reader.host.questions.size(), 1u);
    const std::string& q = reader.host.questions[0];
    EXPECT_NE(q.find("This card holds settings (" + file + ", written "), std::string::npos) << q;
    EXPECT_NE(q.find("). Show them on this page?"), std::string::npos) << q;
    EXPECT_EQ(q.find("show them only if this card was set up for a ") != std::string::npos,
              c.kind == CardFileKind::Menu)
        << q;
    ASSERT_EQ(reader.host.written.size(), 1u) << testing::PrintToString(reader.host.messages);
    EXPECT_EQ(core::test::readBytes(copy.file(file)), core::test::readBytes(card.file(file)));
}

// No, a file that is not valid, and a folder already asked about change nothing.
TEST_P(PageMemoryTest, NoOrAnInvalidFileLeavesThePageAsItWas) {
    const PageCase& c = GetParam();
    TempFolder card;
    const std::string file = card.file(core::fileNameOf(c.kind));
    {
        Program writer(c.model);
        writer.openPages(c.button, {[&](ui::Page& page) {
                             c.fill(page);
                             pickFolder(page, writer.host, c.kind, card.path());
                             page.userClick(pageKind(c.kind).generateButton);
                         }});
    }
    Snapshot factory;
    Program(c.model).openPages(c.button, {[&](ui::Page& page) { factory = snapshot(page); }});
    auto folderless = [](Snapshot s, CardFileKind kind) {
        s.erase(pageKind(kind).folderEdit);
        return s;
    };

    Program no(c.model);
    no.host.yesNoAnswers = {false};
    Snapshot afterNo;
    no.openPages(c.button, {[&](ui::Page& page) {
                     pickFolder(page, no.host, c.kind, card.path());
                     pickFolder(page, no.host, c.kind, card.path());  // asked once only
                     afterNo = snapshot(page);
                 }});
    EXPECT_EQ(no.host.questions.size(), 1u);
    EXPECT_EQ(differences(folderless(afterNo, c.kind), folderless(factory, c.kind)), "");

    std::vector<uint8_t> bytes = core::test::readBytes(file);
    bytes[1] ^= 0x01;  // the checksum no longer matches
    core::test::writeBytes(file, bytes);
    Program invalid(c.model);
    invalid.host.yesNoAnswers = {true};
    Snapshot afterInvalid;
    invalid.openPages(c.button, {[&](ui::Page& page) {
                          pickFolder(page, invalid.host, c.kind, card.path());
                          afterInvalid = snapshot(page);
                      }});
    EXPECT_TRUE(invalid.host.questions.empty());
    ASSERT_EQ(invalid.host.messages.size(), 1u);
    EXPECT_NE(invalid.host.messages[0].find(std::string(core::fileNameOf(c.kind)) +
                                            " on this card cannot be read: "),
              std::string::npos)
        << invalid.host.messages[0];
    EXPECT_EQ(differences(folderless(afterInvalid, c.kind), folderless(factory, c.kind)), "");
    EXPECT_EQ(core::test::readBytes(file), bytes) << "the card's file was touched";
}

INSTANTIATE_TEST_SUITE_P(Pages, PageMemoryTest, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// menu.dat records no model: a file with a value the page of this model does not offer (the
// fourth video size of a 1080p model on a model with two) is refused plainly, not asked about.
TEST(PageMemoryCardTest, MenuFileWithValuesThisModelDoesNotOfferIsRefused) {
    TempFolder card;
    const GenerateResult written =
        generate({{"model", "13", true}, {"file", "menu.dat", false}, {"video_size", "320x240", false}},
                 card.path(), kFirstClock);
    ASSERT_TRUE(written.written) << written.error;
    Program program(1);  // page 129 with the two VGA sizes
    program.cards.insert(card.path());
    program.host.yesNoAnswers = {true};
    std::string videoSize;
    program.openPages(app::main_ids::kCameraSetup, {[&](ui::Page& page) {
                          videoSize = page.dialog().control(cam::kVideoSize).entries().at(
                              static_cast<std::size_t>(page.dialog().control(cam::kVideoSize).selection()));
                      }});
    EXPECT_TRUE(program.host.questions.empty());
    ASSERT_EQ(program.host.messages.size(), 1u);
    EXPECT_NE(program.host.messages[0].find("menu.dat on this card holds settings this page does not offer (video_size"),
              std::string::npos)
        << program.host.messages[0];
    EXPECT_EQ(videoSize, "640x480");
}

// A page whose file the store cannot keep says so once per run, not at every closing.
TEST(PageMemoryStoreTest, FailedSaveIsToldOnce) {
    Program program(5);
    program.pageFiles.failSaves = true;
    program.openPages(app::main_ids::kCameraSetup, {[](ui::Page&) {}, [](ui::Page&) {}});
    ASSERT_EQ(program.host.messages.size(), 1u);
    EXPECT_NE(program.host.messages[0].find("could not be kept for the next time"), std::string::npos);
}

}  // namespace
}  // namespace qm::settings
