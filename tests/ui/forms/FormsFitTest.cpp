// Every registered form in a maximized document window, on the screen the test runs on (the
// fit runs give it the screens users have): no form needs a horizontal scroll bar, no button
// of a form is cut, Tab walks each form in reading order, and showing the forms changes
// nothing.

#include "app/AppFixture.h"

#include "app/BrowseTreeRules.h"
#include "ui/FormFactory.h"
#include "support/KeyboardWalk.h"
#include "support/ScreenFit.h"
#include "sections/ui/FormFamilies.h"

#include <set>

namespace {

class FormsFitTest : public AppFixture {
protected:
    // Writes text into the test's folder as name; answers its path.
    std::string Saved(const std::string& text, const char* name) const
    {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    static std::string NameOf(const EDSItem& item)
    {
        if (const auto* entry = dynamic_cast<const Entry*>(&item))
            return entry->GetKeyword();
        if (const auto* section = dynamic_cast<const Section*>(&item))
            return "[" + section->m_strSectionKeyword + "]";
        return {};
    }
};

// Between them every form: an entry of every family with every field, the [Variant_IO_Info]
// of another file, every object class section, and a real file with its [ParamClass]; and a
// [Connection ManagerN] beside its [Port].
constexpr const char* kDataFiles[] = {"every-entry.eds", "every-entry-variant.eds", "object-classes.eds",
                                      "intl-families.eds"};
constexpr const char* kCorpusFiles[] = {"SerafinTech__node-st-eds-parse__00010003012C0100.eds"};
const std::string kManagerN = "[File]\n"
                              "        DescText = \"Managers\";\n"
                              "        CreateDate = 01-02-2020;\n"
                              "        CreateTime = 10:11:12;\n"
                              "        Revision = 1.1;\n"
                              "[Device]\n"
                              "        VendCode = 1;\n"
                              "        VendName = \"Vendor\";\n"
                              "        ProdType = 12;\n"
                              "        ProdTypeStr = \"Communications Adapter\";\n"
                              "        ProdCode = 2;\n"
                              "        MajRev = 1;\n"
                              "        MinRev = 3;\n"
                              "        ProdName = \"Product\";\n"
                              "[Port]\n"
                              "        Port1 = TCP, \"A\", \"20 F5 24 01\", 1;\n"
                              "[Connection Manager1]\n"
                              "        PITNS = No;\n"
                              "        Connection2 = 0x04010002, 0x44640405, ,,,,,,,,,, \"A\", \"\", \"20 04\";\n";

}  // namespace

TEST_F(FormsFitTest, EveryFormFitsAMaximizedWindow)
{
    std::vector<std::string> files;
    for (const char* name : kDataFiles)
        files.push_back(DataFile(name));
    for (const char* name : kCorpusFiles)
        files.push_back(CorpusFile(name));
    files.push_back(Saved(kManagerN, "managers.eds"));
    std::set<std::string> seen;
    for (const std::string& file : files) {
        CChildFrame* frame = Open(file);
        ASSERT_NE(frame, nullptr) << file;
        ScreenFit::Maximize(frame);
        CTARNODoc* doc = frame->GetDocument();
        const std::string before = doc->BuildSaveBytes();
        for (EDSItem* item : ItemsInTree(*doc)) {
            frame->ShowItemForm(item, true);
            ScreenFit::ExpectFormFits(frame, NameOf(*item));
            // The keyboard's walk once per form, on the first item that shows it.
            if (seen.insert(frame->GetRightPane()->objectName().toStdString()).second)
                KeyboardWalk::ExpectTabWalk(frame->GetRightPane(), NameOf(*item));
        }
        EXPECT_FALSE(doc->IsModified()) << file;
        EXPECT_EQ(doc->BuildSaveBytes(), before) << file;
        doc->SetModifiedFlag(false);
        frame->parentWidget()->close();
        Settle();
    }
    for (const std::string& name : StandardForms().Names())
        EXPECT_TRUE(seen.count(name) != 0) << name << " was not shown";
}
