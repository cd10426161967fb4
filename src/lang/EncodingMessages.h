#pragma once
// Messages for texts that cannot be converted to or from code page 936.

#include "lang/Messages.h"

namespace qm::lang::msg {

// Character as typed, then its code point (an unsigned value).
inline constexpr MessagePair kCharacterNotStorable{
    "字符\"%s\"(U+%04X)无法保存到相机的设置文件中，请换用其他字符。",
    "The character \"%s\" (U+%04X) cannot be stored in the camera's settings file. Please use "
    "another character."};
// Byte offset of the fault.
inline constexpr MessagePair kTextNotUtf8{"文本中含有无效的字符编码（第%zu字节）。",
                                          "The text contains an invalid character code (byte "
                                          "%zu)."};
inline constexpr MessagePair kTextNotCp936{"文件中的文本无法读取（第%zu字节）。",
                                           "A text in the file cannot be read (byte %zu)."};
inline constexpr MessagePair kNoCp936Converter{"系统不支持代码页936的文本转换。",
                                               "This system cannot convert texts to or from "
                                               "code page 936."};

}  // namespace qm::lang::msg
