#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "game/services/local/PlaceholderAdMediation.h"

namespace game {

/// The placeholder mediation's screen for developers: what is loaded, a way to show it, and the switch for fill.
class PlaceholderAdDebugger final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inspect(PlaceholderAdMediation& target);

private:
    struct Row {
        void Describe(Fields& fields);

        AdFormat format = AdFormat::Interstitial;
        Ref<Text> status;
        Ref<Button> showButton;
    };

    void OnFrame() override { Refresh(); }
    void Refresh();

    std::vector<Row> rows;
    Ref<Text> fillStatus;
    Ref<Button> fillButton;
    Ref<Button> closeButton;

    Ref<PlaceholderAdMediation> mediation;
};

} // namespace game
