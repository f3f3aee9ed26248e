#pragma once

#include <QString>

#include <stdexcept>

// A failure whose message the program shows or classifies by its words ("Connect timed out", "No mapping", ...).
class FarolinError : public std::runtime_error
{
public:
    explicit FarolinError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};
