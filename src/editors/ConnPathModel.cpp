/*
 * Converts the text of a connection path to three editable rows (configuration, consuming,
 * producing) and back. Reading takes one application path after another from the text, decodes its
 * segments, picks a row for it by the options and fills parts left out from an earlier row. While
 * the rows are edited, the chosen number of paths decides which rows are live and how they are
 * labelled. Encoding checks the live rows, then writes the rows in use, leaving out repeated parts
 * again when compression is on. Labels must be made before encoding, since its message for a
 * missing path quotes them. A small check at the end refuses a connection whose types or data
 * segment are still undecided.
 */
#include "editors/ConnPathModel.h"

#include "editors/EPathText.h"
#include "editors/EPathValueReader.h"
#include "model/Host.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

#include <algorithm>

using Result = EPathValueReader::Result;
using namespace EPathOptions;

namespace {

constexpr const char* kMaxPathsNote =
    "NOTE: It depends on the O->T and T->O Connection Types and on the Configuration sizes and formats which "
    "application paths are allowed.";
constexpr const char* kCompletePathNote =
    "NOTE: Enter complete path comprising of Configuration, Consuming I/O and Producing I/O Path. Null paths must "
    "be inserted where no path exists.";

}  // namespace

void ConnPathModel::TooManyPaths(int maximum)
{
    m_host->ShowMessage(fmt::sprintf(
        "Too many application paths.\n\nAccording to the selected\n\tO->T Connection Types,\n\tT->O Connection Types "
        "and entered\n\tConfiguration sizes and formats\na maximum number of %i application path(s) is allowed.",
        maximum));
}

// Each pass of the loop reads one path and places it in a row. counter is the number of paths
// placed so far, also after a refusal, and the rows filled before the refusal keep their values.
bool ConnPathModel::ReadApplicationPaths(int& counter)
{
    EPathText text(m_strPath);
    counter = 0;
    // Every refusal below tells why in its box, but for segments the options forbid.
    m_bFailureShown = true;
    if (m_nMaxPaths < 1) {
        if (text.Empty())
            return true;
        TooManyPaths(m_nMaxPaths);
        return false;
    }
    // Compression starts on for an empty path. For other texts it is switched on here only when a
    // decoded path turns out to leave something out.
    if (text.Empty()) {
        m_bCompression = true;
        return true;
    }
    // There are three rows, whatever maximum the caller gives.
    const int maximum = std::min(m_nMaxPaths, kRows);
    for (;;) {
        const int number = counter + 1;
        const std::string_view group = text.Peek();
        // A group of two characters is the type byte of a path's first segment; anything else must
        // be the symbol keyword, which stands for a whole path.
        if (group.size() == 2) {
            uint8_t type = 0;
            if (!EPathText::GroupToByte(group, type)) {
                m_host->ShowMessage(EPathValueReader(*m_host, m_pParamSection, true, number).GroupMessage());
                return false;
            }
            text.Drop();
            if (!EPathSegment::IsLogical(type)) {
                m_host->ShowMessage(fmt::sprintf("Could not read application path %i.", number));
                return false;
            }
            if (!Has(kLogical) || !Has(kPadded)) {
                // No box was shown for this refusal, so the caller must be able to tell it from
                // the others.
                m_bFailureShown = false;
                return false;
            }
            if (!DecodeApplicationPath(counter, type, text))
                return false;
        } else if (EqualsNoCase(group, kSymbolAnsi)) {
            SetSymbolAnsiPath(counter);
            text.Drop();
        } else {
            m_host->ShowMessage(fmt::sprintf("A CIP path (application path %i) shall consist of groups of two adjacent "
                                            "hexadecimal characters separated by spaces or shall be SYMBOL_ANSI.",
                                            number));
            return false;
        }
        ++counter;
        // Tested after a path is placed, so text left over behind the last permitted path is
        // refused rather than dropped.
        if (counter >= maximum) {
            if (text.Empty())
                return true;
            TooManyPaths(maximum);
            return false;
        }
        if (text.Empty())
            return true;
    }
}

