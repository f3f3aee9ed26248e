#pragma once

#include <QObject>
#include <QString>

// A control of the window, or another object the window owns, found by the objectName the whole program knows it
// by, as Qt's own tests find theirs. A name that finds nothing of that class ends the run at once and says which:
// every later step would act on nothing.
template <class T> T* Child(const QObject& window, const char* name)
{
    T* child = window.findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("%s holds no %s named %s", qPrintable(window.objectName()), T::staticMetaObject.className(), name);
    return child;
}
