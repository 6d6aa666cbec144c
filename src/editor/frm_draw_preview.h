#pragma once
// The print preview window ("Print preview"): zoom and page buttons and lists
// above a viewport that shows one zoom copy of the page with scroll bars.
// Print asks the main window to print after the window closes; Close only
// closes. The logic is PrintPreview; this window shows it.

#include "output/print_preview.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QScrollBar;
class QToolButton;
class QPushButton;

namespace tf {

class PrintCommands;

class frmDrawPreview : public QDialog {
    Q_OBJECT
public:
    frmDrawPreview(PrintCommands& commands, Services& services, QWidget* parent = nullptr);
    ~frmDrawPreview() override;

    // Builds the preview (the first page at 50 %); runs when the window is shown.
    void Form_Load();

    PrintPreview& preview() { return m_preview; }
    QComboBox* cboPageNo() const { return m_cboPageNo; }
    QComboBox* cboScale() const { return m_cboScale; }
    QLabel* lblTotalPages() const { return m_lblTotalPages; }
    QToolButton* cmdPrevPage() const { return m_cmdPrevPage; }
    QToolButton* cmdNextPage() const { return m_cmdNextPage; }
    QToolButton* cmdZoomIn() const { return m_cmdZoomIn; }
    QToolButton* cmdZoomOut() const { return m_cmdZoomOut; }
    QToolButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdClose() const { return m_cmdClose; }
    QScrollBar* hScroll() const { return m_hScroll; }
    QScrollBar* vScroll() const { return m_vScroll; }
    QWidget* picZ() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Viewport;
    // Shows the model's state: lists, buttons, scroll bars and the picture.
    void sync();

    PrintCommands& m_commands;
    PrintPreview m_preview;
    bool m_loaded = false;
    bool m_syncing = false;

    QToolButton* m_cmdZoomOut = nullptr;
    QToolButton* m_cmdZoomIn = nullptr;
    QComboBox* m_cboScale = nullptr;
    QToolButton* m_cmdPrevPage = nullptr;
    QToolButton* m_cmdNextPage = nullptr;
    QComboBox* m_cboPageNo = nullptr;
    QLabel* m_lblTotalPages = nullptr;
    QToolButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdClose = nullptr;
    Viewport* m_picZ = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
};

} // namespace tf
