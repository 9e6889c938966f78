/*
 * Defines Run through a temporary B and the free function Pass.
 */
#include "app/A.h"

#include "app/B.h"
#include "app/D.h"

void A::Run(D* handle)
{
    B().Hear();
    Pass(handle);
}
