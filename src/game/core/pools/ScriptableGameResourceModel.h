#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"
#include "game/world/resources/GameResourceType.h"

namespace game {

/// How one kind of resource looks: its icon, and the item that flies through the world.
class ScriptableGameResourceModel {
public:
    static constexpr std::string_view Folder = "resources";

    void Describe(Fields& fields);

    game::GameResourceType GameResourceType() const { return gameResourceType; }
    const Asset<Sprite>& IconSpriteSprite() const { return iconSprite; }
    const Template& AbsorbingGameResourceTemplate() const { return absorbingGameResourceTemplate; }

private:
    game::GameResourceType gameResourceType = GameResourceType::Book;
    Asset<Sprite> iconSprite;
    Template absorbingGameResourceTemplate;
};

} // namespace game
