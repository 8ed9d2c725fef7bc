#pragma once

#include "game/Prelude.h"

namespace game {

class ChangeFacultyPopUp;
class IGameFactory;
class IInjectService;
class RebuildableFacultyTile;

/// The stand at which the player changes faculty. A remote value decides whether it is there.
class FacultyChangeBehaviour final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory, IInjectService& injectService);

private:
    void OnFirstFrame() override;
    void OnTriggerStayed(Collider& other) override;
    void OnTriggerExited(Collider& other) override;
    void SetUp();
    void AnimateDecals() const;

    Ref<RebuildableFacultyTile> rebuildableFacultyTile;
    Asset<Template> changeFacultyPopUpTemplate;
    Ref<Node> decalsContainerTransform;
    std::vector<Ref<Node>> decalsTransform;
    Ref<Node> buttonTransform;

    Ref<ChangeFacultyPopUp> _changeFacultyPopUp;

    IGameFactory* _gameFactory = nullptr;
    IInjectService* _injectService = nullptr;
};

} // namespace game
