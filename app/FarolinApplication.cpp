/*
 * Sets the application's name and icon and routes exceptions that escape event handling to a
 * replaceable handler, a critical message box by default.
 */
#include "app/FarolinApplication.h"

#include "link/FarolinError.h"
#include "ui/Theme.h"

#include <QMessageBox>

FarolinApplication::FarolinApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Farolin"));
    setOrganizationName(QStringLiteral("Kelvarn"));
    // Lets the desktop match the running window to its installed entry and icon.
    setDesktopFileName(QStringLiteral("farolin"));
    setWindowIcon(Theme::ApplicationIcon());
}

bool FarolinApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Returning false reports the event as unhandled, and the program runs on.
        m_unhandledError(ErrorMessage(error));
    }
    return false;
}

void FarolinApplication::ReportUnhandledError(const std::exception& error)
{
    // Under an application object of another type, the message box is shown directly instead.
    if (auto* application = qobject_cast<FarolinApplication*>(QCoreApplication::instance()))
        application->m_unhandledError(ErrorMessage(error));
    else
        ShowUnhandledError(ErrorMessage(error));
}

void FarolinApplication::ShowUnhandledError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Farolin"), message, QMessageBox::Ok);
    // Plain text, so that the error message is shown as written rather than read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
