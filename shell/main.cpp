#include <QApplication>

#include "shell/TyzMainFrm.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm5 form;
    form.show();
    return app.exec();
}
