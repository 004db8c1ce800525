// The yardstick for start-up time and memory: an ordinary Qt form of about the same content.
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSlider>

int main(int argc, char** argv) {
    QApplication::setDesktopSettingsAware(false);
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const QApplication qt(argc, argv);
    QWidget window;
    auto* form = new QFormLayout(&window);
    for (int pair = 0; pair < 3; ++pair) {
        form->addRow("Term", new QSlider(Qt::Horizontal));
        form->addRow("Option", new QComboBox);
    }
    form->addRow(new QPushButton("View illustration"));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
