/*
 * Both kinds of notice take one path: a copy comes from the pool, is placed at its parent, plays
 * its tweens and goes back when they end. A kind has its own template and resting flag, so one
 * kind never holds up the other.
 */
#include "game/player/feedback/TextVFX.h"

#include "game/core/foundation/MenuUI.h"

namespace game {

void PooledTextVFX::Describe(Fields& fields) {
    fields.Required("Text", Text);
    fields.Optional("Image", Image);
}

void TextVFX::Describe(Fields& fields) {
    fields.Required("noAds", noAds);
    fields.Required("weakHit", weakHit);
    fields.Optional("textSpawnOffset", textSpawnOffset);
    fields.Optional("textMoveDirection", textMoveDirection);
    fields.Optional("textDuration", textDuration);
    fields.Optional("textMoveCurve", textMoveCurve);
    fields.Optional("textFadeCurve", textFadeCurve);
    fields.Optional("textPunchPower", textPunchPower);
    fields.Optional("textPunchVibrato", textPunchVibrato);
}

void TextVFX::NoADAvailable() {
    if (PooledTextVFX* notice = Launch(noAds, delay, MenuUI::Instance()->MiddleTranform(), textSpawnOffset))
        notice->Text->SetText("No ADS Available");
}

void TextVFX::WeakHIT(Node& enemyUiTranfTransform) {
    Launch(weakHit, weakHitdelay, enemyUiTranfTransform, axis::Up);
}

PooledTextVFX* TextVFX::Launch(const Template& source, bool& isResting, Node& parent, Vec3 offset) {
    constexpr float RestTime = 1;
    // The flag goes up before the pool is asked, so a launch that finds no copy still uses up its
    // second.
    if (std::exchange(isResting, true)) return nullptr;
    // Capturing the reference works because both callers pass a member of this component, not a
    // local.
    After(RestTime, [&isResting] { isResting = false; });

    auto* notice = PoolManager::Instance()->ReuseObject<PooledTextVFX>(source, parent);
    if (!notice) return nullptr;
    Node& node = notice->GetNode();
    node.SetLocalScale(1);
    // Placed before the tweens are built, as the relative move starts from here.
    node.SetPosition(parent.Position() + offset);
    // The sequence returns the copy, and not a routine of its own, which would stop for good if the parent were hidden.
    tween::Sequence(*notice)
        .Append(tween::PunchScale(node, Vec3(textPunchPower), textDuration, textPunchVibrato))
        .Join(tween::LocalMove(node, textMoveDirection, textDuration).SetRelative().SetEase(textMoveCurve))
        .Join(tween::Fade(*notice->Text, 0, textDuration).From(1.0f).SetEase(textFadeCurve))
        .OnComplete(*notice, [notice] { notice->Destroy(); });
    return notice;
}

REGISTER_COMPONENT(PooledTextVFX);
REGISTER_COMPONENT(TextVFX);

} // namespace game
