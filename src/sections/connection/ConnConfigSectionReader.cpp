// The reader of [Connection Configuration]: Revision (a number), the object class keywords
// through the shared reader, MappingFormat, the image lists, RedundantOwnerConnections and the
// ConnectionTargetN entries, then the rule that MappingFormat and the images belong to
// Revision 3 on.

#include "sections/connection/ConnConfigSection.h"

#include "document/KeywordRows.h"
#include "model/ComplexValues.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/connection/ConnConfigEntry.h"
#include "sections/connection/ConnTargetEntry.h"
#include "sections/objectclass/ObjectClassTexts.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>

namespace {

using ObjectClassTexts::Prefix;

constexpr const char* kTargetStem = "ConnectionTarget";

}  // namespace

// Collects one section's rows in a new keyword entry and a list of targets, and hands both to the
// section at the end of Read. A load that ends early therefore hands over neither, and they are
// destroyed with the reader.
class ConnConfigReader {
public:
    // m_classReader is built from *m_entry, so m_entry has to stay declared before it: members are
    // initialised in the order of their declaration, not of this list.
    ConnConfigReader(ConnConfigSection& section, NewEDSParser* parser)
        : m_section(section), m_parser(parser), m_host(section.GetHost()), m_sec(section.m_strSectionKeyword),
          m_entry(std::make_unique<ConnConfigEntry>()), m_classReader(section, *m_entry, section.GetRow().rules)
    {
    }

    bool Read()
    {
        bool read = ObjectClassReader::ReadRows(m_parser, m_section, m_entry->m_sectionComments,
                                                [&](const KeywordRow& row) { return ReadRow(row); });
        if (!read)
            return false;
        // The rows may come in any order, but the section takes its targets by number: rows 3, 1,
        // 2 are added as 1, 2, 3.
        std::stable_sort(m_targets.begin(), m_targets.end(),
                         [](const auto& a, const auto& b) { return a->m_nNumber < b->m_nNumber; });
        for (auto& target : m_targets)
            m_section.AddEntry(std::move(target), nullptr);
        // This has to wait until the rows are read, because Revision may stand behind the images
        // it rules on. It also has to come before the move below, because it reads and clears
        // values through m_entry.
        ApplyRevisionRule();
        m_section.AddEntry(std::move(m_entry), nullptr);
        return true;
    }

private:
    void Box(const std::string& text) { m_host.ShowMessage(text, MB_OK); }

    // Extra fields raise a box but do not end the load; the callers go on with field 1.
    void TooManyFields(const KeywordRow& row, int allowed)
    {
        if (row.fields.GetCount() > allowed)
            Box(ObjectClassTexts::TooManyFields(m_sec, row.keyword));
    }

    RowResult ReadRow(const KeywordRow& row)
    {
        // Keywords are compared in upper case, so "mappingformat" matches too. The section's own
        // readers come first, which means Revision is handled here and not by the shared reader at
        // the end.
        const std::string upper = ToUpper(row.keyword);
        if (upper == "REVISION")
            return ReadRevision(row);
        if (upper == "MAPPINGFORMAT")
            return ReadMappingFormat(row);
        if (upper == "O2TIMAGES")
            return ReadImages(row, CCK_O2TImages);
        if (upper == "T2OIMAGES")
            return ReadImages(row, CCK_T2OImages);
        if (upper == "REDUNDANTOWNERCONNECTIONS")
            return ReadRedundantOwnerConnections(row);
        if (ObjectClassReader::IsNumberedKeyword(row.keyword, kTargetStem))
            return ReadTarget(row);
        return m_classReader.Read(row);
    }

    RowResult ReadRevision(const KeywordRow& row)
    {
        TooManyFields(row, 1);
        const CommentPair comments = row.JoinedComments();
        m_entry->m_classComments[CKS_Revision] = comments;
        const std::string text = row.fields.TakeText(1);
        // Cleared first, so an empty field leaves the Revision absent. HasImages then finds no
        // number of 3 or more, and the revision rule removes the images.
        m_entry->m_strRevision.clear();
        if (text.empty())
            return RowResult::Read;
        bool ok = true;
        uint32_t revision = NumberParsing::ParseUInt32(text, ok);
        // A Revision that is no number ends the load, unlike a MappingFormat of that sort, which
        // is kept as text.
        if (!ok) {
            Box(Prefix(m_sec, row.keyword) + " - Field value has wrong data type.");
            return RowResult::EndLoad;
        }
        // Stored as plain decimal text, the form in which HasImages parses it again and the
        // removal message shows it.
        m_entry->m_strRevision = fmt::sprintf("%u", revision);
        return RowResult::Read;
    }

