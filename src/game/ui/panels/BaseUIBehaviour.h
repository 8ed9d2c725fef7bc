#pragma once

#include "game/Prelude.h"

namespace game {

/// A panel whose content is switched on and off.
class BaseUIBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init();
    virtual void Show();
    virtual void Hide() { HideInstant(); }
    virtual void HideInstant();

    Event<> OnShow;
    Event<> OnHide;

protected:
    void OnFirstFrame() override { Init(); }

    bool hideOnInit = false;
    Ref<Node> content;
};

} // namespace game
