// The user's own usage patterns: up to twenty named patterns, used slots first.
#pragma once

#include <string>
#include <string_view>

#include "settings.h"
#include "tile_pool.h"

namespace saplomu {

// The longest name, in characters: what the name box takes and the list shows whole.
constexpr size_t kPatternNameMax = 16;

// A typed name without its leading and trailing blanks (half-width and full-width),
// without characters a settings line cannot hold, cut to kPatternNameMax characters.
std::string TrimPatternName(std::string_view typed);

// The name of a stored pattern (the text after the 39 flag characters).
std::string_view UserPatternName(const std::string& stored);
int UserPatternCount(const EnvDat& env);
// The slot (1-20) holding this name, 0 when none.
int FindUserPattern(const EnvDat& env, std::string_view name);

enum class RegisterResult { Stored, Exists, Full, NoName };
// Stores the flags under the name, cleaned by TrimPatternName, in the next free slot.
// An existing name is left alone (Exists, with its slot): the caller asks, then
// overwrites with StoreUserPattern.
RegisterResult RegisterUserPattern(EnvDat& env, std::string_view name, const UsePiFlags& usePi,
                                   int& slot);
// SetPiPtnUser: the flags and the name (cleaned by TrimPatternName) into slot 1-20.
void StoreUserPattern(EnvDat& env, int slot, std::string_view name, const UsePiFlags& usePi);
// The later slots move up by one; the last becomes empty.
void DeleteUserPattern(EnvDat& env, int slot);

}  // namespace saplomu
