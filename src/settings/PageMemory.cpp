/*
 * PageMemory gives each settings page that has a card-file kind a PageRun, which watches that page
 * for one opening. On opening, it restores the settings file and folder kept for this model and
 * page kind. When the page is shown, or a folder is chosen, it offers the card file found in that
 * folder. On closing, it saves what the page shows. Restoring and offering both go through
 * fillPage, so a value the page would not take leaves the page as it was. A failed save is shown
 * to the user only once per PageMemory, through toldNotKept_.
 */
#include "settings/PageMemory.h"

#include <algorithm>
#include <cstdio>

#include "app/FolderField.h"
#include "app/MemoryCards.h"
#include "app/ModelTable.h"
#include "lang/Messages.h"
#include "settings/CardFile.h"
#include "settings/PageDriver.h"
#include "settings/SettingsText.h"
#include "ui/DataExchange.h"

namespace qm::settings {

namespace {

constexpr const char* kFolderKey = "folder";

// These four keys describe the file rather than the page: fillPage does not take them, and
// sameSettings ignores them.
bool pageKey(const Setting& s) {
    return s.key != kModelKey && s.key != kFileKey && s.key != kLanguageKey && s.key != kTvModeKey;
}

// The same page keys with the same values (a key one side lacks counts as a difference).
bool sameSettings(const Settings& a, const Settings& b) {
    // Each side is reduced to sorted key and value pairs, so order does not matter but duplicates
    // do. Only the value text is compared, never isNumber.
    auto ofPage = [](const Settings& s) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const Setting& x : s)
            if (pageKey(x)) out.emplace_back(x.key, x.value);
        std::sort(out.begin(), out.end());
        return out;
    };
    return ofPage(a) == ofPage(b);
}

