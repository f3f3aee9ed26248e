/*
 * Builds the settings page as a metal panel of fixed-size controls and turns their Qt signals into
 * the page's own signals. The owner's setters push values back in without rebuilding anything. The
 * constructor's steps must keep their order: build creates every control and fills the member
 * pointers that connectControls, setKeyboardOrder and setAccessibleNames then use.
 * setAddressHistory keeps the address box's typed text by editing the items in place when the new
 * history only adds at the end or drops one address.
 */
#include "ui/SettingsPage.h"

#include "ui/AddressComboBox.h"
#include "ui/PageParts.h"
#include "ui/SingleLineValidator.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SettingsPage::SettingsPage(const QStringList& addressHistory, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SettingsTab"));
    build(addressHistory);
    connectControls();
    setKeyboardOrder();
    setAccessibleNames();
}

void SettingsPage::build(const QStringList& addressHistory)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(0);

    auto* upper = new QWidget(this);
    // The upper band is 329 high around a 321-high panel, and AlignCenter leaves 4 pixels above
    // and below it.
    upper->setFixedHeight(329);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    auto* metal = new MetalPanel(upper);
    metal->setObjectName(QStringLiteral("MetalImage"));
    metal->setFixedSize(320, 321);
    upperLayout->addWidget(metal, 0, Qt::AlignCenter);

    auto* panel = new QVBoxLayout(metal);
    // The Back button's touch area reaches 5 past its face, which stays 24 in from the left and 14 from the top.
    panel->setContentsMargins(19, 9, 19, 18);
    panel->setSpacing(6);
    m_backButton =
        //: The settings page's Back also keeps the settings, and its button leaves about 47 pixels for the word.
        MakePageButton(metal, QStringLiteral("SettingsBackButton"), tr("Back"), 61, 35, kBackButtonReach);
    panel->addWidget(m_backButton, 0, Qt::AlignLeft);
    // This stretch and the one after the port box push the two fields to the panel's middle, with
    // Back at the top and Check Connection at the bottom.
    panel->addStretch();
    m_addressCaption = MakePageLabel(metal, QStringLiteral("Text2"), tr("Brevant IP Address:"), 20);
    m_addressCaption->setAlignment(Qt::AlignCenter);
    panel->addWidget(m_addressCaption);
    m_address = new AddressComboBox(metal);
    m_address->setObjectName(QStringLiteral("IPAddressCombo"));
    m_address->setFixedSize(211, 30);
    m_address->setFont(PixelFont(18));
    m_address->addItems(addressHistory);
    // Nothing is picked and the edit text is cleared, so the box starts empty even when the
    // history has items.
    m_address->setCurrentIndex(-1);
    m_address->setEditText(QString());
    panel->addWidget(m_address, 0, Qt::AlignHCenter);
    panel->addSpacing(8);
    m_portCaption = MakePageLabel(metal, QStringLiteral("Text3"), tr("Port Number:"), 20);
    m_portCaption->setAlignment(Qt::AlignCenter);
    panel->addWidget(m_portCaption);
    // The port box reads 80 until setPort is called.
    m_port = new QLineEdit(QStringLiteral("80"), metal);
    m_port->setObjectName(QStringLiteral("PortNumber"));
    m_port->setFixedSize(213, 31);
    m_port->setFont(PixelFont(16));
    // The hint only asks an on-screen keyboard for digits; any text can still be typed, and the
    // validator drops only line breaks and NULs.
    m_port->setInputMethodHints(Qt::ImhPreferNumbers);
    SingleLineValidator::install(m_port);
    panel->addWidget(m_port, 0, Qt::AlignHCenter);
    panel->addStretch();
    m_connectionButton = MakePageButton(metal, QStringLiteral("ConnectionButton"), tr("Check Connection"), 159, 36);
    panel->addWidget(m_connectionButton, 0, Qt::AlignHCenter);
    column->addWidget(upper);

    // The check result starts as three dashes and wraps inside a 149-pixel band under the panel.
    m_connection = MakePageLabel(this, QStringLiteral("ConnectionLabel"), QStringLiteral("---"));
    m_connection->setFixedHeight(149);
    m_connection->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_connection->setWordWrap(true);
    column->addWidget(m_connection);
    column->addStretch();
}

