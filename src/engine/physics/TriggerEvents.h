#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PhysicsWorld;

/// Keeps the list of what overlaps a trigger, and tells the components on both sides how it changes: in each step the
/// exits, then the entries, then the stays.
class TriggerEvents {
public:
    /// Only overlaps of the volumes that have changed are looked for again.
    void Step(PhysicsWorld& world, std::span<Volume* const> changed);
    /// Raises the exits of a collider that is being destroyed, since it will not last until the next step.
    void AnnounceEnd(const Volume& volume);
    void Forget(const Volume& volume);

private:
    /// A volume during one spell of being on.
    struct Side {
        Volume* volume;
        std::uint32_t id;

        bool IsStillOn() const;
    };

    struct Contact {
        Contact(Volume& a, Volume& b, float time);

        std::uint64_t Key() const { return std::uint64_t{older.id} << 32 | newer.id; }
        bool Involves(const Volume& volume) const { return older.volume == &volume || newer.volume == &volume; }
        bool AreBothOn() const { return older.IsStillOn() && newer.IsStillOn(); }

        Side older;
        Side newer;
        /// How far into its step it began.
        float time;
        bool isAnnounced = false;
    };

    using Hook = void (Component::*)(Collider&);

    void FindContacts(PhysicsWorld& world, std::span<Volume* const> changed);
    void FindOverlaps(PhysicsWorld& world, Volume& volume);
    void FindPassed(PhysicsWorld& world, Volume& volume);
    void Announce();
    static void Raise(const Contact& contact, Hook hook);
    static void Tell(Side listener, Collider& other, Hook hook);

    /// Both sorted by key.
    std::vector<Contact> contacts;
    std::vector<Contact> previous;
    std::vector<Contact*> entries;
    std::vector<Contact*> stays;
};

} // namespace engine
