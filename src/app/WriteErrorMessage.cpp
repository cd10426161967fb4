#include "app/WriteErrorMessage.h"

#include <cstring>

#include "lang/Messages.h"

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
        case Kind::NoSuchFolder: reason = lang::pick(m::kReasonNoFolder, languageIndex); break;
        case Kind::NotAFolder: reason = lang::pick(m::kReasonNotAFolder, languageIndex); break;
        case Kind::VerifyFailed: reason = lang::pick(m::kReasonVerifyFailed, languageIndex); break;
        case Kind::TextTooLong: reason = lang::pick(m::kReasonTextTooLong, languageIndex); break;
        case Kind::Other:
            reason = lang::format(lang::pick(m::kReasonOther, languageIndex),
                                  std::strerror(error.errnoValue));
            break;
    }
    return lang::format(lang::pick(m::kCannotWrite, languageIndex), error.path.c_str(),
                        reason.c_str());
}

}  // namespace qm::app
