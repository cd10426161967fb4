#pragma once
// setup.dat and smtp.dat: eleven 60-byte records with bytes 0..49 scrambled, then a CRC record.
//   record 0      SettingsRecord: bytes 0..55 from the page, 56..57 = 0, CR LF
//   records 1..10 TextRecord: the text's bytes from offset 0, rest 0, byte 57 = its length, CR LF
//   record 11     CrcRecord: 56 zero bytes, CRC low, CRC high, CR LF
// The CRC covers the 660 scrambled bytes; setup.dat adds 18 to it when International numbers
// are used, smtp.dat always adds 15 (modulo 65536).
// Texts are byte strings already encoded in code page 936 (the caller converts them); a text
// longer than 50 bytes is refused, so every text lies inside the scrambled area.
// The records are assembled in memory: no clear copy (mms.dat) is written. A mms.dat left in
// the folder by an earlier program is deleted after a successful write.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Record.h"
#include "core/SafeWriter.h"

namespace qm::core {

inline constexpr const char* kSetupFileName = "setup.dat";
inline constexpr const char* kSmtpFileName = "smtp.dat";
inline constexpr const char* kLegacyClearFileName = "mms.dat";

inline constexpr std::size_t kTextCount = 10;
inline constexpr std::size_t kMaxTextBytes = 50;
inline constexpr std::size_t kTextLengthOffset = 57;
inline constexpr std::size_t kDataRecordCount = 1 + kTextCount;
inline constexpr std::size_t kConfigFileSize = (kDataRecordCount + 1) * kRecordSize;  // 720

inline constexpr uint16_t kInternationalCrcAddend = 18;
inline constexpr uint16_t kSmtpCrcAddend = 15;

// Record order of the texts.
//   setup.dat: URL, APN, Gateway, Port, Phone number 1, E-mail address, Account, Password,
//              Phone number 2, Phone number 3
//   smtp.dat:  APN, GPRS account, GPRS password, SMTP server, Port, Sender e-mail address,
//              Sender e-mail password, SMS phone number, Sender user name, Recipient e-mail
using Texts = std::array<std::string, kTextCount>;
using ConfigFileImage = std::array<uint8_t, kConfigFileSize>;

inline constexpr std::size_t kSmtpSenderAddressText = 5;
inline constexpr std::size_t kSmtpSenderUserNameText = 8;

// The clear TextRecord of a text of at most 50 bytes; nullopt when it is longer.
std::optional<Record> makeTextRecord(std::string_view text);

// The clear SettingsRecord: bytes 0..55 of `settings`, then 0, 0, CR, LF.
Record makeSettingsRecord(const Record& settings);

// Index of the first text longer than 50 bytes, if any.
std::optional<std::size_t> findTooLongText(const Texts& texts);

// The part of an e-mail address before its first '@' (the whole address without one). The
// address is read as code page 936, so the second byte of a double-byte character is never
// taken for '@'.
std::string smtpSenderUserName(std::string_view address);

// The whole file image; nullopt when a text is longer than 50 bytes.
std::optional<ConfigFileImage> buildConfigImage(const Record& settings, const Texts& texts,
                                                uint16_t crcAddend);

// setup.dat into `folder`.
WriteResult writeSetupFile(const std::string& folder, const Record& settingsRecord,
                           const Texts& texts, bool internationalNumbers,
                           FileOps& ops = systemFileOps());

// smtp.dat into `folder`. The writer derives the sender user name itself: texts[8] is
// replaced by smtpSenderUserName(texts[5]) whatever the caller put there.
WriteResult writeSmtpFile(const std::string& folder, const Record& settingsRecord,
                          const Texts& texts, FileOps& ops = systemFileOps());

}  // namespace qm::core
