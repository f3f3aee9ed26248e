#include "ui/ArrangeTextUnit.h"
#include "ui/MainForm.h"

#include <QLabel>
#include <QScrollArea>

void TMainForm::arrainge_text()
{
    constexpr int kParagraphLeftMargin = 5;
    const float width = static_cast<float>(this->width() - kParagraphLeftMargin);
    const std::pair<const char*, int> labels[] = {
        {"Para1", 0},  {"Para2", 0},   {"Para3", 0},   {"Para4", 0},   {"Para5", 0},   {"Para6", 0},
        {"Para7", 4},  {"Para8", 0},   {"Para9", 0},   {"Label7", 0},  {"Label5", 0},  {"Para10", 0},
        {"Para11", 0}, {"Label12", 0}, {"Label14", 0}, {"Label18", 0}, {"Label13", 0}, {"Label10", 0},
    };
    QWidget* column = VertScrollBox1->widget();
    for (const auto& [name, spacing] : labels)
        FitLabelHeight(column->findChild<QLabel*>(QLatin1String(name)), spacing, width);
}
