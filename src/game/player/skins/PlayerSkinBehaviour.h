#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"
#include "game/core/foundation/ImprovedBehaviour.h"
#include "game/player/skins/PlayerSkinType.h"

namespace game {

class ISaveLoadService;

/// A look from the wardrobe.
struct Skin {
    void Describe(Fields& fields);

    PlayerSkinType Type = PlayerSkinType::Boy;
    Asset<Model> Mesh;
    /// A renderer has one material, so only the first counts.
    std::vector<Asset<Material>> skinMaterials;
};

/// Dresses a wizard's figure in the saved skin.
class PlayerSkinBehaviour final : public ImprovedBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService) { _saveLoadService = &saveLoadService; }

    /// Wears the skin and saves that. A wardrobe skin without an entry changes nothing.
    void SetSkin(PlayerSkinType playerSkinType);
    void UnlockAndSetSkin(PlayerSkinType playerSkinType);

private:
    /// The boy or the girl.
    struct DefaultLook {
        Asset<Model> bodyMesh;
        Asset<Model> hairMesh;
        Asset<Material> bodyMaterial;
        Asset<Material> hairMaterial;
    };

    void OnFirstFrame() override;
    void ShowDefaultParts(bool value) const;

    /// A scripted figure, which never changes its look.
    bool isIntroCharacter = false;
    std::vector<Ref<Node>> defaultSkinMeshParts;
    std::vector<Skin> skins;
    Ref<MeshRenderer> bodyRenderer;
    Ref<MeshRenderer> hairRenderer;
    DefaultLook boy;
    DefaultLook girl;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
