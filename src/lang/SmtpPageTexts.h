#pragma once
// Texts of the SMTP pages (templates 143 and 147): list entries, labels, buttons and the
// messages of Generate. The templates give some ids to different controls (1107, 1113 and
// 1114), so the labels are one table of the ids both share plus one table per template.

#include <array>
#include <span>

#include "lang/Messages.h"
#include "lang/NetworkPageTexts.h"
#include "lang/Translation.h"

namespace qm::lang::smtp_page {

// List entries, in list order (the byte written is the entry's position).
extern const std::array<Translation, 2> kModeEntries;    // Auto, Manual
extern const std::array<Translation, 3> kStatusEntries;  // Off, VGA, SMS

// Label and button texts by control id: the ids both templates share, then each template's own.
extern const std::span<const LabelText> kLabels;
extern const std::span<const LabelText> kLabels143;
extern const std::span<const LabelText> kLabels147;

}  // namespace qm::lang::smtp_page

namespace qm::lang::msg {

// Checks of Generate, in the order they run (the e-mail checks are shared with the MMS pages).
inline constexpr MessagePair kGprsApnMissing{"请输入GPRS APN", "GPRS APN"};
inline constexpr MessagePair kSmtpServerMissing{"请输入Smtp Server地址", "Smtp Server"};
inline constexpr MessagePair kSmtpPortMissing{"请设置端口", "Port"};
inline constexpr MessagePair kSmtpPortRange{"请设置端口(1-65535)", "Port (1-65535)"};
inline constexpr MessagePair kEmailMissing{"请输入Email", "Please Input Email"};
inline constexpr MessagePair kSenderPasswordMissing{"请输入发送者邮箱密码", "Sender Email Password"};
inline constexpr MessagePair kSmsPhoneError{"手机号码错误", "Phone No. Error"};

}  // namespace qm::lang::msg