// A folder as a kept file may give it: a text the folder edit takes.
bool usableFolder(const std::string& folder) {
    // The length is counted in UTF-8 characters, not bytes. Bytes of multibyte characters are 0x80
    // or above, so only control bytes and DEL are refused.
    if (folder.empty() || ui::utf8Length(folder) > app::kFolderMaxLength) return false;
    return std::none_of(folder.begin(), folder.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

// One run of one page.
class PageRun : public ui::PageWatch {
public:
    // The model, language and tv mode are fixed from the state when the run is made, and so is the
    // name it is stored under.
    PageRun(PageMemory& memory, const app::AppState& state, core::CardFileKind kind)
        : memory_(memory),
          state_(state),
          kind_(kind),
          context_{state.modelIndex, state.languageIndex, state.tvMode},
          name_(PageMemory::fileName(state.modelIndex, kind)) {}

    // restore runs on opened, offerCard on shown and on every folder choice, and keep on closed.
    void opened(ui::Page& page) override { restore(page); }
    void shown(ui::Page& page) override { offerCard(page); }
    void folderChosen(ui::Page& page) override { offerCard(page); }
    void closed(ui::Page& page) override { keep(page); }

private:
    ui::Control& folderEdit(ui::Page& page) {
        return page.dialog().edit(pageKind(kind_).folderEdit);
    }
    int language() const { return state_.languageIndex; }

    // The values kept from the last run, and its folder unless a single card is in.
    void restore(ui::Page& page) {
        // A missing or unparsable kept file changes nothing, so the factory values stay.
        const std::optional<std::string> text = memory_.store_.load(name_);
        if (!text) return;
        std::string error;
        std::optional<Settings> kept = parseSettings(*text, error);
        if (!kept) return;
        auto value = [&kept](const char* key) -> const Setting* {
            for (const Setting& s : *kept)
                if (s.key == key) return &s;
            return nullptr;
        };
        const Setting* model = value(kModelKey);
        const Setting* file = value(kFileKey);
        // For model 3, the kept file must say model 3 and this kind's card file name; anything
        // else belongs to another page.
        if (!model || model->value != std::to_string(context_.model) || !file ||
            file->value != core::fileNameOf(kind_))
            return;  // another page's file
        std::optional<std::string> folder;
        if (const Setting* f = value(kFolderKey)) {
            // A numeric or unusable folder rejects the whole kept file, before anything is put on
            // the page.
            if (f->isNumber || !usableFolder(f->value)) return;
            folder = f->value;
        }
        // folder is not a page key, so it is removed before fillPage sees the settings.
        std::erase_if(*kept, [](const Setting& s) { return s.key == kFolderKey; });
        if (fillPage(page, context_, *kept)) return;  // no longer fits: factory values stay
        // The folder is only set once the values were taken. With exactly one memory card in, the
        // page keeps the card's folder.
        if (folder && app::memoryCards(state_).size() != 1) folderEdit(page).setText(*folder);
    }

    // What the page shows now, without the network passwords, and its folder.
    void keep(ui::Page& page) {
        // The template id names the page in the file's header comment.
        std::string text = "# Quillmark Setup: what page " +
                           std::to_string(page.dialog().dialogTemplate().id) +
                           " showed when it was closed, shown again when it opens.\n"
                           "# Passwords of network accounts are not kept.\n";
        // Passwords are left out here; the folder goes last, as a text line.
        for (const Setting& s : settingsShown(page, context_, false)) text += settingLine(s) + "\n";
        text += settingLine({kFolderKey, folderEdit(page).text(), false}) + "\n";
        std::string error;
        // The error always goes to stderr, but only the first failure across all runs is also
        // shown to the user.
        if (memory_.store_.save(name_, text, error)) return;
        std::fprintf(stderr, "quillmark-setup: %s\n", error.c_str());
        if (memory_.toldNotKept_) return;
        memory_.toldNotKept_ = true;
        page.host().showMessage(
            lang::format(lang::pick(lang::msg::kPageNotKept, language()), error.c_str()));
    }

    // The card file in the folder the page shows: asked about once, reported when it cannot
    // be shown.
    void offerCard(ui::Page& page) {
        // The set is keyed by folder plus the card file's written time, so the same folder with a
        // rewritten file is asked about again.
        const std::string folder = folderEdit(page).text();
        const CardFile card = readCardFile(folder, kind_);
        if (!card.present) return;
        if (!offered_.insert(folder + '\n' + card.written).second) return;
        const char* name = core::fileNameOf(kind_);
        auto report = [&](const lang::MessagePair& message, const std::string& why) {
            page.host().showMessage(
                lang::format(lang::pick(message, language()), name, why.c_str()));
        };
        // The pair is recorded before the reading is checked, so an unreadable file is reported
        // only once.
        if (!card.content) return report(lang::msg::kCardUnreadable, card.error);
        std::string error;
        const std::optional<Settings> onCard = settingsOf(context_.model, kind_, *card.content, error);
        if (!onCard) return report(lang::msg::kCardNotForPage, error);
        // Passwords are included in this comparison. A card the page already matches is never
        // asked about, even later, since its pair is already recorded.
        if (sameSettings(*onCard, settingsShown(page, context_, true))) return;
        std::string question = lang::format(lang::pick(lang::msg::kCardQuestion, language()), name,
                                            card.written.c_str());
        // A menu file records no model, so the question also names the current model's page.
        if (kind_ == core::CardFileKind::Menu)
            question += "\n" + lang::format(lang::pick(lang::msg::kCardRecordsNoModel, language()),
                                            app::pageTitle(context_.model).c_str());
        if (!page.host().askYesNo(question, lang::pick(lang::msg::kYes, language()),
                                  lang::pick(lang::msg::kNo, language())))
            return;
        // When Yes is answered but the card's values do not fit, the page stays as it was and the
        // reason is reported.
        if (auto problem = fillPage(page, context_, *onCard))
            report(lang::msg::kCardNotForPage, *problem);
    }

    PageMemory& memory_;
    const app::AppState& state_;
    core::CardFileKind kind_;
    PageContext context_;
    std::string name_;
    std::set<std::string> offered_;  // folder and file time already asked or told about
};

// A card file named abc.txt for model 2 gives model2-abc.toml. A name without a dot is kept whole,
// because find returns npos.
std::string PageMemory::fileName(int model, core::CardFileKind kind) {
    std::string file = core::fileNameOf(kind);
    file = file.substr(0, file.find('.'));
    return "model" + std::to_string(model) + "-" + file + ".toml";
}

// A page with no card-file kind gets no watch, so nothing is kept or offered for it.
std::unique_ptr<ui::PageWatch> PageMemory::watch(ui::Page& page, const app::AppState& state) {
    const std::optional<core::CardFileKind> kind = kindOf(page);
    if (!kind) return nullptr;
    return std::make_unique<PageRun>(*this, state, *kind);
}

}  // namespace qm::settings
