/*
 * Cleans typed pattern names and keeps up to kUserPtnMax stored patterns in env.UserPtn, each
 * stored as PatternText's flag text followed by the name. Used slots stay packed at the front:
 * registering fills the slot after the last used one, deleting moves the later slots up, and
 * counting stops at the first empty string. Slot numbers are 1-based outside this file, and 0
 * means none.
 */
#include "user_patterns.h"

#include "textfile/user_text.h"

namespace saplomu {
namespace {
constexpr std::string_view kWideBlank = "　";

// Each call removes one leading half-width or full-width blank and reports whether it did, so
// callers loop until it returns false.
bool TrimFront(std::string& s) {
    if (!s.empty() && s.front() == ' ') return s.erase(0, 1), true;
    if (s.starts_with(kWideBlank)) return s.erase(0, kWideBlank.size()), true;
    return false;
}
bool TrimBack(std::string& s) {
    if (!s.empty() && s.back() == ' ') return s.pop_back(), true;
    if (s.ends_with(kWideBlank)) return s.erase(s.size() - kWideBlank.size()), true;
    return false;
}

// The first `max` characters of a valid UTF-8 text.
std::string FirstChars(const std::string& s, size_t max) {
    size_t end = 0;
    // Each byte that is not a UTF-8 continuation byte (10xxxxxx) starts a character. For example,
    // "ab" followed by a three-byte character with max 2 stops at end 2 and keeps "ab".
    for (size_t n = 0; end < s.size() && n < max; ++n) {
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    }
    return s.substr(0, end);
}
}  // namespace

std::string TrimPatternName(std::string_view typed) {
    // Far more than a name needs even behind many blanks; spares a hostile file's
    // megabyte name a character-by-character cleaning.
    constexpr size_t kLookBytes = 1024;
    std::string s = textfile::SanitizeUserText(typed.substr(0, kLookBytes));
    while (TrimFront(s)) {
    }
    // The cut comes after the front trim and before the back trim, so blanks the cut leaves at the
    // end are removed too.
    s = FirstChars(s, kPatternNameMax);
    while (TrimBack(s)) {
    }
    return s;
}

std::string_view UserPatternName(const std::string& stored) {
    return stored.size() > kPatternLen ? std::string_view(stored).substr(kPatternLen) : "";
}

int UserPatternCount(const EnvDat& env) {
    int n = 0;
    while (n < kUserPtnMax && !env.UserPtn[n].empty()) ++n;
    return n;
}

int FindUserPattern(const EnvDat& env, std::string_view name) {
    for (int i = 0; i < UserPatternCount(env); ++i) {
        if (UserPatternName(env.UserPtn[i]) == name) return i + 1;
    }
    return 0;
}

RegisterResult RegisterUserPattern(EnvDat& env, std::string_view typed, const UsePiFlags& usePi,
                                   int& slot) {
    // slot ends as 0 for NoName and Full, the found slot for Exists, and the new slot for Stored.
    slot = 0;
    const std::string name = TrimPatternName(typed);
    if (name.empty()) return RegisterResult::NoName;
    slot = FindUserPattern(env, name);
    if (slot != 0) return RegisterResult::Exists;
    const int n = UserPatternCount(env);
    if (n >= kUserPtnMax) return RegisterResult::Full;
    slot = n + 1;
    StoreUserPattern(env, slot, name, usePi);
    return RegisterResult::Stored;
}

void StoreUserPattern(EnvDat& env, int slot, std::string_view name, const UsePiFlags& usePi) {
    if (slot < 1 || slot > kUserPtnMax) return;
    env.UserPtn[slot - 1] = PatternText(usePi) + TrimPatternName(name);
}

void DeleteUserPattern(EnvDat& env, int slot) {
    if (slot < 1 || slot > kUserPtnMax) return;
    // Moving the later slots up keeps the used slots packed at the front, which UserPatternCount
    // relies on.
    for (int i = slot - 1; i + 1 < kUserPtnMax; ++i) env.UserPtn[i] = env.UserPtn[i + 1];
    env.UserPtn[kUserPtnMax - 1].clear();
}

}  // namespace saplomu
