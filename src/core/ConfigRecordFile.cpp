/*
 * Builds and writes the scrambled setup.dat and smtp.dat images. A settings record and the text
 * records are each scrambled into their slots, and a final record holds a CRC over the data
 * records plus an addend. writeConfigFile writes the image through writeFileSafely and then
 * removes a stray clear copy. writeSetupFile and writeSmtpFile pick the name and the addend, and
 * the SMTP path first derives the sender user name from the sender address.
 */
#include "core/ConfigRecordFile.h"

#include <algorithm>
#include <span>

#include "core/Crc16.h"
#include "core/ScrambleRecord.h"

namespace qm::core {

std::optional<Record> makeTextRecord(std::string_view text) {
    // A text longer than kMaxTextBytes gives no record; the zero-initialised record leaves every
    // byte after the text at zero.
    if (text.size() > kMaxTextBytes) return std::nullopt;
    Record r{};
    std::copy(text.begin(), text.end(), r.begin());
    r[kTextLengthOffset] = static_cast<uint8_t>(text.size());
    r[kCrOffset] = kCr;
    r[kLfOffset] = kLf;
    return r;
}

Record makeSettingsRecord(const Record& settings) {
    Record r = settings;
    // The CRC bytes are cleared in the settings record, since the CRC is stored only in the final
    // record.
    r[kCrcLowOffset] = 0;
    r[kCrcHighOffset] = 0;
    r[kCrOffset] = kCr;
    r[kLfOffset] = kLf;
    return r;
}

std::optional<std::size_t> findTooLongText(const Texts& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].size() > kMaxTextBytes) return i;
    return std::nullopt;
}

std::string smtpSenderUserName(std::string_view address) {
    std::size_t i = 0;
    while (i < address.size()) {
        const auto b = static_cast<unsigned char>(address[i]);
        if (b == '@') break;
        // A lead byte of code page 936 takes the next byte with it.
        i += (b >= 0x81 && b <= 0xFE && i + 1 < address.size()) ? 2 : 1;
    }
    return std::string(address.substr(0, i));
}

std::optional<ConfigFileImage> buildConfigImage(const Record& settings, const Texts& texts,
                                                uint16_t crcAddend) {
    ConfigFileImage image{};
    auto put = [&image](std::size_t index, Record r) {
        // Each record is scrambled before it is copied into its slot; the CRC record below is not
        // scrambled.
        scrambleRecord(r);
        std::copy(r.begin(), r.end(), image.begin() + index * kRecordSize);
    };
    put(0, makeSettingsRecord(settings));
    for (std::size_t i = 0; i < kTextCount; ++i) {
        auto r = makeTextRecord(texts[i]);
        // The first text that is too long stops the build, and writeConfigFile then names it.
        if (!r) return std::nullopt;
        put(i + 1, *r);
    }
    // The CRC is taken over the scrambled bytes, and the sum with the addend wraps to 16 bits.
    const auto crc = static_cast<uint16_t>(
        Crc16::of(std::span<const uint8_t>(image.data(), kDataRecordCount * kRecordSize)) +
        crcAddend);
    uint8_t* crcRecord = image.data() + kDataRecordCount * kRecordSize;
    // Stored low byte first: 0x1234 gives 0x34 and then 0x12.
    crcRecord[kCrcLowOffset] = static_cast<uint8_t>(crc & 0xFF);
    crcRecord[kCrcHighOffset] = static_cast<uint8_t>(crc >> 8);
    crcRecord[kCrOffset] = kCr;
    crcRecord[kLfOffset] = kLf;
    return image;
}

namespace {

WriteResult writeConfigFile(const std::string& folder, std::string_view name,
                            const Record& settings, const Texts& texts, uint16_t crcAddend,
                            FileOps& ops) {
    const auto image = buildConfigImage(settings, texts, crcAddend);
    if (!image) {
        const std::string target = joinPath(folder, name);
        // The image fails only for a text that is too long, so findTooLongText finds one here; it
        // is reported counted from 1.
        return WriteResult::failed({WriteError::Kind::TextTooLong, target, 0,
                                    "text " + std::to_string(*findTooLongText(texts) + 1)});
    }
    WriteResult result = writeFileSafely(folder, name, *image, ops);
    if (!result.written()) return result;
    // The clear copy an earlier program left behind; the new file is complete, so failing to
    // remove this stray file does not make the write fail.
    const std::string legacy = joinPath(folder, kLegacyClearFileName);
    EntryInfo info;
    // Only a regular file is removed, and the result of the unlink is ignored.
    if (ops.stat(legacy, info) == 0 && info.type == EntryType::Regular) ops.unlink(legacy);
    return result;
}

}  // namespace

WriteResult writeSetupFile(const std::string& folder, const Record& settingsRecord,
                           const Texts& texts, bool internationalNumbers, FileOps& ops) {
    return writeConfigFile(folder, kSetupFileName, settingsRecord, texts,
                           internationalNumbers ? kInternationalCrcAddend : 0, ops);
}

WriteResult writeSmtpFile(const std::string& folder, const Record& settingsRecord,
                          const Texts& texts, FileOps& ops) {
    Texts withUserName = texts;
    // The sender user name text is always replaced by the part of the sender address before '@',
    // whatever the caller put there.
    withUserName[kSmtpSenderUserNameText] = smtpSenderUserName(texts[kSmtpSenderAddressText]);
    return writeConfigFile(folder, kSmtpFileName, settingsRecord, withUserName, kSmtpCrcAddend,
                           ops);
}

}  // namespace qm::core
