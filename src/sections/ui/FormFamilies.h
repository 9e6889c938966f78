#pragma once
#include "ui/FormFactory.h"

// The factory with every family's forms registered; made on first use and never changed after
// (tests put a scripted editor in place of a dialog through a const_cast).
const FormFactory& StandardForms();
