#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "game/progression/faculties/FacultyType.h"

namespace game {

/// Lists with an entry for each faculty have this length, and none for `None`.
inline constexpr std::size_t FacultyCount = 4;

template <class T>
const T& EntryFor(FacultyType faculty, const std::vector<T>& perFaculty) {
    return perFaculty.at(static_cast<std::size_t>(faculty) - 1);
}

/// How one shared material of the hall looks for each faculty: by an offset along its swatches, or by a colour.
struct FacultyMaterialSettings {
    static inline const MaterialProperty BaseMapId{"_BaseMap"};
    static inline const MaterialProperty BaseColorId{"_BaseColor"};

    void Describe(Fields& fields);

    void SetOffset(float offset) const { Material->SetTextureOffset(BaseMapId, {offset, 0}); }
    void ApplyColor(FacultyType faculty) const {
        Material->SetColor(BaseColorId, EntryFor(faculty, AlbedoColorPerFaculty));
    }

    Asset<engine::Material> Material;
    std::vector<float> MaterialOffsetPerFaculty;
    std::vector<Color> AlbedoColorPerFaculty;
};

} // namespace game
