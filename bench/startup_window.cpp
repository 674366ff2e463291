// The program's main window, started as the program starts it; shown once, then the
// process ends. Compared with bare_window by run_startup.sh.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "FirstFrame.h"
#include "shell/Pictures.h"
#include "shell/TyzMainFrm.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tyz::programIcon())));
    TForm5 form;
    new bench::ExitAfterFirstFrame(&form);
    form.show();
    return app.exec();
}
