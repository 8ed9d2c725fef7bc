/*
 * Stateless helpers shared by the challenge bar's views and controllers: they fade canvas groups,
 * turn resources and reward counts into points and text, measure the time away from the saved
 * stamp and match view templates to reward kinds. FindByRewardType rests on RewardTypeOf, which
 * reads the kind from a template's data. A stamp, kind or template that cannot be had comes back
 * as an empty optional or a null pointer, and the caller decides what follows.
 */
#include "game/progression/challenge/ChallengeBarHelpers.h"

#include <limits>

#include "game/core/helpers/NumberTexts.h"
#include "game/core/time/ApplicationTimeStampService.h"

namespace game::ChallengeBarHelpers {

namespace {

constexpr int LargeCount = 1000;

} // namespace

Tween FadeTo(CanvasGroup& group, float alpha) {
    // Without this, an older fade and the new one would both write the group's alpha.
    tween::Kill(group);
    return tween::Fade(group, alpha, FadeDuration).SetEase(Ease::Linear).SetUnscaled();
}

int ResourceTypeToExp(GameResourceType type) {
    using enum GameResourceType;
    switch (type) {
        case Crystal: return 1;
        case Book:
        case Bean:
        case SpiderCocoon:
        case RainbowCrystal:
        case DarkKnight: return 2;
        case Potion: return 3;
        case Bone:
        case Armor:
        case Mushroom:
        case Coin:
        case Egg:
        case Skull:
        case Pumpkin: return 4;
        case Wing: return 6;
        case RatTail:
        case GolemCrystalBlue:
        case GolemCrystalGreen:
        case GoblinHat:
        case Ectoplasm: return 8;
        default: return 0;
    }
}

std::string GetCountFormatByRewardType(ChallengeBarRewardType type, int count) {
    switch (type) {
        case ChallengeBarRewardType::TemporaryPerkAttackSpeed:
        case ChallengeBarRewardType::TemporaryPerkDamage:
        case ChallengeBarRewardType::TemporaryPerkMoveSpeed: return fmt::format("+{}%", count);
        default:
            // The bound is exclusive: 999 is still written out, and 1000 is the first count to be
            // shortened.
            if (count < LargeCount) return fmt::format("x{}", count);
            return "x" + TextFormatExtensions::ToMetricNumeral(count);
    }
}

std::optional<int> OfflineSeconds(ISaveLoadService& saveLoadService) {
    const std::optional<LocalTime> stamp =
        ApplicationTimeStampService::ParseTimeStamp(saveLoadService.Data().AnalyticsData.ApplicationTimeStamp.Value());
    if (!stamp) return std::nullopt;
    // The count can be wider than int, so it is clamped before the cast. Part seconds are dropped:
    // 90.7 seconds away give 90.
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(Global<Clock>().LocalNow() - *stamp).count();
    // A clock set back is no time away: it must not lengthen a period or a lock beyond what was left of it.
    return static_cast<int>(std::clamp<decltype(away)>(away, 0, std::numeric_limits<int>::max()));
}

std::optional<ChallengeBarRewardType> RewardTypeOf(const Template& view, std::string_view component,
                                                   std::string_view field) {
    const DataValue* settings = view.Definition().Find(component);
    // The kind is stored as text. A missing component, a missing field or a value of another type
    // all end in an empty result.
    const DataValue* type = settings ? settings->Find(field) : nullptr;
    return type && type->IsText() ? ParseEnum<ChallengeBarRewardType>(type->Text()) : std::nullopt;
}

const Template* FindByRewardType(const std::vector<Template>& views, std::string_view component, std::string_view field,
                                 ChallengeBarRewardType type) {
    // An empty optional equals no kind, so templates without a readable kind are passed over. The
    // result points into `views` and holds only while that vector stays unchanged.
    const auto found =
        std::ranges::find_if(views, [&](const Template& view) { return RewardTypeOf(view, component, field) == type; });
    return found == views.end() ? nullptr : &*found;
}

} // namespace game::ChallengeBarHelpers
