/*
 * Holds the asset types in a function's static, which exists before the first registration uses
 * it.
 */
#include "engine/content/Asset.h"

namespace engine {

std::vector<AssetType>& AssetType::All() {
    static std::vector<AssetType> types;
    return types;
}

} // namespace engine
