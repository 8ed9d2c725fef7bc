#pragma once

namespace game {

/// Starts the social network's SDK, and stops the game while an overlay of it is up.
class SocialSdkHelper {
public:
    static void Initialize();
    static void InitCallback();
    static void OnHideGame(bool isGameShown);
};

} // namespace game
