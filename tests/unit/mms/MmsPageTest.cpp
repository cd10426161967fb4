/*
 * Drives the MMS setup page through a scripted host the way a user would, and checks what it
 * shows, which messages it raises and the setup.dat it writes. The fixture's open() builds the
 * page for a model, runs onInit and points the output folder at a temporary folder. The tests then
 * type, select and click, and generate() clicks Generate and returns only the messages of that
 * click. Written files are compared byte for byte with expectedConfigFile and read back with
 * readSetupFile. Both page variants, 130 and 142, are exercised wherever the rules differ by
 * variant.
 */
#include "mms/MmsPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "../core/ExpectedConfigFile.h"
#include "../core/TempFolder.h"
#include "app/ModelTable.h"
#include "core/Readers.h"
#include "lang/Cp936.h"
#include "mms/MmsIds.h"
#include "network/OperatorPresets.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm::mms {
namespace {

using namespace ids;
using namespace network;
using Bytes = std::vector<uint8_t>;
using Texts = std::array<std::string, 10>;

// The single message of a successful Generate; generated() and several tests compare the whole
// message list with it, so any extra message fails them.
const char* const kGenerated = "MMS configuration file (URL|APN|Gateway|Port ...) has been generated";

// setup.dat as it must be: the first bytes of record 0, the mode flag, the texts, the addend.
Bytes setupFile(const Bytes& settings, bool autoMode, const Texts& texts, int addend) {
    return core::test::expectedConfigFile(settings, autoMode, texts, addend);
}

struct MmsPageTest : ::testing::Test {
    // Replaces any earlier page, so a test can call open() again for another model. The state is
    // set before construction because the page reads model and language from it. The variant
    // follows the model's mmsPage: 130 gets variant 130 and any other value gets variant 142. The
    // folder answer is queued before the folder button is clicked, because the click consumes it,
    // so setup.dat lands where setupPath() looks.
    MmsPage& open(int model, int language = 2) {
        state.modelIndex = model;
        state.languageIndex = language;
        const MmsVariant& v =
            app::modelInfo(model).mmsPage == 130 ? mmsVariant130() : mmsVariant142();
        page = std::make_unique<MmsPage>(host, state, v);
        page->onInit();
        host.folderAnswers.push_back(folder.path());
        page->userClick(kFolderButton);
        return *page;
    }
    const ui::Control& control(int id) const { return page->dialog().control(id); }
    std::string setupPath() const { return folder.file("setup.dat"); }
    bool written() const { return std::filesystem::exists(setupPath()); }

    std::vector<std::string> generate() {
        // Cleared first so the result holds only what this click raised, not the messages from
        // earlier folder picks or typing.
        host.messages.clear();
        page->userClick(kGenerate);
        return host.messages;
    }
    // Generates, expects success and returns the file.
    Bytes generated() {
        EXPECT_EQ(generate(), std::vector<std::string>{kGenerated});
        return core::test::readBytes(setupPath());
    }
    void selectLast(int list) {
        // The last position is size minus one; on model 4's status list Off, VGA, SMS that is 2,
        // which the tests use as SMS only.
        page->userSelect(list, static_cast<int>(control(list).entries().size()) - 1);
    }
    // Mode position 1 is Manual and position 0 is Auto.
    void manual() { page->userSelect(kMode, 1); }
    // Every network field filled as Manual mode needs it.
    void fillNetwork() {
        // Manual is selected first because in Auto the network fields are read-only.
        manual();
        page->userType(kUrl, "http://mms.example.net/mms");
        page->userType(kApn, "mms.example");
        page->userType(kGateway, "10.1.2.3");
        page->userType(kPort, "8080");
    }

