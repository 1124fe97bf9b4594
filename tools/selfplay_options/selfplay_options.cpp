/*
 * Parses "--name VALUE" pairs into variables registered beforehand with Number or Text, which keep
 * pointers to the caller's variables, so those must outlive Parse. Parse walks argv in order,
 * matches each argument against the registered names and hands the next argument to Set, which
 * stores text as it is or checks a number's digits and range.
 */
#include "selfplay_options.h"

#include <charconv>
#include <cstdio>

namespace selfplay {

void Options::Number(std::string_view name, uint64_t& value, uint64_t min, uint64_t max) {
    options_.push_back({name, &value, min, max, nullptr});
}

void Options::Text(std::string_view name, std::string& value) {
    options_.push_back({name, nullptr, 0, 0, &value});
}

bool Options::Set(const Option& o, std::string_view value) const {
    if (o.text) {
        *o.text = value;
        return true;
    }
    uint64_t n = 0;
    const char* end = value.data() + value.size();
    // from_chars takes no sign nor blank: only digits pass, and the whole value must.
    const auto [ptr, ec] = std::from_chars(value.data(), end, n);
    // Refuses "", trailing characters such as "12x" (ptr stops at the x), values past 64 bits (ec
    // is result_out_of_range), and numbers outside [min, max].
    if (value.empty() || ec != std::errc() || ptr != end || n < o.min || n > o.max) {
        std::fprintf(stderr, "%s: %.*s needs a whole number from %llu to %llu, not \"%.*s\"\n",
                     program_.c_str(), static_cast<int>(o.name.size()), o.name.data(),
                     static_cast<unsigned long long>(o.min), static_cast<unsigned long long>(o.max),
                     static_cast<int>(value.size()), value.data());
        return false;
    }
    *o.number = n;
    return true;
}

Options::Result Options::Parse(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // --help returns at once, even after earlier options were set; the arguments after it are
        // not looked at.
        if (a == "--help") return Result::Help;
        const Option* found = nullptr;
        for (const Option& o : options_) {
            // There is no break, so with a name registered twice the last registration wins.
            if (o.name == a) found = &o;
        }
        if (!found) {
            std::fprintf(stderr, "%s: unknown option %s\n", program_.c_str(), argv[i]);
            return Result::Bad;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s needs a value\n", program_.c_str(), argv[i]);
            return Result::Bad;
        }
        // The value is consumed by ++i, so it is never read as an option name, even when it starts
        // with "--".
        if (!Set(*found, argv[++i])) return Result::Bad;
    }
    return Result::Run;
}

}  // namespace selfplay
