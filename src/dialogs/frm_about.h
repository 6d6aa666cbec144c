#pragma once
// The About box: title, version, description, OK, and a button that starts the
// system's information tool.

#include "platform/registry.h"
#include "platform/services.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tf {

// Starts the system-information tool from the first registry place that names
// one; otherwise says "System Information Is Unavailable At This Time".
// `fileExists` answers whether the tool of the second place exists.
void StartSysInfo(Services& services, const Registry& registry,
                  const std::function<bool(const QString&)>& fileExists = {});

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(Services& services, const Registry& registry, QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblVersion() const { return m_lblVersion; }
    QLabel* lblDescription() const { return m_lblDescription; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdSysInfo() const { return m_cmdSysInfo; }

    static QString descriptionText();

private:
    Services& m_services;
    const Registry& m_registry;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLabel* m_picIcon = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

} // namespace tf
