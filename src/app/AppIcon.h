#pragma once
// The program's icon, the picture the desktop shows for TARNO: drawn once in
// res/icons/hicolor/scalable/apps/org.tarno.Tarno.svg, whose PNG sizes the program carries.

#include <QIcon>

QIcon AppIcon();
