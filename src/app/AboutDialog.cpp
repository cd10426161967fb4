#include "app/AboutDialog.h"

namespace qm::app {

using ui::ControlKind;

const ui::DialogTemplate& aboutDialogTemplate() {
    static const ui::DialogTemplate t{
        100,
        "About Setup",
        200,
        70,
        {
            {1090, ControlKind::Label, kMakerLine, {14, 14, 176, 8}},
            {1091, ControlKind::Label, kMakerWebAddress, {14, 28, 176, 8}},
            {ui::kIdOk, ControlKind::Button, "OK", {75, 48, 50, 14}, ui::kDefault},
        }};
    return t;
}

}  // namespace qm::app
