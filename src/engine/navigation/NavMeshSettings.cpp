/*
 * Reads the bake's settings and refuses values that make no sense for a walker or a grid.
 */
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

void NavMeshSettings::Describe(Fields& fields) {
    fields.Required("floors", floors);
    fields.Optional("walls", walls);
    fields.Optional("agentRadius", agentRadius);
    fields.Optional("agentHeight", agentHeight);
    fields.Optional("stepHeight", stepHeight);
    fields.Optional("slopeLimit", slopeLimit);
    fields.Optional("cellSize", cellSize);
    fields.Check(agentRadius >= 0 && stepHeight >= 0, "agentRadius and stepHeight must not be negative");
    fields.Check(agentHeight > stepHeight, "agentHeight must be above stepHeight");
    // At 90 the cosine that `Voxels` compares with would be 0, and upright faces would pass as
    // ground.
    fields.Check(slopeLimit >= 0 && slopeLimit < 90, "slopeLimit must be from 0 to below 90");
    // This already means 25 times as many columns as 0.25 does.
    fields.Check(cellSize >= 0.05f, "cellSize must be at least 0.05");
}

} // namespace engine
