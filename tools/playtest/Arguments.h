#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// The words of a command line, taken from the left. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    bool IsEmpty() const { return rest.find_first_not_of(Blanks) == std::string_view::npos; }
    std::string Word();
    double Number(double min, double max);
    double Seconds();
    /// All that follows the blank after the last word taken.
    std::string Rest();

private:
    static constexpr std::string_view Blanks = " \t\r";

    std::string_view rest;
};

} // namespace playtest
