#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"

namespace game {

class AbsorbingGameResource;
class CameraController;
class ChatBubbleController;
class Health;
class HealthBarUI;
class IGameFactory;
class IGameResourceDropService;
class ISaveLoadService;
class PlayerAnimator;
class PlayerAudioController;
class PlayerCombat;
class PlayerJoystickInput;
class PlayerMovement;
class PlayerResourceDetector;
class PlayerSkinBehaviour;
class ResourceTornadoAbsorber;
class TileBehaviour;

/// The wizard, as the rest of the game talks to them. It starts their parts, gathers items and tracks the tile
/// underfoot; death, teleports and shows are in PlayerShows.cpp.
///
/// Three things can take control away, and each gives back only what it took: a story step or a show
/// (`SetIsControllEnabled`), a pop-up (`LevelUp`), and death.
class PlayerBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IGameFactory& gameFactory,
                   IGameResourceDropService& gameResourceDropService);

    /// The last step of building a level. Until then the player does nothing.
    void Initialize();

    Vec3 Position() const { return GetNode().Position(); }
    bool IsAlive() const;
    bool HasControl() const;
    /// Null between tiles.
    TileBehaviour* CurrentTile() const;
    /// Where a death respawns the player. A one-way crossing sets its far side, which the player may never leave.
    /// It holds while the player is on the way there.
    void SetLastVisitedTile(TileBehaviour& tile);

    game::Health& Health() const { return *_health; }
    game::PlayerAnimator& PlayerAnimator() const { return *playerAnimator; }
    game::PlayerMovement& PlayerMovement() const { return *playerMovement; }
    game::PlayerCombat& PlayerCombat() const { return *playerCombat; }
    game::PlayerSkinBehaviour& PlayerSkinBehaviour() const { return *playerSkinBehaviour; }
    PlayerAudioController& PlayerPlayerAudioControllerController() const { return *playerAudioController; }
    /// The bubble over the wizard's head, through which they speak.
    game::ChatBubbleController& ChatBubbleController() const { return *chatBubbleController; }

    /// Sends an item into the player's whirl. It is credited when it arrives.
    void PickUpResource(AbsorbingGameResource& absorbingGameResource, bool isRV, bool shouldPopUp);
    /// Whether any item is still on its way to the player.
    bool IsGathering() const;
    /// For items that were paid for: saves as soon as none is on its way any more.
    void SaveOnceGathered() { StartTask(SaveAfterLanding()); }

    void SetIsControllEnabled(bool value);
    /// The lock of a pop-up: it holds the player, and sets `OnAnimated`.
    void LevelUp(bool toEnable);
    void SetRotation(Quat rotation);
    void SetWandVisible(bool value) { _magicWand->SetActive(value); }
    /// What `SetWandVisible` hides.
    Node& Wand() const { return *_magicWand; }

    /// The wizard rises in a whirl of sparks. Refused while `OnAnimated` is set. Without `returnCamera`, giving back
    /// camera and control is up to the caller.
    void PlayLevelUpAnimation(bool rotateToCamera, bool returnCamera, bool isLevelUp, bool moveCamera);
    /// Holds out the torch; `callback` runs when it touches.
    void SetFire(Callback<> callback);
    /// Ends when the wizard has vanished; the way back, if any, goes on by itself.
    Task<> Death(bool respawn);
    /// Vanishes and glides to a place. With `spawnDelay` the player stays hidden there.
    void TeleportSlowlyTo(Vec3 position, float moveTime, bool spawnDelay);
    /// The seconds that a glide of `moveTime` keeps the player from the ground, until they land.
    float GlideTime(float moveTime) const { return _deathTime + moveTime + _delayBeforeSpawn; }

    /// A show or a pop-up holds the player, who then neither attacks nor takes damage.
    bool OnAnimated = false;

    Event<PlayerBehaviour&, AbsorbingGameResource&> PickedUpResource;
    /// With null for stepping off every tile. Stepping onto a tile from none does not raise it.
    Event<PlayerBehaviour&, TileBehaviour*> CurrentTileChanged;
    Event<> OnDeath;

private:
    /// An effect that is played at the player.
    struct ParticlesData {
        void Describe(Fields& fields);
        void Play(Vec3 position) const;

        Ref<ParticleEffect> _particles;
        Vec3 _offset;
    };

    /// Ahead of the joystick and the movement.
    int ExecutionOrder() const override { return -2; }
    void OnFrame() override;
    void TrackTile();
    void ApplyHealthPerk() const;
    void UpdateControl() const;

    void OnResourceDetected(AbsorbingGameResource& item);
    void PickUpOldestStashed();
    void Credit(AbsorbingGameResource& item) const;
    void CreditItemsInFlight();
    Task<> SaveAfterLanding();

    void DescribeShows(Fields& fields);
    Task<> CloseInCamera(bool isLevelUp);
    Task<> TurnToCamera();
    Task<> Levitate(bool returnCamera);
    Task<> Glide(Vec3 position, float moveTime, bool spawnDelay);
    Task<> Spawn();
    void ChangeControllerState(bool value);
    void SetVisualVisible(bool value) const;
    CameraController& CameraRig() const;

    Ref<game::PlayerAnimator> playerAnimator;
    Ref<game::Health> _health;
    Ref<PlayerResourceDetector> playerResourceDetector;
    Ref<ResourceTornadoAbsorber> spinAbsorber;
    Ref<game::PlayerMovement> playerMovement;
    Ref<game::PlayerCombat> playerCombat;
    Ref<PlayerAudioController> playerAudioController;
    Ref<game::PlayerSkinBehaviour> playerSkinBehaviour;
    Ref<PlayerJoystickInput> playerJoystickInput;
    Ref<game::ChatBubbleController> chatBubbleController;
    Ref<HealthBarUI> _healthBarUI;
    Ref<Node> _mesh;
    Ref<Node> _footParticles;
    Ref<Node> _magicWand;
    Ref<Node> torch;
    float _timeToAbsorbNewItem = 0.05f;

    float _deathTime = 1.5f;
    Curve _positionCurve;
    float _moveToSpawnPointTime = 2;
    float _delayBeforeSpawn = 0.3f;
    ParticlesData _deathParticles;
    ParticlesData _spawnGlow;
    ParticlesData _spawnPoof;

    float _animationSpeed = 1;
    float _moveCameraCloseTime = 1;
    float _animationTime = 5.2f;
    Ref<ParticleEffect> _levitateParticles;
    Ref<ParticleEffect> _magicSparkles;
    Vec3 _rotationToCamera{0, 180, 0};
    float _timeToRotate = 3;
    Curve _rotationCurve;

    bool _isInitialized = false;
    bool _isControlGiven = true;
    bool _isLockedByPopUp = false;
    bool _isControllerOn = true;
    /// Since the last pick-up.
    float _passedTime = 0;
    std::vector<Ref<AbsorbingGameResource>> _stashedResources;
    Ref<TileBehaviour> _currentTile;
    Ref<TileBehaviour> _lastVisitedTile;
    /// The far side of a crossing that the player has not yet stood on.
    Ref<TileBehaviour> _crossingTo;
    ISaveLoadService* _saveLoadService = nullptr;
    IGameFactory* _gameFactory = nullptr;
    IGameResourceDropService* _gameResourceDropService = nullptr;
};

} // namespace game
