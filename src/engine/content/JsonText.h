#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DataValue;

/// Pieces of compact JSON appended to a text. A caller that keeps its text and clears it between uses writes without
/// allocating once the text has grown to size.
namespace json {

void AppendNull(std::string& out);
void AppendBool(bool value, std::string& out);
void AppendInteger(std::int64_t value, std::string& out);
/// The shortest form that reads back the same; null when it is not finite.
void AppendNumber(float value, std::string& out);
void AppendNumber(double value, std::string& out);
/// Bytes that are not UTF-8 become the replacement character.
void AppendText(std::string_view text, std::string& out);
void AppendValue(const DataValue& value, std::string& out);

} // namespace json

} // namespace engine
