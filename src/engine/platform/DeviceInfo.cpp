/*
 * Fills a `DeviceInfo` from uname, two system files and the locale variables. A file that cannot
 * be read yields an empty line, and the identifier or the model then falls back to what uname
 * gave.
 */
#include "engine/platform/DeviceInfo.h"

#include <cstdlib>
#include <fstream>

#include <sys/utsname.h>

namespace engine {
namespace {

std::string FirstLine(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

/// FNV-1a. It is shorter than the machine's own identifier, which therefore cannot be worked out from it.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::string Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset.
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts at the first character that is not a lower-case letter: "de_DE.UTF-8" gives "de".
        // "C" gives an empty text, and still ends the search.
        return std::string(locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz")));
    }
    return {};
}

} // namespace

DeviceInfo DeviceInfo::OfThisMachine() {
    utsname system{};
    uname(&system);
    const std::string machine = FirstLine("/etc/machine-id");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return {
        .identifier = Digest("device identifier " + (machine.empty() ? system.nodename : machine)),
        .model = product.empty() ? system.machine : product,
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .language = Language(),
    };
}

} // namespace engine
