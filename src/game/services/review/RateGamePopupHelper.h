#pragma once

#include "engine/platform/Clock.h"
#include "game/core/foundation/SceneSingleton.h"
#include "game/services/review/IRateGamePopupProvider.h"

namespace game {

/// Asks the store for its rating dialogue: at most once in a run, and once in so many days. It lives for the whole run.
class RateGamePopupHelper final : public SceneSingleton<RateGamePopupHelper> {
public:
    void Describe(Fields& fields) override;

    void ShowReview();
    void OnLevelStartLoading(int level);

    static LocalTime GetLastShowTime();
    static void SaveLastShowTime(LocalTime date);

private:
    static constexpr std::string_view LastShowTimeKey = "LastShowTime";

    void OnSingletonWake() override;

    int minLevelToShow = 3;
    int timeDelayInDays = 7;

    bool showedInThisSession = false;
    std::unique_ptr<IRateGamePopupProvider> rateGamePopupProvider;
};

} // namespace game
