#pragma once

#include "game/Prelude.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

class IGameFactory;
class ISaveLoadService;
class IStartupFactory;
class PlayerBehaviour;

/// Counts what the player picks up, and five times a second shows the count of each kind as a floating amount.
class PlayerResourcePopUpCounter final : public Component {
public:
    void Construct(ISaveLoadService& saveLoadService, IStartupFactory& startupFactory, IGameFactory& gameFactory);

    void ShowStashedResources();
    /// The kind's place in the stash.
    std::optional<std::size_t> HasResourceOfType(GameResourceType gameResourceType) const;

private:
    static constexpr float TimeToUpdateStash = 0.2f;

    struct StashedResource {
        int Amount = 0;
        GameResourceType gameResourceType = GameResourceType::Book;
        Vec3 Position;
    };

    void OnFirstFrame() override;
    void OnInitialize();
    void OnPickedUpResource(PlayerBehaviour& playerBehaviour, AbsorbingGameResource& gameResourceBehaviour);
    Task<> ShowRegularly();
    void ShowEntry(const StashedResource& entry) const;
    /// The golden amount for the extra-drop perk; 0 for none.
    int ExtraDropAmount(const StashedResource& entry) const;

    std::vector<StashedResource> _stashedResources;
    ISaveLoadService* _saveLoadService = nullptr;
    IStartupFactory* _startupFactory = nullptr;
    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
