#include "ui/HelpContent.h"

#include <QLabel>
#include <QVBoxLayout>

void BuildHelpContent(QWidget* column)
{
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* version = new QLabel(column);
    version->setObjectName(QStringLiteral("Label9"));
    version->setTextFormat(Qt::PlainText);
    version->setFixedHeight(23);
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet(QStringLiteral("color: #ff0000;"));
    layout->addWidget(version);
    layout->addStretch();
}
