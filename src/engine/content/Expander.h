#pragma once

#include "engine/content/ContentLibrary.h"

namespace engine {

/// Works bases, parameters and overrides into one self-contained definition.
class Expander {
public:
    Expander(ContentLibrary& library, std::string_view folder) : library(library), folder(folder) {}

    DataValue ExpandAsset(DataValue reference);
    DataValue ExpandNode(DataValue node);

private:
    /// The named definition with its parameters filled in. It stays in `open` until the caller has expanded it.
    DataValue OpenDefinition(const DataValue& name, DataValue arguments, std::string_view baseKey);
    void ApplyToNode(DataValue& node, DataValue changes);

    ContentLibrary& library;
    std::string_view folder;
    std::vector<std::string> open;
};

} // namespace engine
