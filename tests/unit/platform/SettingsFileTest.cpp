// The settings file's text: what reads back, and what is written back.

#include <gtest/gtest.h>

#include <array>

#include "platform/SettingsFile.h"

namespace qm::platform {
namespace {

constexpr std::array<std::string_view, 4> kOwn{"language", "model", "TvMode", "Company"};

SettingsFile parsed(std::string_view bytes) { return SettingsFile::parse(bytes, kOwn); }

TEST(SettingsFile, ReadsWhatEveryVersionWrote) {
    struct Case {
        const char* name;
        std::string text;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"plain", "language=4\nmodel=3\n", "model", "3"},
        {"blanks around key and value", "  model \t=  3  \n", "model", "3"},
        {"any case of the key", "TVMODE=2\n", "TvMode", "2"},
        {"the later line counts", "model=3\nmodel=5\n", "model", "5"},
        {"line ends of any system", "language=4\r\nmodel=3\rTvMode=1", "TvMode", "1"},
        {"a byte order mark", "\xEF\xBB\xBFlanguage=4\n", "language", "4"},
        {"quoted, with escapes", "Company=\"  a \\\"b\\\"\\tc  \"\n", "Company", "  a \"b\"\tc  "},
        {"an empty value is a value", "Company=\n", "Company", ""},
        {"comments and blank lines", "# model=1\n; model=2\n\nmodel=3\n", "model", "3"},
        {"a group's keys are not ours", "model=3\n[other]\nmodel=9\n", "model", "3"},
        {"damaged lines are skipped", "=5\nmodel\n model 7\nmodel=3\n= \n", "model", "3"},
        {"absent", "language=4\n", "model", std::nullopt},
        {"only in a group", "[g]\nmodel=3\n", "model", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsFile file = parsed(c.text);
        EXPECT_TRUE(file.wasText());
        EXPECT_EQ(file.value(c.key), c.value);
    }
}

// A text file keeps every line it had (comments, damaged lines, other groups); a key is
// changed where it counts or added at the end of the root group, so it reads back as set.
TEST(SettingsFile, WritesBackEveryLineAndChangesOnlyTheKey) {
    struct Case {
        const char* name;
        std::string text;
        const char* key;
        const char* value;
        std::string after;
    };
    const Case cases[] = {
        {"new file", "", "language", "4", "language=4\n"},
        {"replaced in place", "language=4\nmodel=3\nTvMode=0\n", "model", "7",
         "language=4\nmodel=7\nTvMode=0\n"},
        {"added last", "language=4\n", "TvMode", "0", "language=4\nTvMode=0\n"},
        {"the line that counts", "model=3\n# x\nMODEL=5\n", "model", "1",
         "model=3\n# x\nmodel=1\n"},
        {"before the first group", "language=4\n\n[g]\nmodel=9\n", "model", "1",
         "language=4\n\nmodel=1\n[g]\nmodel=9\n"},
        {"damaged lines stay", "=5\nno equals\nmodel=x\n", "model", "2",
         "=5\nno equals\nmodel=2\n"},
        {"line ends made plain", "language=4\r\nmodel=3", "model", "2", "language=4\nmodel=2\n"},
        {"a value that needs quotes", "", "Company", " a\\b ", "Company=\" a\\\\b \"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFile file = parsed(c.text);
        file.set(c.key, c.value);
        EXPECT_EQ(file.text(), c.after);
        EXPECT_EQ(parsed(file.text()).value(c.key), std::string(c.value));
    }
}

// A file that is not text keeps nothing but the program's keys found on its text lines, and
// is written back clean, in the program's order.
TEST(SettingsFile, AFileThatIsNotTextIsWrittenBackClean) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        std::string after;  // once model=1 is set
    };
    const Case cases[] = {
        {"NUL bytes", "TvMode=3\nlanguage=4\n\0\0\0junk\nCompany=C\n"s,
         "language=4\nmodel=1\nTvMode=3\nCompany=C\n"},
        {"not UTF-8", "language=4\nmodel=9\xff\xfe\nother=1\n", "language=4\nmodel=1\n"},
        {"control characters", "\x1b[2Jlanguage=5\nmodel=2\n\x7f\n", "model=1\n"},
        {"a lone continuation byte", "\x80language=4\n", "model=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFile file = parsed(c.text);
        EXPECT_FALSE(file.wasText());
        file.set("model", "1");
        EXPECT_EQ(file.text(), c.after);
        EXPECT_TRUE(parsed(file.text()).wasText());
    }
}

}  // namespace
}  // namespace qm::platform
