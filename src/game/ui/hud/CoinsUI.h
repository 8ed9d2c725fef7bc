/*
 * Declares a HUD text that follows a stored ticket count. Construct has to hand over the save
 * service before Init runs, because Init reads the count through it.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "game/Prelude.h"
#include "game/ui/panels/BaseUIBehaviour.h"

namespace game {

class ISaveLoadService;

/// The HUD's count of reward tickets.
class CoinsUI final : public BaseUIBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    void Init() override;
    void SetCoinsText(int coinsCount) const { coinsText->Format("{}", coinsCount); }

private:
    Ref<Text> coinsText;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
