/*
 * Lays out the text and the picture in one row with equal stretch. On every resize, picture change
 * and show change it decides which of them is visible. The text is hidden only when the picture is
 * shown and the widget is narrower than kSideBySideWidth.
 */
#include "ui/TextPictureSplit.h"

#include <QHBoxLayout>

TextPictureSplit::TextPictureSplit(QWidget* text, QWidget* parent) : QWidget(parent), m_text(text)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_layout->addWidget(text, 1);
}

void TextPictureSplit::setPicture(QWidget* picture)
{
    m_picture = picture;
    m_layout->addWidget(picture, 1);
    arrange();
}

void TextPictureSplit::setPictureShown(bool shown)
{
    m_pictureShown = shown;
    arrange();
}

void TextPictureSplit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void TextPictureSplit::arrange()
{
    const bool picture = m_picture && m_pictureShown;
    // Example: with the picture shown, at width 500 only the picture is visible; at 700 both are.
    m_text->setVisible(!picture || width() >= kSideBySideWidth);
    if (m_picture)
        m_picture->setVisible(picture);
}
