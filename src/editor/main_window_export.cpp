// The main window's File > Export items.
#include "editor/main_window_model.h"

#include "document/drawing_settings.h"
#include "output/font_note_measure.h"
#include "resources/art.h"

namespace tf {

void MainWindowModel::createExporter() {
    ExportEnvironment environment{m_state, m_canvas, m_services, {}, {}, {}, {}};
    environment.countSequences = [this] { return m_store->countSequences(); };
    // STAND-IN until renderSequence of the print-out is merged.
    environment.renderSequence = [this](int n) {
        m_state.seqCurr = n;
        m_store->loadFrame(n);
        redrawPic(0, 0);
    };
    environment.printer = [this]() -> NoteMeasure& {
        if (!m_noteMeasure) {
            m_noteMeasure = std::make_unique<FontNoteMeasure>(
                QString::fromStdString(readFontSetting(m_state.drawingFile).face), 8.0);
        }
        return *m_noteMeasure;
    };
    environment.logo = art::image(QStringLiteral("imgLogoExport"));
    m_exporter = std::make_unique<Exporter>(std::move(environment));
}

void MainWindowModel::showSequenceAgain(int s) {
    m_state.seqCurr = s - 1;
    m_panel->cmdSeqNoUp_Click();
}

void MainWindowModel::mnuFileExportPictures_Click() {
    const int s = m_state.seqCurr;
    m_exporter->exportPictures();
    showSequenceAgain(s);
}

void MainWindowModel::mnuFileExportWeb_Click() {
    const int s = m_state.seqCurr;
    m_exporter->exportWebPage();
    showSequenceAgain(s);
}

} // namespace tf
