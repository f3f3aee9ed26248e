#pragma once

#include <QWidget>

class QHBoxLayout;

// The view page's text and, once asked for, its picture: the text alone, the picture alone, or, where the page is
// wide enough for both to be read, the two side by side.
class TextPictureSplit : public QWidget
{
    Q_OBJECT

public:
    // Narrower than this, the picture takes the place of the text.
    static constexpr int kSideBySideWidth = 640;

    TextPictureSplit(QWidget* text, QWidget* parent = nullptr);

    // The picture is added the first time it is shown.
    void setPicture(QWidget* picture);
    QWidget* picture() const { return m_picture; }
    void setPictureShown(bool shown);
    bool isPictureShown() const { return m_pictureShown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QHBoxLayout* m_layout = nullptr;
    QWidget* m_text = nullptr;
    QWidget* m_picture = nullptr;
    bool m_pictureShown = false;
};
