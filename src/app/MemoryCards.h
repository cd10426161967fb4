#pragma once
// Where a settings page writes by default: the memory card, when the system shows one.
// The list of mounted volumes comes from the platform behind VolumeSource; tests give it a
// fixed list, and no page learns where the list came from.

#include <optional>
#include <string>
#include <vector>

namespace qm::ui {
class Control;
class Host;
}  // namespace qm::ui

namespace qm::app {

struct AppState;

struct Volume {
    std::string mountPoint;  // a file-system path
    bool removable = false;  // a card reader, an SD slot, a USB stick
    bool writable = false;
};

class VolumeSource {
public:
    virtual ~VolumeSource() = default;
    // The volumes mounted now.
    virtual std::vector<Volume> volumes() const = 0;
};

// Mount points of the volumes that can take a settings file: mounted, removable, writable.
std::vector<std::string> memoryCards(const std::vector<Volume>& volumes);
std::vector<std::string> memoryCards(const AppState& state);

// The folder a page opens with: the card when exactly one is in, else the default folder.
std::string startFolder(const AppState& state);

// Where the folder picker opens: the folder shown, unless the page still shows the default
// folder and a card is in; then the first card.
std::string pickerStart(const std::string& shown, const AppState& state);

// The folder button of every page: the picker opens (see pickerStart); a cancelled picker
// keeps the folder; a folder longer than maxLength characters is refused with the length
// message and the field keeps its folder. True when the field took a new folder.
bool pickFolderInto(ui::Control& folderEdit, int maxLength, ui::Host& host, const AppState& state);

}  // namespace qm::app
