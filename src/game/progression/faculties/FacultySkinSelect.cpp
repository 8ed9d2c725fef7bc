/*
 * Swaps the mesh's shared material for the one that belongs to a faculty, taking the faculty from
 * the save or from a caller's preview.
 */
#include "game/progression/faculties/FacultySkinSelect.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/progression/faculties/FacultyMaterialSettings.h"

namespace game {

void FacultySkinSelect::Describe(Fields& fields) {
    fields.Required("_materials", _materials);
    fields.Check(_materials.size() == FacultyCount, "there must be one material for each of the four faculties");
    fields.Check(GetComponent<MeshRenderer>() != nullptr, "a faculty skin needs a MeshRenderer on its node");
}

void FacultySkinSelect::Construct(ISaveLoadService& saveLoadService) {
    _saveLoadService = &saveLoadService;
    // The mesh's first material is kept before Show can replace it, or None would have nothing to
    // go back to.
    _ownMaterial = RequireComponent<MeshRenderer>().SharedMaterial();
}

void FacultySkinSelect::Show(FacultyType faculty) const {
    const bool isPlain = faculty == FacultyType::None;
    // None has to be sorted out first, because EntryFor subtracts one from the faculty's number:
    // Dragon is 1 and takes entry 0, Lizard is 4 and takes entry 3, but None would fall outside
    // the list.
    RequireComponent<MeshRenderer>().SetSharedMaterial(isPlain ? _ownMaterial : EntryFor(faculty, _materials));
}

void FacultySkinSelect::ShowSaved() const {
    Show(_saveLoadService->Data().PlayerData.SelectedFaculty.Value());
}

REGISTER_COMPONENT(FacultySkinSelect);

} // namespace game
