#include "app/CommandLine.h"
#include "app/FarolinApplication.h"
#include "app/MainWindowShell.h"
#include "base/Translations.h"
#include "ui/MainForm.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = AnswerWithoutWindow(argc, argv))
        return *answered;
    FarolinApplication app(argc, argv);
    // Before the window is made: every text it shows is read in the operator's language as it is set.
    const Translations translations(Translations::askedIn(QCoreApplication::arguments()));
    MainWindowShell shell;
    shell.form().show();
    return app.exec();
}
