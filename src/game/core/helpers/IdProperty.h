#pragma once

#include "game/Prelude.h"

namespace game {

/// The number under which the save knows this object. It is unique within its level and never changes.
class IdProperty final : public Component {
public:
    void Describe(Fields& fields) override;

    int Id() const { return id; }
    /// Whether content has given the object an id.
    bool IsSet() const { return isSet; }

private:
    int id = 0;
    bool isSet = false;
};

/// Looks over every `IdProperty` of the scene, for whoever makes a level.
namespace IdGenerator {
/// A random positive id that is not yet taken.
int GetId();
bool IsContainsId(int id);
/// The name of the first node with this id, set or not.
std::optional<std::string> GetNameById(int id);
} // namespace IdGenerator

} // namespace game
