#pragma once
// Message-box texts. Every message exists as a Chinese/English pair; the Chinese text is
// shown only when the language index is exactly 1.

#include <string>

namespace qm::lang {

struct MessagePair {
    const char* chinese;
    const char* english;
};

inline const char* pick(const MessagePair& m, int languageIndex) {
    return languageIndex == 1 ? m.chinese : m.english;
}

// printf-style formatting of a UTF-8 message text.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

namespace msg {

// Data exchange.
inline constexpr MessagePair kIntegerRange{"请输入一个介于%d和%d之间的值!",
                                          "Please enter an integer between %d and %d!"};
inline constexpr MessagePair kNotANumber{"请输入一个整数。", "Please enter a whole number."};
inline constexpr MessagePair kTooLong{"请输入不超过%d个字符。",
                                      "Please enter no more than %d characters."};

// Typing or pasting into an edit: what the edit refuses, and why. The edit keeps its text.
inline constexpr MessagePair kInputTooLong{"此项最多允许输入%d个字符!",
                                           "The max allowable number of characters is %d!"};
inline constexpr MessagePair kInputTooLongBytes{
    "此项最多允许输入%d个字符(一个汉字占两个)!",
    "The max allowable number of characters is %d (a Chinese character counts as two)!"};
inline constexpr MessagePair kInputDigitsOnly{"此项只能输入数字 0-9!",
                                              "Only the digits 0-9 are allowed here!"};
inline constexpr MessagePair kInputControlCharacter{
    "此项只能输入一行文字，不能包含制表符、换行符等控制字符!",
    "Only text on one line is allowed here, without tabs, line breaks or other control "
    "characters!"};

// A typed camera clock that is not a real date and time; %s is the pattern of the selected
// date format, e.g. "YYYY/MM/DD hh:mm:ss".
inline constexpr MessagePair kInvalidClock{"请输入有效的日期和时间 (%s)。",
                                           "Please enter a valid date and time (%s)."};

// The update link when no browser opens it: the address, to copy.
inline constexpr MessagePair kCannotOpenPage{"无法打开网页。请将以下网址复制到浏览器中：\n%s",
                                             "The page could not be opened. Copy its address "
                                             "into a web browser:\n%s"};

// Writing files: path, then reason.
inline constexpr MessagePair kCannotWrite{"无法写入 %s: %s", "Cannot write %s: %s"};

// Reasons a write fails, as the user can act on them.
inline constexpr MessagePair kReasonReadOnly{"存储卡可能处于写保护状态（请检查锁定开关）",
                                             "the card is write-protected (the card's lock "
                                             "switch may be on)"};
inline constexpr MessagePair kReasonFull{"存储卡已满", "the card is full"};
inline constexpr MessagePair kReasonRemoved{"存储卡在写入时被移除或无法访问",
                                            "the card was removed or cannot be reached"};
inline constexpr MessagePair kReasonNoPermission{"没有写入该文件夹的权限",
                                                 "no permission to write to this folder"};
inline constexpr MessagePair kReasonReadOnlyFile{"该文件被设为只读", "the file is marked read-only"};
inline constexpr MessagePair kReasonNoFolder{"文件夹不存在", "the folder does not exist"};
inline constexpr MessagePair kReasonNotAFolder{"该路径不是文件夹", "the path is not a folder"};
inline constexpr MessagePair kReasonVerifyFailed{"写入后校验失败，文件内容不一致",
                                                 "the file read back differs from what was "
                                                 "written"};
inline constexpr MessagePair kReasonTextTooLong{"文本超过50字节", "a text is longer than 50 bytes"};
inline constexpr MessagePair kReasonOther{"写入失败 (%s)", "the write failed (%s)"};

// The file replaced the old one, but the card did not confirm its folder entry (the folder
// sync failed): written, with a warning. %s is the path.
inline constexpr MessagePair kWrittenUnconfirmed{
    "%s 已写入，但存储卡未确认写入；拔出存储卡前请先安全移除",
    "%s has been written, but the card did not confirm it; remove the card safely before "
    "unplugging it"};

// Start-up: something other than a settings file (a folder, a device, a link to one) is where
// the settings file belongs. %s is the place.
inline constexpr MessagePair kSettingsCannotBeSaved{
    "无法保存设置：%s 不是普通文件。程序将使用默认设置。",
    "The settings cannot be saved: %s is not a regular file. The program uses its defaults."};

// Results of the camera pages.
inline constexpr MessagePair kCameraFileGenerated{"相机菜单设置文件已经生成",
                                                  "Camera menu configuration file is generated"};
inline constexpr MessagePair kConfigFileGenerated{"相机菜单设置文件已经生成",
                                                  "Configuration file is generated"};
inline constexpr MessagePair kFactoryFileGenerated{
    " 相机菜单出厂设置文件已经生成", "Camera menu factory settings file has been generated"};
inline constexpr MessagePair kFactoryFileGeneratedNoBlank{
    "相机菜单出厂设置文件已经生成", "Camera menu factory settings file has been generated"};

// Results of the MMS and SMTP pages.
inline constexpr MessagePair kMmsFileGenerated{
    "MMS配置文件已生成", "MMS configuration file (URL|APN|Gateway|Port ...) has been generated"};
inline constexpr MessagePair kSmtpFileGenerated{"SMTP配置文件已生成",
                                                "SMTP configuration file has been generated"};

// Auto mode of the MMS and SMTP pages.
inline constexpr MessagePair kNoKnownPreset{
    "没有该运营商的已知设置。请选择手动模式并输入运营商的设置。",
    "No settings are known for this operator. Choose Manual and enter the operator's settings."};
inline constexpr MessagePair kNoOperatorChosen{"请选择国家和运营商。",
                                               "Please choose a country and an operator."};

// A text that cannot be stored: the field's label, then the reason.
inline constexpr MessagePair kFieldProblem{"%s：%s", "%s: %s"};

// Reading a card back: the file's name and when it was written; menu.dat adds the model the
// page is for, since the file records none.
inline constexpr MessagePair kCardQuestion{"这张存储卡上有设置 (%s，写于 %s)。要在此页面上显示它们吗？",
                                           "This card holds settings (%s, written %s). Show them "
                                           "on this page?"};
inline constexpr MessagePair kCardRecordsNoModel{
    "该文件没有记录相机型号：只有当这张存储卡是为 %s 设置的时候才显示它们。",
    "The file records no camera model: show them only if this card was set up for a %s."};
inline constexpr MessagePair kYes{"是", "Yes"};
inline constexpr MessagePair kNo{"否", "No"};
// The file's name, then what is wrong with it.
inline constexpr MessagePair kCardUnreadable{"无法读取这张存储卡上的 %s：%s。此页面未作更改。",
                                             "%s on this card cannot be read: %s. The page is "
                                             "unchanged."};
inline constexpr MessagePair kCardNotForPage{
    "这张存储卡上的 %s 含有此页面不提供的设置 (%s)。此页面未作更改。",
    "%s on this card holds settings this page does not offer (%s). The page is unchanged."};

// What a page showed when it closed could not be kept for its next opening: where, and why.
inline constexpr MessagePair kPageNotKept{"无法保存此页面的内容以备下次打开：%s",
                                          "What this page showed could not be kept for the "
                                          "next time: %s"};

}  // namespace msg
}  // namespace qm::lang
