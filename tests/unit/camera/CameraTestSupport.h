#pragma once
// What the camera page tests share: a temporary card folder, reading a written file back and
// a record framed from its bytes 0..55.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../core/TempFolder.h"
#include "camera/CameraIds.h"
#include "core/Crc16.h"
#include "ui/Page.h"
#include "ui/ScriptedHost.h"

namespace qm::camera::test_support {

using Bytes = std::vector<uint8_t>;

// The time fields of the standard page, and its four serial-character lists.
inline const int kTimeFields[] = {
    ids::kTimeLapseHour,     ids::kTimeLapseMinute, ids::kTimeLapseSecond,  ids::kTimer1StartHour,
    ids::kTimer1StartMinute, ids::kTimer1StopHour,  ids::kTimer1StopMinute, ids::kTimer2StartHour,
    ids::kTimer2StartMinute, ids::kTimer2StopHour,  ids::kTimer2StopMinute};
inline const int kSerialLists[] = {ids::kSerial1, ids::kSerial2, ids::kSerial3, ids::kSerial4};

inline const char* const kGenerated = "Camera menu configuration file is generated";
inline const char* const kFactoryGenerated = "Camera menu factory settings file has been generated";

// Bytes 0..55 as the byte map gives them, framed with the CRC of 0..49 and CR LF.
inline Bytes framed(std::initializer_list<uint8_t> body) {
    EXPECT_EQ(body.size(), 56u);
    Bytes r(body);
    r.resize(56);
    const uint16_t crc = core::Crc16::of(std::span<const uint8_t>(r.data(), 50));
    r.push_back(static_cast<uint8_t>(crc & 0xFF));
    r.push_back(static_cast<uint8_t>(crc >> 8));
    r.push_back(13);
    r.push_back(10);
    return r;
}

// Bytes from their hexadecimal text, "00 01 ff".
inline Bytes hex(const std::string& text) {
    Bytes r;
    std::istringstream in(text);
    unsigned value = 0;
    while (in >> std::hex >> value) r.push_back(static_cast<uint8_t>(value));
    return r;
}

class TempFolder {
  public:
    TempFolder() : path(core::test::makeFreshFolder("qm_camera_")) {}
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string path;
};

inline Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Types `folder` into the page's folder edit, presses `button`, expects exactly `message` and
// returns the menu.dat written there.
inline Bytes pressInFolder(ui::Page& page, ui::ScriptedHost& host, const std::string& folder,
                           int button, const std::string& message) {
    page.userType(ids::kFolder, folder);
    host.messages.clear();
    page.userClick(button);
    EXPECT_EQ(host.messages, std::vector<std::string>{message});
    host.messages.clear();
    return readFile(folder + "/menu.dat");
}

}  // namespace qm::camera::test_support
