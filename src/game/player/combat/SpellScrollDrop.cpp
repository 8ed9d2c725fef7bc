/*
 * Settles on the first frame whether the scroll is still needed, by looking for its spell in the
 * save data. If the spell is there, the scroll is hidden and nothing is subscribed; if not, one
 * OnDie of the source runs Teach. Construct must come before that frame, since both services are
 * used unchecked.
 */
#include "game/player/combat/SpellScrollDrop.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"

namespace game {

namespace {
constexpr float JumpTime = 0.5f;
constexpr float HeightOverPlayer = 2;
constexpr float RiseTime = 4;
constexpr float RiseHeight = 15;
} // namespace

void SpellScrollDrop::Describe(Fields& fields) {
    fields.Required("gameResourceSourceBehaviour", gameResourceSourceBehaviour);
    fields.Required("_spellId", _spellId);
    fields.Required("_floating", _floating);
    fields.Required("scroll", scroll);
}

void SpellScrollDrop::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void SpellScrollDrop::OnFirstFrame() {
    if (_saveLoadService->Data().PlayerData.SavedSpell.Contains(_spellId)) {
        _floating->GetNode().SetActive(false);
        scroll->SetActive(false);
    } else {
        gameResourceSourceBehaviour->OnDie.SubscribeOnce(*this, &SpellScrollDrop::Teach);
    }
}

void SpellScrollDrop::Teach() {
    StoredList<SpellProjectileType>& spells = _saveLoadService->Data().PlayerData.SavedSpell;
    // The spell may have been learned since the first frame, so this test avoids a second entry.
    if (!spells.Contains(_spellId)) spells.Add(_spellId);

    PlayerBehaviour& player = _gameFactory->GameController().PlayerBehaviour();
    player.PlayLevelUpAnimation(true, true, false, true);
    _floating->Disable();
    // The goals are worked out now, so the scroll does not follow a player who walks on. The
    // shrinking runs alongside the rise, which makes 0.5 + 4 = 4.5 in all before the node is
    // destroyed.
    tween::Sequence(*this)
        .Append(tween::Jump(*scroll, player.Position() + axis::Up * HeightOverPlayer, 1, 1, JumpTime))
        .Append(tween::Move(*scroll, player.Position() + axis::Up * RiseHeight, RiseTime))
        .Join(tween::Scale(*scroll, 0.0f, RiseTime))
        .OnComplete(*this, [this] { GetNode().Destroy(); });
}

REGISTER_COMPONENT(SpellScrollDrop);

} // namespace game
