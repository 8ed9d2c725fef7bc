#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"

namespace game {

/// A full-screen placeholder advertisement with a countdown. Game time stands still behind it, as it does on a phone,
/// so that nothing can hurt a player who cannot see or move.
class PlaceholderAdCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The countdown has run out.
    Event<> OnWatched;
    Event<> OnClosed;

private:
    void OnWake() override;
    Task<> CountDown();
    void Close();

    float seconds = 3;
    bool canCloseEarly = false;
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Node> whileRunning;
    Ref<Node> whenWatched;
    Ref<Button> closeButton;

    float timeScaleBefore = 1;
};

} // namespace game
