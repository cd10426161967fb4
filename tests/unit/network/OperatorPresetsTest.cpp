/*
 * Checks the operator preset tables behind the country and operator lists, for both the MMS and
 * SMTP kinds. It covers operator counts per country, country and operator names per language, and
 * which country and operator pairs have a preset. It also checks that the row tables line up with
 * the lists entry for entry, and that each preset is complete and fits the byte limits of its
 * fields in code page 936.
 */
#include "network/OperatorPresets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <span>
#include <string>

#include "lang/Cp936.h"
#include "lang/Languages.h"

namespace qm::network {
namespace {

TEST(OperatorPresets, OperatorCountsPerCountry) {
    // One count per country index. The SMTP lists hold two fewer countries, so their last two
    // counts are 0.
    const int mms[kCountryCount] = {2, 2, 4, 9, 2, 3, 6, 2, 2, 3, 4, 3, 2, 3, 5, 2, 2, 2, 2, 2, 4, 6,
                                    2, 2, 3, 2, 4, 3, 4, 1, 6, 4, 2, 5, 4, 5, 3, 1, 3, 3, 1, 1, 1};
    const int smtp[kCountryCount] = {2, 2, 4, 8, 2, 3, 6, 2, 2, 3, 4, 3, 2, 1, 2, 2, 2, 2, 3, 2, 2, 5,
                                     2, 2, 3, 1, 4, 2, 4, 1, 4, 3, 2, 4, 2, 4, 1, 1, 3, 3, 1, 0, 0};
    for (int c = 0; c < kCountryCount; ++c) {
        EXPECT_EQ(operatorCount(PresetKind::Mms, c), mms[c]) << c;
        EXPECT_EQ(operatorCount(PresetKind::Smtp, c), smtp[c]) << c;
    }
    // Country indexes outside 0 to kCountryCount - 1 give no operators, on either side.
    EXPECT_EQ(operatorCount(PresetKind::Mms, kCountryCount), 0);
    EXPECT_EQ(operatorCount(PresetKind::Mms, -1), 0);

    const auto ukMms = operatorEntries(PresetKind::Mms, 3, lang::kEnglish);
    const auto ukSmtp = operatorEntries(PresetKind::Smtp, 3, lang::kEnglish);
    // The same name sits at 8 in the MMS list and at 7 in the SMTP list of country 3, so operator
    // indexes are not shared between the kinds.
    EXPECT_EQ(ukMms[8], "ASDA Mobile");
    EXPECT_EQ(ukSmtp[7], "ASDA Mobile");
    // Names keep their blanks: the camera knows the operators by position and name.
    EXPECT_EQ(operatorEntries(PresetKind::Mms, 5, lang::kEnglish)[2], "Tele2 ");
}

TEST(OperatorPresets, CountryListsByLanguage) {
    const auto smtp = countryEntries(PresetKind::Smtp, lang::kEnglish);
    // 41 SMTP countries against 43 MMS countries; the two extra MMS countries come last.
    ASSERT_EQ(smtp.size(), 41u);
    EXPECT_EQ(smtp.back(), "Cyprus");
    const auto mms = countryEntries(PresetKind::Mms, lang::kEnglish);
    ASSERT_EQ(mms.size(), 43u);
    EXPECT_EQ(mms[41], "Cayman Islands");
    EXPECT_EQ(mms[42], "Israel");

    EXPECT_EQ(countryEntries(PresetKind::Mms, lang::kChinese)[0], "中国");
    // The Chinese list gives index 1 in English.
    EXPECT_EQ(countryEntries(PresetKind::Mms, lang::kChinese)[1], "United States");
    EXPECT_EQ(countryEntries(PresetKind::Mms, lang::kGerman)[0], "China");
    // Stored with the "?" of the lost letters, shown restored.
    EXPECT_STREQ(countryName(16, lang::kPolish), "W?ochy");
    EXPECT_EQ(countryEntries(PresetKind::Mms, lang::kPolish)[16], "Włochy");
    EXPECT_EQ(countryEntries(PresetKind::Mms, lang::kTurkish)[0], "Çin");
    // Index 43, one past the last country, yields an empty name.
    EXPECT_STREQ(countryName(43, lang::kEnglish), "");

    const auto china = operatorEntries(PresetKind::Mms, 0, lang::kChinese);
    EXPECT_EQ(china, (std::vector<std::string>{"中国移动", "中国联通"}));
    // The Japanese SMTP list gives this operator in English.
    EXPECT_EQ(operatorEntries(PresetKind::Smtp, 0, lang::kJapanese)[1], "China Unicom");
}

TEST(OperatorPresets, KnownAndUnknownOperators) {
    // "Free" publishes an MMS centre and an APN only.
    const MmsPreset* free = findMmsPreset(20, 3);
    ASSERT_NE(free, nullptr);
    EXPECT_STRNE(free->url, "");
    EXPECT_STRNE(free->apn, "");
    // Every field but the URL and the APN is empty, yet the preset exists.
    for (const char* empty : {free->gateway, free->port, free->account, free->password})
        EXPECT_STREQ(empty, "");
    // China Mobile, the preset Auto mode starts on.
    ASSERT_NE(findMmsPreset(0, 0), nullptr);
    EXPECT_STREQ(findMmsPreset(0, 0)->gateway, "10.0.0.172");
    // Operators that no longer exist under their name have no preset.
    EXPECT_EQ(findMmsPreset(2, 2), nullptr);   // E-Plus
    EXPECT_EQ(findMmsPreset(7, 0), nullptr);   // Optimus
    EXPECT_EQ(findSmtpPreset(10, 0), nullptr); // Amena
    EXPECT_EQ(findMmsPreset(31, 2), nullptr);  // MTN: its MMS entry has no MMS centre
    // Index 2 of country 0 lies past its two operators.
    EXPECT_EQ(findMmsPreset(0, 2), nullptr);   // an unused slot
    EXPECT_EQ(findMmsPreset(-1, 0), nullptr);
    ASSERT_NE(findSmtpPreset(3, 7), nullptr);  // ASDA Mobile
    // Found in the dataset under another spelling or brand.
    EXPECT_NE(findSmtpPreset(31, 0), nullptr);  // Cell C: "CELL C INTERNET"
    EXPECT_NE(findSmtpPreset(10, 2), nullptr);  // Telefonica: Movistar
}

// One row per operator of the lists, in list order, named as the list names it; a row without
// a preset says why, a preset always has its dataset entry, and the lookup finds the preset.
template <typename Row, typename Find>
void expectOneRowPerOperator(PresetKind kind, std::span<const Row> rows, Find find) {
    // next counts rows as the lists are walked, so row n must belong to the n-th operator in list
    // order.
    std::size_t next = 0;
    for (int c = 0; c < countryCount(kind); ++c) {
        const auto names = operatorEntries(kind, c, lang::kEnglish);
        for (int op = 0; op < static_cast<int>(names.size()); ++op, ++next) {
            const std::string where = std::to_string(c) + "/" + std::to_string(op);
            ASSERT_LT(next, rows.size()) << where << " has no row";
            const Row& r = rows[next];
            EXPECT_EQ(r.country, c) << where;
            EXPECT_EQ(r.op, op) << where;
            EXPECT_EQ(r.operatorName, names[static_cast<std::size_t>(op)]) << where;
            const PresetSource& s = r.source;
            // A source is all or nothing: mcc, mnc and carrier are set together or are all empty.
            const bool hasSource = *s.mcc != '\0';
            EXPECT_EQ(*s.mnc != '\0', hasSource) << where;
            EXPECT_EQ(*s.carrier != '\0', hasSource) << where;
            // The lookup must return the address of this row's preset, so it reads from the row
            // table itself.
            EXPECT_EQ(find(c, op), r.preset ? &*r.preset : nullptr) << where;
            if (r.preset) {
                EXPECT_TRUE(hasSource) << where << ": a preset without its dataset entry";
            } else {
                EXPECT_STRNE(r.note, "") << where << ": no preset and no note saying why";
            }
        }
    }
    // Every row must have been matched by the end of the walk, so a surplus row fails here.
    EXPECT_EQ(next, rows.size()) << "rows beyond the operator lists";
}

TEST(OperatorPresets, OneRowPerOperatorInListOrder) {
    expectOneRowPerOperator(PresetKind::Mms, mmsPresetRows(), findMmsPreset);
    expectOneRowPerOperator(PresetKind::Smtp, smtpPresetRows(), findSmtpPreset);
}

bool fits(const char* text, int limit) {
    // A negative length counts as not fitting.
    const int bytes = lang::cp936Length(text);
    // Limits above 50 are capped at 50 bytes.
    return bytes >= 0 && bytes <= limit && bytes <= 50;
}

TEST(OperatorPresets, EveryPresetIsWholeAndFitsItsFields) {
    const std::regex ipv4(R"(((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3})"
                          R"((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9]))");
    // Two to four digits: 80 and 8080 match, while 8 and 80800 do not.
    const std::regex port("[0-9]{2,4}");
    // http or https, a host without a slash or blank, and an optional path.
    const std::regex url(R"(https?://[^/\s]+(/\S*)?)");
    const auto noBlank = [](const char* text) { return std::strchr(text, ' ') == nullptr; };
    for (const MmsPresetRow& r : mmsPresetRows()) {
        if (!r.preset) continue;
        const std::string where = std::to_string(r.country) + "/" + std::to_string(r.op);
        EXPECT_LT(r.op, operatorCount(PresetKind::Mms, r.country)) << where;
        // The lookup must land on this very row, so a second row for the same pair fails here.
        EXPECT_EQ(findMmsPreset(r.country, r.op), &*r.preset) << where << " appears twice";
        const MmsPreset& p = *r.preset;
        EXPECT_TRUE(fits(p.url, 50) && fits(p.apn, 30) && fits(p.gateway, 20) &&
                    fits(p.port, 10) && fits(p.account, 30) && fits(p.password, 30))
            << where;
        EXPECT_TRUE(std::regex_match(p.url, url)) << where << " " << p.url;
        EXPECT_STRNE(p.apn, "") << where;
        // Whole: gateway and port both given, or neither.
        EXPECT_EQ(*p.gateway == '\0', *p.port == '\0') << where;
        if (*p.gateway) {
            EXPECT_TRUE(std::regex_match(p.gateway, ipv4)) << where << " " << p.gateway;
        }
        if (*p.port) {
            EXPECT_TRUE(std::regex_match(p.port, port)) << where << " " << p.port;
        }
        // Values, not instructions ("Mobile phone number").
        for (const char* text : {p.url, p.apn, p.account, p.password})
            EXPECT_TRUE(noBlank(text)) << where << " \"" << text << "\"";
    }
    for (const SmtpPresetRow& r : smtpPresetRows()) {
        if (!r.preset) continue;
        const std::string where = std::to_string(r.country) + "/" + std::to_string(r.op);
        EXPECT_LT(r.op, operatorCount(PresetKind::Smtp, r.country)) << where;
        EXPECT_EQ(findSmtpPreset(r.country, r.op), &*r.preset) << where << " appears twice";
        const SmtpPreset& p = *r.preset;
        // An SMTP preset needs an APN of at least two characters, and each of its three fields is
        // capped at 32 bytes.
        EXPECT_GE(std::strlen(p.apn), 2u) << where;
        EXPECT_TRUE(fits(p.apn, 32) && fits(p.account, 32) && fits(p.password, 32)) << where;
        for (const char* text : {p.apn, p.account, p.password})
            EXPECT_TRUE(noBlank(text)) << where << " \"" << text << "\"";
    }
}

}  // namespace
}  // namespace qm::network
