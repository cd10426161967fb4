// Code page 936 through the C library's iconv.

#include <iconv.h>

#include <cerrno>

#include "lang/Cp936Converter.h"

namespace qm::lang {
namespace {

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
  public:
    // glibc knows code page 936 as "CP936"; "GBK" is the same table without the euro sign.
    static Converter open(bool toCp936) {
        for (const char* name : {"CP936", "GBK"}) {
            Converter c(toCp936 ? iconv_open(name, "UTF-8") : iconv_open("UTF-8", name));
            if (c.valid()) return c;
        }
        return Converter(invalid());
    }
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(Converter&& other) noexcept : cd_(other.cd_) { other.cd_ = invalid(); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    Converter& operator=(Converter&&) = delete;

    bool valid() const { return cd_ != invalid(); }

    // Converts all of in into out. Returns 0, or the errno of the failure (EILSEQ, EINVAL)
    // with failedAt set to the input offset where conversion stopped.
    int convert(std::string_view in, std::string& out, std::size_t& failedAt) {
        out.assign(in.size() + 8, '\0');  // grown on E2BIG
        // iconv's signature takes char**; it does not write through the input pointer.
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        std::size_t used = 0;
        bool flushing = inLeft == 0;
        for (;;) {
            char* outPtr = out.data() + used;
            std::size_t outLeft = out.size() - used;
            const std::size_t r = flushing ? iconv(cd_, nullptr, nullptr, &outPtr, &outLeft)
                                           : iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            used = static_cast<std::size_t>(outPtr - out.data());
            if (r == static_cast<std::size_t>(-1)) {
                const int err = errno;
                if (err == E2BIG) {
                    out.resize(out.size() * 2);
                    continue;
                }
                failedAt = static_cast<std::size_t>(inPtr - in.data());
                out.clear();
                return err == 0 ? EILSEQ : err;
            }
            if (flushing) break;
            if (inLeft == 0) flushing = true;  // emit any closing shift sequence
        }
        out.resize(used);
        return 0;
    }

  private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    explicit Converter(iconv_t cd) : cd_(cd) {}
    iconv_t cd_;
};

Conversion convert(bool toCp936, std::string_view in, std::string& out, std::size_t& failedAt) {
    Converter converter = Converter::open(toCp936);
    if (!converter.valid()) return Conversion::Unavailable;
    return converter.convert(in, out, failedAt) == 0 ? Conversion::Ok : Conversion::Failed;
}

}  // namespace

Conversion utf8ToCp936(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    return convert(true, utf8, out, failedAt);
}

Conversion cp936ToUtf8(std::string_view cp936, std::string& out, std::size_t& failedAt) {
    return convert(false, cp936, out, failedAt);
}

}  // namespace qm::lang
