#pragma once
// Makes the form of each form class that FormClassTable names. Every section family
// registers the forms it has (StandardForms() in sections/ui/FormFamilies.h holds them all; the
// kit makes forms, the families say which); a class nobody registered yet gets an
// EmptyItemForm that names the item, and the placeholder class the empty CTARNOView. The
// STRINGI editor that forms open, the dialog that starts an [Internationalization] section and
// the dialog with which the [Params] reader asks which of two enumerations stays, and the
// Additional Entry dialogs of the object class form, are registered here as well, by the family
// that owns them.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CGenericForm;
class CTARNODoc;
struct EnumCollision;
class EDSSTRINGIData;
class FormServices;
class Host;
class QWidget;
class Section;
class TarnoDialog;

class FormFactory {
public:
    // A new form of doc, asking its window through services (null for a form shown alone).
    using Creator = std::function<CGenericForm*(CTARNODoc& doc, FormServices* services)>;
    // Edits working in a modal dialog captioned caption; the corresponding text is shown
    // when showCorresponding. True for OK.
    using STRINGIEditor = std::function<bool(QWidget* parent, EDSSTRINGIData& working, const std::string& caption,
                                             const std::string& corresponding, bool showCorresponding)>;

    // Asks how a new [Internationalization] section of doc starts, in a modal dialog whose boxes
    // go through host: IDOK with the triples of its standard languages (none: an empty
    // section), anything else cancels the section.
    using InternationalizationDialog =
        std::function<int(QWidget* parent, Host& host, CTARNODoc& doc, std::vector<std::string>& languages)>;
    // Shows the enumeration collision of a file being read and leaves the user's choice in it.
    using EnumCollisionQuestion = std::function<void(QWidget* parent, EnumCollision& collision)>;
    // Runs a dialog as the form's edit of an item: the dialog's result.
    using DialogRunner = std::function<int(TarnoDialog& dialog)>;
    // Edits the class-specific keywords of an object class section in its Additional Entry
    // dialog (boxes through host), run through run; true when OK left the section changed.
    using AdditionalEntryDialog =
        std::function<bool(Section& section, Host& host, QWidget* parent, const DialogRunner& run)>;

    // Registers the form class with its maker and its own topic of the user's guide: a file
    // name of the guide's folder and the anchor of the heading that speaks of the form
    // ("params.md#the-parameter-form"), where F1 opens the guide while the form is in front.
    void Register(std::string_view formClass, Creator creator, std::string_view helpPage);
    // Registers Form, made by its constructor (document, services), under formClass.
    template <class Form>
    void Register(std::string_view formClass, std::string_view helpPage)
    {
        Register(
            formClass, [](CTARNODoc& doc, FormServices* services) { return new Form(doc, services); }, helpPage);
    }
    bool Knows(std::string_view formClass) const;
    // The guide topic of formClass ("page.md#heading"); empty for a class nobody registered.
    std::string_view HelpPage(std::string_view formClass) const;
    // The form classes registered, in name order.
    std::vector<std::string> Names() const;
    // The widget of formClass: the registered form, an EmptyItemForm, or a CTARNOView.
    QWidget* Create(std::string_view formClass, CTARNODoc& doc, FormServices* services) const;

    void SetSTRINGIEditor(STRINGIEditor editor) { m_stringiEditor = std::move(editor); }
    const STRINGIEditor& GetSTRINGIEditor() const { return m_stringiEditor; }
    void SetInternationalizationDialog(InternationalizationDialog dialog)
    {
        m_internationalizationDialog = std::move(dialog);
    }
    const InternationalizationDialog& GetInternationalizationDialog() const { return m_internationalizationDialog; }
    void SetEnumCollisionQuestion(EnumCollisionQuestion question) { m_enumCollision = std::move(question); }
    const EnumCollisionQuestion& GetEnumCollisionQuestion() const { return m_enumCollision; }
    // Registers the Additional Entry dialog of the object class sections of a kind.
    void SetAdditionalEntryDialog(int sectionKind, AdditionalEntryDialog dialog)
    {
        m_additionalEntryDialogs[sectionKind] = std::move(dialog);
    }
    // The Additional Entry dialog of a kind's sections, or null for a kind without one.
    const AdditionalEntryDialog* GetAdditionalEntryDialog(int sectionKind) const
    {
        auto found = m_additionalEntryDialogs.find(sectionKind);
        return found != m_additionalEntryDialogs.end() ? &found->second : nullptr;
    }

private:
    struct Registration {
        Creator creator;
        std::string helpPage;
    };
    std::map<std::string, Registration, std::less<>> m_forms;
    STRINGIEditor m_stringiEditor;
    InternationalizationDialog m_internationalizationDialog;
    EnumCollisionQuestion m_enumCollision;
    std::map<int, AdditionalEntryDialog> m_additionalEntryDialogs;
};
