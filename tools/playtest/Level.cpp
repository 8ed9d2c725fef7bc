/*
 * Looks the game's services up anew on each call, so that every answer is about the level built at
 * that moment, with `BuiltLevel` as the one test for whether there is any.
 */
#include "playtest/Level.h"

#include "game/core/level/IGameFactory.h"
#include "game/core/save/ISaveLoadService.h"
#include "game/world/tiles/TilesController.h"

namespace playtest {

const GameController* BuiltLevel() {
    const IGameFactory& factory = Scene::ProjectContainer().Get<IGameFactory>();
    return factory.IsLevelBuilt() ? &factory.GameController() : nullptr;
}

const PlayerBehaviour& Player() {
    if (!BuiltLevel()) throw std::runtime_error("no level is built");
    return BuiltLevel()->PlayerBehaviour();
}

const SaveLoadData& Save() {
    // Needs no level, as the data belongs to the save service.
    return Scene::ProjectContainer().Get<ISaveLoadService>().Data();
}

int OpenedTileCount() {
    if (!BuiltLevel()) return 0;
    const auto isOpened = [](const Ref<TileBehaviour>& tile) { return tile->IsOpened(); };
    return static_cast<int>(std::ranges::count_if(BuiltLevel()->TilesController().AllTiles(), isOpened));
}

} // namespace playtest
