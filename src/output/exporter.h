#pragma once
// File > Export: every sequence of the drawing as a bitmap file, and the
// whole drawing as a web page (logo, title, headline and a table of the
// sequence pictures with their notes) beside the bitmaps it shows.
//
// Both exports paint each sequence on the canvas to take its picture, so the
// caller shows the editor's sequence again afterwards. A failed write ends an
// export with one message that names the file and the reason; the page goes
// through a temporary file, so a failed export never leaves a cut page in
// place of an earlier one.
//
// An export writes only into the folder chosen: its files, temporaries
// included, are made there, and a symbolic link under one of their names is
// replaced by the new file, never written through. Each export first clears
// that folder of the temporaries that killed exports left of any name an
// export writes (isExportFileName).

#include "document/drawing_state.h"
#include "output/text_device.h"
#include "platform/picture_surface.h"
#include "platform/services.h"

#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct ExportEnvironment {
    DrawingState& state;
    PictureSurface& canvas;
    Services& services;
    std::function<int()> countSequences;
    // Shows sequence n on the canvas and returns its picture (renderSequence).
    std::function<QImage(int)> renderSequence;
    // The device the notes are measured on: the main window's printer.
    std::function<TextDevice&()> printer;
    // The logo at the top of the page.
    QImage logo;
};

class Exporter {
public:
    explicit Exporter(ExportEnvironment environment);

    // Pictures: base k ".bmp" for every sequence k, in the folder of the name
    // chosen; base is that name without its extension. A name without "."
    // writes nothing and says why.
    void exportPictures();
    // The web page at the name chosen, with "Tactiformlogo.bmp" and
    // "img" k ".bmp" beside it. Asks before replacing an existing page.
    void exportWebPage();

    // Shows sequence n on the canvas and writes its picture as folder "img" n
    // ".bmp" (folder ends with "/" or is empty). Returns the file name without
    // the folder; on failure an empty name, and the reason in error.
    std::string saveSequencePicture(int n, const std::string& folder, std::string& error);

    // The page for the drawing as it is written, every line ended by CR LF,
    // writing the logo and sequence pictures into folder on the way. Empty on
    // failure, with the failed file and the reason in failedFile and error.
    std::string composeWebPage(const std::string& folder, std::string& failedFile,
                               std::string& error);

    // The lines of a note on the page, each the note's own bytes: the note
    // alone when it is not wider than the canvas, else its lines broken to the
    // canvas width, measured on the printer in its current font. The page
    // sets that font to the print-out's grid font (the drawing's face at 8
    // points), the font a print-out leaves the printer in.
    std::vector<std::string> noteLines(const std::string& note);

private:
    void reportFailure(const std::string& file, const std::string& reason);

    ExportEnvironment m_env;
};

// The folder of a full file name: the text up to and including its last "/";
// empty when it holds none.
std::string folderOf(const std::string& path);

// The logo beside the web page.
inline constexpr std::string_view kLogoFileName = "Tactiformlogo.bmp";

// Whether an export writes files of this name into its folder: the pictures
// (a name, a number and ".bmp": base k ".bmp" and "img" k ".bmp"), the logo
// and web pages (".html").
bool isExportFileName(std::string_view name);

} // namespace tf
