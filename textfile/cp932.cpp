#include "textfile/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace textfile {
namespace {

// One converter per direction and thread, opened on first use: opening loads a
// gconv module, far dearer than a conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::optional<std::string> Run(std::string_view in) {
        if (!Ok()) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // CP932 never needs more than three UTF-8 bytes per byte, nor UTF-8 more
        // CP932 bytes than it has itself; grow anyway if a table surprises us.
        std::string out(in.size() * 3 + 4, '\0');
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        size_t done = 0;
        for (;;) {
            char* dst = out.data() + done;
            size_t dstLeft = out.size() - done;
            const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            done = out.size() - dstLeft;
            if (rc != static_cast<size_t>(-1)) break;
            if (errno != E2BIG) return std::nullopt;  // EILSEQ or a cut-off sequence
            out.resize(out.size() * 2);
        }
        // Flush any shift state (none for these encodings, but cheap to honour).
        char* dst = out.data() + done;
        size_t dstLeft = out.size() - done;
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            return std::nullopt;
        }
        out.resize(out.size() - dstLeft);
        return out;
    }

  private:
    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

Converter& ToCp932() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}
Converter& ToUtf8() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    // glibc accepts some ill-formed UTF-8 (surrogates); refuse it here.
    if (!DecodeUtf8(utf8)) return std::nullopt;
    return ToCp932().Run(utf8);
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
    // ASCII reads back as itself: most values of a record file need no converter.
    bool ascii = true;
    for (const char c : cp932) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(cp932);
    return ToUtf8().Run(cp932);
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        int len;
        char32_t c;
        if (b0 < 0x80) {
            len = 1, c = b0;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2, c = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3, c = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4, c = b0 & 0x07;
        } else {
            return std::nullopt;
        }
        if (utf8.size() - i < static_cast<size_t>(len)) return std::nullopt;
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode.
        if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

std::string EncodeUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

namespace {
struct Cp932Trip {
    std::string bytes;  // the character in CP932
    char32_t back;      // what CP932 reads back
};
std::optional<Cp932Trip> Trip(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    auto bytes = Utf8ToCp932(EncodeUtf8(c));
    if (!bytes) return std::nullopt;
    const auto text = Cp932ToUtf8(*bytes);
    if (!text) return std::nullopt;
    const auto chars = DecodeUtf8(*text);
    if (!chars || chars->size() != 1) return std::nullopt;
    const char32_t back = (*chars)[0];
    if (c >= 0x80 && back < 0x80) return std::nullopt;
    return Cp932Trip{std::move(*bytes), back};
}
}  // namespace

std::optional<char32_t> Cp932Form(char32_t c) {
    const auto t = Trip(c);
    if (!t) return std::nullopt;
    return t->back;
}

bool IsDoubleByte(char32_t c) {
    const auto t = Trip(c);
    return t && t->bytes.size() == 2 && t->back == c;
}

}  // namespace textfile
