#pragma once
// What the settings pages keep for the user between openings, and the card they can read back.
//
// A page remembers what it showed when it closed, however it was closed: the next opening for
// the same model shows it again, the folder included (the clock is always new). It is kept
// per model and page kind as a settings file (SettingsText) plus a `folder` line, in the
// PageStore; the passwords of network accounts are left out, so those fields open empty. A
// kept file that no longer fits (not a settings file, another page's, a value this page does
// not take) is ignored: the page opens with its factory values.
//
// The folder a page opens on: the card when exactly one is in, else the remembered folder,
// else the default. When the page opens on a folder that holds its kind of file, or the user
// picks such a folder, the page reads it back the way inspect --settings does (CardFile.h)
// and asks once whether to show it; Yes puts it on the page through fillPage, passwords
// included. A file that cannot be read, or holds what this page does not offer, is reported
// and changes nothing; one whose settings the page already shows is not asked about.

#include <memory>
#include <set>
#include <string>

#include "app/PageStore.h"
#include "core/Readers.h"
#include "program/Program.h"

namespace qm::settings {

class PageMemory : public program::PageKeeper {
public:
    explicit PageMemory(app::PageStore& store) : store_(store) {}

    std::unique_ptr<ui::PageWatch> watch(ui::Page& page, const app::AppState& state) override;

    // The name under which a model's page of a kind is kept.
    static std::string fileName(int model, core::CardFileKind kind);

private:
    friend class PageRun;

    app::PageStore& store_;
    bool toldNotKept_ = false;  // a failed save is told once per run of the program
};

}  // namespace qm::settings
