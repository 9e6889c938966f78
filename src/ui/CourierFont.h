#pragma once
// The 9-point fixed-width font in which comments and EDS text are shown, so that the columns
// of the file line up.

#include <QFont>

QFont CourierFont();
