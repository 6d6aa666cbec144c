#include "resources/string_table.h"

#include <algorithm>

namespace tf {
namespace {

struct Entry {
    int k;
    const char* english;
    const char* serbian;
};

// clang-format off
constexpr Entry kEntries[] = {
    {0, "Select", "Izaberi"},
    {1, "Saved File", "Postojeca datoteka"},
    {2, "New File", "Nova datoteka"},
    {3, "Next", "Dalje"},
    {4, "Offense", "Napad"},
    {5, "Defense", "Odbrana"},
    {6, "Lines", "Linije"},
    {7, "Color", "Boja"},
    {8, "Uncheck All", "Iskljuci sve"},
    {9, "Text Color", "Boja teksta"},
    {10, "HeadLine", "Naslov"},
    {11, "Edit", "Edituj"},
    {12, "BackGround", "Pozadina"},
    {13, "Texture", "Tekstura"},
    {14, "Court", "Teren"},
    {15, "Title", "Naslov"},
    {16, "Description", "Opis"},
    {17, "Sequence", "Sekvenca"},
    {18, "Save", "Snimi"},
    {19, "New", "Nova"},
    {20, "Delete", "Obrisi"},
    {21, "Notes", "Beleska"},
    {22, "Curve", "Kriva"},
    {23, "Linear line.Use Esc to cancel,Alt+Click or Right Click to finish line",
         "Linearna linija.Koristi Esc da ponistis,Alt+Klik ili Desni Klik da zavrsis liniju."},
    {24, "Curved line.Use Esc to cancel,Alt+Click or Right Click to finish line",
         "Kriva linija.Koristi Esc da ponistis,Alt+Klik ili Desni Klik da zavrsis liniju."},
    {25, "Click to drop a ball.", "Klikni da postavis loptu."},
    {26, "Click to drop a triagle.", "Klikni da postavis trougao."},
    {27, "Click to drop a text.", "Klikni da postavis tekst."},
    {28, "Click,then move mouse to resize shadow and click to finish.",
         "Klini i pomeraj misa radi velicine senke i klikni da zavrsis."},
    {29, "Delete object.", "Obrisi objekt."},
    {30, "Set color for lines,text.", "Izaberi boju za linije,tekst."},
    {31, "Ready.", "Spreman za rad."},
    {32, "Made curved movement.Press S/H button to see curved path.",
         "Napravi krivu putanju.Pritisni S/H taster da ih sve vidis."},
    {33, "Default character set is Central European,if you need another then select it from "
         "list with name: Script",
         "Podrazumevani karkter set je Centralno Evropski,ako Vam treba neki drugi onda ga "
         "izaberite sa liste sa imenom :Script"},
    {34, "Don't show this message,again", "Ne prikazuj opet ovu poruku"},
    {50, "Playfield", "Teren"},
    {51, "White", "Beo"},
    {52, "Black", "Crn"},
};
// clang-format on

} // namespace

std::optional<QString> loadResString(int id) {
    int base = 0;
    if (id >= kEnglishBase && id < kEnglishBase + 300) {
        base = kEnglishBase;
    } else if (id >= kSerbianBase && id < kSerbianBase + 300) {
        base = kSerbianBase;
    } else {
        return std::nullopt;
    }
    const int k = id - base;
    const auto it = std::find_if(std::begin(kEntries), std::end(kEntries),
                                 [k](const Entry& e) { return e.k == k; });
    if (it == std::end(kEntries)) {
        return std::nullopt;
    }
    return QString::fromLatin1(base == kEnglishBase ? it->english : it->serbian);
}

QString resString(int id) {
    return loadResString(id).value_or(QString());
}

const std::array<QString, kLanguageCount>& languageNames() {
    static const std::array<QString, kLanguageCount> names{
        QStringLiteral("English"), QStringLiteral("Serbian"), QStringLiteral("Croatian"),
        QStringLiteral("Bosnian"), QStringLiteral("Italian"), QStringLiteral("Francais"),
        QStringLiteral("Espanol"), QStringLiteral("Deutsch")};
    return names;
}

LanguageChoice chooseLanguage(int entry) {
    LanguageChoice c;
    c.languageIndex = keptLanguageIndex(entry);
    c.resBase = resBaseOf(c.languageIndex);
    c.shownEntry = entry;
    // A language without its own texts: the captions cannot be set, and the
    // list goes back to its first entry, which chooses English again.
    if (entry < 0 || entry >= kLanguageCount || !loadResString(c.resBase)) {
        c.languageIndex = 0;
        c.resBase = kEnglishBase;
        c.shownEntry = 0;
    }
    return c;
}

} // namespace tf
