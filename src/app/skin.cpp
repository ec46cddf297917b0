/*
 * Gives the whole application its look: the Fusion style when the platform provides it, an 8-point
 * font, then the bundled style sheet.
 */
#include "app/skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

void applySkin(QApplication& application)
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);

    QFile sheet(QStringLiteral(":/skin/skin.qss"));
    // A sheet that cannot be opened is skipped, and the style and font still hold.
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
        application.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}
