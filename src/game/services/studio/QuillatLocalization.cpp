#include "game/services/studio/QuillatLocalization.h"

#include "engine/platform/DeviceInfo.h"

namespace QuillatSpace {
namespace {

using enum QuillatLanguages;

struct Column {
    std::string_view name;
    QuillatLanguages language;
};

/// The supported languages, with the backend's names for their columns.
constexpr auto Columns = std::to_array<Column>({
    {"ar", Arabic},
    {"de", German},
    {"en", English},
    {"fr", French},
    {"hi", Hindi},
    {"it", Italian},
    {"jp", Japanese},
    {"ko", Korean},
    {"pt", Portuguese},
    {"ru", Russian},
    {"sp", Spanish},
    {"tr", Turkish},
    {"zh", Chinese},
    {"zh", ChineseTraditional},
    {"zh", ChineseSimplified},
});

QuillatLanguages ChooseLanguage() {
    const QuillatLanguages language = LanguageOfCode(QuillatLocalization::GetNativeSystemLanguage());
    if (std::ranges::count(Columns, language, &Column::language) > 0) return language;
    if (language != Unknown)
        Log::Warning("Lanugage: {} is not supported! Changing to English!", LanguageName(language));
    return English;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

void LocalizationData::Describe(Fields& fields) {
    fields.Optional("code", code);
    for (const Column& column : Columns) fields.Optional(column.name, texts[column.language]);
}

void QuillatLocalization::Setup(std::span<const LocalizationData> rows) {
    QuillatLocalization& self = Global<QuillatLocalization>();
    self.language = ChooseLanguage();
    self.localizationTexts.clear();
    for (const LocalizationData& row : rows) self.localizationTexts[row.code] = row;
}

std::string QuillatLocalization::GetLocalizedText(std::string_view key, const Values& values) {
    QuillatLocalization& self = Global<QuillatLocalization>();
    const auto row = self.localizationTexts.find(key);
    self.wasKeyMissing = row == self.localizationTexts.end();
    if (self.wasKeyMissing) return fmt::format("NOT FOUND[{}]", key);

    std::string text = row->second.texts[self.language];
    if (text.empty()) text = row->second.texts[English];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i]) ReplaceAll(text, fmt::format("{{{}}}", i + 1), *values[i]);
    }
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "\\t", "\t");
    return text;
}

bool QuillatLocalization::NoLocalizationKey(std::string_view key) {
    return !Global<QuillatLocalization>().localizationTexts.contains(key);
}

const std::string& QuillatLocalization::GetNativeSystemLanguage() {
    return Global<DeviceInfo>().language;
}

} // namespace QuillatSpace
