#pragma once

#include "game/services/studio/QuillatLanguages.h"
#include "game/services/studio/QuillatPrelude.h"

namespace QuillatSpace {

/// One row of the backend's text table.
struct LocalizationData {
    void Describe(Fields& fields);

    /// The text's key.
    std::string code;
    std::map<QuillatLanguages, std::string> texts;
};

/// The texts that come with the studio's configuration, in the player's language.
class QuillatLocalization {
public:
    /// What takes the places of "{1}" to "{5}". A place without a value stays as it is.
    using Values = std::array<std::optional<std::string>, 5>;

    /// Replaces the table, and chooses the language anew.
    static void Setup(std::span<const LocalizationData> rows);
    /// Falls back to English, and gives "NOT FOUND[key]" for a key that the table lacks.
    static std::string GetLocalizedText(std::string_view key, const Values& values = {});
    static bool NoLocalizationKey(std::string_view key);
    /// Whether the last lookup failed.
    static bool keyNotFound() { return Global<QuillatLocalization>().wasKeyMissing; }

    static QuillatLanguages currentLanguage() { return Global<QuillatLocalization>().language; }
    /// Takes any language, supported or not, until the next `Setup`.
    static void OverrideLanguage(QuillatLanguages value) { Global<QuillatLocalization>().language = value; }
    /// The device's ISO 639 language code; empty when it is not known.
    static const std::string& GetNativeSystemLanguage();

private:
    std::map<std::string, LocalizationData, std::less<>> localizationTexts;
    QuillatLanguages language = QuillatLanguages::English;
    bool wasKeyMissing = false;
};

} // namespace QuillatSpace
