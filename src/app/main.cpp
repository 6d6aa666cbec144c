#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tactiform"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tactiform"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