// Reads the path with index i, whose first type byte the caller has already taken from text.
// Segments come in the order class, instance or connection point, attribute; a type byte that does
// not fit the next step belongs to the following path and is put back. For example, 20 04 24 05 2C
// 64 2C 65 gives class 4 instance 5, then connection points 0x64 and 0x65, which both take over
// class 4.
bool ConnPathModel::DecodeApplicationPath(int i, uint8_t type, EPathText& text)
{
    EPathValueReader reader(*m_host, m_pParamSection, true, i + 1);
    std::string classText, instance, attribute;
    int instanceKind = -1;
    auto place = [&] {
        SetApplicationPath(i, instanceKind, classText, instance, attribute);
        return true;
    };
    // After a class or an instance was read: true when another segment follows, whose type
    // byte is then in type; else the path is placed where it may be and answer says whether
    // the path could be read.
    bool answer = false;
    auto goesOn = [&](Result read) {
        // An incomplete read still places what was read and counts as success; a failed one places
        // nothing.
        if (read != Result::Ok)
            answer = read == Result::Incomplete && place();
        else if (text.Empty() || EqualsNoCase(text.Peek(), kSymbolAnsi))
            answer = place();
        else if (reader.ReadByte(text, type) == Result::Failed)
            answer = false;
        else
            return true;
        return false;
    };

    // Class: required in the first application path, left out of a later one that keeps
    // the class before it.
    const bool hasClass = EPathSegment::IsLogicalOf(type, EPathSegment::kClass);
    if (hasClass) {
        if (!goesOn(reader.ReadClass(text, type, classText)))
            return answer;
    } else if (i == 0) {
        reader.Notice("Class ID is missing at the beginning of the first application path.");
        return false;
    }

    // Instance or connection point.
    const bool instanceSegment = EPathSegment::IsLogicalOf(type, EPathSegment::kInstance);
    if (instanceSegment || EPathSegment::IsLogicalOf(type, EPathSegment::kConnectionPoint)) {
        // 1 is an instance, 0 a connection point; -1 remains when the path has neither.
        instanceKind = instanceSegment ? 1 : 0;
        if (!goesOn(reader.ReadInstance(text, type, instance)))
            return answer;
    } else if (hasClass) {
        // The byte begins the next application path.
        place();
        text.PutBack(type);
        return true;
    }

    // Attribute.
    if (EPathSegment::IsLogicalOf(type, EPathSegment::kAttribute)) {
        // An attribute directly after a class left out is allowed in a later path: instanceKind is
        // then -1, and SetApplicationPath takes the instance from the row before.
        if (instanceKind == 0) {
            reader.Notice(
                fmt::sprintf("An Attribute ID shall not follow a Connection Point (see application path %i).", i + 1));
            return false;
        }
        Result read = reader.ReadAttribute(text, type, attribute);
        if (read == Result::Failed)
            return false;
        return place();
    }
    // Reached by a later path that begins with some other logical segment. Without this refusal an
    // empty path would be placed and the same byte put back for the next one.
    if (!hasClass && instanceKind == -1) {
        reader.Notice(fmt::sprintf("Could not read application path %i.", i + 1));
        return false;
    }
    // The instance ends this path, since the byte after it is no attribute; it becomes the first
    // type byte of the next path.
    place();
    text.PutBack(type);
    return true;
}

// Goes from the top down, so each row is copied before it is overwritten. The last row keeps its
// values and must be overwritten by the caller.
void ConnPathModel::MoveRowsUp()
{
    for (int row = 0; row + 1 < kRows; ++row) {
        m_nPathKind[row] = m_nPathKind[row + 1];
        m_nInstanceKind[row] = m_nInstanceKind[row + 1];
        m_strClass[row] = m_strClass[row + 1];
        m_strInstance[row] = m_strInstance[row + 1];
        m_strAttribute[row] = m_strAttribute[row + 1];
    }
}

