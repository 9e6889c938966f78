/*
 * Declares the frame class whose one method takes and returns nothing.
 */
#pragma once

class CMainFrame {
public:
    void UpdateCommandStates();
};
