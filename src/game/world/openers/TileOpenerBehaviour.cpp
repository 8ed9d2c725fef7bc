/*
 * Takes the price of a tile from the player unit by unit and opens the tile when the last item
 * lands. Initialize restores what was paid and subscribes to the tiles; the end of the parent's
 * opening animation leads to Show, OnFrame spends units while the player is in the zone, and the
 * absorber's events do the counting and call OpenTarget. A unit counts as paid when its item
 * starts to fly but appears on the displays when it lands, so the price can be met with items
 * still in the air.
 */
#include "game/world/openers/TileOpenerBehaviour.h"

#include "game/ads/AdController.h"
#include "game/core/level/IGameFactory.h"
#include "game/core/pools/IGamePoolService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/feedback/TapticHelper.h"
#include "game/ui/world/WorldResourcesUI.h"
#include "game/world/resources/PlayerResourcesHolder.h"

namespace game {

namespace {
constexpr float GrowTime = 1;
/// Where the target's fog hangs, seen from the opener's whirl.
constexpr float FogDepth = 2.5f;
constexpr float FogDistance = 3.2f;
} // namespace

void TileOpenerBehaviour::Describe(Fields& fields) {
    // Looked up before the fields are read, so that a parentTile named in content replaces it.
    parentTile = GetNode().GetComponentInParents<TileBehaviour>();
    fields.Optional("disableRemoteConfig", disableRemoteConfig);
    fields.Required("playerTriggerZone", playerTriggerZone);
    fields.Required("_resourcesUi", _resourcesUi);
    fields.Required("_minimapresourcesUi", _minimapresourcesUi);
    fields.Required("_itemsAbsorber", _itemsAbsorber);
    fields.Required("targetTile", targetTile);
    fields.Required("resourceToOpen", resourceToOpen);
    fields.Optional("parentTile", parentTile);
    fields.Check(parentTile && parentTile != targetTile, "an opener stands on one tile and opens another");
    fields.Check(GetComponent<IdProperty>(), "an opener needs an IdProperty on its node");
    // FindLine returns the first line of a kind, so a second one of that kind gets another line's
    // address and fails the check.
    for (const TileOpenerData& line : resourceToOpen)
        fields.Check(FindLine(line.GameResourceType()) == &line, "an opener lists each kind once");
}

void TileOpenerBehaviour::Construct(IGameFactory& gameFactory, IGamePoolService& gamePoolService) {
    _gameFactory = &gameFactory;
    _gamePoolService = &gamePoolService;
}

void TileOpenerBehaviour::Initialize(float costMultiplier) {
    // A multiplier that is zero, negative, infinite or not a number falls back to 1.
    const bool usesMultiplier = !disableRemoteConfig && costMultiplier > 0 && std::isfinite(costMultiplier);
    // SetMultiplier overwrites the target count, so a second Initialize would multiply again: 10
    // at 1.25 becomes 13, then 17.
    for (TileOpenerData& line : resourceToOpen) line.SetMultiplier(usesMultiplier ? costMultiplier : 1);
    LoadRecord();

    playerTriggerZone->OnEnter.Subscribe(*this, [this] { _canSuckItems = true; });
    playerTriggerZone->OnExit.Subscribe(*this, [this] { _canSuckItems = false; });
    parentTile->OnStateChanged.Subscribe(*this, &TileOpenerBehaviour::OnParentStateChanged);
    targetTile->OnStateChanged.Subscribe(*this, [this] {
        if (!targetTile->IsOpened()) return;
        // Opened from another side in mid-payment: the items in flight still go back to their pool.
        const bool wasShown = _isShown;
        // This clears _isShown, hence the copy above. When OpenTarget opens the tile it has hidden
        // the opener beforehand, so the copy is false and AbsorbAll is not called.
        Hide();
        if (wasShown) _itemsAbsorber->AbsorbAll();
    });
    _itemsAbsorber->ItemStartAbsorbing.Subscribe(*this, &TileOpenerBehaviour::OnItemStartAbsorbing);
    _itemsAbsorber->ItemAbsorbed.Subscribe(*this, &TileOpenerBehaviour::OnItemAbsorbed);
    // Its forward direction places the fog, so it must not have turned before the opener shows.
    _itemsAbsorber->SetEnabled(false);
    OnInitialize.Raise();
}

void TileOpenerBehaviour::LoadRecord() {
    LevelData* level = _gameFactory->CurrentLevelData();
    // Without level data _record stays null, and payments work but are not recorded.
    if (!level) return;
    const int id = RequireComponent<IdProperty>().Id();
    _record = level->TileOpenersData.Find([id](const TileOpenerSaveData& record) { return record.Id.Value() == id; });
    if (!_record) _record = &level->TileOpenersData.Add({.Id = StoredValue(id)});
    for (const ResourceSaveData& paid : _record->ResourceSaveData) {
        // A saved kind that is no longer in the price is skipped; a line without a saved amount
        // keeps its count of 0.
        if (TileOpenerData* line = FindLine(paid.ResourceType)) line->CurrentCount = ToInt(paid.Amount);
    }
}

void TileOpenerBehaviour::WriteRecord() {
    if (!_record) return;
    // Overwritten in place where it can be, since this runs in every frame of a payment.
    StoredList<ResourceSaveData>& paid = _record->ResourceSaveData;
    // The sizes differ for a new record, or when the number of lines has changed. The transform
    // below needs one slot for each line and fills them all.
    if (paid.Count() != std::ssize(resourceToOpen))
        paid.UpdateItems(StoredList<ResourceSaveData>::Items(resourceToOpen.size()));
    std::ranges::transform(resourceToOpen, paid.begin(), [](const TileOpenerData& line) {
        return ResourceSaveData{line.GameResourceType(), static_cast<float>(line.CurrentCount)};
    });
}

void TileOpenerBehaviour::OnParentStateChanged(TileBehaviour& tile, TileState state) {
    if (state == TileState::Opened) {
        // The opener waits for the parent's opening animation to end before it appears.
        tile.TileAnimator().OnOpenComplete.SubscribeOnce(*this, &TileOpenerBehaviour::Show);
    } else {
        Hide();
    }
}

void TileOpenerBehaviour::Show() {
    // The saved flag keeps a used opener hidden even if its target is not opened yet.
    if ((_record && _record->IsUsed.Value()) || targetTile->IsOpened()) return Hide();

    _isShown = true;
    GetNode().SetActive(true);
    playerTriggerZone->Enable();
    const Node& whirl = _itemsAbsorber->GetNode();
    targetTile->SetReadyToOpen(whirl.Position() + axis::Down * FogDepth + whirl.Forward() * FogDistance);
    _itemsAbsorber->SetEnabled(true);
    tween::Scale(GetNode(), 1, GrowTime).From(Vec3(0));

    // A price of 11 gives 0.1 s a unit and a price of 110 gives 0.01 s, so dear lines pay several
    // units in one frame. It has to follow SetMultiplier, which changes the count it divides by.
    for (TileOpenerData& line : resourceToOpen) line.CalculateTimeToSuckOneItem(TimeToAbsorbAll);
    _resourcesUi->Initialize(resourceToOpen);
    _minimapresourcesUi->Initialize(resourceToOpen);

    // The game ended while the last item flew, or the price has fallen since: no further item will arrive.
    if (IsPaid()) _gameFactory->WhenInitialized(*this, &TileOpenerBehaviour::OpenTarget);
}

void TileOpenerBehaviour::Hide() {
    _isShown = _canSuckItems = false;
    GetNode().SetActive(false);
}

void TileOpenerBehaviour::OnFrame() {
    if (!_isShown || !_canSuckItems) return;
    bool hasPaid = false;
    for (TileOpenerData& line : resourceToOpen) {
        if (!line.NeedMoreResources()) continue;
        line.PassedTime += Time::Delta();
        // At 0.02 s a unit, a frame of 0.05 s pays two units and carries 0.01 s over to the next.
        while (line.NeedMoreResources() && line.PassedTime > line.TimeToSuckOneItem) {
            line.PassedTime -= line.TimeToSuckOneItem;
            // Running out of one kind ends this line's turn for the frame, while the other lines
            // go on paying.
            if (!PayOne(line)) break;
            hasPaid = true;
        }
    }
    if (hasPaid) WriteRecord();
}

// Spends before it takes an item from the pool, so no item flies without a unit behind it. The
// line's count is not touched here: OnItemStartAbsorbing raises it.
bool TileOpenerBehaviour::PayOne(const TileOpenerData& line) {
    if (!PlayerResourcesHolder::Instance()->TrySpend(line.GameResourceType(), 1)) return false;
    AbsorbingGameResource& item = _gamePoolService->GetAbsorbingGameResource(line.GameResourceType());
    item.GetNode().SetPosition(_gameFactory->GameController().PlayerBehaviour().Position());
    item.GetNode().SetRotation(Random::Rotation());
    _itemsAbsorber->AddItemToAbsorb(item);
    TapticHelper::PlayTaptic(TapticType::Light);
    return true;
}

void TileOpenerBehaviour::OnItemStartAbsorbing(AbsorbingGameResource& item) {
    if (TileOpenerData* line = FindLine(item.GameResourceType())) ++line->CurrentCount;
}

void TileOpenerBehaviour::OnItemAbsorbed(AbsorbingGameResource& item) {
    _resourcesUi->AddOneToResourceCount(item.GameResourceType());
    _minimapresourcesUi->AddOneToResourceCount(item.GameResourceType());
    // The arriving item still counts as in flight, so 1 means that it is the last.
    if (IsPaid() && _itemsAbsorber->AbsorbingItemsCount() == 1) OpenTarget();
}

// True for an empty price as well, in which case Show arranges the opening straight away.
bool TileOpenerBehaviour::IsPaid() const {
    return std::ranges::none_of(resourceToOpen, &TileOpenerData::NeedMoreResources);
}

void TileOpenerBehaviour::OpenTarget() {
    // Show's deferred call and the last item's landing both lead here, and the target may have
    // been opened from another side in the meantime.
    if (targetTile->IsOpened()) return;
    playerTriggerZone->Disable();
    Hide();
    // Subscribed before Open, so that the end of the animation cannot be missed.
    targetTile->TileAnimator().OnOpenComplete.SubscribeOnce(*this, [] { AdController::Instance()->TryShowInter(); });
    targetTile->Open(false);
    // From now on Show hides this opener whenever the parent opens.
    if (_record) _record->IsUsed.SetValue(true);
}

TileOpenerData* TileOpenerBehaviour::FindLine(GameResourceType type) {
    const auto line = std::ranges::find(resourceToOpen, type, &TileOpenerData::GameResourceType);
    return line == resourceToOpen.end() ? nullptr : &*line;
}

REGISTER_COMPONENT(TileOpenerBehaviour);

} // namespace game
