#pragma once
// The boxes in which a DeviceNet I/O form or dialog takes a reference to another entry or a
// typed value: Size and Connection Path of an Input/Output entry, the Selector of
// [Variant_IO_Info]. "<None>" first, then the entries offered by their display names; the
// user chooses one or types any text. Filled whenever the item is shown, so that no row keeps
// an entry that is gone.

#include <string>
#include <vector>

class EDSItem;
class Host;
class Section;
class Entry;
class QComboBox;
class QWidget;

namespace ReferenceBox {

// An editable box named after id that takes the text as typed (no completion).
QComboBox* Make(QWidget* parent, int id);
// Fills box with "<None>" and offered, and shows value: the item of the entry whose keyword it
// is (in any letter case), "<None>" for an empty value, else the value itself.
void Show(QComboBox* box, const std::vector<Entry*>& offered, const std::string& value);
// An entry is destroyed: its item goes; the box keeps showing its text and says nothing.
void Forget(QComboBox* box, const EDSItem* item);
// The entries box offers.
std::vector<Entry*> Offered(const QComboBox* box);
// The text box shows (the file's bytes).
std::string Text(const QComboBox* box);

// Create/Decode Path of a Connection Path that box shows: the path editor (logical, symbolic
// and ANSI extended symbol segments and the attribute id, packed) on the text stripped, empty
// for "<None>". True after "Encode", with the path and its size in bytes; a text that does not
// decode is reported and nothing changes.
bool EditConnectionPath(Host& host, Section* params, const QComboBox* box, std::string& path, std::string& size,
                        QWidget* parent);

}  // namespace ReferenceBox
