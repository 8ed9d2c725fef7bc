#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/Prelude.h"
#include "game/core/helpers/IdProperty.h"
#include "game/world/locations/LocationData.h"
#include "game/world/tiles/animation/ITileAnimator.h"

namespace game {

class IGameFactory;
class MagicSmoke;

enum class TileState { Closed, ReadyToOpen, Opened };

/// One piece of an island. Until it is opened its box is solid and nothing on it shows; once opened it stays so, and
/// comes back opened at every load.
class TileBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory) { _gameFactory = &gameFactory; }

    /// Unless content or this names them, the items are all those below the tile.
    void SetTileItems(std::vector<Ref<TileItemBehaviour>> items) { tileItemBehaviours = std::move(items); }

    // For the registry, in this order.
    void Initialize();
    void LoadTileState();

    void Open(bool openInstantly);
    /// Shows the preview, with a fog at `position`. Only a closed tile takes notice.
    void SetReadyToOpen(Vec3 position);

    TileState CurrentState() const { return _currentState; }
    bool IsOpened() const { return _currentState == TileState::Opened; }
    /// Whether it was in this visit of the level that the save learnt of the tile's opening.
    bool IsNewlyRecorded() const { return _isNewlyRecorded; }
    /// Where the tile's box was when the level was built.
    const engine::Bounds& Bounds() const { return _bounds; }
    const game::IdProperty& IdProperty() const { return *_idProperty; }
    Vec3 SpawnPosition() const { return respawnPoint->Position(); }
    const Asset<LocationData>& TileLocationData() const { return locationData; }
    ITileAnimator& TileAnimator() const { return *_tileAnimator; }
    bool OpenOnStart() const { return openOnStart; }
    Node& EntityHolder() const { return *entityHolder; }
    Node& EnvironmentHolder() const { return *environmentHolder; }

    /// Raised before the animator shows the change.
    Event<TileBehaviour&, TileState> OnStateChanged;

private:
    void SetOpened();
    void SetSolid(TileState state);

    bool openOnStart = false;
    Asset<LocationData> locationData;
    Ref<Node> respawnPoint;
    bool spawnFog = true;
    Template magicSmokeTemplate;
    Ref<Node> entityHolder;
    Ref<Node> environmentHolder;
    std::vector<Ref<TileItemBehaviour>> tileItemBehaviours;

    TileState _currentState = TileState::Closed;
    bool _isRestored = false;
    bool _isNewlyRecorded = false;
    /// Asked for by an opener whose own tile was restored before this one.
    std::optional<Vec3> _pendingFogPosition;
    engine::Bounds _bounds;
    Ref<game::IdProperty> _idProperty;
    Ref<BoxCollider> _collider;
    std::unique_ptr<ITileAnimator> _tileAnimator;
    Ref<MagicSmoke> _readyToOpenFog;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
