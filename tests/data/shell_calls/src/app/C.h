/*
 * Holds an A by value, which needs A's full definition included.
 */
#pragma once
#include "app/A.h"

struct C {
    A a;
};
