/*
 * Lists the components of each saved value under one-letter keys. The keys are part of the save
 * format, so renaming one cuts it off from records already written.
 */
#include "game/core/helpers/SerializableValues.h"

namespace game {

void ColorSerializable::Describe(Fields& fields) {
    fields.Optional("r", r);
    fields.Optional("g", g);
    fields.Optional("b", b);
    fields.Optional("a", a);
}

void QuaternionSerializable::Describe(Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("z", z);
    // With the other three at 0, the default `w` of 1 means no rotation.
    fields.Optional("w", w);
}

void Vector2Serializable::Describe(Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
}

void Vector3Serializable::Describe(Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("z", z);
}

} // namespace game
