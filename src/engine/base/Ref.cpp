#include "engine/base/Ref.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {

constexpr std::uint32_t FirstGeneration = 1;

/// Belongs to the process, not to an application, so that a `Ref` from an earlier run still reads as empty.
struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> unused;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

} // namespace

constinit const std::uint32_t* detail::generations = &FirstGeneration;

void detail::ThrowEmptyRef() {
    throw std::logic_error("used an empty reference");
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        objectId.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(FirstGeneration);
        detail::generations = slots.generations.data();
    } else {
        objectId.slot = slots.unused.back();
        slots.unused.pop_back();
    }
    objectId.generation = slots.generations[objectId.slot];
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!objectId.IsAlive()) return;
    Slots& slots = TheSlots();
    ++slots.generations[objectId.slot];
    slots.unused.push_back(objectId.slot);
}

} // namespace engine
