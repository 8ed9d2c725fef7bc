#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Prelude.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/core/pools/PoolObject.h"

namespace game {

/// A pooled floating text.
class PooledTextVFX final : public PoolObject {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Text> Text;
    Ref<engine::Image> Image;
};

/// Shows short notices that pop up, drift and fade. Each kind shows at most once a second.
class TextVFX final : public SceneSingleton<TextVFX> {
public:
    void Describe(Fields& fields) override;

    void NoADAvailable();
    void WeakHIT(Node& enemyUiTranfTransform);

private:
    /// Null while `isResting` is set, or when the pool has no copy left.
    PooledTextVFX* Launch(const Template& source, bool& isResting, Node& parent, Vec3 offset);

    Template noAds;
    Template weakHit;
    Vec3 textSpawnOffset{0, 1, 0};
    Vec3 textMoveDirection{1, 1, 0};
    float textDuration = 1;
    Curve textMoveCurve;
    Curve textFadeCurve;
    float textPunchPower = 0;
    int textPunchVibrato = 0;

    bool delay = false;
    bool weakHitdelay = false;
};

} // namespace game