// Gives the row for the path with index i, and in fillRow the row that supplies parts the path
// leaves out, -1 for the first path. It may shift the rows, so it must be called just once per
// path.
int ConnPathModel::TargetRow(int i, int& fillRow)
{
    if (i == 0) {
        fillRow = -1;
        return Has(kConfigurationPath) ? 0 : Has(kConsumingPath) ? 1 : 2;
    }
    if (i == 1) {
        // With a configuration path and a maximum of 3, the second path goes to row 1 even if no
        // consuming path is expected; with a maximum of 2 it then goes straight to row 2.
        const bool row1 = Has(kConfigurationPath) && (Has(kConsumingPath) || m_nMaxPaths == 3);
        fillRow = row1 ? 0 : Has(kConsumingPath) ? 1 : 0;
        return row1 ? 1 : 2;
    }
    // Without a configuration path the first two paths were put in rows 1 and 2. A third one shows
    // that all three rows are needed, so they move to rows 0 and 1 and row 2 becomes free.
    if (!Has(kConfigurationPath))
        MoveRowsUp();
    fillRow = 1;
    return 2;
}

void ConnPathModel::SetApplicationPath(int i, int instanceKind, const std::string& classText,
                                       const std::string& instance, const std::string& attribute)
{
    int fill = -1;
    // Must come before the fill row is read, because TargetRow may move the rows.
    const int row = TargetRow(i, fill);
    m_nPathKind[row] = 0;
    m_strClass[row] = classText;
    if (classText.empty() && fill >= 0) {
        m_strClass[row] = m_strClass[fill];
        m_bCompression = true;
    }
    // An attribute alone belongs to the instance of the path before: after class 4 instance 0x64,
    // a lone attribute 4 is shown as class 4, instance 0x64, attribute 4. The kind is set to
    // instance, as an attribute cannot follow a connection point.
    if (instance.empty() && !attribute.empty() && fill >= 0) {
        m_nInstanceKind[row] = 1;
        m_strInstance[row] = m_strInstance[fill];
        m_bCompression = true;
    } else {
        m_nInstanceKind[row] = instanceKind;
        m_strInstance[row] = instance;
    }
    // An instance of the Assembly class without attribute is the compressed form of its
    // attribute 3: the path is read as compressed, but the attribute is shown only where the
    // path holds it, and Encode leaves it out again.
    m_strAttribute[row] = attribute;
    if (m_nInstanceKind[row] == 1 && attribute.empty() && m_strClass[row] == "4")
        m_bCompression = true;
}

void ConnPathModel::SetSymbolAnsiPath(int i)
{
    int fill = -1;
    const int row = TargetRow(i, fill);
    m_nPathKind[row] = 1;
    // After MoveRowsUp the last row still holds the second path, whose texts must not stay beside
    // the symbol.
    if (i == 2) {
        m_strClass[row].clear();
        m_strInstance[row].clear();
        m_strAttribute[row].clear();
        m_nInstanceKind[row] = 0;
    }
}

// Replaces the -1 of rows no path has decided, with the same defaults as ResetRow: an instance in
// the first row, a connection point in the others.
void ConnPathModel::DefaultUndecidedRows()
{
    for (int row = 0; row < kRows; ++row) {
        if (m_nPathKind[row] == -1)
            m_nPathKind[row] = 0;
        if (m_nInstanceKind[row] == -1)
            m_nInstanceKind[row] = row == 0 ? 1 : 0;
    }
}

void ConnPathModel::InitDialogState()
{
    m_nFormat = EPathValues::kHex;
    m_strPathSize.clear();
    // m_nPathCount is one less than the number of paths: two decoded paths give 1, none decoded
    // with a maximum of 3 gives 2, and a maximum of 0 gives -1, no choice at all.
    m_nPathCount = m_nDecodedPaths > 0 ? m_nDecodedPaths - 1 : m_nMaxPaths - 1;
    if (m_bCompletePath)
        m_nPathCount = 2;
    m_nPathCount = std::clamp(m_nPathCount, -1, kRows - 1);
    m_strNote.clear();
    if (m_nMaxPaths == 0)
        m_strNote = kMaxPathsNote;
    if (m_bCompletePath)
        m_strNote = kCompletePathNote;
    m_nPathMeaning = 0;
    // Comes last, as the labels depend on the path count and meaning set above.
    DescribeApplicationPaths();
}

