#pragma once

#include "game/Prelude.h"
#include "game/core/pools/ScriptableGameResourceModel.h"

namespace game {

/// The catalogue of resources: at most one model for each kind.
class GameResourceModelsPool final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Asset<ScriptableGameResourceModel>>& ScriptableGameResourceModels() const {
        return scriptableGameResourceModels;
    }

    /// Null for a kind that the catalogue lacks.
    const ScriptableGameResourceModel* GetResourceOfType(GameResourceType type) const;
    /// Empty for a kind that the catalogue lacks.
    Asset<Sprite> IconOf(GameResourceType type) const;

private:
    std::vector<Asset<ScriptableGameResourceModel>> scriptableGameResourceModels;
};

} // namespace game
