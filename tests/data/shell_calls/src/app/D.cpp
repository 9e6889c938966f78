/*
 * Defines Pass, which never dereferences its pointer, so null is accepted.
 */
#include "app/D.h"

void Pass(D* d)
{
    const char* text = "B and C are words here";
    (void)text;
    (void)d;
}