    RowResult ReadMappingFormat(const KeywordRow& row)
    {
        TooManyFields(row, 1);
        // Set even when the field turns out empty, so that the revision rule still reports the
        // keyword and drops its comments.
        m_mappingFormat = true;
        const CommentPair comments = row.JoinedComments();
        m_entry->m_keywordComments[CCK_MappingFormat] = comments;
        const std::string text = row.fields.TakeText(1);
        bool ok = true;
        uint32_t format = NumberParsing::ParseUInt32(text, ok);
        // Text that is no number stays as written, which lets the entry's own check report it
        // later without stopping the load.
        m_entry->m_strMappingFormat = ok && !text.empty() ? fmt::sprintf("%u", format) : text;
        return RowResult::Read;
    }

    RowResult ReadImages(const KeywordRow& row, int list)
    {
        const size_t k = static_cast<size_t>(list);
        m_images[k] = true;
        // The row's comments are taken without joining those of the fields: the latter go to the
        // reserved line and to the single images below.
        m_entry->m_keywordComments[k] = row.comments;
        const RowFields& fields = row.fields;
        const std::string prefix = Prefix(m_sec, row.keyword);
        // The first two fields are the reserved ones. They are written back as one line, so their
        // comments are joined into one pair; their values are dropped after the warning.
        for (int f = 1; f <= std::min(2, fields.GetCount()); ++f) {
            if (!fields.GetText(f).empty())
                Box("WARNING: " + prefix + " - The reserved fields shall be empty. The field value is removed from the "
                                           "EDS.");
            m_entry->m_reservedComments[k].before =
                KeywordLines::JoinComments(m_entry->m_reservedComments[k].before, fields.GetCommentBefore(f));
            m_entry->m_reservedComments[k].behind =
                KeywordLines::JoinComments(m_entry->m_reservedComments[k].behind, fields.GetCommentAfter(f));
        }
        std::vector<std::string>& images = m_entry->Images(list);
        // From field 3 on, the fields pair up as size and path: a row of six fields gives two
        // images, from fields 3 and 4 and from 5 and 6.
        for (int f = 3; f <= fields.GetCount(); f += 2) {
            std::string size = fields.TakeText(f);
            if (size.empty()) {
                // The load goes on with size 0, which the entry's check later reports as a
                // warning.
                size = "0";
                Box("WARNING: " + prefix + " - The Image Size shall not be empty. It is set to 0.");
            }
            const std::string written = fields.TakeText(f + 1);
            std::string path;
            if (!KeywordLines::Unquote(written, path)) {
                Box(prefix + " - ImageEPath (" + written + ") has wrong data type (enclosing double quotes are missing).");
                return RowResult::EndLoad;
            }
            // The four strings have to follow the order of ImageElement: comment before, size,
            // path, comment behind. Size and path share one line when written, so the comments of
            // both fields are joined.
            images.insert(images.end(),
                          {KeywordLines::JoinComments(fields.GetCommentBefore(f), fields.GetCommentBefore(f + 1)), size,
                           path, KeywordLines::JoinComments(fields.GetCommentAfter(f), fields.GetCommentAfter(f + 1))});
        }
        return RowResult::Read;
    }

    RowResult ReadRedundantOwnerConnections(const KeywordRow& row)
    {
        TooManyFields(row, 1);
        const CommentPair comments = row.JoinedComments();
        std::string& before = m_entry->m_keywordComments[CCK_RedundantOwnerConnections].before;
        std::string& behind = m_entry->m_keywordComments[CCK_RedundantOwnerConnections].behind;
        // Presence and comments are stored before the value is judged; the branch for an empty
        // value has to take both back.
        m_entry->m_bRedundantOwnerConnections = 1;
        before = comments.before;
        behind = comments.behind;
        const std::string text = row.fields.TakeText(1);
        const std::string upper = ToUpper(text);
        if (upper == "YES" || upper == "NO") {
            // The spelling is made uniform, so "YES" and "yes" are both kept and written as "Yes".
            m_entry->m_strRedundantOwnerConnections = upper == "YES" ? "Yes" : "No";
        } else if (text.empty()) {
            Box(ObjectClassTexts::OptionalEntryRemoved(m_sec, row.keyword, false));
            m_entry->m_bRedundantOwnerConnections = 0;
            before.clear();
            behind.clear();
        } else {
            // A word other than yes or no ends the load, while an empty value just removes the
            // keyword.
            Box(ObjectClassTexts::UnknownFieldKeyword(m_sec, row.keyword, text));
            return RowResult::EndLoad;
        }
        return RowResult::Read;
    }

