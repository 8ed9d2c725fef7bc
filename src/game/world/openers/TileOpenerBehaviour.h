#pragma once

#include "game/Prelude.h"
#include "game/world/openers/TileOpenerData.h"
#include "game/world/resources/ResourceTornadoAbsorber.h"
#include "game/world/tiles/TileBehaviour.h"
#include "game/world/zones/PlayerTriggerZone.h"

namespace game {

class IGamePoolService;
class WorldResourcesUI;
struct TileOpenerSaveData;

/// The spot on an opened tile where the player pays, unit by unit, for the next one.
class TileOpenerBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, IGamePoolService& gamePoolService);

    /// Unless content or this names it, the parent tile is the one above the opener in the scene.
    void SetParentTile(TileBehaviour& tile) { parentTile = tile; }
    /// For the registry, before any tile is restored.
    void Initialize(float costMultiplier);

    TileBehaviour& ParentTile() const { return *parentTile; }
    TileBehaviour& TargetTile() const { return *targetTile; }
    PlayerTriggerZone& Zone() const { return *playerTriggerZone; }
    std::span<const TileOpenerData> Costs() const { return resourceToOpen; }

    Event<> OnInitialize;

private:
    /// In this many seconds every line pays its whole price, side by side.
    static constexpr float TimeToAbsorbAll = 1.1f;

    void OnFrame() override;
    void LoadRecord();
    void WriteRecord();

    void OnParentStateChanged(TileBehaviour& tile, TileState state);
    void Show();
    void Hide();

    /// False when the player has none of it.
    bool PayOne(const TileOpenerData& line);
    void OnItemStartAbsorbing(AbsorbingGameResource& item);
    void OnItemAbsorbed(AbsorbingGameResource& item);
    bool IsPaid() const;
    void OpenTarget();
    TileOpenerData* FindLine(GameResourceType type);

    bool disableRemoteConfig = false;
    Ref<PlayerTriggerZone> playerTriggerZone;
    Ref<WorldResourcesUI> _resourcesUi;
    Ref<WorldResourcesUI> _minimapresourcesUi;
    Ref<ResourceTornadoAbsorber> _itemsAbsorber;
    Ref<TileBehaviour> targetTile;
    std::vector<TileOpenerData> resourceToOpen;
    Ref<TileBehaviour> parentTile;

    /// Null in a level that the save does not know.
    TileOpenerSaveData* _record = nullptr;
    bool _isShown = false;
    bool _canSuckItems = false;
    IGameFactory* _gameFactory = nullptr;
    IGamePoolService* _gamePoolService = nullptr;
};

} // namespace game
