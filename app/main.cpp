#include "app/FarolinApplication.h"
#include "ui/MainForm.h"

int main(int argc, char* argv[])
{
    FarolinApplication app(argc, argv);
    TMainForm MainForm;
    MainForm.show();
    return app.exec();
}
