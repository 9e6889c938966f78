#pragma once
// The check of one Quick Connect time of [TCP/IP Interface Class] (ENetQCTN, ENetQCON): a
// required UINT, in milliseconds.

#include <string>

class CErrorLog;
class Entry;

// Logs "[TCP/IP Interface Class] - <keyword> - <name>: " and what is wrong with value.
void CheckQuickConnectTime(CErrorLog* log, const Entry& entry, const char* name, const std::string& value);
