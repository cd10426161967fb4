// The input rules of every limited or digits-only edit of every page, driven through the one
// entrance every caller uses (Page::userType), with no window: what the window refuses, the
// command line and the fuzzer cannot type either, and the user is told why.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm {
namespace {

using Strings = std::vector<std::string>;

struct OpenPage {
    ui::ScriptedHost host;
    app::AppState state;
    std::unique_ptr<ui::Page> page;
};

std::unique_ptr<OpenPage> open(int templateId, int model, int language) {
    auto p = std::make_unique<OpenPage>();
    p->state.modelIndex = model;
    p->state.languageIndex = language;
    p->state.systemIsChinese = language == 1;
    p->page = program::makePage(templateId, p->host, p->state);
    if (p->page) p->page->onInit();
    return p;
}

// The edits that have a rule beyond "no control characters".
std::vector<int> ruledEdits(const ui::Dialog& d) {
    std::vector<int> ids;
    for (int id : d.ids()) {
        const ui::Control& c = d.control(id);
        if (c.kind() == ui::ControlKind::Edit && (c.maxLength() > 0 || (c.styles() & ui::kDigitsOnly)))
            ids.push_back(id);
    }
    return ids;
}

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Types as a user would into an edit the test opened: the rules hold whatever the page's
// state, and a page may close an edit again after any action (Auto mode on the MMS page).
void type(OpenPage& p, int id, const std::string& text) {
    p.page->dialog().control(id).setReadOnly(false);
    p.page->userType(id, text);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One refused text: the edit keeps its text, one message says why, and the message holds
// `mentions`.
void expectRefused(OpenPage& p, int id, const std::string& typed, const std::string& mentions,
                   const std::string& where) {
    ui::Control& edit = p.page->dialog().control(id);
    const std::string before = edit.text();
    p.host.messages.clear();
    type(p, id, typed);
    EXPECT_EQ(edit.text(), before) << where;
    ASSERT_EQ(p.host.messages.size(), 1u) << where;
    EXPECT_TRUE(contains(p.host.messages[0], mentions)) << where << ": " << p.host.messages[0];
    p.page->userLeave(id);  // the next refusal is told again
}

TEST(InputRulesTest, EveryRuledEditOfEveryPageRefusesWhatItCannotTakeAndSaysSo) {
    int checked = 0;
    for (const auto& [templateId, models] : program::factoryPages()) {
        for (int language : {2, 1}) {
            auto p = open(templateId, models.front(), language);
            ASSERT_TRUE(p->page) << templateId;
            const std::string digitsMessage = language == 1 ? "数字" : "digits";
            const std::string controlMessage = language == 1 ? "控制字符" : "control characters";
            for (int id : ruledEdits(p->page->dialog())) {
                ui::Control& edit = p->page->dialog().control(id);
                const std::string where = "page " + std::to_string(templateId) + ", edit " +
                                          std::to_string(id) + ", language " +
                                          std::to_string(language);
                const bool digits = edit.styles() & ui::kDigitsOnly;
                const std::string unit = digits ? "1" : "a";

                // Control characters, by keyboard or paste, in any field.
                for (const std::string& bad : {std::string("1\t2"), std::string("1\n2"),
                                              std::string("1\x1b[2J"), std::string("1\0" "2", 3),
                                              std::string("1\xc2\x85")})
                    expectRefused(*p, id, bad, digits ? digitsMessage : controlMessage, where);
                if (digits) {
                    for (const char* bad : {"12a", "-5", "１２", "1 2", "+1"})
                        expectRefused(*p, id, bad, digitsMessage, where);
                }
                if (edit.maxLength() > 0) {
                    const int limit = edit.maxLength();
                    const std::string full = repeat(unit, limit);
                    p->host.messages.clear();
                    type(*p, id, full);
                    // A page may correct what it takes (pictures per day), never cut it.
                    EXPECT_TRUE(p->host.messages.empty()) << where;
                    if (edit.text() != full) continue;
                    // One more, typed or pasted far over: the field keeps what it had.
                    expectRefused(*p, id, full + unit, std::to_string(limit), where);
                    expectRefused(*p, id, repeat(unit, limit + 40), std::to_string(limit), where);
                    // Chinese characters take two bytes where the record counts bytes.
                    if (!digits && edit.lengthUnit() == ui::LengthUnit::Cp936Bytes) {
                        type(*p, id, "");
                        type(*p, id, repeat("中", limit / 2));
                        EXPECT_EQ(edit.text(), repeat("中", limit / 2)) << where;
                        expectRefused(*p, id, repeat("中", limit / 2 + 1), std::to_string(limit),
                                      where);
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// A user who holds a key down or pastes twice is told once; leaving the field or a change
// of its text makes the next refusal heard again.
TEST(InputRulesTest, OneMessagePerRefusedFieldUntilItChangesOrLosesTheFocus) {
    for (const auto& [templateId, models] : program::factoryPages()) {
        auto p = open(templateId, models.front(), 2);
        const std::vector<int> edits = ruledEdits(p->page->dialog());
        ASSERT_FALSE(edits.empty()) << templateId;
        const int id = edits.front();
        const std::string where = "page " + std::to_string(templateId);
        type(*p, id, "1");
        p->host.messages.clear();
        type(*p, id, "1\t");
        type(*p, id, "1\t\t");
        EXPECT_EQ(p->host.messages.size(), 1u) << where;
        p->page->userLeave(id);
        type(*p, id, "1\t");
        EXPECT_EQ(p->host.messages.size(), 2u) << where;
        type(*p, id, "2");
        type(*p, id, "2\t");
        EXPECT_EQ(p->host.messages.size(), 3u) << where;
        // Another field is told at once.
        if (edits.size() > 1) {
            type(*p, edits[1], "\t");
            EXPECT_EQ(p->host.messages.size(), 4u) << where;
        }
    }
}

}  // namespace
}  // namespace qm
