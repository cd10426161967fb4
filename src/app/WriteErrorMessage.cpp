/*
 * Builds the text a page shows after writing a card file. writeErrorMessage maps each WriteError
 * kind to a reason in the message language and puts it, with the path, into the "cannot write"
 * text. reportWrite turns a WriteResult into host calls: fileWritten and a message when the file
 * is in place, the error text otherwise.
 */
#include "app/WriteErrorMessage.h"

#include <cstring>

#include "ui/Host.h"

namespace qm::app {

std::string writeErrorMessage(const core::WriteError& error, int languageIndex) {
    using Kind = core::WriteError::Kind;
    namespace m = lang::msg;
    std::string reason;
    switch (error.kind) {
        case Kind::ReadOnlyMedium: reason = lang::pick(m::kReasonReadOnly, languageIndex); break;
        case Kind::CardFull: reason = lang::pick(m::kReasonFull, languageIndex); break;
        case Kind::CardRemoved: reason = lang::pick(m::kReasonRemoved, languageIndex); break;
        case Kind::NoPermission: reason = lang::pick(m::kReasonNoPermission, languageIndex); break;
        case Kind::ReadOnlyFile: reason = lang::pick(m::kReasonReadOnlyFile, languageIndex); break;
        case Kind::NoSuchFolder: reason = lang::pick(m::kReasonNoFolder, languageIndex); break;
        case Kind::NotAFolder: reason = lang::pick(m::kReasonNotAFolder, languageIndex); break;
        case Kind::VerifyFailed: reason = lang::pick(m::kReasonVerifyFailed, languageIndex); break;
        case Kind::TextTooLong: reason = lang::pick(m::kReasonTextTooLong, languageIndex); break;
        case Kind::Other:
            // Only the catch-all kind carries the system's own text, from errno, inside its
            // reason.
            reason = lang::format(lang::pick(m::kReasonOther, languageIndex),
                                  std::strerror(error.errnoValue));
            break;
    }
    return lang::format(lang::pick(m::kCannotWrite, languageIndex), error.path.c_str(),
                        reason.c_str());
}

bool reportWrite(ui::Host& host, const core::WriteResult& result, const std::string& folder,
                 core::CardFileKind kind, const lang::MessagePair& success, int languageIndex) {
    using Outcome = core::WriteResult::Outcome;
    switch (result.outcome) {
        case Outcome::Written:
            host.fileWritten(folder, core::fileNameOf(kind));
            host.showMessage(lang::pick(success, languageIndex));
            return true;
        // The file counts as in place, so the host still hears of it, but the user gets the
        // warning naming the path instead of the success text; this outcome also returns true.
        case Outcome::Unconfirmed:
            host.fileWritten(folder, core::fileNameOf(kind));
            host.showWarning(lang::format(lang::pick(lang::msg::kWrittenUnconfirmed, languageIndex),
                                          result.error.path.c_str()));
            return true;
        case Outcome::Failed:
            break;
    }
    // Failed is the only outcome that reaches here, and the only one that returns false.
    host.showMessage(writeErrorMessage(result.error, languageIndex));
    return false;
}

}  // namespace qm::app
