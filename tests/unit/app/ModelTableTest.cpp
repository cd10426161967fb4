// The model table: one row per model. These tests check what must hold for any row, so that a
// mistake in a new row shows, rather than repeating the rows: every page a row names is built
// by the factory and shows what the row says, the title and the enabled buttons follow from
// the list entry, and models that share a title and a page see the same page.

#include "app/ModelTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/AppState.h"
#include "camera/CameraIds.h"
#include "camera/CameraPage.h"
#include "lang/CameraPageTexts.h"
#include "mms/MmsIds.h"
#include "mms/MmsPage.h"
#include "program/PageFactory.h"
#include "smtp/SmtpPage.h"
#include "ui/ScriptedHost.h"

namespace qm::app {
namespace {

using Strings = std::vector<std::string>;

// The listed models and one unlisted value, which stands for the fallback row.
std::vector<int> modelsAndFallback() {
    std::vector<int> models;
    for (int model = 1; model <= kModelCount; ++model) models.push_back(model);
    models.push_back(0);
    return models;
}

std::string where(int model) {
    return model == 0 ? std::string("the fallback row") : "model " + std::to_string(model);
}

// A page of the factory, opened as the main window would open it for a model.
struct OpenPage {
    OpenPage(int templateId, int model) {
        state.modelIndex = model;
        page = program::makePage(templateId, host, state);
        if (page) page->onInit();
    }
    const ui::Control& control(int id) const { return page->dialog().control(id); }

