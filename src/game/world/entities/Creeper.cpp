/*
 * Burns a barrier away once, when a player who has gathered a torch steps into its trigger.
 * OnTriggerEntered hands Burn to the player as a callback, records the use and starts a camera
 * tour as a separate task, while Burn dissolves the renderers. On a later start, Restore reads the
 * same record and hides the barrier with no effects.
 */
#include "game/world/entities/Creeper.h"

#include "game/core/level/IGameFactory.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/camera/CameraController.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

namespace {
constexpr float CameraLeaveDelay = 0.5f;
constexpr float CameraWatchTime = 5;
constexpr float CameraReturnTime = 2.5f;
constexpr float MarkShrinkTime = 0.35f;
/// How long the vines' node outlasts their burning, as a share of it.
constexpr float AfterglowFactor = 1.1f;
constexpr std::string_view Dissolve = "_DissolveValue1";
} // namespace

void Creeper::Describe(Fields& fields) {
    fields.Required("col", col);
    fields.Required("creeperCollider", creeperCollider);
    fields.Required("renderers", renderers);
    fields.Optional("burnTime", burnTime);
    fields.Required("tile", tile);
    fields.Required("lookAtPos", lookAtPos);
    fields.Optional("burnCue", burnCue);
    // Taken from the node itself rather than from content; Restore dereferences it to find the
    // record.
    _idProperty = GetComponent<IdProperty>();
    fields.Check(static_cast<bool>(_idProperty), "vines need an IdProperty on their node");
}

void Creeper::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void Creeper::OnWake() {
    _gameFactory->WhenInitialized(*this, &Creeper::Restore);
}

void Creeper::Restore() {
    _record = SingleUseRecord(_gameFactory->CurrentLevelData(), *_idProperty);
    if (!_record.IsUsed()) return;
    creeperCollider->SetEnabled(false);
    GetNode().SetActive(false);
    // Switched off one by one, so the renderers need not sit under this node to be hidden.
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->GetNode().SetActive(false);
}

void Creeper::OnTriggerEntered(Collider& other) {
    auto* player = other.GetComponent<PlayerBehaviour>();
    if (!player || !_gameFactory->IsLevelBuilt()) return;
    PlayerResourcesHolder& resources = *PlayerResourcesHolder::Instance();
    if (!resources.GatheredResources().contains(GameResourceType::Torch)) return;

    // With none left they burn all the same, so a player can never be stranded.
    if (resources.Total(GameResourceType::Torch) > 0) resources.TrySpend(GameResourceType::Torch, 1);
    // The callback may outlive this component, so it holds a Ref and tests it before burning.
    player->SetFire([self = Ref<Creeper>(*this)] {
        if (self) self->Burn();
    });
    // Marked here and not at the end of the burning, so the record does not depend on the tour or
    // the tweens finishing.
    _record.MarkUsed(*_saveLoadService);
    // Off at once, so that stepping in again cannot spend a second torch.
    creeperCollider->SetEnabled(false);
    StartTask(ShowTheFire(player->GetNode()));
}

// Waits 0.5 s, watches lookAtPos for 5 s, then gives the slow return 2.5 s before the default view
// takes over: 8 s in all.
Task<> Creeper::ShowTheFire(Ref<Node> player) {
    const Ref<CameraController> camera = _gameFactory->GameController().CameraController();
    co_await Delay(CameraLeaveDelay);
    camera->SetTarget(*lookAtPos, PointOfView::NoRotation, false);
    co_await Delay(CameraWatchTime);
    camera->SetTarget(*player, PointOfView::SlowToPlayerDefault, false);
    co_await Delay(CameraReturnTime);
    camera->SetTarget(*player, PointOfView::PlayerDefault, true);
}

void Creeper::Burn() {
    tween::Scale(*tile, 0, MarkShrinkTime);
    col->SetEnabled(false);
    burnCue.Play();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // The start value is read from each renderer's own material, so they may begin at
        // different values and still end together.
        tween::Value(*renderer, renderer->OwnMaterial().GetFloat(Dissolve), 1.0f, burnTime,
                     [renderer](float value) { renderer->OwnMaterial().SetFloat(Dissolve, value); })
            .SetEase(Ease::Linear)
            .OnComplete(*renderer, [renderer] { renderer->GetNode().SetActive(false); });
    }
    // With the default burnTime of 3, the renderers' nodes go at 3 s and this one at about 3.3 s.
    After(burnTime * AfterglowFactor, [this] { GetNode().SetActive(false); });
}

REGISTER_COMPONENT(Creeper);

} // namespace game
