/*
 * Hands out one program-wide hook, empty until a caller assigns it.
 */
#include "app/ComparisonHook.h"

CompareWithText& ComparisonHook()
{
    static CompareWithText hook;
    return hook;
}
