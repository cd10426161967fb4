/*
 * Builds, once, the fixed layout of the About box: template 100, 232 by 70 dialog units, holding
 * an icon, the two text lines from AboutDialog.h and a default OK button.
 */
#include "app/AboutDialog.h"

namespace qm::app {

using ui::ControlKind;

const ui::DialogTemplate& aboutDialogTemplate() {
    static const ui::DialogTemplate t{
        100,
        "About Setup",
        232,
        70,
        {
            {0, ControlKind::Icon, "", {10, 10, 24, 24}},
            {1090, ControlKind::Label, kMakerLine, {42, 14, 182, 8}},
            {1091, ControlKind::Label, kMakerWebAddress, {42, 28, 182, 8}},
            {ui::kIdOk, ControlKind::Button, "OK", {91, 48, 50, 14}, ui::kDefault},
        }};
    return t;
}

}  // namespace qm::app
