// The main window's File > Export items.
#include "editor/main_window_model.h"

#include "output/printer_text.h"
#include "output/render_sequence.h"
#include "resources/art.h"

#include <QPrinter>

namespace tf {

void MainWindowModel::createExporter() {
    ExportEnvironment environment{m_state, m_canvas, m_services, {}, {}, {}, {}};
    environment.countSequences = [this] { return m_store->countSequences(); };
    environment.renderSequence = [this](int n) {
        return renderSequence(SequenceCanvas{m_state, *m_store, *m_painter}, n);
    };
    environment.printer = [this]() -> TextDevice& {
        if (!m_printerText) {
            m_printerText = std::make_unique<PrinterTextDevice>(printer());
        }
        return *m_printerText;
    };
    environment.logo = art::image(QStringLiteral("imgLogoExport"));
    m_exporter = std::make_unique<Exporter>(std::move(environment));
}

void MainWindowModel::showSequenceAgain(int s) {
    m_state.seqCurr = s - 1;
    m_panel->cmdSeqNoUp_Click();
}

void MainWindowModel::mnuFileExportPictures_Click() {
    // Each sequence exported is shown on the canvas first.
    clearLeftoverToolState();
    const int s = m_state.seqCurr;
    m_exporter->exportPictures();
    showSequenceAgain(s);
}

void MainWindowModel::mnuFileExportWeb_Click() {
    clearLeftoverToolState();
    const int s = m_state.seqCurr;
    m_exporter->exportWebPage();
    showSequenceAgain(s);
}

} // namespace tf
