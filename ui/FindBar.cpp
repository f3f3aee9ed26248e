#include "ui/FindBar.h"

#include "ui/ProgramView.h"
#include "ui/SingleLineValidator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Long enough for any word or block of a program; each place in the text is compared with at most this many
// characters of the query.
constexpr int kMaxQuery = 200;
// A slice of counting leaves most of a 60 Hz frame to painting and to the operator's input.
constexpr int kSliceMs = 8;
// The window's buttons and boxes are 35 high, a size a finger hits.
constexpr int kControlHeight = 35;

QPushButton* MakeFindBarButton(QWidget* parent, const QString& name, const QString& text, int width,
                               const QString& description)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFixedSize(width, kControlHeight);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // Voice control and screen readers match a control by the caption the operator sees.
    button->setAccessibleName(text);
    button->setAccessibleDescription(description);
    return button;
}

} // namespace

FindBar::FindBar(ProgramView* view, QWidget* parent) : PictureBar(parent), m_view(view)
{
    setObjectName(QStringLiteral("FindBar"));
    setFixedHeight(44);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(6);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("FindField"));
    m_field->setFixedHeight(kControlHeight);
    QFont fieldFont;
    fieldFont.setPixelSize(16);
    m_field->setFont(fieldFont);
    m_field->setMaxLength(kMaxQuery);
    m_field->setPlaceholderText(tr("Find in program"));
    m_field->setAccessibleName(tr("Find"));
    m_field->setAccessibleDescription(tr("Text to find in the program"));
    // A program line holds no line break, so a query with one could never be found.
    SingleLineValidator::install(m_field);
    m_field->installEventFilter(this);
    row->addWidget(m_field, 1);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("FindCount"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setAlignment(Qt::AlignCenter);
    // Counts up to "888 of 888" leave the field where it is.
    m_count->setMinimumWidth(80);
    m_count->setAccessibleDescription(tr("Hits found"));
    row->addWidget(m_count);

    m_previous =
        MakeFindBarButton(this, QStringLiteral("FindPreviousButton"), tr("Previous"), 74, tr("Go to the previous hit"));
    m_next = MakeFindBarButton(this, QStringLiteral("FindNextButton"), tr("Next"), 50, tr("Go to the next hit"));
    row->addWidget(m_previous);
    row->addWidget(m_next);
    setTabOrder(m_field, m_previous);
    setTabOrder(m_previous, m_next);

    m_scanTimer.setSingleShot(true);
    m_scanTimer.setInterval(0);
    connect(&m_scanTimer, &QTimer::timeout, this, &FindBar::scanSlice);
    connect(m_field, &QLineEdit::textChanged, this, [this] { restart(m_current >= 0 ? m_offset : topOfView()); });
    connect(m_previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(m_next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(m_view, &ProgramView::programChanged, this, &FindBar::programChanged);
    hide();
}

void FindBar::open()
{
    QWidget* focus = QApplication::focusWidget();
    if (!isAncestorOf(focus))
        m_focusBack = focus;
    const bool wasClosed = isHidden();
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    if (wasClosed) {
        restart(topOfView());
        emit openChanged(true);
    }
}

void FindBar::dismiss()
{
    if (isHidden())
        return;
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    m_scanTimer.stop();
    m_search.clear();
    m_seek = Seek::None;
    showHit(-1);
    if (hadFocus && m_focusBack && m_focusBack->isVisible() && m_focusBack->isEnabled())
        m_focusBack->setFocus(Qt::OtherFocusReason);
    m_focusBack = nullptr;
    emit openChanged(false);
}

bool FindBar::takeKey(const QKeyEvent& event)
{
    if (!isVisible())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        dismiss();
        return true;
    }
    if (event.key() == Qt::Key_F3 && modifiers == Qt::NoModifier) {
        findNext();
        return true;
    }
    if (event.key() == Qt::Key_F3 && modifiers == Qt::ShiftModifier) {
        findPrevious();
        return true;
    }
    return false;
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    if (!takeKey(*event))
        PictureBar::keyPressEvent(event);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    // The field's Enter goes to the next hit, Shift+Enter to the previous one; on a button, Enter presses it.
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
    }
    return PictureBar::eventFilter(watched, event);
}

void FindBar::findNext()
{
    // While a hit is still sought, a step has nothing to step from.
    if (m_seek != Seek::None || m_current < 0)
        return;
    if (m_current + 1 < m_search.count())
        showHit(m_current + 1);
    else if (m_search.finished())
        showHit(0);
    else
        seek(Seek::AtOrAfter, m_offset + 1);
}

void FindBar::findPrevious()
{
    if (m_seek != Seek::None || m_current < 0)
        return;
    if (m_current > 0)
        showHit(m_current - 1);
    else if (m_search.finished())
        showHit(m_search.count() - 1);
    else
        seek(Seek::Last, 0);
}

void FindBar::restart(qsizetype anchor)
{
    m_scanTimer.stop();
    m_current = -1;
    m_search.start(m_view->toPlainText(), m_field->text());
    seek(Seek::AtOrAfter, anchor);
    scanSlice();
    // The hit of the query before stays in sight until the new query's first hit replaces it, or goes now.
    if (m_current < 0)
        showHit(-1);
}

void FindBar::seek(Seek seek, qsizetype anchor)
{
    m_seek = seek;
    m_anchor = anchor;
}

void FindBar::scanSlice()
{
    m_search.scan(QDeadlineTimer(kSliceMs));
    settleSeek();
    if (!m_search.finished())
        m_scanTimer.start();
    showCount();
}

void FindBar::settleSeek()
{
    if (m_seek == Seek::AtOrAfter) {
        const qsizetype found = m_search.indexAtOrAfter(m_anchor);
        if (found < m_search.count()) {
            m_seek = Seek::None;
            showHit(found);
        } else if (m_search.finished()) {
            // Nothing after the anchor: the search wraps around to the first hit.
            m_seek = Seek::None;
            showHit(m_search.count() > 0 ? 0 : -1);
        }
    } else if (m_seek == Seek::Last && m_search.finished()) {
        m_seek = Seek::None;
        showHit(m_search.count() - 1);
    }
}

void FindBar::showHit(qsizetype index)
{
    m_current = index;
    qsizetype line = -1;
    if (index >= 0) {
        m_offset = m_search.hitAt(index);
        m_view->setHighlight(m_offset, m_search.queryLength());
        m_view->scrollToRange(m_offset, m_search.queryLength());
        line = m_view->program().lineAt(m_offset);
    } else {
        m_view->setHighlight(0, 0);
    }
    showCount();
    if (line != m_line) {
        m_line = line;
        emit hitLineChanged(line);
    }
}

void FindBar::showCount()
{
    QString text;
    if (m_search.queryLength() > 0) {
        const QString more = m_search.finished() ? QString() : QStringLiteral("\u2026");
        if (m_current >= 0)
            text = tr("%1 of %2").arg(m_current + 1).arg(m_search.count()) + more;
        else
            text = m_search.finished() ? tr("No match") : tr("Searching\u2026");
    }
    m_count->setText(text);
}

void FindBar::programChanged()
{
    // The view has dropped the highlight with the program it was in.
    m_scanTimer.stop();
    m_search.clear();
    m_seek = Seek::None;
    showHit(-1);
    if (!isHidden())
        restart(0);
}

qsizetype FindBar::topOfView() const
{
    const ProgramText& program = m_view->program();
    return program.isEmpty() ? 0 : program.lineStart(m_view->verticalScrollBar()->value());
}
