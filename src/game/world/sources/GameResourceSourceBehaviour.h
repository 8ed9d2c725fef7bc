#pragma once

#include "engine/audio/SoundEmitter.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Prelude.h"
#include "game/core/helpers/IdProperty.h"
#include "game/player/combat/CombatTarget.h"
#include "game/world/resources/ResourceDropProperty.h"

namespace game {

class IGameFactory;
class IGameResourceDropService;
class ISaveLoadService;

/// A bookshelf, a boiler or the like: every hit of the wand costs it one point and drops items. It fills up again
/// once the player has left it alone.
class GameResourceSourceBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService,
                   IGameResourceDropService& gameResourceDropService);

    int StartHp() const { return _startHp; }
    int Health() const { return _health; }
    int WandLevelNeeded() const { return wandLevelNeeded; }
    const ResourceDropProperty& DropPerHit() const { return dropPropertyPerHit; }
    const ResourceDropProperty& DropOnDeath() const { return dropPropertyOnDeath; }
    /// Null for a source without one.
    const game::IdProperty* IdProperty() const { return GetComponent<game::IdProperty>(); }

    /// With the new health: after a hit, and after filling up.
    Event<GameResourceSourceBehaviour&, int> HpChanged;
    /// After the last hit's drops.
    Event<> OnDie;

private:
    void OnFirstFrame() override;
    /// Runs only while the source is hurt.
    void OnFrame() override;
    void OnGetHit(CombatTarget& target, int damage, Vec3 worldPosition);
    bool IsPlayerAway() const;
    void Heal();

    int _health = 1;
    int wandLevelNeeded = 1;
    ResourceDropProperty dropPropertyPerHit;
    ResourceDropProperty dropPropertyOnDeath;
    float _restoreHpTime = 5;
    std::vector<Ref<CapsuleCollider>> _colliders;
    /// What the wand aims at; off while the source is empty.
    Ref<Collider> _currentCombatCollider;
    Ref<SoundEmitter> _dropSound;

    int _startHp = 1;
    float _healPassedTime = 0;
    std::vector<float> _originalRadiuses;
    float _biggestDistance = 0;
    Ref<CombatTarget> _combatTarget;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameResourceDropService* _gameResourceDropService = nullptr;
};

} // namespace game
