#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"

namespace game {

enum class TriggerType { Single, Endless };

/// An area, given by the collider of its node, that reports the player entering and leaving.
class PlayerTriggerZone : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;

    virtual void Enable();
    virtual void Disable() = 0;

    /// Whether a zone that fires once has already told of the player's entry.
    bool IsEnterSpent() const { return _onEnterTrigger; }
    /// Whether it can notice the player now.
    bool IsListening() const { return GetNode().IsLive() && Area().IsEnabled(); }

    Event<> OnEnter;
    Event<> OnExit;

protected:
    void OnFirstFrame() override;
    /// Whether each event is raised only once in the zone's life.
    virtual bool FiresOnce() const = 0;
    virtual void OnPlayerCrossed(bool /*isInside*/) {}

    Collider& Area() const { return RequireComponent<Collider>(); }

    TriggerType triggerType = TriggerType::Single;

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void Cross(const Collider& other, bool isInside);

    bool _onEnterTrigger = false;
    bool _onExitTrigger = false;
};

} // namespace game
