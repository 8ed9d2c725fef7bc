#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/Prelude.h"
#include "game/progression/faculties/FacultyMaterialSettings.h"

namespace game {

class IGameFactory;
class ISaveLoadService;

/// The hall, which wears the colours and the crest of a faculty.
class RebuildableFacultyTile final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    /// `None` gives the plain look, without crests.
    void ChangeFacultyInstantly(FacultyType faculty);
    /// The crests leaf through the faculties until they come to this one.
    void ChangeFacultyAnimated(FacultyType faculty);
    /// For cinematics: a puff of smoke over the player, and the animated change once more.
    void AnimationComplete();

    FacultyType ShownFaculty() const { return _facultyType; }

private:
    void OnFirstFrame() override;
    std::array<const FacultyMaterialSettings*, 5> OffsetSettings() const {
        return {&_floor, &_wall, &_propse, &_window, &_decal};
    }

    FacultyMaterialSettings _floor;
    FacultyMaterialSettings _wall;
    FacultyMaterialSettings _propse;
    FacultyMaterialSettings _window;
    FacultyMaterialSettings _decal;
    FacultyMaterialSettings _skin;
    Ref<ParticleEffect> _poof;

    FacultyType _facultyType = FacultyType::None;
    /// What the banners go back to when a player without a faculty ends a preview.
    Color _plainSkinColor;
    Tween _decalTween;

    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
