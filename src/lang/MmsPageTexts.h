#pragma once
// Texts of the MMS pages (templates 130 and 142): list entries, labels, buttons and the
// messages of Generate.

#include <array>
#include <span>

#include "lang/Messages.h"
#include "lang/NetworkPageTexts.h"
#include "lang/Translation.h"

namespace qm::lang::mms_page {

// List entries, in list order (the byte written is the entry's position).
extern const std::array<Translation, 2> kModeEntries;        // Auto, Manual
extern const std::array<Translation, 3> kStatusEntries3;     // Off, VGA, SMS
extern const std::array<Translation, 4> kStatusEntries4;     // Off, VGA, QVGA, SMS
extern const std::array<Translation, 2> kNumberTypeEntries;  // Domestic, International

// Label and button texts by control id (both variants' ids of the remote-control label).
extern const std::span<const LabelText> kLabels;

}  // namespace qm::lang::mms_page

namespace qm::lang::msg {

// Checks of Generate, in the order they run.
inline constexpr MessagePair kPhoneDigitLimit{"最大允许手机号码位数 %d!",
                                              "The max allowable number of digits phone %d!"};
inline constexpr MessagePair kPhoneAndEmailError{"手机号码和Email错误(0)", "Phone & Email Error(0)"};
inline constexpr MessagePair kPhone1Error{"手机号码错误(01)", "Phone No. Error(01)"};
inline constexpr MessagePair kPhone2Error{"手机号码错误(02)", "Phone No. Error(02)"};
inline constexpr MessagePair kPhone3Error{"手机号码错误(03)", "Phone No. Error(03)"};
inline constexpr MessagePair kPhoneDigitsOnly{"手机号码只允许数字(+)",
                                              "Only numbers(+) are allowed phone number"};
inline constexpr MessagePair kRecheckPhone{"请重新检查手机号码是否输入正确",
                                           "Please re-check the phone number is entered correctly"};
inline constexpr MessagePair kRecheckPhoneOrEmail{
    "请重新检查手机号码或者email地址是否输入正确",
    "Please re-check the phone number or email address is entered correctly"};
inline constexpr MessagePair kUrlError{"彩信网址错误(0)", "URL Error(0)"};
inline constexpr MessagePair kApnError{"APN 错误(0)", "APN Error(0)"};
inline constexpr MessagePair kGatewayError{"彩信网关错误(0)", "GateWay Error(0)"};
inline constexpr MessagePair kPortError{"彩信端口错误(0)", "Port Error(0)"};
// A port that is not a number from 1 to 65535.
inline constexpr MessagePair kPortRangeError{"彩信端口错误(1-65535)", "Port Error(1-65535)"};
inline constexpr MessagePair kGatewayDotError{"彩信网关错误(.)", "GateWay Error(.)"};
// SMS remote control needs phone number 1.
inline constexpr MessagePair kRemoteControlPhone{"请设置手机号码1", "Phone No. Error(01)"};

// Choosing International numbers.
inline constexpr MessagePair kInternationalNotShown{
    "手机号码将不能在相机设置菜单显示",
    "Phone number will not be displayed in the camera setup menu"};

}  // namespace qm::lang::msg
