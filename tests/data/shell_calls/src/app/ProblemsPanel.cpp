#include "app/CMainFrame.h"

class CChildFrame;

// A finding is shown by going to its place, not by frame->ShowItemForm(item, true).
void GoToFinding(CChildFrame* frame, CMainFrame& main)
{
    main.UpdateCommandStates();
    frame->GetFormPane();
}