    ui::ScriptedHost host;
    AppState state;
    std::unique_ptr<ui::Page> page;
};

// Everything a page shows of its controls, to compare two pages.
Strings snapshot(const ui::Page& page) {
    Strings out;
    for (int id : page.dialog().ids()) {
        const ui::Control& c = page.dialog().control(id);
        std::string line = std::to_string(id) + " \"" + c.text() + "\" [";
        for (const std::string& e : c.entries()) line += e + "|";
        line += "] " + std::to_string(c.selection()) + (c.enabled() ? " enabled" : "") +
                (c.readOnly() ? " read-only" : "") + (c.visible() ? " visible" : "") + " " +
                std::to_string(c.maxLength());
        out.push_back(std::move(line));
    }
    return out;
}

// A page as it opens, and after each of its lists in turn is moved to its last entry (the SMS
// status, the 12-hour remote control, the last size ...), with the messages it showed.
Strings driven(int templateId, int model) {
    OpenPage p(templateId, model);
    if (!p.page) return {"no page"};
    Strings out = snapshot(*p.page);
    for (int id : p.page->dialog().ids()) {
        const ui::Control& c = p.control(id);
        if (c.kind() != ui::ControlKind::List || c.entries().empty() || !c.enabled()) continue;
        p.page->userSelect(id, static_cast<int>(c.entries().size()) - 1);
        out.push_back("after list " + std::to_string(id));
        const Strings now = snapshot(*p.page);
        out.insert(out.end(), now.begin(), now.end());
    }
    out.insert(out.end(), p.host.messages.begin(), p.host.messages.end());
    return out;
}

// "Qmk 2804MG-1080P" -> {"2804", "MG", "-1080P"}: the number, its letters and the rest.
struct EntryParts {
    std::string number, letters, rest;
};
EntryParts splitEntry(const std::string& entry) {
    EntryParts p;
    const std::string prefix = "Qmk ";
    if (entry.rfind(prefix, 0) != 0) return p;
    std::size_t i = prefix.size();
    while (i < entry.size() && std::isdigit(static_cast<unsigned char>(entry[i])))
        p.number += entry[i++];
    while (i < entry.size() && std::isalpha(static_cast<unsigned char>(entry[i])))
        p.letters += entry[i++];
    p.rest = entry.substr(i);
    return p;
}

// ---- the rows and the fallback ----

TEST(ModelTable, ListedValuesGetTheirRowAndAnyOtherTheFallback) {
    for (int model = 1; model <= kModelCount; ++model) {
        EXPECT_EQ(&modelInfo(model), &modelTable()[static_cast<size_t>(model - 1)]) << model;
        EXPECT_NE(&modelInfo(model), &unlistedModel()) << model;
    }
    for (int value : {0, -1, kModelCount + 1, 25, INT_MAX, INT_MIN}) {
        EXPECT_EQ(&modelInfo(value), &unlistedModel()) << value;
        EXPECT_EQ(pageTitle(value), "Quillmark") << value;
    }
    // The fallback opens the pages of model 1 but SMTP 147, with both buttons enabled.
    const ModelInfo& u = unlistedModel();
    EXPECT_EQ(u.cameraPage, pages::kCamera129);
    EXPECT_EQ(u.mmsPage, pages::kMms130);
    EXPECT_EQ(u.smtpPage, pages::kSmtp147);
    EXPECT_TRUE(u.mmsEnabled);
    EXPECT_TRUE(u.smtpEnabled);
}

// What the pages' own rules gave a model they did not list, before the facts were rows.
TEST(ModelTable, UnlistedValuesSeeWhatPagesShowAModelTheyDoNotList) {
    using namespace camera::ids;
    const OpenPage cam(pages::kCamera129, 0);
    ASSERT_NE(cam.page, nullptr);
    EXPECT_EQ(cam.control(kCameraMode).entries().size(), 2u);
    EXPECT_EQ(cam.control(kImageSize).entries(), (Strings{"5MP", "12MP", "1.3MP"}));
    EXPECT_EQ(cam.control(kImageSize).selection(), 1);
    EXPECT_EQ(cam.control(kVideoSize).entries(), (Strings{"640x480", "320x240"}));
    EXPECT_EQ(cam.control(kVideoSize).selection(), 0);
    EXPECT_EQ(unlistedModel().sizes129->image.factory, 1);
    EXPECT_EQ(unlistedModel().sizes129->video.factory, 1);

    OpenPage net(pages::kMms130, 0);
    ASSERT_NE(net.page, nullptr);
    EXPECT_EQ(net.control(mms::ids::kStatus).entries().size(), 4u);
    net.page->userSelect(mms::ids::kStatus, 3);
    EXPECT_FALSE(dynamic_cast<const mms::MmsPage&>(*net.page).smsOnly());
}

// A page takes its per-model facts only from a row that names it; opened for any other
// model it shows what it shows an unlisted value.
TEST(ModelTable, APageTakesFactsOnlyFromARowThatNamesIt) {
    for (int model = 1; model <= kModelCount; ++model) {
        const ModelInfo& m = modelInfo(model);
        for (int id : {m.cameraPage, m.mmsPage, m.smtpPage})
            EXPECT_EQ(&modelInfoOnPage(model, id), &m) << model << " " << id;
        const int otherMms = m.mmsPage == pages::kMms130 ? pages::kMms142 : pages::kMms130;
        EXPECT_EQ(&modelInfoOnPage(model, otherMms), &unlistedModel()) << model;
    }
    EXPECT_EQ(&modelInfoOnPage(0, pages::kCamera129), &unlistedModel());
}

// ---- the pages a row names ----

TEST(ModelTable, EveryRowNamesPagesOfTheirKindThatTheFactoryBuilds) {
    const auto factory = program::factoryPages();
    for (int model : modelsAndFallback()) {
        SCOPED_TRACE(where(model));
        const ModelInfo& m = modelInfo(model);
        const std::pair<int, const char*> named[] = {
            {m.cameraPage, "camera"}, {m.mmsPage, "MMS"}, {m.smtpPage, "SMTP"}};
        for (const auto& [id, kind] : named) {
            SCOPED_TRACE(kind);
            OpenPage p(id, model);
            ASSERT_NE(p.page, nullptr) << id;
            EXPECT_EQ(p.page->dialog().dialogTemplate().id, id);
            EXPECT_EQ(p.page->dialog().title(), m.pageTitle);
            const ui::Page* page = p.page.get();
            const bool isCamera = dynamic_cast<const camera::CameraPage*>(page) != nullptr;
            const bool isMms = dynamic_cast<const mms::MmsPage*>(page) != nullptr;
            const bool isSmtp = dynamic_cast<const smtp::SmtpPage*>(page) != nullptr;
            EXPECT_EQ(isCamera, std::string(kind) == "camera") << id;
            EXPECT_EQ(isMms, std::string(kind) == "MMS") << id;
            EXPECT_EQ(isSmtp, std::string(kind) == "SMTP") << id;
        }
        // Every page a listed row names is one the factory lists for that model.
        if (model != 0) {
            for (int id : {m.cameraPage, m.mmsPage, m.smtpPage}) {
                ASSERT_TRUE(factory.count(id)) << id;
                const std::vector<int>& models = factory.at(id);
                EXPECT_EQ(std::count(models.begin(), models.end(), model), 1) << id;
            }
        }
    }
}

// ---- the list entry, the title and the buttons ----

// "Qmk 2804MG-1080P" is shown as "Quillmark 2804 1080P"; model numbers are not reused.
TEST(ModelTable, TheTitleFollowsFromTheListEntry) {
    std::set<std::string> entries;
    for (int model = 1; model <= kModelCount; ++model) {
        const ModelInfo& m = modelInfo(model);
        SCOPED_TRACE(m.listEntry);
        EXPECT_TRUE(entries.insert(m.listEntry).second) << "listed twice";
        const EntryParts p = splitEntry(m.listEntry);
        ASSERT_FALSE(p.number.empty()) << "not \"Qmk \" and a number";
        EXPECT_TRUE(p.rest.empty() || p.rest == "-1080P") << p.rest;
        EXPECT_EQ(std::string(m.pageTitle),
                  "Quillmark " + p.number + (p.rest == "-1080P" ? " 1080P" : ""));
    }
}

// The letters after the number name what the camera sends: M pictures by MMS, MG by MMS and
// by e-mail (SMTP); a camera without M sends neither, and its buttons are disabled.
TEST(ModelTable, TheButtonsFollowFromTheListEntry) {
    for (int model = 1; model <= kModelCount; ++model) {
        const ModelInfo& m = modelInfo(model);
        SCOPED_TRACE(m.listEntry);
        const std::string letters = splitEntry(m.listEntry).letters;
        const bool mms = letters.find('M') != std::string::npos;
        EXPECT_EQ(m.mmsEnabled, mms);
        EXPECT_EQ(m.smtpEnabled, mms && letters.find("MG") != std::string::npos);
    }
}

// The two MMS templates and the two SMTP templates come in pairs of one generation: a model
// with both buttons has 130 with 147, or 142 with 143.
TEST(ModelTable, MmsAndSmtpPagesOfOneGeneration) {
    for (int model = 1; model <= kModelCount; ++model) {
        const ModelInfo& m = modelInfo(model);
        if (!m.mmsEnabled || !m.smtpEnabled) continue;
        EXPECT_EQ(m.mmsPage == pages::kMms142, m.smtpPage == pages::kSmtp143) << m.listEntry;
    }
}

// Models sold under one title that open the same page (2804M and 2804MG, 2815A and 2815WA)
// are one camera there: the page must not tell them apart, as it opens or as it is used.
TEST(ModelTable, ModelsOfOneTitleSeeTheSamePage) {
    std::map<std::pair<std::string, int>, std::vector<int>> groups;
    for (int model = 1; model <= kModelCount; ++model) {
        const ModelInfo& m = modelInfo(model);
        for (int id : {m.cameraPage, m.mmsPage, m.smtpPage})
            groups[{m.pageTitle, id}].push_back(model);
    }
    int compared = 0;
    for (const auto& [key, models] : groups) {
        const Strings first = driven(key.second, models.front());
        for (std::size_t i = 1; i < models.size(); ++i) {
            EXPECT_EQ(driven(key.second, models[i]), first)
                << "page " << key.second << ": model " << models[i] << " and model "
                << models.front();
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

// ---- camera pages ----

TEST(ModelTable, TheCameraModeListIsTheRowsOne) {
    const auto& all = lang::camera_page::kCameraModeEntries;
    for (int model : modelsAndFallback()) {
        SCOPED_TRACE(where(model));
        const ModelInfo& m = modelInfo(model);
        OpenPage p(m.cameraPage, model);
        ASSERT_NE(p.page, nullptr);
        const Strings& shown = p.control(camera::ids::kCameraMode).entries();
        const std::size_t expected = m.cameraModes == CameraModes::All ? 3 : 2;
        ASSERT_EQ(shown.size(), expected) << "page " << m.cameraPage;
        for (std::size_t i = 0; i < expected; ++i)
            EXPECT_EQ(shown[i], lang::pick(all[i], p.state.languageIndex)) << i;
    }
}

// Size lists belong to the rows of page 129, and the page shows them.
TEST(ModelTable, Page129SizeListsAreTheRowsOnes) {
    for (int model : modelsAndFallback()) {
        SCOPED_TRACE(where(model));
        const ModelInfo& m = modelInfo(model);
        ASSERT_EQ(m.sizes129 != nullptr, m.cameraPage == pages::kCamera129);
        if (m.sizes129 == nullptr) continue;
        OpenPage p(m.cameraPage, model);
        ASSERT_NE(p.page, nullptr);
        const std::pair<int, const SizeList*> lists[] = {
            {camera::ids::kImageSize, &m.sizes129->image},
            {camera::ids::kVideoSize, &m.sizes129->video}};
        for (const auto& [id, list] : lists) {
            const Strings entries(list->entries.begin(), list->entries.end());
            const int count = static_cast<int>(entries.size());
            EXPECT_GE(count, 2) << id;
            EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size())
                << id << ": an entry twice";
            EXPECT_TRUE(list->initial >= 0 && list->initial < count) << id;
            EXPECT_TRUE(list->factory >= 0 && list->factory < count) << id;
            EXPECT_EQ(p.control(id).entries(), entries) << id;
            EXPECT_EQ(p.control(id).selection(), list->initial) << id;
        }
    }
}

// A model sold as 1080P records full HD video: its camera page offers 1920x1080.
TEST(ModelTable, Models1080pOfferFullHdVideo) {
    int checked = 0;
    for (int model = 1; model <= kModelCount; ++model) {
        const ModelInfo& m = modelInfo(model);
        if (splitEntry(m.listEntry).rest != "-1080P") continue;
        OpenPage p(m.cameraPage, model);
        ASSERT_NE(p.page, nullptr) << m.listEntry;
        const Strings& videos = p.control(camera::ids::kVideoSize).entries();
        EXPECT_NE(std::find(videos.begin(), videos.end(), "1920x1080"), videos.end())
            << m.listEntry;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// ---- MMS pages ----

// The status list is the short one (Off, VGA, SMS) exactly where the row says so; page 142
// has no other, so a row on 142 that says otherwise is wrong.
TEST(ModelTable, TheMmsStatusListIsTheRowsOne) {
    for (int model : modelsAndFallback()) {
        SCOPED_TRACE(where(model));
        const ModelInfo& m = modelInfo(model);
        OpenPage p(m.mmsPage, model);
        ASSERT_NE(p.page, nullptr);
        EXPECT_EQ(p.control(mms::ids::kStatus).entries().size(), m.mmsShortStatus ? 3u : 4u);
    }
}

// The SMS-only models are exactly those whose MMS page, with the SMS status (the last entry)
// chosen, sends nothing but SMS and closes the e-mail; no other status does. A model without
// the MMS button cannot choose it, so its row does not claim it.
TEST(ModelTable, SmsOnlyIsTheRowsOne) {
    for (int model : modelsAndFallback()) {
        SCOPED_TRACE(where(model));
        const ModelInfo& m = modelInfo(model);
        EXPECT_TRUE(m.mmsEnabled || !m.smsOnly);
        OpenPage p(m.mmsPage, model);
        ASSERT_NE(p.page, nullptr);
        const auto& page = dynamic_cast<const mms::MmsPage&>(*p.page);
        const int statuses = static_cast<int>(p.control(mms::ids::kStatus).entries().size());
        for (int status = 0; status < statuses; ++status) {
            p.page->userSelect(mms::ids::kStatus, status);
            const bool sms = status == statuses - 1;
            EXPECT_EQ(page.smsOnly(), sms && m.smsOnly) << status;
            EXPECT_EQ(p.control(mms::ids::kEmail).readOnly(), sms && m.smsOnly) << status;
        }
    }
}

}  // namespace
}  // namespace qm::app
