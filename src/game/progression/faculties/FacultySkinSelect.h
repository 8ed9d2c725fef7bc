#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "game/progression/faculties/FacultyType.h"

namespace game {

class ISaveLoadService;

/// Gives the mesh on its node the material of the player's faculty.
class FacultySkinSelect final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

    /// Applies the saved faculty, whatever the argument.
    void ChangeMaterial(int) const { ShowSaved(); }
    /// With `None` the mesh has its own material.
    void Show(FacultyType faculty) const;

private:
    void OnFirstFrame() override { ShowSaved(); }
    void ShowSaved() const;

    std::vector<Asset<Material>> _materials;

    Asset<Material> _ownMaterial;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
