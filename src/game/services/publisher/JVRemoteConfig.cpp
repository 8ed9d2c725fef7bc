/*
 * Reads and seeds the table of values held by JVRemoteConfigModule. Each getter hands Read a
 * converter and a failure value; Read looks up the key, converts what it finds and logs if either
 * step fails. A value may be a text, a number or a flag, so the converters accept several forms.
 * Nothing is cached here: a read before the fetch is merged can differ from a later one.
 */
#include "game/services/publisher/JVRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/services/publisher/JVRemoteConfigModule.h"

namespace Jolvane {
namespace {

// Global keeps one object for each type, so a type of its own keeps these events apart from those
// of other modules.
struct RemoteConfigCallbacks final : JVModuleCallbacks {};

/// The whole text as a finite number, but for blanks around it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    while (text.starts_with(' ')) text.remove_prefix(1);
    // from_chars does not accept a leading plus, so "+5" is read as "5".
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12abc" gives nothing, not 12. The last test turns
    // away "inf" and "nan", which from_chars accepts for floating-point types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// A text must hold a whole number, so "2.5" fails, while the number 2.5 is rounded to 2, the even
// neighbour, in the default rounding mode.
std::optional<int> ToInt(const DataValue& value) {
    if (value.IsText()) return ParseNumber<int>(value.Text());
    if (const std::optional<bool> flag = value.AsBool()) return *flag ? 1 : 0;
    const std::optional<double> number = value.AsNumber();
    // Every comparison with NaN is false, so the negated form refuses NaN along with numbers that
    // are too large. Casting either to int would be undefined.
    if (!number || !(std::abs(*number) <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(std::nearbyint(*number));
}

std::optional<float> ToFloat(const DataValue& value) {
    return ParseNumber<float>(value.Text());
}

std::optional<double> ToDouble(const DataValue& value) {
    std::string text = value.Text();
    std::erase(text, ' ');
    // A comma counts as the decimal point only if there is no full stop: "1 234,5" becomes 1234.5
    // and "1,234" becomes 1.234, but "1,234.5" keeps its comma and fails.
    if (text.find('.') == std::string::npos) std::ranges::replace(text, ',', '.');
    return ParseNumber<double>(text);
}

std::optional<bool> ToBool(const DataValue& value) {
    // Any number other than zero is true. Texts are limited to the four below, in any case, so
    // "yes" is not a flag.
    if (value.GetKind() == DataValue::Kind::Number) return value.AsNumber() != 0.0;
    std::string text = value.Text();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return std::nullopt;
}

std::optional<std::string> ToText(const DataValue& value) {
    return value.Text();
}

// A missing key and an unusable value both end in `failure`, and only the log tells them apart. A
// caller cannot distinguish a stored -1 from a failed read.
template <class T>
T Read(std::string_view key, std::optional<T> (*convert)(const DataValue&), std::string_view kind, T failure) {
    JVRemoteConfigModule* module = JVRemoteConfigModule::Instance();
    const DataValue* value = module ? module->Values().Find(key) : nullptr;
    if (!value) {
        Log::Error("There is no remote value \"{}\"", key);
        return failure;
    }
    const std::optional<T> result = convert(*value);
    if (!result) Log::Error("The remote value \"{}\" is not {}: \"{}\"", key, kind, value->Text());
    return result.value_or(failure);
}

} // namespace

JVModuleCallbacks& JVRemoteConfig::Callbacks() {
    return Global<RemoteConfigCallbacks>();
}

void JVRemoteConfig::AddDefaultValue(std::string_view key, DataValue value) {
    JVRemoteConfigModule* module = JVRemoteConfigModule::Instance();
    if (!module || key.empty()) return Log::Error("ValuesDictionary or key is null");
    // The first value in the table wins over a default, be it shipped, fetched or an earlier
    // default.
    if (module->Values().Find(key)) return Log::Info("Default value already added to the dictionary.");
    module->Values().Set(key, std::move(value));
}

int JVRemoteConfig::GetIntValue(std::string_view key) {
    return Read(key, ToInt, "an integer", -1);
}

float JVRemoteConfig::GetFloat(std::string_view key) {
    return Read(key, ToFloat, "a number", -1.0f);
}

double JVRemoteConfig::GetDoubleValue(std::string_view key) {
    return Read(key, ToDouble, "a number", -1.0);
}

bool JVRemoteConfig::GetBooleanValue(std::string_view key) {
    return Read(key, ToBool, "true or false", false);
}

std::string JVRemoteConfig::GetStringValue(std::string_view key) {
    return Read(key, ToText, "a text", std::string());
}

} // namespace Jolvane