    // Collects every message the page raises and answers folder pickers from folderAnswers in
    // queue order.
    ui::ScriptedHost host;
    app::AppState state;
    core::test::TempFolder folder;
    // Declared last so it is destroyed before the host and state it was built with.
    std::unique_ptr<MmsPage> page;
};

// ---- opening and the dialog chain ----

TEST_F(MmsPageTest, MmsSetupOpensTheVariantOfTheModel) {
    // Runs one past each end of the listed models, 0 and kModelCount + 1, to cover values that
    // have no entry.
    for (int model = 0; model <= app::kModelCount + 1; ++model) {
        state.modelIndex = model;
        const int id = app::modelInfo(model).mmsPage;
        // The page is made from the id the model table names, and its dialog template must carry
        // that same id.
        const auto made = program::makePage(id, host, state);
        ASSERT_NE(made, nullptr) << model;
        EXPECT_EQ(made->dialog().dialogTemplate().id, id) << model;
        made->onInit();
        const bool is130 = id == 130;
        // Exactly one of the two remote-control lists exists, and the variant decides which one.
        EXPECT_EQ(made->dialog().has(kRemote130), is130) << model;
        EXPECT_EQ(made->dialog().has(kRemote142), !is130) << model;
        // Unlisted model values open 130 as model 1 would.
        if (model == 0 || model > app::kModelCount) {
            EXPECT_TRUE(is130);
        }
    }
}

TEST_F(MmsPageTest, OpensInAutoModeWithChinaAndItsOperators) {
    // Model 4 opens page 142 in English, open's default language 2.
    open(4);
    EXPECT_EQ(page->dialog().title(), "Quillmark 3904");
    EXPECT_EQ(control(kMode).selection(), 0);
    EXPECT_EQ(control(kStatus).entries(), (std::vector<std::string>{"Off", "VGA", "SMS"}));
    EXPECT_EQ(control(kStatus).selection(), 1);
    // 43 entries: the full MMS country list.
    EXPECT_EQ(control(kCountry).entries().size(), 43u);
    EXPECT_EQ(control(kOperator).entries(),
              (std::vector<std::string>{"China Mobile", "China Unicom"}));
    EXPECT_EQ(control(kRemote142).selection(), kRemoteControlOff);
    EXPECT_EQ(control(kRemote142).entries().back(), "Off");
    EXPECT_EQ(control(kAccessType).entries(), std::vector<std::string>{"APN"});
    EXPECT_EQ(control(kPictures).text(), "0");
    // In Auto the network fields are read-only, phones 2 and 3 stay locked until phone 1 is
    // filled, and the folder is set only through its button.
    for (int id : {kUrl, kApn, kGateway, kPort, kAccount, kPassword, kPhone2, kPhone3, kFolder})
        EXPECT_TRUE(control(id).readOnly()) << id;
    EXPECT_FALSE(control(kPhone1).readOnly());
    EXPECT_FALSE(control(kEmail).readOnly());

    // Page 130: the four-entry status list, but three entries for models 5 and 6.
    open(1);
    EXPECT_EQ(control(kStatus).entries().size(), 4u);
    EXPECT_EQ(control(kRemote130).selection(), kRemoteControlOff);
    open(6);
    EXPECT_EQ(control(kStatus).entries().size(), 3u);

    // Language 1 switches the lists and the button texts to Chinese.
    open(1, 1);  // Chinese
    EXPECT_EQ(control(kOperator).entries(), (std::vector<std::string>{"中国移动", "中国联通"}));
    EXPECT_EQ(control(kStatus).entries()[0], "关闭");
    EXPECT_EQ(control(kGenerate).text(), "生成配置文件");
}

// ---- the checks of Generate, in order ----

struct CheckCase {
    // name labels failures, input prepares the page, and message is the last message Generate must
    // raise.
    const char* name;
    std::function<void(MmsPageTest&)> input;
    std::string message;  // "%d": the variant's Domestic phone limit
};

// Each case opens a fresh page, so no input carries over. Most inputs fill the earlier fields
// validly so that only the targeted check fails.
TEST_F(MmsPageTest, GenerateChecksInOrderOnBothVariants) {
    auto sms = [](MmsPageTest& t) { t.selectLast(kStatus); };
    const CheckCase cases[] = {
        {"defaults", [](MmsPageTest&) {}, "Phone & Email Error(0)"},
        {"phone 1 of four", [](MmsPageTest& t) { t.page->userType(kPhone1, "1234"); },
         "Phone No. Error(01)"},
        {"phone 2 of three",
         [](MmsPageTest& t) {
             // Five digits pass phone 1, so the three-digit phone 2 is the first failure.
             t.page->userType(kPhone1, "12345");
             t.page->userType(kPhone2, "123");
         },
         "Phone No. Error(02)"},
        {"phone 3 of two",
         [](MmsPageTest& t) {
             t.page->userType(kPhone1, "12345");
             t.page->userType(kPhone2, "23456");
             t.page->userType(kPhone3, "12");
         },
         "Phone No. Error(03)"},
        {"letter in phone 1", [](MmsPageTest& t) { t.page->userType(kPhone1, "12a45"); },
         "Only numbers(+) are allowed phone number"},
        {"plus in a Domestic number", [](MmsPageTest& t) { t.page->userType(kPhone1, "+1234567"); },
         "Only numbers(+) are allowed phone number"},
        {"International: letter first",
         [](MmsPageTest& t) {
             // Number type position 1 is International: a leading plus is allowed there, but a
             // letter or a plus inside the number is not.
             t.page->userSelect(kNumberType, 1);
             t.page->userType(kPhone1, "x1234567");
         },
         "Only numbers(+) are allowed phone number"},
        {"International: plus inside",
         [](MmsPageTest& t) {
             t.page->userSelect(kNumberType, 1);
             t.page->userType(kPhone1, "1+234567");
         },
         "Only numbers(+) are allowed phone number"},
        {"phone 2 neither number nor address",
         [](MmsPageTest& t) {
             t.page->userType(kPhone1, "12345");
             t.page->userType(kPhone2, "12x45");
         },
         "Please re-check the phone number or email address is entered correctly"},
        {"e-mail without @", [](MmsPageTest& t) { t.page->userType(kEmail, "abcde.f"); },
         "Email Error(@)"},
        {"e-mail without dot", [](MmsPageTest& t) { t.page->userType(kEmail, "ab@cdef"); },
         "Email Error(.)"},
        {"Manual without URL",
         [](MmsPageTest& t) {
             t.page->userType(kPhone1, "12345");
             // Manual with no network field filled: the URL check fails first.
             t.manual();
         },
         "URL Error(0)"},
        {"Manual without APN",
         [](MmsPageTest& t) {
             t.page->userType(kPhone1, "12345");
             t.fillNetwork();
             // fillNetwork fills all four fields, then one is emptied so that only its check
             // fails.
             t.page->userType(kApn, "");
         },
         "APN Error(0)"},
        {"Manual without gateway",
         [](MmsPageTest& t) {
             t.page->userType(kPhone1, "12345");
             t.fillNetwork();
             t.page->userType(kGateway, "");
         },
         "GateWay Error(0)"},
        {"Manual without port",
         [](MmsPageTest& t) {
             t.page->userType(kPhone1, "12345");
             t.fillNetwork();
             t.page->userType(kPort, "");
         },
         "Port Error(0)"},
        {"Manual gateway without dot",
         [](MmsPageTest& t) {
             t.page->userType(kPhone1, "12345");
             t.fillNetwork();
             // A gateway without a dot fails only after the emptiness checks have passed.
             t.page->userType(kGateway, "10");
         },
         "GateWay Error(.)"},
        {"SMS only without any number", sms, "Phone No. Error(01)"},
        {"SMS only: an address as phone 2",
         [&](MmsPageTest& t) {
             // With SMS only, phone 2 must be a number; an address, which ValidEntriesPass shows
             // is accepted otherwise, is refused.
             sms(t);
             t.page->userType(kPhone1, "12345");
             t.page->userType(kPhone2, "a@b.cd");
         },
         "Please re-check the phone number is entered correctly"},
        {"remote control without phone 1",
         [](MmsPageTest& t) {
             t.page->userType(kEmail, "cam@example.com");
             // Remote-control position 6 with only an e-mail address: remote control needs phone
             // 1.
             t.page->userSelect(t.page->variant().remoteListId, 6);
         },
         "Phone No. Error(01)"},
        {"operator without a known preset",
         [](MmsPageTest& t) {
             t.page->userType(kEmail, "cam@example.com");
             // Country 2, operator 2 has no MMS preset, so Auto has nothing to write.
             t.page->userSelect(kCountry, 2);
             t.page->userSelect(kOperator, 2);  // E-Plus
         },
         "No settings are known for this operator. Choose Manual and enter the operator's "
         "settings."},
        {"number too long after leaving International",
         [](MmsPageTest& t) {
             // Sixteen characters are typed as International, then the type goes back to Domestic.
             // The number stays, but Generate refuses it by the Domestic limit.
             t.page->userSelect(kNumberType, 1);
             t.page->userType(kPhone1, "+123456789012345");
             t.page->userSelect(kNumberType, 0);
         },
         "The max allowable number of digits phone %d!"},
        {"character outside code page 936",
         [](MmsPageTest& t) { t.page->userType(kEmail, "cam\xF0\x9F\x98\x80@example.com"); },
         "Email: The character \"\xF0\x9F\x98\x80\" (U+1F600) cannot be stored in the camera's "
         "settings file. Please use another character."},
    };
    // Model 4 exercises variant 142 and model 1 exercises variant 130.
    for (int model : {4, 1}) {
        for (const CheckCase& c : cases) {
            open(model);
            c.input(*this);
            std::string expected = c.message;
            // The %d placeholder becomes this variant's limit, so one message string serves both
            // variants.
            if (const auto at = expected.find("%d"); at != std::string::npos)
                expected.replace(at, 2, std::to_string(page->variant().domesticPhoneLimit));
            const auto messages = generate();
            // ASSERT so that back() is never called on an empty list.
            ASSERT_FALSE(messages.empty()) << c.name;
            EXPECT_EQ(messages.back(), expected) << c.name << ", model " << model;
            // A refused Generate must leave no setup.dat.
            EXPECT_FALSE(written()) << c.name << ", model " << model;
        }
    }
}

// Entries at the edge of the checks that must still pass: a five-digit phone 1, an International
// number with a plus, an address as phone 2, and remote control with phone 1.
TEST_F(MmsPageTest, ValidEntriesPass) {
    const std::function<void(MmsPageTest&)> inputs[] = {
        [](MmsPageTest& t) { t.page->userType(kPhone1, "12345"); },
        [](MmsPageTest& t) {
            t.page->userSelect(kNumberType, 1);
            t.page->userType(kPhone1, "+1234567890");
        },
        [](MmsPageTest& t) {  // an address as phone number 2
            t.page->userType(kPhone1, "12345");
            t.page->userType(kPhone2, "a@b.cd");
        },
        [](MmsPageTest& t) {
            t.page->userType(kPhone1, "12345");
            t.page->userSelect(t.page->variant().remoteListId, 6);
        },
    };
    for (const auto& input : inputs) {
        open(4);
        input(*this);
        EXPECT_EQ(generate(), std::vector<std::string>{kGenerated});
        // Removed so that the next input starts without a file.
        std::filesystem::remove(setupPath());
    }
}

// ---- complete files ----

TEST_F(MmsPageTest, AutoWithOnlyAnEmailAddress) {
    // Byte 6 of the expected settings is 1 here and in the Manual file, and 0 in the tests that
    // leave tvMode unset.
    state.tvMode = 1;
    open(4);
    page->userType(kEmail, "cam@example.com");
    // Auto on country 0, operator 0 writes that preset into texts 0 to 3; text 5 holds the e-mail
    // and the remaining texts stay empty.
    const Bytes file = generated();
    const Texts texts{"http://mmsc.monternet.com", "cmwap", "10.0.0.172", "80", "",
                      "cam@example.com", "", "", "", ""};
    // Byte 7 stays 0 for Domestic numbers, bytes 8 and 9 hold country 0 and operator 0, and the
    // addend is 0.
    EXPECT_EQ(file, setupFile({1, 2, 0, 0, 0, 2, 1, 0, 0, 0, 25}, true, texts, 0));

    // Read back through the reader so the file must also parse, not only match byte for byte.
    const core::ConfigFileInfo info = core::readSetupFile(setupPath());
    ASSERT_TRUE(info.ok()) << info.error;
    EXPECT_FALSE(info.internationalNumbers);
    EXPECT_EQ(info.texts[0].bytes, "http://mmsc.monternet.com");
    EXPECT_EQ(info.texts[5].bytes, "cam@example.com");
    // The page shows the preset it wrote, and keeps showing it.
    EXPECT_EQ(control(kUrl).text(), "http://mmsc.monternet.com");
    EXPECT_EQ(control(kGateway).text(), "10.0.0.172");
}

TEST_F(MmsPageTest, AutoWithAnotherCountryWritesItsIndexesAndPreset) {
    open(7);
    page->userType(kPhone1, "07700900123");
    page->userSelect(kCountry, 3);  // United Kingdom
    ASSERT_EQ(control(kOperator).entries().size(), 9u);
    page->userSelect(kOperator, 8);  // ASDA Mobile
    // The expected texts come from the preset table itself, so the test follows whatever the table
    // holds for country 3, operator 8. Account and password go to texts 6 and 7.
    const MmsPreset* p = findMmsPreset(3, 8);
    ASSERT_NE(p, nullptr);
    const Texts texts{p->url, p->apn, p->gateway, p->port, "07700900123", "", p->account,
                      p->password, "", ""};
    // Bytes 8 and 9 become 3 and 8, the chosen country and operator indexes.
    EXPECT_EQ(generated(), setupFile({1, 2, 0, 0, 0, 2, 0, 0, 3, 8, 25}, true, texts, 0));
}

TEST_F(MmsPageTest, ManualWithEveryFieldFilled) {
    state.chineseOnForeignSystem = true;  // English texts, language written as 1
    state.tvMode = 1;
    open(8);
    page->userType(kPhone1, "13800138000");
    page->userType(kEmail, "cam@example.com");
    page->userType(kPhone2, "13900139000");
    // Phone 3 may hold an address, as phone 2 may.
    page->userType(kPhone3, "back@example.org");
    fillNetwork();
    page->userSelect(kAccessType, 1);  // CSD
    page->userType(kAccount, "user");
    page->userType(kPassword, "secret");
    page->userType(kPictures, "25");
    // Remote position 12 is written unchanged as the last settings byte.
    page->userSelect(kRemote142, 12);
    const Texts texts{"http://mms.example.net/mms", "mms.example", "10.1.2.3", "8080",
                      "13800138000", "cam@example.com", "user", "secret", "13900139000",
                      "back@example.org"};
    // The mode flag is false for Manual, and every text record is filled from the typed fields.
    EXPECT_EQ(generated(), setupFile({1, 2, 1, 2, 5, 1, 1, 0, 0x80, 0, 12}, false, texts, 0));
    const core::ConfigFileInfo info = core::readSetupFile(setupPath());
    ASSERT_TRUE(info.ok()) << info.error;
    EXPECT_EQ(info.texts[7].bytes, "secret");
}

TEST_F(MmsPageTest, InternationalNumbersAddEighteenToTheCrc) {
    open(4);
    host.messages.clear();
    // Choosing International raises its warning at once, not at Generate.
    page->userSelect(kNumberType, 1);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Phone number will not be displayed in the camera setup menu"});
    page->userType(kPhone1, "+4412345678");
    const Texts texts{"http://mmsc.monternet.com", "cmwap", "10.0.0.172", "80", "+4412345678",
                      "", "", "", "", ""};
    // Byte 7 is 1 for International numbers, and the expected file is built with an addend of 18.
    EXPECT_EQ(generated(), setupFile({1, 2, 0, 0, 0, 2, 0, 1, 0, 0, 25}, true, texts, 18));
    const core::ConfigFileInfo info = core::readSetupFile(setupPath());
    ASSERT_TRUE(info.ok()) << info.error;
    // The reader recognises the International flag in the file.
    EXPECT_TRUE(info.internationalNumbers);
}

TEST_F(MmsPageTest, StatusBytesPerModel) {
    struct Case {
        int model, status;
        uint8_t byte0, byte1;
    };
    // Models 5 and 6 have no QVGA: their SMS (position 2) is written as 3, as on model 1.
    const Case cases[] = {{5, 2, 3, 3}, {6, 2, 3, 3}, {1, 3, 3, 4}, {3, 2, 2, 3}, {4, 2, 2, 3},
                          {1, 0, 0, 1}};
    // In every case byte 1 is one more than byte 0: model 1 at position 3 gives 3 and 4, and at
    // position 0 it gives 0 and 1.
    for (const Case& c : cases) {
        open(c.model);
        page->userSelect(kStatus, c.status);
        page->userType(kPhone1, "12345");
        generated();
        const core::ConfigFileInfo info = core::readSetupFile(setupPath());
        ASSERT_TRUE(info.ok()) << info.error;
        EXPECT_EQ(info.settings[0], c.byte0) << c.model;
        EXPECT_EQ(info.settings[1], c.byte1) << c.model;
        // Removed so that the next case cannot read a stale file.
        std::filesystem::remove(setupPath());
    }
}

TEST_F(MmsPageTest, SmsOnlyDependsOnTheModel) {
    // Model 5's SMS is not SMS only: the e-mail checks apply and the e-mail stays open.
    open(5);
    page->userSelect(kStatus, 2);
    EXPECT_FALSE(page->smsOnly());
    EXPECT_FALSE(control(kEmail).readOnly());
    EXPECT_EQ(generate().back(), "Phone & Email Error(0)");
    // On model 2, position 2 is SMS only, and the e-mail field locks.
    open(2);
    page->userSelect(kStatus, 2);
    EXPECT_TRUE(page->smsOnly());
    EXPECT_TRUE(control(kEmail).readOnly());
}

// ---- editing rules ----

TEST_F(MmsPageTest, PhoneAndEmailChaining) {
    open(4);
    EXPECT_TRUE(control(kPhone2).readOnly());
    // A valid phone 1 unlocks phone 2, and a valid phone 2 unlocks phone 3.
    page->userType(kPhone1, "12345");
    EXPECT_FALSE(control(kPhone2).readOnly());
    page->userType(kPhone2, "23456");
    EXPECT_FALSE(control(kPhone3).readOnly());
    page->userType(kPhone3, "34567");

    // The first letter of an e-mail address leaves them while phone 1 qualifies.
    page->userType(kEmail, "c");
    EXPECT_EQ(control(kPhone2).text(), "23456");
    EXPECT_EQ(control(kPhone3).text(), "34567");
    page->userType(kEmail, "cam@example.com");
    // Typing in phone 1 leaves them while the e-mail qualifies.
    page->userType(kPhone1, "1");
    EXPECT_EQ(control(kPhone2).text(), "23456");
    EXPECT_FALSE(control(kPhone2).readOnly());

    // Neither qualifies: cleared and locked.
    page->userType(kEmail, "cam");
    EXPECT_EQ(control(kPhone2).text(), "");
    EXPECT_EQ(control(kPhone3).text(), "");
    EXPECT_TRUE(control(kPhone2).readOnly());
    EXPECT_TRUE(control(kPhone3).readOnly());

    // Phone 3 follows phone 2.
    page->userType(kPhone1, "12345");
    page->userType(kPhone2, "23456");
    page->userType(kPhone3, "34567");
    // Three digits are too few for phone 2, so phone 3 loses its text and locks.
    page->userType(kPhone2, "234");
    EXPECT_EQ(control(kPhone3).text(), "");
    EXPECT_TRUE(control(kPhone3).readOnly());
}

TEST_F(MmsPageTest, PhoneLimitFollowsTheNumberType) {
    for (int model : {4, 1}) {
        open(model);
        // The Domestic limit differs by variant, so it is read from the variant instead of being
        // written into the test.
        const int limit = page->variant().domesticPhoneLimit;
        const std::string full(static_cast<std::size_t>(limit), '1');
        page->userType(kPhone1, full);
        host.messages.clear();
        page->userType(kPhone1, full + "2");  // one digit too many is refused, not the number
        EXPECT_EQ(control(kPhone1).text(), full);
        EXPECT_EQ(host.messages, std::vector<std::string>{"The max allowable number of digits phone " +
                                         std::to_string(limit) + "!"});
        // International numbers take 32.
        page->userSelect(kNumberType, 1);
        // Thirty-two characters: a plus and 31 digits.
        page->userType(kPhone1, "+" + std::string(31, '1'));
        EXPECT_EQ(control(kPhone1).text(), "+" + std::string(31, '1'));
        // Back to Domestic: the long number can be shortened, not lengthened.
        page->userSelect(kNumberType, 0);
        page->userType(kPhone1, "+" + std::string(30, '1'));
        EXPECT_EQ(control(kPhone1).text(), "+" + std::string(30, '1'));
        // Growing back to 32 characters, past the Domestic limit, is refused and the 31-character
        // text is kept.
        page->userType(kPhone1, "+" + std::string(31, '1'));
        EXPECT_EQ(control(kPhone1).text(), "+" + std::string(30, '1'));
    }
}

TEST_F(MmsPageTest, ModeSwitchKeepsTheChoiceAndClearsOnlyTheNetworkFields) {
    open(4);
    page->userType(kPhone1, "12345");
    page->userType(kEmail, "cam@example.com");
    page->userType(kPhone2, "23456");
    // Country 3, operator 4 are chosen so the switch back to Auto can be checked for restoring
    // them.
    page->userSelect(kCountry, 3);
    page->userSelect(kOperator, 4);

    manual();
    // Manual shows a single Other entry in both lists and offers CSD as well as APN.
    EXPECT_EQ(control(kCountry).entries(), std::vector<std::string>{"Other"});
    EXPECT_EQ(control(kOperator).entries(), std::vector<std::string>{"Other"});
    EXPECT_EQ(control(kAccessType).entries(), (std::vector<std::string>{"APN", "CSD"}));
    EXPECT_FALSE(control(kUrl).readOnly());
    EXPECT_EQ(control(kPhone1).text(), "12345");
    EXPECT_EQ(control(kEmail).text(), "cam@example.com");
    EXPECT_EQ(control(kPhone2).text(), "23456");
    page->userType(kUrl, "http://mms.example.net");

    // Selecting the mode already selected changes nothing.
    manual();
    EXPECT_EQ(control(kUrl).text(), "http://mms.example.net");

    // Back in Auto: the country and operator chosen before, never another country's.
    page->userSelect(kMode, 0);
    EXPECT_TRUE(control(kUrl).readOnly());
    EXPECT_EQ(control(kPhone2).text(), "23456");
    EXPECT_EQ(control(kCountry).selection(), 3);
    EXPECT_EQ(control(kOperator).entries().size(), 9u);  // the United Kingdom's
    EXPECT_EQ(control(kOperator).selection(), 4);
    const MmsPreset* preset = findMmsPreset(3, 4);
    ASSERT_NE(preset, nullptr);
    // The network fields are filled again from the restored operator's preset.
    EXPECT_EQ(control(kUrl).text(), preset->url);
    EXPECT_EQ(control(kAccessType).entries(), std::vector<std::string>{"APN"});
    EXPECT_EQ(generate(), std::vector<std::string>{kGenerated});
    const core::ConfigFileInfo info = core::readSetupFile(setupPath());
    // The written indexes are the restored 3 and 4, and the APN comes from that preset.
    EXPECT_EQ(info.settings[8], 3);
    EXPECT_EQ(info.settings[9], 4);
    EXPECT_EQ(info.texts[1].bytes, preset->apn);
}

// Auto mode shows what Generate writes: for every operator of every country, the network
// fields equal the texts of the written file; an operator without a preset shows nothing and
// is refused.
TEST_F(MmsPageTest, AutoFieldsShowExactlyWhatIsWritten) {
    // Each field pairs with the text record at the same position in record.
    const int fields[] = {kUrl, kApn, kGateway, kPort, kAccount, kPassword};
    const int record[] = {0, 1, 2, 3, 6, 7};  // their text records
    open(4);
    // An e-mail address satisfies the phone and e-mail check, so the preset check alone decides
    // each outcome.
    page->userType(kEmail, "cam@example.com");
    const auto countries = control(kCountry).entries().size();
    for (int c = 0; c < static_cast<int>(countries); ++c) {
        page->userSelect(kCountry, c);
        for (int o = 0; o < static_cast<int>(control(kOperator).entries().size()); ++o) {
            const std::string where = std::to_string(c) + "/" + std::to_string(o);
            page->userSelect(kOperator, o);
            // Removed before each Generate so that a refusal cannot be mistaken for the previous
            // operator's file.
            std::filesystem::remove(setupPath());
            const std::vector<std::string> messages = generate();
            // Without a preset, the page must refuse with the language-2 message and show all six
            // fields empty.
            if (findMmsPreset(c, o) == nullptr) {
                EXPECT_EQ(messages, std::vector<std::string>{
                                        lang::pick(lang::msg::kNoKnownPreset, 2)}) << where;
                for (int id : fields) EXPECT_EQ(control(id).text(), "") << where;
                continue;
            }
            ASSERT_EQ(messages, std::vector<std::string>{kGenerated}) << where;
            const core::ConfigFileInfo info = core::readSetupFile(setupPath());
            ASSERT_TRUE(info.ok()) << where;
            // The field text is converted to code page 936 before the comparison because the file
            // stores those bytes.
            for (std::size_t i = 0; i < std::size(fields); ++i)
                EXPECT_EQ(lang::toCp936(control(fields[i]).text()).bytes,
                          info.texts[static_cast<std::size_t>(record[i])].bytes)
                    << where << ", field " << fields[i];
            EXPECT_EQ(info.settings[8], c) << where;
            EXPECT_EQ(info.settings[9], o) << where;
        }
    }
}

// SMS only sends no MMS: an operator without a preset is no reason to refuse the file.
TEST_F(MmsPageTest, SmsOnlyWritesWithAnOperatorWithoutAPreset) {
    open(4);
    int country = -1, op = -1;
    // Both loops stop at the first operator without an MMS preset, through their country < 0
    // conditions.
    for (int c = 0; c < network::countryCount(PresetKind::Mms) && country < 0; ++c)
        for (int o = 0; o < network::operatorCount(PresetKind::Mms, c) && country < 0; ++o)
            if (findMmsPreset(c, o) == nullptr) country = c, op = o;
    // The test needs the table to hold at least one such operator.
    ASSERT_GE(country, 0) << "no operator without a preset to try";
    page->userSelect(kCountry, country);
    page->userSelect(kOperator, op);
    page->userType(kPhone1, "13800138000");
    selectLast(kStatus);  // SMS only on model 4
    ASSERT_TRUE(page->smsOnly());
    EXPECT_EQ(generate(), std::vector<std::string>{kGenerated});
    const core::ConfigFileInfo info = core::readSetupFile(setupPath());
    ASSERT_TRUE(info.ok());
    // SMS only writes empty network and account records despite the missing preset; only the phone
    // goes into text 4.
    for (std::size_t i : {0u, 1u, 2u, 3u, 6u, 7u}) EXPECT_EQ(info.texts[i].bytes, "") << i;
    EXPECT_EQ(info.texts[4].bytes, "13800138000");
    EXPECT_EQ(info.settings[8], country);
    EXPECT_EQ(info.settings[9], op);
    // Without SMS only the same choice is refused.
    page->userSelect(kStatus, 1);
    EXPECT_EQ(generate(), std::vector<std::string>{lang::pick(lang::msg::kNoKnownPreset, 2)});
}

TEST_F(MmsPageTest, LeavingSmsOnlyReopensTheFields) {
    open(4);
    manual();
    // On model 4, position 2 is SMS only; it locks the network fields and the e-mail even in
    // Manual.
    page->userSelect(kStatus, 2);  // SMS only
    for (int id : {kUrl, kApn, kGateway, kPort, kAccount, kPassword, kEmail})
        EXPECT_TRUE(control(id).readOnly()) << id;
    EXPECT_FALSE(control(kPhone1).readOnly());
    // Leaving SMS only unlocks them again because Manual is still selected.
    page->userSelect(kStatus, 1);
    for (int id : {kUrl, kApn, kGateway, kPort, kAccount, kPassword, kEmail})
        EXPECT_FALSE(control(id).readOnly()) << id;
}

TEST_F(MmsPageTest, PicturesPerDayAndFolder) {
    open(4);
    // The pictures field takes digits only.
    EXPECT_TRUE(control(kPictures).styles() & ui::kDigitsOnly);
    host.messages.clear();
    // 100 is above 99, so it is refused with a message and the field keeps 0.
    page->userType(kPictures, "100");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Please enter an integer between 0 and 99!"});
    EXPECT_EQ(control(kPictures).text(), "0");

    // Cancelling the picker keeps the folder; a path over 80 characters is refused.
    host.folderAnswers.push_back(std::nullopt);
    page->userClick(kFolderButton);
    EXPECT_EQ(control(kFolder).text(), folder.path());
    host.messages.clear();
    // A slash and 80 letters make 81 characters, one over the limit.
    host.folderAnswers.push_back("/" + std::string(80, 'x'));
    page->userClick(kFolderButton);
    EXPECT_EQ(control(kFolder).text(), folder.path());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Please enter no more than 80 characters."});
}

TEST_F(MmsPageTest, FailedWriteSaysSoAndLeavesNoFile) {
    open(4);
    // The picker answers with a path inside the temporary folder that was never created, so the
    // write must fail.
    host.folderAnswers.push_back(folder.file("missing"));
    page->userClick(kFolderButton);
    page->userType(kPhone1, "12345");
    const auto messages = generate();
    ASSERT_EQ(messages.size(), 1u);
    // rfind from position 0 checks that the message starts with this prefix.
    EXPECT_EQ(messages[0].rfind("Cannot write ", 0), 0u) << messages[0];
    // No file, not even a partial one, may be left in the folder.
    EXPECT_EQ(folder.names(), std::vector<std::string>{});
}

TEST_F(MmsPageTest, ExitEndsThePage) {
    open(4);
    // Cancel ends the dialog without writing setup.dat.
    page->userCancel();
    EXPECT_TRUE(page->dialog().ended());
    EXPECT_FALSE(written());
}

}  // namespace
}  // namespace qm::mms
