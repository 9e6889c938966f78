#pragma once
// Makes the form of each form class that FormClassTable names. Every section family
// registers the forms it has (RegisterFormFamilies); a class nobody registered yet gets an
// EmptyItemForm that names the item, and the placeholder class the empty CTARNOView. The
// STRINGI editor that forms open is registered here as well, by the family that owns it, and
// so is the dialog with which the [Params] reader asks which of two enumerations stays.

#include <functional>
#include <map>
#include <string>
#include <string_view>

class CGenericForm;
class CTARNODoc;
struct EnumCollision;
class EDSSTRINGIData;
class FormServices;
class QWidget;

class FormFactory {
public:
    // A new form of doc, asking its window through services (null for a form shown alone).
    using Creator = std::function<CGenericForm*(CTARNODoc& doc, FormServices* services)>;
    // Edits working in a modal dialog captioned caption; the corresponding text is shown
    // when showCorresponding. True for OK.
    using STRINGIEditor = std::function<bool(QWidget* parent, EDSSTRINGIData& working, const std::string& caption,
                                             const std::string& corresponding, bool showCorresponding)>;

    // Shows the enumeration collision of a file being read and leaves the user's choice in it.
    using EnumCollisionQuestion = std::function<void(QWidget* parent, EnumCollision& collision)>;

    void Register(std::string_view formClass, Creator creator);
    // Registers Form, made by its constructor (document, services), under formClass.
    template <class Form>
    void Register(std::string_view formClass)
    {
        Register(formClass, [](CTARNODoc& doc, FormServices* services) { return new Form(doc, services); });
    }
    bool Knows(std::string_view formClass) const;
    // The widget of formClass: the registered form, an EmptyItemForm, or a CTARNOView.
    QWidget* Create(std::string_view formClass, CTARNODoc& doc, FormServices* services) const;

    void SetSTRINGIEditor(STRINGIEditor editor) { m_stringiEditor = std::move(editor); }
    const STRINGIEditor& GetSTRINGIEditor() const { return m_stringiEditor; }
    void SetEnumCollisionQuestion(EnumCollisionQuestion question) { m_enumCollision = std::move(question); }
    const EnumCollisionQuestion& GetEnumCollisionQuestion() const { return m_enumCollision; }

    // The factory with every family registered; built on first use and never changed after.
    static const FormFactory& Standard();

private:
    std::map<std::string, Creator, std::less<>> m_creators;
    STRINGIEditor m_stringiEditor;
    EnumCollisionQuestion m_enumCollision;
};

// Registers the forms of every family. Defined beside the registration of the sections.
void RegisterFormFamilies(FormFactory& factory);