// count is one less than the number of paths, so a maximum of 2 enables 0 and 1. A complete path
// leaves only 2, that is, three paths.
bool ConnPathModel::PathCountEnabled(int count) const
{
    return count < m_nMaxPaths && !(m_bCompletePath && count < 2);
}

// When fewer paths are chosen than there are roles, one path serves several, and their names are
// joined in its row. With all three roles, two paths give "Configuration Path" and "Consuming I/O
// and Producing I/O Path", and the third row is not available; a single path names all three roles
// in row 0.
void ConnPathModel::DescribeApplicationPaths()
{
    std::array<std::string, kRows> label;
    const int paths = PathsChosen();
    // Answers false for a row without a label, which lets the caller try the next row or give the
    // role a row of its own.
    auto append = [&](int row, const char* more) {
        if (label[row].empty())
            return false;
        label[row] += more;
        return true;
    };
    if (m_nPathMeaning != 1) {
        if (Has(kConfigurationPath))
            label[0] = "Configuration";
        if (Has(kConsumingPath) && !(paths == 1 && append(0, " and Consuming I/O")))
            label[1] = "Consuming I/O";
        if (Has(kProducingPath)) {
            bool joined = false;
            if (paths == 1)
                joined = append(0, " and Producing I/O") || append(1, " and Producing I/O");
            else if (paths == 2 && Has(kConfigurationPath))
                joined = append(1, " and Producing I/O");
            if (!joined)
                label[2] = "Producing I/O";
        }
    } else {
        label[0] = "Configuration";
        if (paths == 2)
            label[Has(kConsumingPath) ? 1 : 2] = "Ignored";
        if (paths == 3) {
            label[2] = "Ignored";
            if (Has(kConsumingPath))
                label[1] = "Ignored";
        }
    }
    constexpr uint16_t kRoles[kRows] = {kConfigurationPath, kConsumingPath, kProducingPath};
    // The number of paths from which a row without a role still holds one when the maximum is 3.
    // These numbers must agree with RowLive.
    constexpr int kIgnoredFrom[kRows] = {3, 2, 3};
    for (int row = 0; row < kRows; ++row) {
        m_strLabel[row] = label[row].empty() ? "<not available>" : label[row] + " Path";
        if (m_nMaxPaths == 3 && !Has(kRoles[row]) && paths >= kIgnoredFrom[row])
            m_strLabel[row] = "Ignored Path";
    }
}

// Whether the row takes a path at the chosen count. Encode demands a path in each live row, and
// ChangePathCount empties the others.
bool ConnPathModel::RowLive(int row) const
{
    const int paths = PathsChosen();
    const int maximum = m_nMaxPaths;
    switch (row) {
    case 0:
        return Has(kConfigurationPath) || (maximum == 3 && paths == 3);
    case 1:
        // The consuming path loses its row only when it is joined to the configuration path, which
        // happens when a single path is chosen though more are allowed.
        if (Has(kConsumingPath))
            return !(paths < maximum && Has(kConfigurationPath) && paths < 2);
        return maximum == 3 && paths >= 2;
    case 2:
        // Below the maximum the producing path shares an earlier row, except that two paths
        // without a configuration path fill rows 1 and 2.
        if (Has(kProducingPath))
            return paths >= maximum || (!Has(kConfigurationPath) && paths == 2);
        return maximum == 3 && paths == 3;
    default:
        return false;
    }
}

void ConnPathModel::ResetRow(int row)
{
    m_nPathKind[row] = 0;
    m_nInstanceKind[row] = row == 0 ? 1 : 0;
    m_strClass[row].clear();
    m_strInstance[row].clear();
    m_strAttribute[row].clear();
}

void ConnPathModel::ChangeFormat(int newFormat)
{
    if (newFormat == m_nFormat)
        return;
    // Encode reads the fields by m_nFormat, so the format and the texts must change together.
    m_nFormat = newFormat;
    for (int row = 0; row < kRows; ++row)
        for (std::string* text : {&m_strClass[row], &m_strInstance[row], &m_strAttribute[row]})
            EPathValues::ChangeFormat(*text, newFormat);
}

