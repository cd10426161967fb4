/*
 * Runs a DataExchange over a four-control dialog in both directions. Show writes the Fields values
 * into the controls, and Read parses the control text back into them. The exchange helper builds a
 * fresh DataExchange on each call and binds the same controls in the same order, so the binding
 * order decides which field a Read failure stops at. ScriptedHost collects the messages shown to
 * the user, and the tests compare them.
 */
#include "ui/DataExchange.h"

#include <gtest/gtest.h>

#include "ui/ScriptedHost.h"

namespace qm::ui {
namespace {

const DialogTemplate kTemplate{1, "t", 100, 100,
                               {{10, ControlKind::Edit, "", {}, kDigitsOnly},
                                {11, ControlKind::Edit, "", {}, kDigitsOnly},
                                {12, ControlKind::Edit, "", {}, kNoStyle, 5},
                                {13, ControlKind::List, "", {}}}};

struct Fields {
    uint32_t a = 7, b = 8;
    std::string text = "old";
    int sel = 0;
};

struct DataExchangeTest : ::testing::Test {
    // Returns dx.ok(), which is false once any binding has failed; language 2 gives the English
    // messages the cases expect.
    bool exchange(DataExchange::Direction dir, int language = 2) {
        DataExchange dx(dialog, host, language, dir);
        dx.number(10, f.a, 1, 60);
        dx.number(11, f.b, 0, 23);
        dx.text(12, f.text, 5);
        dx.list(13, f.sel);
        return dx.ok();
    }
    Dialog dialog{kTemplate};
    ScriptedHost host;
    Fields f;
};

TEST_F(DataExchangeTest, ShowThenReadRoundTrips) {
    dialog.control(13).setEntries({"x", "y", "z"});
    f.sel = 2;
    EXPECT_TRUE(exchange(DataExchange::Direction::Show));
    EXPECT_EQ(dialog.control(10).text(), "7");
    EXPECT_EQ(dialog.control(13).selection(), 2);
    dialog.control(11).setText(" 23 ");
    dialog.control(12).setText("äöü ß");  // five characters, more bytes
    dialog.control(13).select(1);
    // The padded " 23 " reads as 23, and the five accented characters are taken within the limit
    // of 5 even though they are more bytes.
    EXPECT_TRUE(exchange(DataExchange::Direction::Read));
    EXPECT_EQ(f.b, 23u);
    EXPECT_EQ(f.text, "äöü ß");
    EXPECT_EQ(f.sel, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DataExchangeTest, ReadStopsAtFirstFailureWithItsMessage) {
    // Each row gives the three edit texts, the language, the values a and b must hold afterwards
    // and the one expected message. For example, "75" parses but exceeds 60, yet a becomes 75
    // while b stays 8, so an out-of-range number is stored before it is refused. "99999999999"
    // does not fit uint32_t and leaves a at 7, while "4294967295" fits, is stored and then fails
    // the range.
    const struct {
        const char *a, *b, *text;
        int language;
        uint32_t wantA, wantB;
        const char* message;
    } cases[] = {
        {"75", "5", "new", 2, 75, 8, "Please enter an integer between 1 and 60!"},
        {"0", "5", "new", 1, 0, 8, "请输入一个介于1和60之间的值!"},
        {"10", "24", "new", 10, 10, 24, "Please enter an integer between 0 and 23!"},
        {"", "5", "new", 2, 7, 8, "Please enter a whole number."},
        {"1x", "5", "new", 2, 7, 8, "Please enter a whole number."},
        {"99999999999", "5", "new", 2, 7, 8, "Please enter a whole number."},
        {"4294967295", "5", "new", 2, 4294967295u, 8, "Please enter an integer between 1 and 60!"},
        {"10", "5", "sixsix", 2, 10, 5, "Please enter no more than 5 characters."},
    };
    for (const auto& c : cases) {
        // Fresh Fields (a=7, b=8, text "old", sel=0) before each case make a wantA or wantB of 7
        // or 8 mean the field was left untouched.
        f = Fields{};
        host.messages.clear();
        dialog.control(10).setText(c.a);
        dialog.control(11).setText(c.b);
        dialog.control(12).setText(c.text);
        dialog.control(13).setEntries({"x", "y"});
        dialog.control(13).select(1);
        EXPECT_FALSE(exchange(DataExchange::Direction::Read, c.language)) << c.a;
        EXPECT_EQ(f.a, c.wantA) << c.a;
        EXPECT_EQ(f.b, c.wantB) << c.a;
        EXPECT_EQ(f.text, "old") << c.a;  // never reached, or refused
        EXPECT_EQ(f.sel, 0) << c.a;       // fields after the failure are not read
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    }
}

}  // namespace
}  // namespace qm::ui
