#pragma once

#include <QApplication>

#include <functional>

// The application object. An error that escapes event handling anywhere reaches notify(), which shows its message
// and lets the program run on.
class FarolinApplication : public QApplication
{
    Q_OBJECT

public:
    FarolinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    using UnhandledErrorHandler = std::function<void(const QString& message)>;
    // Replaces the message box, for tests that watch what arrives here.
    void setUnhandledErrorHandler(UnhandledErrorHandler handler) { m_unhandledError = std::move(handler); }

    static void ShowUnhandledError(const QString& message);
    // Hands an error to the application's handling from inside an event handler of our own, so that it never
    // unwinds through the toolkit's event delivery, which does not expect exceptions and would leak on the way.
    static void ReportUnhandledError(const std::exception& error);

private:
    UnhandledErrorHandler m_unhandledError = &FarolinApplication::ShowUnhandledError;
};