void ConnPathModel::ChangePathCount(int pathCount)
{
    m_nPathCount = std::clamp(pathCount, -1, kRows - 1);
    DescribeApplicationPaths();
    // Encode writes any row that holds text, live or not, so rows that are no longer live must be
    // emptied. RowLive needs the new count set first.
    for (int row = 0; row < kRows; ++row)
        if (!RowLive(row))
            ResetRow(row);
}

void ConnPathModel::ChangePathKind(int row, int kind)
{
    m_nPathKind[row] = kind;
    if (kind == 1) {
        m_strClass[row].clear();
        m_strInstance[row].clear();
        m_strAttribute[row].clear();
    }
}

void ConnPathModel::ChangeInstanceKind(int row, int kind)
{
    m_nInstanceKind[row] = kind;
    // A connection point takes no attribute, and decoding refuses one there.
    if (kind == 0)
        m_strAttribute[row].clear();
    else
        CompleteAssemblyPath(row);
}

// Fills in attribute 3 for an instance of class 4 whose attribute is empty; an attribute already
// entered is kept.
void ConnPathModel::CompleteAssemblyPath(int row)
{
    bool ok = true;
    const std::string classText = Trim(m_strClass[row]);
    if (classText.empty() || TextToUInt(classText, ok) != 4 || !ok)
        return;
    if (m_nInstanceKind[row] == 1 && Trim(m_strAttribute[row]).empty() && !Trim(m_strInstance[row]).empty())
        m_strAttribute[row] = "3";
}

// Appends the segments of one row to groups, leaving out what previous, the path written before
// it, already says. count runs on over all paths, so it is not reset here.
bool ConnPathModel::EncodeApplicationPath(const RowValues& row, const RowValues& previous,
                                          std::vector<std::string>& groups, unsigned& count)
{
    const int format = m_nFormat;
    bool classOk = true, attributeOk = true;
    const uint32_t classValue = EPathValues::ReadField(row.classText, format, classOk);
    const uint32_t attributeValue = EPathValues::ReadField(row.attribute, format, attributeOk);

    // Level 3 writes class, instance and attribute; 2 leaves the class out, 1 the instance too.
    int level = 3;
    if (m_bCompression && !previous.classText.empty() && !row.classText.empty()) {
        if (!classOk) {
            EPathValues::EncodeError(*m_host, EPathValues::kClassWrongType);
            return false;
        }
        bool ok = true;
        const uint32_t previousClass = EPathValues::ReadField(previous.classText, format, ok);
        // With compression, class 0x70 instance 1 attribute 5 after class 0x70 instance 1
        // attribute 4 reaches level 1 and writes the attribute alone; after instance 2 it would
        // stay at level 2 and write instance and attribute.
        if (ok && previousClass == classValue && !row.instance.empty() && !previous.instance.empty()) {
            level = 2;
            bool instanceOk = true, previousOk = true;
            const uint32_t instance = EPathValues::ReadField(row.instance, format, instanceOk);
            const uint32_t previousInstance = EPathValues::ReadField(previous.instance, format, previousOk);
            // The kinds must match too: instance 5 and connection point 5 are different segments.
            if (instanceOk && previousOk && instance == previousInstance && row.instanceKind == previous.instanceKind &&
                !row.attribute.empty() && !previous.attribute.empty())
                level = 1;
        }
    }
    const bool assemblyAttribute = classOk && classValue == 4 && attributeOk && attributeValue == 3;

    if (level == 3 && !row.classText.empty()) {
        if (!classOk) {
            EPathValues::EncodeError(*m_host, EPathValues::kClassWrongType);
            return false;
        }
        if (!EPathValues::AppendLogical(0x20, classValue, 2, true, groups, count)) {
            EPathValues::EncodeError(*m_host, EPathValues::kClassOutOfRange);
            return false;
        }
    }
    // Attribute 3 of the Assembly class is left out, so its instance must be written.
    if (level == 1 && assemblyAttribute)
        level = 2;
    if (!row.instance.empty() && level != 1) {
        if (row.classText.empty()) {
            EPathValues::EncodeError(*m_host, EPathValues::kClassMissing);
            return false;
        }
        if (!EPathValues::AppendInstance(*m_host, m_pParamSection, row.instance, format, true, row.instanceKind == 0,
                                         groups, count))
            return false;
    }
    if (!row.attribute.empty()) {
        // Level 2 or 3 means the instance has just been written, so the omitted attribute 3 can be
        // understood from it. SetApplicationPath recognises this form as compressed when reading.
        if (m_bCompression && assemblyAttribute && !row.instance.empty() && level >= 2)
            return true;
        if (row.instance.empty()) {
            EPathValues::EncodeError(*m_host, EPathValues::kInstanceMissing);
            return false;
        }
        if (!attributeOk) {
            EPathValues::EncodeError(*m_host, EPathValues::kAttributeWrongType);
            return false;
        }
        if (!EPathValues::AppendLogical(0x30, attributeValue, 2, true, groups, count)) {
            EPathValues::EncodeError(*m_host, EPathValues::kAttributeOutOfRange);
            return false;
        }
    }
    return true;
}

