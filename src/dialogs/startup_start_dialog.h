#pragma once
// The handlers of the start dialog without its widgets: the language of the
// run, a saved or a new drawing, the file dialogs, and the new drawing file
// with its banner.

#include "platform/services.h"
#include "resources/string_table.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace tf {

// The six lines of a new drawing file, each 24 characters wide but the empty
// ones; the profile functions skip them since they stand before any section.
std::vector<std::string> bannerLines();
// The whole banner as written: every line ended by CR LF.
std::string bannerText();

inline const QString kDrawingFilter = QStringLiteral("Tactiform File (*.rzf)|*.rzf");
inline const QString kOverwriteQuestion = QStringLiteral("File exist.Overwrite ?");

// The folder the coach's drawings are kept in: "Tactiform" in the folder
// `documents` (the user's documents folder), made when it is missing; `home`
// when it cannot be made.
QString makeDrawingsFolder(const QString& documents, const QString& home);
// The same for this user: made, when missing, at the program's first start.
QString drawingsFolder();

// The folder the open dialog starts in: the drawings folder, or the user's
// home folder when that cannot be read.
QString defaultDrawingFolder(const QString& drawingsFolder);

class StartDialog {
public:
    // Where Next leads.
    enum class Next { Stay, MainWindow, PlayersPage };

    // drawingsFolder: where the open dialog starts (drawingsFolder()).
    StartDialog(Services& services, UiLanguage& language, QString drawingsFolder);

    void Form_Load();
    // The language list's selection changed to entry index (by the user or
    // by code).
    void ComboLang_Click(int index);
    // Selects an entry as a click would; the choice runs.
    void selectLanguage(int index);
    void setCaptions();
    void Option1_Click(int index);
    Next Command3_Click();
    void selectExistingFile();
    void selectNewFile();

    int newFile() const { return m_newFile; }
    const QString& fileName() const { return m_fileName; }
    // The drawing chosen by the last successful Next.
    const QString& drawingFile() const { return m_drawingFile; }
    bool newDrawing() const { return m_newDrawing; }
    int languageEntry() const { return m_comboIndex; }
    const UiLanguage& language() const { return m_language; }

    struct Captions {
        QString frame1, option0, option1, command3;
    };
    const Captions& captions() const { return m_captions; }

    // Told after a handler changed what the dialog shows.
    std::function<void()> changed;

private:
    Next openSavedDrawing();
    Next createNewDrawing();
    void notify();

    Services& m_services;
    UiLanguage& m_language;
    QString m_drawingsFolder;
    int m_newFile = 0;
    QString m_fileName;
    QString m_drawingFile;
    bool m_newDrawing = false;
    int m_comboIndex = -1;
    Captions m_captions;
};

} // namespace tf
