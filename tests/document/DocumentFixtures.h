#pragma once
// The document tests' name for the shared EDS fixtures (tests/support/EdsFixtures.h).

#include "support/EdsFixtures.h"
