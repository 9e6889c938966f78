/*
 * Asks for Courier New, with typewriter and fixed-pitch hints to steer any substitute font.
 */
#include "ui/CourierFont.h"

QFont CourierFont()
{
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
