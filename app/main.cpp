#include "app/FarolinApplication.h"
#include "app/MainWindowShell.h"
#include "ui/MainForm.h"

int main(int argc, char* argv[])
{
    FarolinApplication app(argc, argv);
    MainWindowShell shell;
    shell.form().show();
    return app.exec();
}
