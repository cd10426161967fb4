// Test helper: writes one card file with fixed sample contents through the real writer, so
// end-to-end tests can put real faults (file size limits, injected errors, missing rights)
// under it. Prints "ok", "unconfirmed <errno> <step>" (written, the card did not confirm it)
// or "error <Kind> <errno> <step>"; exit status 0 (written) or 3, 2 on usage.
//   qm_card_writer menu|marker|setup|setup-intl|smtp FOLDER

#include <csignal>
#include <cstdio>
#include <string>

#include "core/ConfigRecordFile.h"
#include "core/MenuFile.h"

using namespace qm::core;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s menu|marker|setup|setup-intl|smtp FOLDER\n", argv[0]);
        return 2;
    }
    // With a file size limit the write must fail with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);

    const std::string what = argv[1];
    const std::string folder = argv[2];
    Record settings{};
    for (std::size_t i = 0; i < 55; ++i) settings[i] = static_cast<uint8_t>(i % 7);
    settings[55] = 1;
    // Chinese text in code page 936: "中文".
    const Texts setupTexts{"http://mms.example.net/servlets/mms", "cmwap", "10.0.0.172", "80",
                           "+8613800000000", "camera@example.com", "user", "secret",
                           "\xD6\xD0\xCE\xC4", ""};
    const Texts smtpTexts{"internet", "gprsuser", "gprspass", "smtp.example.com", "25",
                          "trail.cam@example.com", "mailpass", "13800000000", "",
                          "owner@example.org"};

    WriteResult result;
    if (what == "menu") {
        MenuRecord r;
        for (std::size_t i = 0; i < 56; ++i) r.bytes[i] = static_cast<uint8_t>(i % 5);
        result = writeMenuFile(folder, r);
    } else if (what == "marker") {
        result = writeMenuFile(folder, MenuRecord::factoryMarker());
    } else if (what == "setup" || what == "setup-intl") {
        result = writeSetupFile(folder, settings, setupTexts, what == "setup-intl");
    } else if (what == "smtp") {
        result = writeSmtpFile(folder, settings, smtpTexts);
    } else {
        std::fprintf(stderr, "unknown file kind: %s\n", what.c_str());
        return 2;
    }
    const WriteError& e = result.error;
    switch (result.outcome) {
        case WriteResult::Outcome::Written:
            std::printf("ok\n");
            return 0;
        case WriteResult::Outcome::Unconfirmed:
            std::printf("unconfirmed %d %s\n", e.errnoValue, e.step.c_str());
            std::fprintf(stderr, "%s\n", result.describe().c_str());
            return 0;
        case WriteResult::Outcome::Failed:
            break;
    }
    std::printf("error %s %d %s\n", kindName(e.kind), e.errnoValue, e.step.c_str());
    std::fprintf(stderr, "%s\n", result.describe().c_str());
    return 3;
}
