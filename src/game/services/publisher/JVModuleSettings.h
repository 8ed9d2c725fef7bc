#pragma once

#include "game/services/publisher/JVPrelude.h"

namespace Jolvane {

/// Base of a module's settings, which are defined in `content/Jolvane` under their type's name and loaded once.
template <class T>
struct JVModuleSettingsAbstract {
    static constexpr std::string_view Folder = "Jolvane";

    static const T& Instance() {
        const std::string name = TypeName(typeid(T));
        return *Asset<T>::Load(name.substr(name.rfind(':') + 1));
    }
};

struct JVMainSettings : JVModuleSettingsAbstract<JVMainSettings> {
    void Describe(Fields& fields) {
        fields.Optional("GameName", GameName);
        fields.Optional("ApiKey", ApiKey);
    }

    std::string GameName;
    std::string ApiKey;
};

} // namespace Jolvane
