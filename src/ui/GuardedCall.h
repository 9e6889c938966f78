#pragma once
// Nothing thrown inside a handler may reach the Qt event loop: every slot that runs program
// code (a click, a selection, a button of a form) runs it through GuardedCall, which reports
// what was thrown as an internal fault named after the operation and goes on.

#include "model/Host.h"

#include <exception>
#include <string>
#include <utility>

// Runs work; answers false when it threw (after the box).
template <class Work>
bool GuardedCall(Host& host, const char* operation, Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        host.ShowError(std::string(operation) + ": " + error.what(), 0);
    } catch (...) {
        host.ShowError(std::string(operation) + ": unexpected failure", 0);
    }
    return false;
}
