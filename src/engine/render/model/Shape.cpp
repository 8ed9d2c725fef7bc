/*
 * Reads one entry of a model from content, refuses it if it is contradictory or too large, and
 * lists the bones it names. Describe works from the inside out: the parts and the model referred
 * to are read first, because the entry's own count of solids is built from theirs. CollectBones
 * walks the same tree afterwards and relies on the fields that Describe has filled.
 */
#include "engine/render/model/Shape.h"

namespace engine {

namespace {

constexpr double MaxSolids = 20000;

/// Counts how deep models are being loaded within each other, which only one that includes itself takes far.
class Nesting {
public:
    Nesting() { ++Global<Depth>().value; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --Global<Depth>().value; }

    bool IsTooDeep() const { return Global<Depth>().value > 16; }

private:
    struct Depth {
        int value = 0;
    };
};

/// One colour, or a list of them.
std::vector<Color> ReadColors(const DataValue& value) {
    if (value.IsNull()) return {};
    // A list that starts with a number is taken as one colour's components: [1, 0, 0] is one
    // colour, [[1, 0, 0], [0, 1, 0]] is two.
    const bool isSeveral = value.IsList() && !value.Items().empty() && !value.Items()[0].AsNumber();
    return isSeveral ? ReadContent<std::vector<Color>>(value) : std::vector{ReadContent<Color>(value)};
}

} // namespace

void Shape::Describe(Fields& fields) {
    solid.Describe(fields);
    fields.Optional("shapes", shapes);
    // The count stays raised through the else branch, so a model loaded while `model` is read
    // finds it one higher. The seventeenth level is refused.
    if (const Nesting nesting; nesting.IsTooDeep() && fields.Has("model")) {
        throw ContentError(fields.Place(), "the model includes itself");
    } else {
        fields.Optional("model", model);
    }
    fields.Check(
        solid.FormCount() + fields.Has("shapes") + fields.Has("model") == 1,
        "a shape is exactly one of box, sphere, dome, rock, cylinder, cone, capsule, torus, plate, disc, lathe, "
        "extrude, slab, tube, shapes and model");

    pose.Describe(fields);
    stands = fields.Has("on");
    // Shares pose.at with a plain position, and `stands` tells which of the two was meant.
    fields.Optional("on", pose.at);
    fields.Check(!stands || !fields.Has("at"), "a shape takes either at or on");
    copies.Describe(fields);
    fields.Optional("mirror", mirror);
    fields.Optional("morph", morph);
    fields.Optional("seed", seed);

    DataValue color;
    fields.Optional("color", color);
    colors = ReadColors(color);
    fields.Optional("cycle", cycle);
    fields.Optional("vary", vary);
    fields.Optional("top", top);
    fields.Optional("bottom", bottom);
    fields.Optional("facets", facets);
    fields.Optional("glow", glow);
    fields.Optional("smooth", smooth);
    fields.Optional("open", open);
    fields.Optional("dye", dye);
    fields.Optional("bone", bone);

    solidCount = model ? model->root->solidCount : solid.FormCount();
    for (const Shape& part : shapes) solidCount += part.solidCount;
    // Three parts with ten copies and mirror xz come to 3 * 10 * 4 = 120. Groups within groups
    // multiply again, which a double takes without overflowing.
    solidCount *= copies.Count() * (mirror == Mirror::none ? 1 : mirror == Mirror::xz ? 4 : 2);
    // An empty group comes to zero solids however often it is copied, so the copies are held to
    // the limit on their own too.
    fields.Check(std::max(solidCount, copies.Count()) <= MaxSolids,
                 "a model can have 20000 shapes at most, copies included");
}

void Shape::CollectBones(std::vector<std::string>& bones) const {
    // Gathered apart from `bones`, because this shape's mirror also applies to its parts' names
    // but not to names listed earlier.
    std::vector<std::string> own = model ? model->Bones() : std::vector<std::string>();
    if (!bone.empty()) own.push_back(bone);
    for (const Shape& part : shapes) part.CollectBones(own);
    const auto add = [&bones](const std::string& name) {
        if (std::ranges::find(bones, name) == bones.end()) bones.push_back(name);
    };
    for (const std::string& name : own) {
        add(name);
        if (mirror == Mirror::x || mirror == Mirror::xz) add(OtherSide(name));
    }
}

std::string Shape::OtherSide(std::string bone) {
    // The word wins over a final letter: LeftWheelR becomes RightWheelR.
    if (const auto at = bone.find("Left"); at != std::string::npos) return bone.replace(at, 4, "Right");
    if (const auto at = bone.find("Right"); at != std::string::npos) return bone.replace(at, 5, "Left");
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

} // namespace engine
