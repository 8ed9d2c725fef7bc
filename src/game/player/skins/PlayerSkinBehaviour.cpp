/*
 * The saved skin is put on in the first frame, and later changes take the same path, which also
 * writes the choice back to the save. Boy and girl are built from a body, hair and extra parts,
 * while a wardrobe skin is a single model on the body renderer with those parts hidden.
 */
#include "game/player/skins/PlayerSkinBehaviour.h"

#include "game/core/save/ISaveLoadService.h"

namespace game {

namespace {

void Dress(MeshRenderer& renderer, const Asset<Model>& mesh, const Asset<Material>& material) {
    renderer.SetModel(mesh);
    renderer.SetSharedMaterial(material);
}

} // namespace

void Skin::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Mesh", Mesh);
    fields.Optional("skinMaterials", skinMaterials);
}

void PlayerSkinBehaviour::Describe(Fields& fields) {
    fields.Optional("isIntroCharacter", isIntroCharacter);
    fields.Optional("defaultSkinMeshParts", defaultSkinMeshParts);
    fields.Optional("skins", skins);
    fields.Required("bodyRenderer", bodyRenderer);
    fields.Required("hairRenderer", hairRenderer);
    fields.Required("boyBodyMesh", boy.bodyMesh);
    fields.Required("boyHairMesh", boy.hairMesh);
    fields.Optional("boyBodyMaterial", boy.bodyMaterial);
    fields.Optional("boyHairMaterial", boy.hairMaterial);
    fields.Required("girlBodyMesh", girl.bodyMesh);
    fields.Required("girlHairMesh", girl.hairMesh);
    fields.Optional("girlBodyMaterial", girl.bodyMaterial);
    fields.Optional("girlHairMaterial", girl.hairMaterial);
}

void PlayerSkinBehaviour::SetSkin(PlayerSkinType playerSkinType) {
    // Leaving here also keeps a scripted figure from overwriting the saved skin.
    if (isIntroCharacter) return;
    // Relies on the order of the enumeration: Pumpkin (1) to Witch (7) are wardrobe skins, while
    // Boy (0) and Girl (8) take the other branch.
    if (playerSkinType > PlayerSkinType::Boy && playerSkinType < PlayerSkinType::Girl) {
        const auto skin = std::ranges::find(skins, playerSkinType, &Skin::Type);
        // Checked before anything is touched, so the old look stays whole.
        if (skin == skins.end()) return;
        ShowDefaultParts(false);
        Dress(*bodyRenderer, skin->Mesh, skin->skinMaterials.empty() ? nullptr : skin->skinMaterials.front());
    } else {
        // Any value in this branch other than Girl gets the boy's look.
        const DefaultLook& look = playerSkinType == PlayerSkinType::Girl ? girl : boy;
        ShowDefaultParts(true);
        Dress(*bodyRenderer, look.bodyMesh, look.bodyMaterial);
        Dress(*hairRenderer, look.hairMesh, look.hairMaterial);
    }
    _saveLoadService->Data().PlayerData.CurrentSkinType.SetValue(playerSkinType);
}

void PlayerSkinBehaviour::UnlockAndSetSkin(PlayerSkinType playerSkinType) {
    PlayerData& player = _saveLoadService->Data().PlayerData;
    // Keeps the list free of duplicates when a skin is unlocked again.
    if (!player.OpenedSkins.Contains(playerSkinType)) player.OpenedSkins.Add(playerSkinType);
    // Saved here as well, because SetSkin may return before it saves.
    player.CurrentSkinType.SetValue(playerSkinType);
    SetSkin(playerSkinType);
}

void PlayerSkinBehaviour::OnFirstFrame() {
    SetSkin(_saveLoadService->Data().PlayerData.CurrentSkinType.Value());
}

void PlayerSkinBehaviour::ShowDefaultParts(bool value) const {
    for (const Ref<Node>& part : defaultSkinMeshParts) part->SetActive(value);
}

REGISTER_COMPONENT(PlayerSkinBehaviour);

} // namespace game
