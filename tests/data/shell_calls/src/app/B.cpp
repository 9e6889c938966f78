#include "app/B.h"

#include "app/C.h"

// B reaches A by its name, through the header of C: that is a use as an include is.
void B::Hear()
{
    A().Run(nullptr);
}
