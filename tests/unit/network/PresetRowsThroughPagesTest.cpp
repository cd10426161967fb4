// Every preset row through the Manual checks of its page: what Auto mode writes is what the
// page accepts when the user types it, or an MMS preset with neither gateway nor port (the MMS
// centre is reached without a proxy), a form Manual mode does not take.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../core/TempFolder.h"
#include "app/AppState.h"
#include "app/ModelTable.h"
#include "lang/Languages.h"
#include "lang/Messages.h"
#include "mms/MmsIds.h"
#include "network/OperatorPresets.h"
#include "program/PageFactory.h"
#include "smtp/SmtpIds.h"
#include "ui/ScriptedHost.h"

namespace qm::network {
namespace {

using Strings = std::vector<std::string>;

constexpr int kModel = 4;  // opens MMS template 142 and SMTP template 143
constexpr int kManual = 1;

struct PresetRowsThroughPages : ::testing::Test {
    // The page of the template as the model opens it, in English, writing to the temporary
    // folder, switched to Manual mode.
    void openManual(int templateId, int folderButton, int modeList) {
        state.modelIndex = kModel;
        state.languageIndex = lang::kEnglish;
        page = program::makePage(templateId, host, state);
        ASSERT_NE(page, nullptr);
        page->onInit();
        host.folderAnswers.push_back(folder.path());
        page->userClick(folderButton);
        page->userSelect(modeList, kManual);
    }
    // Types the text; the page must keep it as typed.
    void type(int id, const char* text) {
        page->userType(id, text);
        EXPECT_EQ(page->dialog().control(id).text(), text) << "field " << id;
    }
    Strings generate(int button) {
        host.messages.clear();
        page->userClick(button);
        return host.messages;
    }
    template <typename Row>
    static std::string where(const Row& row) {
        return std::to_string(row.country) + "/" + std::to_string(row.op) + " " + row.operatorName;
    }

    ui::ScriptedHost host;
    app::AppState state;
    core::test::TempFolder folder;
    std::unique_ptr<ui::Page> page;
};

TEST_F(PresetRowsThroughPages, EveryMmsPresetPassesTheManualChecks) {
    using namespace mms::ids;
    const Strings generated{lang::pick(lang::msg::kMmsFileGenerated, lang::kEnglish)};
    for (const MmsPresetRow& row : mmsPresetRows()) {
        if (!row.preset) continue;
        SCOPED_TRACE(where(row));
        const MmsPreset& p = *row.preset;
        openManual(app::modelInfo(kModel).mmsPage, kFolderButton, kMode);
        type(kEmail, "cam@example.com");
        const std::pair<int, const char*> fields[] = {
            {kUrl, p.url},   {kApn, p.apn},         {kGateway, p.gateway},
            {kPort, p.port}, {kAccount, p.account}, {kPassword, p.password}};
        for (const auto& [id, text] : fields) type(id, text);
        if (!*p.gateway && !*p.port) {
            // Neither gateway nor port: the MMS centre and the APN are all there is.
            EXPECT_STRNE(p.url, "");
            EXPECT_STRNE(p.apn, "");
            continue;
        }
        EXPECT_EQ(generate(kGenerate), generated);
        std::filesystem::remove(folder.file("setup.dat"));
    }
}

TEST_F(PresetRowsThroughPages, EverySmtpPresetPassesTheManualChecks) {
    using namespace smtp::ids;
    const Strings generated{lang::pick(lang::msg::kSmtpFileGenerated, lang::kEnglish)};
    for (const SmtpPresetRow& row : smtpPresetRows()) {
        if (!row.preset) continue;
        SCOPED_TRACE(where(row));
        openManual(app::modelInfo(kModel).smtpPage, kFolderButton, kMode);
        type(kServer, "smtp.example.com");
        type(kPort, "25");
        type(kSenderEmail, "cams@example.com");
        type(kSenderPassword, "pw");
        type(kRecipient, "me@example.org");
        type(kApn, row.preset->apn);
        type(kAccount, row.preset->account);
        type(kPassword, row.preset->password);
        EXPECT_EQ(generate(kGenerate), generated);
        std::filesystem::remove(folder.file("smtp.dat"));
    }
}

}  // namespace
}  // namespace qm::network
