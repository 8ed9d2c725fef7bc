#pragma once

#include "game/services/providers/IAdMediation.h"

namespace game {

/// Ad mediation without a network: its advertisements are plain cards from content/templates/services.
class PlaceholderAdMediation final : public IAdMediation, public TaskOwner {
public:
    PlaceholderAdMediation();

    Task<bool> Initialize() override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, std::string_view placement) override;
    void HideBanner() override;
    void ShowDebugger() override;

    /// Without fill nothing is loaded and every load fails. It starts as the setting `ads.fill`.
    bool HasFill() const { return hasFill; }
    void SetFill(bool value);

private:
    struct Slot {
        std::optional<AdDetails> loaded;
        TaskHandle loading;
    };

    void Reload(AdFormat format);
    void ReloadAll();
    Task<> Load(AdFormat format);
    void ShowCard(const AdDetails& ad);
    void ShowBanner(const AdDetails& ad);

    bool hasFill;
    bool isInitialized = false;
    std::map<AdFormat, Slot> slots;
    bool isCardUp = false;
    Ref<Node> banner;
    Ref<Node> debugger;
};

} // namespace game
