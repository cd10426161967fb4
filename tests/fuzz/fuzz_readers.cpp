// Fuzzes the card-file readers with arbitrary bytes. Besides not crashing, a file a reader
// accepts must come back the same when its decoded contents are written out again.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/ConfigRecordFile.h"
#include "core/Readers.h"

using namespace qm::core;

namespace {

// Aborting turns any failed condition into a crash, which the fuzzer records together with the
// input that caused it.
void check(bool condition) {
    if (!condition) std::abort();
}

// Builds a fresh image from an accepted file's decoded settings and text bytes, decodes it again
// as the same kind and requires settings, number mode and every text to match.
void roundTrip(const ConfigFileInfo& info) {
    Texts texts;
    for (std::size_t i = 0; i < kTextCount; ++i) texts[i] = info.texts[i].bytes;
    // The CRC addend selects the variant: SMTP files use their own, setup files with international
    // numbers another, plain setup files zero.
    const uint16_t addend = info.kind == CardFileKind::Smtp ? kSmtpCrcAddend
                            : info.internationalNumbers    ? kInternationalCrcAddend
                                                           : 0;
    const auto image = buildConfigImage(info.settings, texts, addend);
    // Anything a reader accepted must also be accepted by the image builder.
    check(image.has_value());
    const auto again = decodeConfigFile(*image, info.kind);
    check(again.ok());
    check(again.settings == info.settings);
    check(again.internationalNumbers == info.internationalNumbers);
    for (std::size_t i = 0; i < kTextCount; ++i) check(again.texts[i].bytes == texts[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::span<const uint8_t> bytes(data, size);

    const auto menu = decodeMenuFile(bytes);
    // A menu file is ok exactly when the size, frame and CRC checks all pass.
    check(menu.ok() == (menu.sizeOk && menu.frameOk && menu.crcOk));

    for (auto kind : {CardFileKind::Setup, CardFileKind::Smtp}) {
        const auto info = decodeConfigFile(bytes, kind);
        // For configuration files only one direction is required: acceptance implies all three
        // checks passed.
        check(!info.ok() || (info.sizeOk && info.frameOk && info.crcOk));
        if (info.ok()) roundTrip(info);
    }
    (void)identifyByContent(bytes);
    return 0;
}
