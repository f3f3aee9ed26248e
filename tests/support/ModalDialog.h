#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs an action that opens a modal dialog. While the dialog's own event loop runs, types the text into its entry
// (if it has one), hands the dialog to look at, and cancels it. Nothing is looked at when no dialog comes up.
inline void WhileModalDialogShows(const std::function<void()>& open, const QString& typed,
                                  const std::function<void(QDialog*)>& look)
{
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        watch.stop();
        if (auto* entry = dialog->findChild<QLineEdit*>())
            QTest::keyClicks(entry, typed);
        look(dialog);
        dialog->reject();
    });
    watch.start();
    open();
}
