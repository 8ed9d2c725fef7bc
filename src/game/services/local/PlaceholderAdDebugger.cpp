/*
 * Drives the developers' screen of the placeholder mediation. Inspect has to come first, as it
 * stores the mediation and connects the buttons. From then on Refresh reads the state anew in each
 * frame, so the buttons only change the mediation and leave the labels alone.
 */
#include "game/services/local/PlaceholderAdDebugger.h"

namespace game {

REGISTER_COMPONENT(PlaceholderAdDebugger);

void PlaceholderAdDebugger::Row::Describe(Fields& fields) {
    fields.Required("format", format);
    fields.Required("status", status);
    fields.Required("showButton", showButton);
}

void PlaceholderAdDebugger::Describe(Fields& fields) {
    fields.Required("rows", rows);
    fields.Required("fillStatus", fillStatus);
    fields.Required("fillButton", fillButton);
    fields.Required("closeButton", closeButton);
}

void PlaceholderAdDebugger::Inspect(PlaceholderAdMediation& target) {
    mediation = target;
    for (const Row& row : rows) {
        row.showButton->OnClicked.Subscribe(*this,
                                            [this, format = row.format] { mediation->Show(format, "debugger"); });
    }
    fillButton->OnClicked.Subscribe(*this, [this] { mediation->SetFill(!mediation->HasFill()); });
    closeButton->OnClicked.Subscribe(*this, [this] { GetNode().Destroy(); });
    Refresh();
}

void PlaceholderAdDebugger::Refresh() {
    // Frames that come before Inspect have no mediation to read.
    if (!mediation) return;
    const bool hasFill = mediation->HasFill();
    fillStatus->SetText(hasFill ? "On" : "Off");
    for (const Row& row : rows) {
        const bool isReady = mediation->IsReady(row.format);
        // Being ready also depends on the screen: while a card is up, a loaded interstitial is not
        // ready and reads "Loading".
        row.status->SetText(isReady ? "Loaded" : hasFill ? "Loading" : "No fill");
        row.showButton->SetInteractable(isReady);
    }
}

} // namespace game
