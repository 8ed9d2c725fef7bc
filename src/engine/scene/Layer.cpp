/*
 * Turns layer names from content into indices and bit masks. The table is built from
 * `layers.yaml`: a layer's position in the map is its index, and the list under it names the
 * layers that it touches. Lookups by name, both codecs and the touching query go through that one
 * global table, so their indices agree.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Yaml.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

class LayerTable {
public:
    LayerTable() {
        constexpr std::string_view FileName = "layers.yaml";
        file = ParseYaml(ReadFile(Global<ContentLibrary>().Root() / FileName).value_or(""), FileName);
        if (!file.IsMap() || file.Items().size() > touching.size()) {
            throw ContentError({FileName, 1}, "expected a map of at most 32 layers");
        }
        // All names are gathered before any list is read, so a layer may list one that stands
        // further down.
        for (const DataValue& layer : file.Items()) names.emplace_back(layer.Key());
        for (int index = 0; const DataValue& partners : file.Items()) {
            if (!partners.IsList()) partners.Fail("expected a list of layers");
            const Layer layer{index++};
            for (const DataValue& name : partners.Items()) {
                const Layer partner = Find(name);
                // Contact is mutual: if layer 0 lists layer 2, row 0 gains bit 2 and row 2 gains
                // bit 0, so one listing is enough.
                touching[layer.index].bits |= LayerMask::Of(partner).bits;
                touching[partner.index].bits |= LayerMask::Of(layer).bits;
            }
        }
    }

    Layer Find(const DataValue& name) const { return {detail::ReadEnum(name, names, {})}; }
    LayerMask Touching(Layer layer) const { return touching[layer.index]; }

private:
    DataValue file;
    std::vector<std::string_view> names;
    std::array<LayerMask, 32> touching;
};

} // namespace

Layer Layer::Named(std::string_view name) {
    return Global<LayerTable>().Find(name);
}

LayerMask LayerMask::Touching(Layer layer) {
    return Global<LayerTable>().Touching(layer);
}

void Codec<Layer>::Read(const DataValue& value, Layer& out, const ReadContext&) {
    out = Global<LayerTable>().Find(value);
}

void Codec<LayerMask>::Read(const DataValue& value, LayerMask& out, const ReadContext&) {
    if (value.Text() == "all") {
        out = LayerMask::All();
    } else if (value.Items().size() == 1 && value.Find("except")) {
        // For layers 0 and 2 the inner mask is 5 and the result 0xFFFFFFFA, which also holds the
        // bits of indices that no layer uses.
        out.bits = ~ReadContent<LayerMask>(value["except"]).bits;
    } else if (value.IsList()) {
        out = {};
        for (const DataValue& name : value.Items()) out = out | LayerMask::Of(ReadContent<Layer>(name));
    } else {
        out = LayerMask::Of(ReadContent<Layer>(value));
    }
}

} // namespace engine
