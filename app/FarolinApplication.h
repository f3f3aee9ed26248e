#pragma once

#include <QApplication>

// The application object. An error that escapes event handling anywhere reaches notify(), which shows its message
// and lets the program run on.
class FarolinApplication : public QApplication
{
    Q_OBJECT

public:
    FarolinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    static void ShowUnhandledError(const QString& message);
};
