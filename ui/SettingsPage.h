#pragma once

#include <QWidget>

class AddressComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The settings page: the server's address, with the list of earlier addresses, and port on a metal panel with Back
// and Check Connection, and the outcome of the last check below it.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    // The address list starts with the history given, nothing picked and the address box empty.
    explicit SettingsPage(const QStringList& addressHistory, QWidget* parent = nullptr);

    // Sets the address text; a different text is reported as committed.
    void setAddress(const QString& text);
    // Makes the address list the history given, changing as few items as it can so that the box keeps its text.
    void setAddressHistory(const QStringList& history);
    // Picks the history's item at this position; -1 picks none.
    void pickAddress(int index);
    void setPort(const QString& port);
    // The outcome of a connection check, or that one is under way.
    void setConnectionText(const QString& text);
    // The control that takes the keyboard when the page is shown.
    QWidget* firstControl() const;

signals:
    void backClicked();
    // The address text at every change, and when it is committed (Enter, leaving the box, a pick, from code).
    void addressEdited(const QString& text);
    void addressCommitted(const QString& text);
    // The address list closed with this item picked (-1 for none).
    void addressPicked(int index);
    void portEdited(const QString& port);
    void connectionClicked();

private:
    void build(const QStringList& addressHistory);
    void connectControls();
    void setKeyboardOrder();
    void setAccessibleNames();

    QPushButton* m_backButton = nullptr;
    QLabel* m_addressCaption = nullptr;
    AddressComboBox* m_address = nullptr;
    QLabel* m_portCaption = nullptr;
    QLineEdit* m_port = nullptr;
    QPushButton* m_connectionButton = nullptr;
    QLabel* m_connection = nullptr;
};
