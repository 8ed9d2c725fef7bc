#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// Someone who speaks in dialogues.
class DialogueActor final : public Component {
public:
    void Describe(Fields& fields) override;

    /// What a dialogue's lines call this actor: the node's name unless content gives another.
    const std::string& Role() const;

    /// What the player reads.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The colour of the actor's lines.
    Color GetColor() const { return color; }
    /// May be empty.
    const Asset<Sprite>& Portrait() const { return portrait; }
    void SetPortrait(Asset<Sprite> value) { portrait = std::move(value); }

private:
    std::string role;
    std::string name;
    Color color;
    Asset<Sprite> portrait;
};

} // namespace engine
