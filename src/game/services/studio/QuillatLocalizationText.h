#pragma once

#include "engine/canvas/Text.h"
#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// Shows a key's localised text in a text element. Where the key is unknown, the element's own text stands in.
class QuillatLocalizationText final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    enum class TextTransformation { AsIs, ToLower, ToUpper };

    void OnFirstFrame() override;

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    Ref<Text> textComponent;
};

} // namespace QuillatSpace
