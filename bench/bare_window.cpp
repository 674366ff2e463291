// A bare Qt main window of the program's size: a menu bar with two menus, a status bar and
// a 592 by 457 client area; shown once, then the process ends. The yardstick for
// startup_window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>

#include "FirstFrame.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Тяжемер 3.0  "));
    QMenu* actions = window.menuBar()->addMenu(QStringLiteral("Действия"));
    actions->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("?"))->addAction(QStringLiteral("О программе"));
    auto* client = new QWidget(&window);
    client->setFixedSize(592, 457);
    window.setCentralWidget(client);
    window.statusBar();
    new bench::ExitAfterFirstFrame(&window);
    window.show();
    return app.exec();
}