void SettingsPage::connectControls()
{
    connect(m_backButton, &QPushButton::clicked, this, &SettingsPage::backClicked);
    // Edits follow the combo's line edit, so every keystroke is reported. Commits and picks come
    // from AddressComboBox's own signals.
    connect(m_address->lineEdit(), &QLineEdit::textChanged, this, &SettingsPage::addressEdited);
    connect(m_address, &AddressComboBox::addressChanged, this,
            [this] { emit addressCommitted(m_address->currentText()); });
    // When the list closes, the combo's current index is sent, -1 if no item is picked.
    connect(m_address, &AddressComboBox::popupClosed, this, [this] { emit addressPicked(m_address->currentIndex()); });
    connect(m_port, &QLineEdit::textChanged, this, &SettingsPage::portEdited);
    connect(m_connectionButton, &QPushButton::clicked, this, &SettingsPage::connectionClicked);
}

void SettingsPage::setKeyboardOrder()
{
    SetKeyboardOrder({m_backButton, m_address, m_port, m_connectionButton});
}

void SettingsPage::setAccessibleNames()
{
    SetAccessibleWords({
        {m_backButton, tr("Back"), tr("Back to the main page, saving changed settings")},
        {m_address, tr("Brevant IP Address"), tr("Address of the PC that runs Brevant")},
        {m_port, tr("Port Number"), tr("Port of Brevant's remote control")},
        {m_connectionButton, tr("Check Connection"), tr("Check the connection to Brevant")},
        {m_connection, QString(), tr("Connection check result")},
    });
    // On Linux a reader names an entry box by the label that labels it and reads the box's own name as its text.
    m_addressCaption->setBuddy(m_address);
    m_portCaption->setBuddy(m_port);
}

void SettingsPage::setAddress(const QString& text)
{
    m_address->setAddressText(text);
}

void SettingsPage::setAddressHistory(const QStringList& history)
{
    // The present items are read back; an identical history changes nothing.
    QStringList items;
    for (int i = 0; i < m_address->count(); ++i)
        items.append(m_address->itemText(i));
    if (items == history)
        return;
    // The list grows at its end, or loses one address.
    if (history.size() > items.size() && history.mid(0, items.size()) == items) {
        // Example: items [a, b] and history [a, b, c] add only c, so the typed text is untouched.
        m_address->addItems(history.mid(items.size()));
        return;
    }
    // Each item is tried as the one removed. With items [a, b, c] and history [a, c], i = 1 leaves
    // [a, c], so item 1 is removed.
    for (int i = 0; i < items.size(); ++i) {
        if (items.size() == history.size() + 1 && items.mid(0, i) + items.mid(i + 1) == history) {
            m_address->removeItem(i);
            return;
        }
    }
    // Any other change rebuilds the list. The text is read first and written back afterwards, with
    // nothing picked.
    const QString text = m_address->currentText();
    m_address->clear();
    m_address->addItems(history);
    m_address->setCurrentIndex(-1);
    m_address->setEditText(text);
}

void SettingsPage::pickAddress(int index)
{
    // Any negative index unpicks, not only -1; a valid one goes through setAddressIndex.
    if (index >= 0)
        m_address->setAddressIndex(index);
    else
        m_address->setCurrentIndex(-1);
}

void SettingsPage::setPort(const QString& port)
{
    m_port->setText(port);
}

void SettingsPage::setConnectionText(const QString& text)
{
    m_connection->setText(text);
}

QWidget* SettingsPage::firstControl() const
{
    // Back also comes first in the keyboard order set in setKeyboardOrder.
    return m_backButton;
}
