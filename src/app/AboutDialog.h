#pragma once
// The About box: the program's icon, the maker and its web address, and OK.

#include "ui/Page.h"

namespace qm::app {

inline constexpr const char* kMakerLine = "Quillmark Setup 1.3.041 - Quillmark Devices Co., Ltd";
inline constexpr const char* kMakerWebAddress = "https://quillmark.example";

const ui::DialogTemplate& aboutDialogTemplate();

class AboutDialog : public ui::Page {
public:
    explicit AboutDialog(ui::Host& host) : Page(aboutDialogTemplate(), host) {}
};

}  // namespace qm::app
