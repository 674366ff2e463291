/*
 * Creates the application, sets the application-wide icon, shows the main window and runs the
 * event loop.
 */
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "shell/Pictures.h"
#include "shell/TyzMainFrm.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tyz::programIcon())));
    TForm5 form;
    form.show();
    return app.exec();
}