    RowResult ReadTarget(const KeywordRow& row)
    {
        // ConnectionTarget1 and ConnectionTarget01 name one entry: the second ends the load.
        auto target = m_section.NewReadEntry<ConnTargetEntry>(row, kTargetStem, EK_ConnectionTarget, 2);
        if (!target)
            return RowResult::EndLoad;
        const RowFields& fields = row.fields;
        const std::string prefix = Prefix(m_sec, row.keyword);
        target->m_keywordComments = row.comments;
        target->m_fieldComments[0] = fields.TakeComments(1);
        // The name needs its double quotes; without them the load ends and this target is
        // discarded.
        if (!KeywordLines::Unquote(fields.GetText(1), target->m_strName)) {
            Box(prefix + " - Name: Field value has wrong data type (enclosing double quotes are missing).");
            return RowResult::EndLoad;
        }
        // The international name is optional. A row with one field skips this block and gets an
        // empty name further down.
        if (fields.GetCount() >= 2) {
            const std::string text = fields.TakeText(2);
            target->m_fieldComments[1] = fields.TakeComments(2);
            target->m_pIntlName = m_section.ReadStringI(text, prefix + " - International Name: ");
            if (!target->m_pIntlName) {
                Box(ObjectClassTexts::ReadError(m_sec, row.keyword, text));
                return RowResult::EndLoad;
            }
            target->m_strIntlName = ComplexValues::STRINGIDisplayText(*target->m_pIntlName);
            // The display text is empty although something was written, so the user is told that
            // the text was lost; the load goes on.
            if (target->m_strIntlName.empty() && !text.empty())
                Box(prefix + " - International Name (" + text + ") was not of data type STRINGI. It has been deleted.");
        }
        // Reached with null when the row had no second field. After this step a target in
        // m_targets has a non-null m_pIntlName.
        if (!target->m_pIntlName) {
            target->m_pIntlName = m_section.ReadStringI(std::string(), std::string());
            if (!target->m_pIntlName) {
                Box("Memory Error while reading [" + m_sec + "]");
                return RowResult::EndLoad;
            }
        }
        m_targets.push_back(std::move(target));
        return RowResult::Read;
    }

    // MappingFormat, O2TImages and T2OImages go from a section below Revision 3.
    void ApplyRevisionRule()
    {
        // From Revision 3 on nothing is removed. For Revision 2 with MappingFormat and O2TImages
        // rows, two boxes appear and both values are cleared with their comments.
        if (ConnConfigEntry::HasImages(m_entry->m_strRevision))
            return;
        auto removed = [&](const char* keyword) {
            Box(Prefix(m_sec, keyword) + " - This conditional entry is not allowed for Revision " + m_entry->m_strRevision +
                ". It will be removed (with its comments).");
        };
        if (m_mappingFormat) {
            removed("MappingFormat");
            m_entry->ClearMappingFormat();
        }
        for (int list : {CCK_O2TImages, CCK_T2OImages}) {
            if (!m_images[static_cast<size_t>(list)])
                continue;
            removed(list == CCK_O2TImages ? "O2TImages" : "T2OImages");
            m_entry->ClearImages(list);
        }
    }

    ConnConfigSection& m_section;
    NewEDSParser* m_parser;
    Host& m_host;
    const std::string m_sec;
    std::unique_ptr<ConnConfigEntry> m_entry;
    ObjectClassReader m_classReader;
    std::vector<std::unique_ptr<ConnTargetEntry>> m_targets;
    // Whether the keyword occurred at all, kept apart from its value: an empty MappingFormat or an
    // image list without images would otherwise pass the revision rule without a message.
    bool m_mappingFormat = false;
    std::array<bool, 2> m_images = {false, false};
};

bool ConnConfigSection::Parse(NewEDSParser* parser)
{
    // Without a parser nothing is read and the section stays as it is.
    if (!parser)
        return false;
    ConnConfigReader reader(*this, parser);
    return reader.Read();
}
