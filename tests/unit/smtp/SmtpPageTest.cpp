/*
 * Tests the SMTP setup page. The fixture builds a page for a model and language, and answers the
 * folder picker with a temporary folder, so every Generate writes smtp.dat there. Tests then drive
 * the page the way a user would, with clicks, typing, selections and Enter, and read back what it
 * shows in host.messages, in its controls, and in the written file. The tests cover which template
 * variant each model gets, its texts per language, the order of Generate's checks, byte-exact
 * files read back through the reader, the mode switch, the Enter key, byte limits, pictures per
 * day and folder handling.
 */
#include "smtp/SmtpPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "../core/ExpectedConfigFile.h"
#include "../core/TempFolder.h"
#include "app/ModelTable.h"
#include "core/Readers.h"
#include "lang/Cp936.h"
#include "network/OperatorPresets.h"
#include "program/PageFactory.h"
#include "smtp/SmtpIds.h"
#include "ui/ScriptedHost.h"

namespace qm::smtp {
namespace {

using namespace ids;
using core::test::Bytes;
using Texts = std::array<std::string, 10>;
using Strings = std::vector<std::string>;

// The one message a successful Generate leaves in English, the default language of open.
const char* const kGenerated = "SMTP configuration file has been generated";
// By the model rule in the first test, index 4 is a 143 model and index 5, being off that list, is
// a 147 model.
constexpr int kModel143 = 4, kModel147 = 5;

struct SmtpPageTest : ::testing::Test {
    // The model and language are set in state before the page is built, because the variant and
    // every text follow them. The queued folder answer is used up by the folder click, so each
    // opened page writes into the same temporary folder. Calling open again replaces the page but
    // keeps the host, state and folder.
    SmtpPage& open(int model, int language = 2) {
        state.modelIndex = model;
        state.languageIndex = language;
        page = std::make_unique<SmtpPage>(host, state,
                                          smtpVariantFor(app::modelInfo(model).smtpPage));
        page->onInit();
        host.folderAnswers.push_back(folder.path());
        page->userClick(kFolderButton);
        return *page;
    }
    const ui::Control& control(int id) const { return page->dialog().control(id); }
    const SmtpVariant& variant() const { return page->variant(); }
    std::string smtpPath() const { return folder.file("smtp.dat"); }
    bool written() const { return std::filesystem::exists(smtpPath()); }

    // The message list is cleared first, so the result holds only what this one click produced.
    Strings generate() {
        host.messages.clear();
        page->userClick(kGenerate);
        return host.messages;
    }
    // Everything the checks ask for, in Auto mode with the first operator.
    void fillValid() {
        page->userType(kServer, "smtp.example.com");
        page->userType(kPort, "25");
        page->userType(kSenderEmail, "cams@example.com");
        page->userType(kSenderPassword, "pw");
        page->userType(kRecipient, "me@example.org");
    }
    // Entry 1 of the mode list is Manual, as the opening test shows.
    void manual() { page->userSelect(kMode, 1); }

