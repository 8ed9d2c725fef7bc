#pragma once

#include "game/Prelude.h"
#include "game/world/entities/SingleUseRecord.h"
#include "game/world/resources/AbsorbingGameResource.h"

namespace game {

class IGameFactory;

/// Makes the lying item on its node one that never comes back once it has been taken.
class SingleUseResource final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, ISaveLoadService& saveLoadService);

    GameResourceType Kind() const { return _absorbingGameResource->GameResourceType(); }

private:
    void OnWake() override;
    void Restore();
    void OnTaken();

    Ref<IdProperty> _idProperty;
    Ref<AbsorbingGameResource> _absorbingGameResource;
    SingleUseRecord _record;
    IGameFactory* _gameFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

} // namespace game
