#include "support/TextFit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

// Whether every character of the text has a glyph in the font or in a font the system falls back to.
bool EveryCharacterDrawn(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

QString NameOf(const QWidget* control)
{
    QString name = control->objectName();
    for (const QWidget* parent = control->parentWidget(); name.isEmpty() && parent; parent = parent->parentWidget())
        name = parent->objectName().isEmpty() ? QString() : parent->objectName() + QStringLiteral(" > (unnamed)");
    return QStringLiteral("%1 %2").arg(QLatin1String(control->metaObject()->className()), name);
}

} // namespace

void TextFit::report(const QWidget* control, const QString& text, const QString& what)
{
    m_problems.append(QStringLiteral("%1 \"%2\": %3").arg(NameOf(control), text, what));
}

void TextFit::checkText(const QWidget* control, const QString& text, int roomWidth, int roomHeight, int flags)
{
    if (text.isEmpty())
        return;
    if (!EveryCharacterDrawn(text, control->font()))
        report(control, text, QStringLiteral("a character no font draws"));
    if (m_translated.contains(text))
        report(control, text, QStringLiteral("not translated (\"%1\")").arg(m_translated.value(text)));
    if (roomWidth < 0)
        return;
    // A wrapped text is laid out at the box's width; any other keeps its lines as they are.
    const int layoutWidth = (flags & Qt::TextWordWrap) ? roomWidth : 100000;
    const QFontMetrics metrics(control->font());
    // A button is sized, and its text placed, by the text's advance (QPushButton::sizeHint); a label by the text's
    // bounding box (QLabel::sizeHint).
    const QRect needed = (flags & Qt::TextShowMnemonic)
                             ? QRect(QPoint(), metrics.size(flags, text))
                             : metrics.boundingRect(QRect(0, 0, layoutWidth, 100000), flags, text);
    // One line is as high as its box allows by design (a line's leading may reach into a button's padding); more
    // lines than the box holds lose the last ones.
    const bool severalLines = needed.height() > metrics.lineSpacing() * 3 / 2;
    if (needed.width() > roomWidth || (severalLines && needed.height() > roomHeight))
        report(control, text,
               QStringLiteral("needs %1 x %2 px, has %3 x %4 in a %5 x %6 control")
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(roomWidth)
                   .arg(roomHeight)
                   .arg(control->width())
                   .arg(control->height()));
}

void TextFit::check(QWidget* root)
{
    // Boxes are measured as they are laid out for what they show now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The focus frame is drawn over the padding, not over the text: the text's room is the unfocused one.
            option.state &= ~QStyle::State_HasFocus;
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            if (!button->icon().isNull())
                room.setWidth(room.width() - button->iconSize().width() - 4);
            checkText(button, button->text(), room.width(), room.height(), Qt::TextShowMnemonic);
        } else if (auto* other = qobject_cast<QAbstractButton*>(control)) {
            checkText(other, other->text(), -1, -1, 0);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            const QRect room =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            checkText(label, label->text(), room.width(), room.height(), label->wordWrap() ? Qt::TextWordWrap : 0);
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // The placeholder is the program's; what is typed is the operator's.
            if (field->text().isEmpty())
                checkText(field, field->placeholderText(), field->contentsRect().width() - 8,
                          field->contentsRect().height(), 0);
        } else if (auto* bar = qobject_cast<QProgressBar*>(control)) {
            if (bar->isTextVisible())
                checkText(bar, bar->text(), bar->contentsRect().width(), bar->contentsRect().height(), 0);
        }
    }
}

QHash<QString, QString> TextFit::TranslatedTexts(const QString& tsFile)
{
    QHash<QString, QString> texts;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            if (!translation.isEmpty() && translation != source)
                texts.insert(source, translation);
        }
    }
    return texts;
}
