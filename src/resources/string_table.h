#pragma once
// The string table of every caption and status text, and the choice of the
// user-interface language. An entry is found by its id alone: English texts
// are 100 + k, Serbian texts 400 + k, the same k for the same text. The
// language is chosen for one run and never stored.

#include <QString>

#include <array>
#include <optional>

namespace tf {

inline constexpr int kEnglishBase = 100;
inline constexpr int kSerbianBase = 400;

// The entry with this id, or nothing when the table has none.
std::optional<QString> loadResString(int id);
// The entry with this id, or an empty text when the table has none.
QString resString(int id);

// The entries of the start dialog's language list, in list order. They are
// shown as they stand in every language.
inline constexpr int kLanguageCount = 8;
const std::array<QString, kLanguageCount>& languageNames();

// The base id of a language index: index x 300 + 100.
constexpr int resBaseOf(int languageIndex) {
    return languageIndex * 300 + 100;
}

// The index kept for a chosen list entry: Croatian and Bosnian read Serbian.
constexpr int keptLanguageIndex(int entry) {
    return entry == 2 || entry == 3 ? 1 : entry;
}

// What choosing a list entry leaves behind. An entry whose texts the table
// lacks falls back to English, and the list then shows "English".
struct LanguageChoice {
    int languageIndex = 0;
    int resBase = kEnglishBase;
    int shownEntry = 0; // the entry the language list shows afterwards
};
LanguageChoice chooseLanguage(int entry);

// The language of the run, shared by every window that shows captions.
struct UiLanguage {
    int languageIndex = 0;
    int resBase = kEnglishBase;

    // The caption k of this language; empty when the table has none.
    QString text(int k) const { return resString(resBase + k); }
};

} // namespace tf
