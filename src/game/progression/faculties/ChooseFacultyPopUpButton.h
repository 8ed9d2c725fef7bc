#pragma once

#include "engine/canvas/widgets/Button.h"
#include "game/Prelude.h"

namespace game {

class FadingView;
class IGameFactory;

/// The button that hangs over the faculty stand while the player is at it.
class ChooseFacultyPopUpButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameFactory& gameFactory);

private:
    void OnFirstFrame() override;
    void SetUp();

    Ref<FadingView> view;
    Ref<Button> button;

    IGameFactory* _gameFactory = nullptr;
};

} // namespace game
