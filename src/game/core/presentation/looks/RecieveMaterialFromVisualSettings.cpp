/*
 * Settles on a renderer while its fields are described, then subscribes it on the first frame to
 * the scene's VisualSettingChanger, if there is one.
 */
#include "game/core/presentation/looks/RecieveMaterialFromVisualSettings.h"

#include "game/core/presentation/looks/VisualSettingChanger.h"

namespace game {

void RecieveMaterialFromVisualSettings::Describe(Fields& fields) {
    fields.Optional("meshRenderer", meshRenderer);
    // This has to follow the read above, so that a renderer named in content wins over the node's
    // own.
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    fields.Check(static_cast<bool>(meshRenderer), "name a meshRenderer, or put one on this node");
}

void RecieveMaterialFromVisualSettings::OnFirstFrame() {
    if (const Ref<VisualSettingChanger> changer = VisualSettingChanger::Instance())
        changer->OnSettingsApply.Subscribe(*this, &RecieveMaterialFromVisualSettings::SetMaterial);
}

REGISTER_COMPONENT(RecieveMaterialFromVisualSettings);

} // namespace game
