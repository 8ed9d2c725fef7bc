/*
 * Repaints the hall's shared look for a faculty by shifting material offsets, tinting the skin
 * material and switching the banners' crests. Every change goes through the instant one, which
 * also remembers the faculty shown; the animated change adds a tween of the crest offset on top,
 * and the cinematic hook replays it for the remembered faculty. The saved faculty is applied once
 * the factory is initialized.
 */
#include "game/progression/faculties/RebuildableFacultyTile.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/player/PlayerBehaviour.h"
#include "game/progression/faculties/FacultyBanner.h"

namespace game {

namespace {
constexpr float DecalChangeTime = 2;
constexpr Vec3 PoofOffset{0, 3, 0};
} // namespace

void RebuildableFacultyTile::Describe(Fields& fields) {
    fields.Required("_floor", _floor);
    fields.Required("_wall", _wall);
    fields.Required("_propse", _propse);
    fields.Required("_window", _window);
    fields.Required("_decal", _decal);
    fields.Required("_skin", _skin);
    fields.Required("_poof", _poof);
    for (const FacultyMaterialSettings* settings : OffsetSettings())
        fields.Check(settings->MaterialOffsetPerFaculty.size() == FacultyCount,
                     "there must be one offset for each of the four faculties");
    fields.Check(_skin.AlbedoColorPerFaculty.size() == FacultyCount,
                 "there must be one skin colour for each of the four faculties");
}

void RebuildableFacultyTile::Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService) {
    _gameFactory = &gameFactory;
    _saveLoadService = &saveLoadService;
}

void RebuildableFacultyTile::OnFirstFrame() {
    // Read before the saved faculty is applied below; afterwards the material could already carry
    // a faculty's colour.
    _plainSkinColor = _skin.Material->GetColor();
    _gameFactory->WhenInitialized(
        *this, [this] { ChangeFacultyInstantly(_saveLoadService->Data().PlayerData.SelectedFaculty.Value()); });
}

void RebuildableFacultyTile::ChangeFacultyInstantly(FacultyType faculty) {
    // A change that is still running would paint over this one.
    _decalTween.Kill();
    _facultyType = faculty;
    const bool isPlain = faculty == FacultyType::None;
    for (const Ref<FacultyBanner>& banner : Scene::FindAll<FacultyBanner>(Search::IncludeInactive))
        banner->SetActiveDecal(!isPlain);
    // The lists hold one entry per faculty and none for the plain look, so `None` takes offset 0
    // without a lookup.
    for (const FacultyMaterialSettings* settings : OffsetSettings())
        settings->SetOffset(isPlain ? 0 : EntryFor(faculty, settings->MaterialOffsetPerFaculty));
    if (isPlain) {
        _skin.Material->SetColor(_plainSkinColor);
    } else {
        _skin.ApplyColor(faculty);
    }
}

void RebuildableFacultyTile::ChangeFacultyAnimated(FacultyType faculty) {
    ChangeFacultyInstantly(faculty);
    if (faculty == FacultyType::None) return;
    // Everything else already has its final look. The crest offset alone goes back to 0 and runs
    // up to its entry: with an entry of 0.75 it passes the offsets in between for 2 seconds and
    // stops at 0.75.
    _decalTween = tween::Value(*this, 0.0f, EntryFor(faculty, _decal.MaterialOffsetPerFaculty), DecalChangeTime,
                               [this](float offset) { _decal.SetOffset(offset); });
}

void RebuildableFacultyTile::AnimationComplete() {
    _poof->GetNode().SetPosition(_gameFactory->GameController().PlayerBehaviour().Position() + PoofOffset);
    _poof->Play();
    // Replays whichever faculty was set last, so the choice has to be applied before the cinematic
    // gets here.
    ChangeFacultyAnimated(_facultyType);
}

REGISTER_COMPONENT(RebuildableFacultyTile);

} // namespace game
