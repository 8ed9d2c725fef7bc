#pragma once

#include "engine/graph/GraphBindings.h"
#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/core/level/LevelType.h"
#include "game/player/camera/CameraController.h"
#include "game/story/cinematics/Cinematic.h"
#include "game/world/resources/GameResourceType.h"

namespace engine {
class GraphOwner;
}

namespace game {

class ChatBubbleController;
class HubLevelLoader;
class IGameFactory;
class PlayerBehaviour;
class ISaveLoadService;
class TileBehaviour;

/// A level's staged scene, drawn as a state graph by the `GraphOwner` on the same node. Once the level is built it
/// starts the graph, whose nodes call the steps below by name.
class CinematicController final : public Cinematic, public GraphTarget {
public:
    void Describe(Fields& fields) override;
    void DescribeGraph(GraphBindings& graph) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
        _gameFactory = &gameFactory;
        _saveLoadService = &saveLoadService;
    }

    /// The graph has been started.
    bool IsInitialize() const { return _isInitialize; }
    LevelType LastCompletedLevel() const;
    /// Whether this level's cinematic has been seen in this save.
    bool IsCinematicOnLevelComplete() const;

    // The steps.
    void HideUI();
    void ShowUI();
    /// Where the hub's portal leads.
    void SetQuestLevel(LevelType levelType);
    bool LookAtPlayer();
    bool PlayerLevelupAnimation(bool rotateToCamera, bool returnCameraBack);
    bool SayPlayerChatBubble(std::string_view text, float textSize);
    bool OpenTile(TileBehaviour& tile);
    bool HideVFX(ParticleEffect& effect);
    /// For 10 s of game time, even if the cinematic ends before.
    bool HideTileObjects(const std::vector<Ref<Node>>& objects);
    bool ResetCameraPosition();
    bool LookAt(Node& target, PointOfView pointOfView);
    bool PlayerMovementOff();
    bool PlayerMovementOn();
    bool RebuildFacultyTile() { return true; }
    /// Whether the player could pay is not asked.
    bool SpendResource(GameResourceType type, int count);
    bool CompleteCinematic();
    /// The hub's portal, which the graph points on; null away from the hub.
    HubLevelLoader* Portal() const { return hubLevelLoader.Get(); }
    /// Once a level, however often it is called.
    void SetLevelCinematicComplete();

private:
    void OnFirstFrame() override;
    void StartCinematic();
    Task<> ShowAgainLater(std::vector<Ref<Node>> objects);
    PlayerBehaviour& Player() const;
    ChatBubbleController& PlayerBubble() const;
    CameraController& CameraRig() const;

    Ref<ChatBubbleController> _playerChatBubble;
    Ref<HubLevelLoader> hubLevelLoader;
    bool _isInitialize = false;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
