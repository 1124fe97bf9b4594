// The command line of the self-play tools: "--name VALUE" options, "--help", and numbers
// that are whole decimal numbers in range or refused (a seed of "abc" is not 0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace selfplay {

class Options {
  public:
    explicit Options(std::string program) : program_(std::move(program)) {}

    void Number(std::string_view name, uint64_t& value, uint64_t min, uint64_t max);
    void Text(std::string_view name, std::string& value);

    enum class Result { Run, Help, Bad };
    // Sets the options given. Bad, with the reason on stderr, for an unknown option, one
    // without its value, or a number with anything but digits or out of its range.
    Result Parse(int argc, const char* const* argv) const;

  private:
    struct Option {
        std::string_view name;
        uint64_t* number = nullptr;
        uint64_t min = 0, max = 0;
        std::string* text = nullptr;
    };
    bool Set(const Option& o, std::string_view value) const;

    std::string program_;
    std::vector<Option> options_;
};

}  // namespace selfplay