    ui::ScriptedHost host;
    app::AppState state;
    core::test::TempFolder folder;
    std::unique_ptr<SmtpPage> page;
};

// ---- opening and the dialog chain ----

TEST_F(SmtpPageTest, SmtpSetupOpensTheVariantOfTheModel) {
    // The loop also tries indexes 0 and kModelCount + 1, which are not listed models; they must
    // still get a page, and it must be the 147 variant.
    for (int model = 0; model <= app::kModelCount + 1; ++model) {
        state.modelIndex = model;
        const int id = app::modelInfo(model).smtpPage;
        const auto made = program::makePage(id, host, state);
        ASSERT_NE(made, nullptr) << model;
        EXPECT_EQ(made->dialog().dialogTemplate().id, id) << model;
        // For example, model 7 is listed and in the set, so it gets template 143 with kRemote143
        // and without kRemote147. Model 5 gets 147.
        const bool listed = model >= 1 && model <= app::kModelCount;
        const bool is143 = listed && (model == 4 || model == 7 || model == 8 || model == 10 ||
                                      model == 13 || model >= 15);
        EXPECT_EQ(id, is143 ? 143 : 147) << model;
        EXPECT_EQ(made->dialog().has(kRemote143), is143) << model;
        EXPECT_EQ(made->dialog().has(kRemote147), !is143) << model;
    }
}

TEST_F(SmtpPageTest, OpensInAutoModeWithChinaAndItsOperators) {
    for (int model : {kModel143, kModel147}) {
        open(model);
        EXPECT_EQ(page->dialog().title(), app::pageTitle(model));
        EXPECT_EQ(control(kMode).entries(), (Strings{"Auto", "Manual"}));
        EXPECT_EQ(control(kMode).selection(), 0);
        EXPECT_EQ(control(kCountry).entries().size(), 41u);
        EXPECT_EQ(control(kCountry).entries().back(), "Cyprus");
        EXPECT_EQ(control(kOperator).entries(), (Strings{"China Mobile", "China Unicom"}));
        // Remote control starts off on both variants.
        EXPECT_EQ(control(variant().remoteListId).selection(), network::kRemoteControlOff);
        EXPECT_EQ(control(kPictures).text(), "0");
        // In Auto mode the preset fills the GPRS access, so those three edits are read-only until
        // Manual is chosen.
        for (int id : {kApn, kAccount, kPassword}) EXPECT_TRUE(control(id).readOnly()) << id;
        for (int id : {kServer, kPort, kSenderEmail, kSenderPassword, kRecipient, kFolder,
                       variant().phoneId})
            EXPECT_FALSE(control(id).readOnly()) << id;
        EXPECT_TRUE(control(kSenderPassword).styles() & ui::kPassword);
        EXPECT_EQ(page->dialog().dialogTemplate().enter, ui::EnterKey::Nothing);
    }
    // The status list exists only on the 143 template and starts at its second entry.
    open(kModel143);
    EXPECT_EQ(control(kStatus143).entries(), (Strings{"Off", "VGA", "SMS"}));
    EXPECT_EQ(control(kStatus143).selection(), 1);
}

// 1107, 1113 and 1114 are different controls on the two templates: each gets its own text.
TEST_F(SmtpPageTest, TextsFollowTheTemplateNotOnlyTheId) {
    // Language 1 shows Chinese texts on both variants.
    open(kModel143, 1);
    EXPECT_EQ(control(1113).text(), "Smtp 发送状态");
    EXPECT_EQ(control(1107).text(), "短信远程控制");
    EXPECT_EQ(control(1116).text(), "手机号码");
    EXPECT_EQ(control(kOperator).entries(), (Strings{"中国移动", "中国联通"}));
    EXPECT_EQ(control(kGenerate).text(), "生成配置文件");
    open(kModel147, 1);
    // On 147 the same id 1113 is an edit, so it has no caption.
    EXPECT_EQ(control(1113).text(), "");  // the phone number edit
    EXPECT_EQ(control(1107).text(), "GPRS 设置");
    EXPECT_EQ(control(1114).text(), "手机号码");
    EXPECT_EQ(control(1132).text(), "短信远程控制");
    open(kModel147, 12);  // Polish, lost letters shown restored
    EXPECT_EQ(control(kMode).entries()[1], "Ręcznie");
}

// ---- the checks of Generate, in order ----

struct CheckCase {
    // Printed with each failure, so the case can be found.
    const char* name;
    std::function<void(SmtpPageTest&)> input;
    std::string on143, on147;  // the message; empty: the file is written
};

// Every case starts from a fresh page, so no input carries over. An empty expectation means the
// success message and a written file. Anything else means exactly that one message and no file.
TEST_F(SmtpPageTest, GenerateChecksInOrderOnBothVariants) {
    using T = SmtpPageTest;
    auto valid = [](T& t) { t.fillValid(); };
    // Wraps one change after fillValid, so each case differs from valid input in a single place.
    auto with = [](std::function<void(T&)> change) {
        return [change](T& t) {
            t.fillValid();
            change(t);
        };
    };
    auto type = [&](int id, const char* text) { return with([=](T& t) { t.page->userType(id, text); }); };
    // The phone and the remote-control hour are set together because the phone check depends on
    // both. Three digits with remote control off fails on 143 but passes on 147; five digits at
    // hour 23 passes on both, and four digits does not.
    auto phone = [&](const char* text, int hour) {
        return with([=](T& t) {
            t.page->userType(t.variant().phoneId, text);
            t.page->userSelect(t.variant().remoteListId, hour);
        });
    };
    const std::string unknown =
        "No settings are known for this operator. Choose Manual and enter the operator's "
        "settings.";
    // The order of the cases follows the order of the checks. For example, the page's defaults
    // fail first at Smtp Server, yet a country without a preset is reported even before that, as
    // the second-to-last case shows.
    const CheckCase cases[] = {
        {"defaults", [](T&) {}, "Smtp Server", "Smtp Server"},
        {"everything valid", valid, "", ""},
        {"Manual without APN", with([](T& t) { t.manual(); }), "GPRS APN", "GPRS APN"},
        {"Manual with a one-letter APN",
         with([](T& t) {
             t.manual();
             t.page->userType(kApn, "a");
         }),
         "GPRS APN", "GPRS APN"},
        {"Manual with APN", with([](T& t) {
             t.manual();
             t.page->userType(kApn, "internet");
         }),
         "", ""},
        {"one-letter server", type(kServer, "s"), "Smtp Server", "Smtp Server"},
        {"one-digit port", type(kPort, "2"), "Port", "Port"},
        {"no sender", type(kSenderEmail, ""), "Please Input Email", "Please Input Email"},
        {"sender without @", type(kSenderEmail, "example.com"), "Email Error(@)", "Email Error(@)"},
        {"sender without dot", type(kSenderEmail, "cams@example"), "Email Error(.)",
         "Email Error(.)"},
        {"one-letter sender password", type(kSenderPassword, "p"), "Sender Email Password",
         "Sender Email Password"},
        {"no recipient", type(kRecipient, "x"), "Please Input Email", "Please Input Email"},
        {"recipient without @", type(kRecipient, "me.example.org"), "Email Error(@)",
         "Email Error(@)"},
        {"recipient without dot", type(kRecipient, "me@example"), "Email Error(.)",
         "Email Error(.)"},
        {"three-digit phone, remote control off", phone("123", network::kRemoteControlOff),
         "Phone No. Error", ""},
        {"no phone, remote control at 0", phone("", 0), "Phone No. Error", "Phone No. Error"},
        {"four-digit phone, remote control at 23", phone("1234", 23), "Phone No. Error",
         "Phone No. Error"},
        {"five-digit phone, remote control at 23", phone("12345", 23), "", ""},
        {"operator without a known preset", with([](T& t) { t.page->userSelect(kCountry, 10); }),
         unknown, unknown},
        {"no operator selected", with([](T& t) { t.page->userSelect(kOperator, -1); }),
         "Please choose a country and an operator.", "Please choose a country and an operator."},
        {"unknown preset comes before the other checks",
         [](T& t) { t.page->userSelect(kCountry, 10); }, unknown, unknown},
        {"character outside code page 936", type(kServer, "smtp\xF0\x9F\x98\x80.example.com"),
         "Smtp Server: The character \"\xF0\x9F\x98\x80\" (U+1F600) cannot be stored in the "
         "camera's settings file. Please use another character.",
         "Smtp Server: The character \"\xF0\x9F\x98\x80\" (U+1F600) cannot be stored in the "
         "camera's settings file. Please use another character."},
    };
    for (int model : {kModel143, kModel147}) {
        for (const CheckCase& c : cases) {
            open(model);
            c.input(*this);
            const std::string& expected = model == kModel143 ? c.on143 : c.on147;
            const Strings messages = generate();
            // Exactly one message is expected, so a check that adds a second message also fails.
            EXPECT_EQ(messages, Strings{expected.empty() ? kGenerated : expected})
                << c.name << ", model " << model;
            EXPECT_EQ(written(), expected.empty()) << c.name << ", model " << model;
            // The file is removed so the next case's written() reflects only its own Generate.
            std::filesystem::remove(smtpPath());
        }
    }
}

// ---- complete files ----

struct FileCase {
    const char* name;
    int model;
    std::function<void(SmtpPageTest&)> input;
    Bytes settings;  // bytes 0..8 of record 0
    bool autoMode;
    // The ten text records of the file, in record order: GPRS access, server, port, sender and
    // password, phone, the sender's name before the @, and recipient.
    Texts texts;
};

TEST_F(SmtpPageTest, CompleteFilesThroughTheReader) {
    const network::SmtpPreset* uk = network::findSmtpPreset(3, 7);  // ASDA Mobile
    // Checked first, because the first case's expected texts dereference it.
    ASSERT_NE(uk, nullptr);
    const FileCase cases[] = {
        {"Auto, known preset, four-letter user name, no phone",
         kModel143,
         [](SmtpPageTest& t) {
             t.fillValid();
             t.page->userSelect(kCountry, 3);
             t.page->userSelect(kOperator, 7);
         },
         {0, 7, 3, 0, 0, 2, 1, 25, 1},
         true,
         {uk->apn, uk->account, uk->password, "smtp.example.com", "25", "cams@example.com", "pw",
          "", "cams", "me@example.org"}},
        {"Manual, every field, pictures 25, Chinese on another system",
         kModel143,
         [](SmtpPageTest& t) {
             t.state.chineseOnForeignSystem = true;
             t.fillValid();
             t.manual();
             t.page->userType(kApn, "internet");
             t.page->userType(kAccount, "user");
             t.page->userType(kPassword, "secret");
             t.page->userType(kPictures, "25");
             t.page->userSelect(kStatus143, 2);
             t.page->userSelect(kRemote143, 7);
             t.page->userType(kPhone143, "13800138000");
         },
         {0, 0, 0x80, 2, 5, 1, 2, 7, 1},
         false,
         {"internet", "user", "secret", "smtp.example.com", "25", "cams@example.com", "pw",
          "13800138000", "cams", "me@example.org"}},
        {"147, SMS remote control at hour 12",
         kModel147,
         [](SmtpPageTest& t) {
             t.fillValid();
             t.page->userType(kSenderEmail, "trail.cam@example.com");
             t.page->userSelect(kRemote147, 12);
             t.page->userType(kPhone147, "0123456789");
         },
         {0, 0, 0, 0, 0, 2, 1, 1, 12},
         true,
         {"cmnet", "", "", "smtp.example.com", "25", "trail.cam@example.com", "pw", "0123456789",
          "trail.cam", "me@example.org"}},
    };
    for (const FileCase& c : cases) {
        // Resets the Chinese-on-foreign-system flag set by the second case, so it cannot leak into
        // the third.
        state = {};
        open(c.model);
        c.input(*this);
        ASSERT_EQ(generate(), Strings{kGenerated}) << c.name;
        const Bytes file = core::test::readBytes(smtpPath());
        // A complete file, whatever the input, is 720 bytes.
        EXPECT_EQ(file.size(), 720u) << c.name;
        EXPECT_EQ(file, core::test::expectedConfigFile(c.settings, c.autoMode, c.texts, 15)) << c.name;

        // The reader must accept the file and return the same settings, texts and length bytes;
        // settings[55] carries the Auto flag.
        const core::ConfigFileInfo info = core::readSmtpFile(smtpPath());
        ASSERT_TRUE(info.ok()) << c.name << ": " << info.error;
        for (std::size_t i = 0; i < c.settings.size(); ++i)
            EXPECT_EQ(info.settings[i], c.settings[i]) << c.name << ", byte " << i;
        EXPECT_EQ(info.settings[55], c.autoMode ? 1 : 0) << c.name;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(info.texts[i].bytes, c.texts[i]) << c.name << ", text " << i;
            EXPECT_EQ(info.texts[i].lengthByte, c.texts[i].size()) << c.name << ", text " << i;
        }
        // The page shows what it wrote: the typed GPRS access, or the preset in Auto mode.
        EXPECT_EQ(control(kApn).text(), c.texts[0]) << c.name;
        std::filesystem::remove(smtpPath());
    }
}

// ---- mode switch, Enter, limits, folder ----

TEST_F(SmtpPageTest, ModeSwitchKeepsTheChoiceAndClearsOnlyTheGprsAccess) {
    open(kModel143);
    fillValid();
    page->userType(kPhone143, "13800138000");
    page->userSelect(kCountry, 3);
    page->userSelect(kOperator, 2);
    manual();
    // Manual mode replaces both lists with the single entry Other, but the earlier choice is kept
    // for the return to Auto.
    EXPECT_EQ(control(kCountry).entries(), Strings{"Other"});
    EXPECT_EQ(control(kOperator).entries(), Strings{"Other"});
    for (int id : {kApn, kAccount, kPassword}) {
        EXPECT_FALSE(control(id).readOnly()) << id;
        page->userType(id, "typed");
    }
    manual();  // the mode already in force: nothing changes
    EXPECT_EQ(control(kApn).text(), "typed");

    // Back in Auto: the country and operator chosen before, and their preset shown.
    page->userSelect(kMode, 0);
    // The preset may be missing, and then the APN edit must stay empty.
    const network::SmtpPreset* preset = network::findSmtpPreset(3, 2);
    EXPECT_EQ(control(kApn).text(), preset ? preset->apn : "");
    for (int id : {kApn, kAccount, kPassword}) EXPECT_TRUE(control(id).readOnly()) << id;
    const std::pair<int, const char*> kept[] = {
        {kServer, "smtp.example.com"}, {kPort, "25"}, {kSenderEmail, "cams@example.com"},
        {kSenderPassword, "pw"}, {kRecipient, "me@example.org"}, {kPhone143, "13800138000"}};
    for (const auto& [id, text] : kept) EXPECT_EQ(control(id).text(), text) << id;
    EXPECT_EQ(control(kCountry).selection(), 3);
    EXPECT_EQ(control(kOperator).entries().size(), 8u);  // the United Kingdom's
    EXPECT_EQ(control(kOperator).selection(), 2);
    // Another country: its operators, the first selected.
    page->userSelect(kCountry, 2);
    EXPECT_EQ(control(kOperator).entries().size(), 4u);
    EXPECT_EQ(control(kOperator).selection(), 0);
}

// Auto mode shows what Generate writes: for every operator of every country, the GPRS
// fields equal the texts of the written file; an operator without a preset shows nothing and
// is refused.
TEST_F(SmtpPageTest, AutoFieldsShowExactlyWhatIsWritten) {
    const int fields[] = {kApn, kAccount, kPassword};  // text records 0, 1, 2
    open(kModel143);
    fillValid();
    const auto countries = control(kCountry).entries().size();
    // Walks every country and every operator the page offers, with the rest of the input valid.
    for (int c = 0; c < static_cast<int>(countries); ++c) {
        page->userSelect(kCountry, c);
        for (int o = 0; o < static_cast<int>(control(kOperator).entries().size()); ++o) {
            const std::string where = std::to_string(c) + "/" + std::to_string(o);
            page->userSelect(kOperator, o);
            // Removed first, so the file read below is the one this Generate wrote.
            std::filesystem::remove(smtpPath());
            const Strings messages = generate();
            if (network::findSmtpPreset(c, o) == nullptr) {
                // Language 2 matches open's default, so the refusal is the English text of the
                // no-preset message.
                EXPECT_EQ(messages, Strings{lang::pick(lang::msg::kNoKnownPreset, 2)}) << where;
                for (int id : fields) EXPECT_EQ(control(id).text(), "") << where;
                continue;
            }
            ASSERT_EQ(messages, Strings{kGenerated}) << where;
            const core::ConfigFileInfo info = core::readSmtpFile(smtpPath());
            ASSERT_TRUE(info.ok()) << where;
            // The edits hold UTF-8 text, while the records hold code page 936 bytes, so the shown
            // text is converted before comparing.
            for (std::size_t i = 0; i < std::size(fields); ++i)
                EXPECT_EQ(lang::toCp936(control(fields[i]).text()).bytes, info.texts[i].bytes)
                    << where << ", field " << fields[i];
        }
    }
}

TEST_F(SmtpPageTest, EnterPressesOnlyAFocusedButton) {
    open(kModel143);
    fillValid();
    host.messages.clear();
    page->userEnter();  // the focus in an edit or a list
    EXPECT_FALSE(page->dialog().ended());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(written());
    // Enter with Generate focused acts as its click and leaves the dialog open. Enter on Exit ends
    // the dialog with the cancel result.
    page->userEnter(kGenerate);
    EXPECT_EQ(host.messages, Strings{kGenerated});
    EXPECT_FALSE(page->dialog().ended());
    page->userEnter(kExit);
    EXPECT_TRUE(page->dialog().ended());
    EXPECT_EQ(page->dialog().result(), ui::kIdCancel);
}

// Limits count the bytes a text takes in its record, and the 147 template allows fewer for the
// e-mail fields.
TEST_F(SmtpPageTest, LimitsCountCodePageBytes) {
    struct Case {
        int model, id;
        std::size_t limit;
    };
    const Case cases[] = {{kModel143, kSenderEmail, 40}, {kModel147, kSenderEmail, 32},
                          {kModel143, kRecipient, 40},   {kModel147, kRecipient, 32},
                          {kModel143, kServer, 40},      {kModel147, kPhone147, 30},
                          {kModel143, kPort, 10}};
    for (const Case& c : cases) {
        open(c.model);
        // The port is filled with digits, so only the length decides whether the edit is kept.
        const char filler = c.id == kPort ? '1' : 'a';
        page->userType(c.id, std::string(c.limit, filler));
        // One byte over the limit is refused, and the text keeps its limit-long length.
        page->userType(c.id, std::string(c.limit + 1, filler));
        EXPECT_EQ(control(c.id).text().size(), c.limit) << c.id << ", model " << c.model;
    }
    // A Chinese character takes two bytes of a record.
    open(kModel147);
    // "邮" takes two bytes, so 2 + 30 = 32 fits the 147 limit and 2 + 31 = 33 does not.
    page->userType(kSenderEmail, "邮" + std::string(30, 'a'));
    page->userType(kSenderEmail, "邮" + std::string(31, 'a'));
    EXPECT_EQ(control(kSenderEmail).text(), "邮" + std::string(30, 'a'));
}

TEST_F(SmtpPageTest, PicturesPerDay) {
    open(kModel143);
    // 120 is refused and the field keeps its starting "0".
    page->userType(kPictures, "120");
    EXPECT_EQ(control(kPictures).text(), "0");
    host.messages.clear();
    // An empty field is accepted while typing but refused by Generate.
    page->userType(kPictures, "");
    fillValid();
    EXPECT_EQ(generate(), Strings{"Please enter a whole number."});
    EXPECT_FALSE(written());
}

TEST_F(SmtpPageTest, FolderTakenAsShownAndFailedWritesSaySo) {
    open(kModel143);
    fillValid();
    // A cancelled picker keeps the folder; a folder over 80 characters is refused.
    host.folderAnswers = {std::nullopt, "/" + std::string(80, 'f')};
    page->userClick(kFolderButton);
    page->userClick(kFolderButton);
    // Neither the cancelled picker nor the 81-character answer replaced the folder. Only the
    // refusal produced a message.
    EXPECT_EQ(control(kFolder).text(), folder.path());
    EXPECT_EQ(host.messages, Strings{"Please enter no more than 80 characters."});

    // The folder is typed to a path that does not exist, so the write fails. The message starts
    // with the target path and names the cause, and nothing is left in the folder.
    page->userType(kFolder, folder.file("missing"));
    const Strings messages = generate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Cannot write " + folder.file("missing"), 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("the folder does not exist"), std::string::npos) << messages[0];
    EXPECT_EQ(folder.names(), Strings{});

    host.messages.clear();
    // A typed folder over the limit gets a different message from the picker's, and the earlier
    // text stays.
    page->userType(kFolder, "/" + std::string(80, 'f'));
    EXPECT_EQ(host.messages, Strings{"The max allowable number of characters is 80!"});
    EXPECT_EQ(control(kFolder).text(), folder.file("missing"));
    page->userType(kFolder, folder.path());
    EXPECT_EQ(generate(), Strings{kGenerated});
    // After a successful Generate, smtp.dat is the only file in the folder.
    EXPECT_EQ(folder.names(), Strings{"smtp.dat"});
}

}  // namespace
}  // namespace qm::smtp
