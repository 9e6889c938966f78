#include "sections/assembly/BitstringEntry.h"

BitstringEntry::BitstringEntry() : SelectorEntry(kWidth)
{
}

void BitstringEntry::Validate(CErrorLog* log, CTARNODoc* /*doc*/)
{
    if (!log)
        return;
    CheckNameAndHelp(log);
    CheckWritable(log, true);
}
