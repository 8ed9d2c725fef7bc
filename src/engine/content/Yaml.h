#pragma once

#include "engine/content/DataValue.h"

namespace engine {

/// Throws a `ContentError` that names `file` when the text is not YAML or a map has a key twice.
DataValue ParseYaml(const std::string& text, std::string_view file);

} // namespace engine
