#pragma once

#include <cstdint>

#include "engine/content/Fields.h"

namespace engine {

/// What kind of thing a node is, for physics and cameras. `layers.yaml` names the layers; the first is the default.
struct Layer {
    int index = 0;

    /// Throws a `ContentError` for a name that the file lacks.
    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content: a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    /// The layers whose colliders meet those of `layer`.
    static LayerMask Touching(Layer layer);

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<Layer> {
    static void Read(const DataValue& value, Layer& out, const ReadContext&);
};

template <>
struct Codec<LayerMask> {
    static void Read(const DataValue& value, LayerMask& out, const ReadContext&);
};

} // namespace engine