bool ConnPathModel::Encode()
{
    std::array<bool, kRows> inUse{};
    for (int row = 0; row < kRows; ++row) {
        m_strClass[row] = Trim(m_strClass[row]);
        m_strInstance[row] = Trim(m_strInstance[row]);
        m_strAttribute[row] = Trim(m_strAttribute[row]);
        // A symbol row has no texts but still counts as a path.
        inUse[row] = m_nPathKind[row] == 1 || !m_strClass[row].empty() || !m_strInstance[row].empty() ||
                     !m_strAttribute[row].empty();
    }
    for (int row = 0; row < kRows; ++row) {
        if (RowLive(row) && !inUse[row]) {
            EPathValues::EncodeError(*m_host, m_strLabel[row] + " is missing.");
            return false;
        }
    }

    // Without the padded option nothing is encoded and m_strPath stays as it was.
    if (Has(kPadded)) {
        std::vector<std::string> paths;
        unsigned count = 0;
        RowValues previous;
        for (int row = 0; row < kRows; ++row) {
            if (!inUse[row])
                continue;
            RowValues values{m_strClass[row], m_nInstanceKind[row], m_strInstance[row], m_strAttribute[row]};
            if (m_nPathKind[row] == 1) {
                paths.push_back(kSymbolAnsi);
            } else {
                std::vector<std::string> groups;
                if (!EncodeApplicationPath(values, previous, groups, count))
                    return false;
                if (!groups.empty())
                    paths.push_back(EPathValues::Join(groups));
            }
            // A symbol row becomes the previous path as well. When its class is empty, the path
            // after it cannot be shortened and is written in full.
            previous = values;
        }
        // Only a whole path is handed back.
        m_strPath = EPathValues::Join(paths);
        m_strPathSize = m_strPath.empty() ? std::string() : fmt::sprintf("%u", count);
    }
    // The count does not include the symbol, so no size is given for a path that contains one.
    if (m_strPath.find(kSymbolAnsi) != std::string::npos)
        m_strPathSize.clear();
    return true;
}

bool ConnPathSelection::Check()
{
    // Type 0 counts as selected only when its known flag is set, and a data segment of -1 means
    // undecided. Just the first refusal found is shown.
    const char* refusal = nullptr;
    if (m_nOTType == 0 && !m_bOTKnown)
        refusal = "O->T Connection Type must be selected.";
    else if (m_nTOType == 0 && !m_bTOKnown)
        refusal = "T->O Connection Type must be selected.";
    else if (m_nDataSegment == -1)
        refusal = "It must be selected, if Data Segment is present or not.";
    if (!refusal)
        return true;
    m_host->MessageBox(refusal, "Error", MB_OK | MB_ICONSTOP, IDOK);
    return false;
}
