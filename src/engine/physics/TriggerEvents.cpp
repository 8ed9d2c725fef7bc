/*
 * Turns overlaps between volumes into entered, stayed and exited hooks on the components of both
 * nodes. Each step sets the last list of contacts aside, builds a new one from untouched contacts
 * and fresh searches around changed volumes, and compares the two by key. The ids in a key belong
 * to one spell of being on, so a volume switched off and on again makes new contacts. Hooks run
 * only once the new list is complete.
 */
#include "engine/physics/TriggerEvents.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Overlaps found at the final pose count as the latest, so whatever was touched on the way is
// announced before them.
constexpr float EndOfStep = 1;

// At least one side has to be a trigger, and colliders of the same node never meet.
bool CanMeet(const Volume& a, const Volume& b) {
    return !(a.IsSolid() && b.IsSolid()) && &a.collider.GetNode() != &b.collider.GetNode();
}

// Convexity is required because FindPassed casts the shape to btConvexShape.
bool IsSwept(const Volume& volume) {
    return volume.collider.IsSwept() && volume.IsConvex();
}

} // namespace

// The id is 0 while off and higher after each switching on, so a side from an earlier spell never
// matches again.
bool TriggerEvents::Side::IsStillOn() const {
    return volume->id == id;
}

TriggerEvents::Contact::Contact(Volume& a, Volume& b, float time) : older{&a, a.id}, newer{&b, b.id}, time(time) {
    // One order for both sides gives a pair a single key, whichever volume found it: ids 7 and 3
    // are always stored as 3, 7.
    if (newer.id < older.id) std::swap(older, newer);
}

void TriggerEvents::Step(PhysicsWorld& world, std::span<Volume* const> changed) {
    contacts.swap(previous);
    FindContacts(world, changed);
    Announce();
}

void TriggerEvents::FindContacts(PhysicsWorld& world, std::span<Volume* const> changed) {
    contacts.clear();
    for (const Contact& contact : previous) {
        // Contacts of a changed volume are dropped here and must be found again below. The others
        // are copied along with their isAnnounced mark.
        const bool isUntouched = !contact.older.volume->hasChanged && !contact.newer.volume->hasChanged;
        if (isUntouched && contact.AreBothOn()) contacts.push_back(contact);
    }
    // This loop has to finish before the next one, which overwrites the hasChanged flags that
    // FindOverlaps reads on other volumes.
    for (Volume* volume : changed) FindOverlaps(world, *volume);
    for (Volume* volume : changed) {
        const bool hasSwept = IsSwept(*volume) && volume->lastCenter != volume->Center();
        if (hasSwept) FindPassed(world, *volume);
        // What it only passed has to be let go in the next step, even if it stops here.
        volume->hasChanged = hasSwept;
        // Set after the sweep, which starts from the old value.
        volume->lastCenter = volume->Center();
    }
    // Sorting by time within a key makes the erasure below keep the earliest: a pair met at 0.3
    // and again at 1 stays at 0.3. Announce also relies on the order by key.
    std::ranges::sort(contacts, {}, [](const Contact& contact) { return std::pair(contact.Key(), contact.time); });
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::Key).begin(), contacts.end());
}

void TriggerEvents::FindOverlaps(PhysicsWorld& world, Volume& volume) {
    const btBroadphaseProxy& box = *volume.body.getBroadphaseHandle();
    for (Volume* other : world.Near(FromBullet(box.m_aabbMin), FromBullet(box.m_aabbMax), volume.touching)) {
        // When both have changed, the one with the lower id tests the pair, so the costly check
        // runs once.
        const bool isOthersTurn = other->hasChanged && other->id < volume.id;
        if (isOthersTurn || !CanMeet(volume, *other)) continue;
        // Bullet takes longest over deep overlaps, which are the commonest and the plainest.
        const bool isDeep = (volume.IsConvex() && other->SurelyContains(volume.Center())) ||
                            (other->IsConvex() && volume.SurelyContains(other->Center()));
        if (isDeep || world.Overlap(volume.body, *other)) contacts.emplace_back(volume, *other, EndOfStep);
    }
}

void TriggerEvents::FindPassed(PhysicsWorld& world, Volume& volume) {
    const Vec3 motion = volume.Center() - volume.lastCenter;
    const btBroadphaseProxy& box = *volume.body.getBroadphaseHandle();
    // The box around the final pose is stretched back over the way: a motion of (2, 0, -1) lowers
    // min.x by 2 and raises max.z by 1.
    const Vec3 min = FromBullet(box.m_aabbMin) - glm::max(motion, 0.0f);
    const Vec3 max = FromBullet(box.m_aabbMax) - glm::min(motion, 0.0f);
    const btTransform start(volume.body.getWorldTransform().getBasis(), ToBullet(volume.lastCenter));
    const auto& shape = static_cast<const btConvexShape&>(*volume.body.getCollisionShape());
    for (Volume* other : world.Near(min, max, volume.touching)) {
        if (!CanMeet(volume, *other)) continue;
        if (const auto touch = other->CastShape(shape, start, motion))
            contacts.emplace_back(volume, *other, touch->fraction);
    }
}

void TriggerEvents::Announce() {
    for (const Contact& old : previous) {
        // Without an entry there is no exit.
        if (!old.isAnnounced) continue;
        const auto same = std::ranges::lower_bound(contacts, old.Key(), {}, &Contact::Key);
        if (same != contacts.end() && same->Key() == old.Key()) {
            // A contact that was searched for again starts out unmarked; taking over the mark
            // makes it a stay instead of a second entry.
            same->isAnnounced = true;
        } else {
            Raise(old, &Component::OnTriggerExited);
        }
    }

    entries.clear();
    stays.clear();
    // The pointers are taken only after FindContacts has stopped adding, since growth could move
    // the contacts.
    for (Contact& contact : contacts) (contact.isAnnounced ? stays : entries).push_back(&contact);
    std::ranges::sort(entries, {}, [](const Contact* contact) { return std::pair(contact->time, contact->Key()); });
    // Any hook may switch colliders off: a spell that has struck one target must not go on to strike the next.
    for (Contact* contact : entries) {
        // An entry cancelled by an earlier hook stays unmarked, so no exit follows it later.
        contact->isAnnounced = contact->AreBothOn();
        if (contact->isAnnounced) Raise(*contact, &Component::OnTriggerEntered);
    }
    for (const Contact* contact : stays) {
        if (contact->AreBothOn()) Raise(*contact, &Component::OnTriggerStayed);
    }
}

void TriggerEvents::AnnounceEnd(const Volume& volume) {
    for (Contact& contact : contacts) {
        // The mark is cleared before the hooks run, so the next Announce does not raise this exit
        // again.
        if (contact.Involves(volume) && std::exchange(contact.isAnnounced, false))
            Raise(contact, &Component::OnTriggerExited);
    }
}

void TriggerEvents::Forget(const Volume& volume) {
    std::erase_if(contacts, [&volume](const Contact& contact) { return contact.Involves(volume); });
}

void TriggerEvents::Raise(const Contact& contact, Hook hook) {
    Tell(contact.older, contact.newer.volume->collider, hook);
    Tell(contact.newer, contact.older.volume->collider, hook);
}

void TriggerEvents::Tell(Side listener, Collider& other, Hook hook) {
    if (!listener.IsStillOn()) return;
    const auto& components = listener.volume->collider.GetNode().Components();
    // By index, since a hook may add a component.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.doomed) continue;
        // A hook that throws is logged, and the remaining components are still told.
        try {
            (component.*hook)(other);
        } catch (...) {
            Log::CurrentException(component.LogName());
        }
    }
}

} // namespace engine
