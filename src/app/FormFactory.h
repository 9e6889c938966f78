#pragma once
// Makes the form of each form class that FormClassTable names. Every section family
// registers the forms it has (RegisterFormFamilies); a class nobody registered yet gets an
// EmptyItemForm that names the item, and the placeholder class the empty CTARNOView. The
// STRINGI editor that forms open is registered here as well, by the family that owns it.

#include <functional>
#include <map>
#include <string>
#include <string_view>

class CChildFrame;
class CGenericForm;
class CTARNODoc;
class EDSSTRINGIData;
class QWidget;

class FormFactory {
public:
    // A new form for the window frame (null in tests that show a form alone) of doc.
    using Creator = std::function<CGenericForm*(CTARNODoc& doc, CChildFrame* frame)>;
    // Edits working in a modal dialog captioned caption; the corresponding text is shown
    // when showCorresponding. True for OK.
    using STRINGIEditor = std::function<bool(QWidget* parent, EDSSTRINGIData& working, const std::string& caption,
                                             const std::string& corresponding, bool showCorresponding)>;

    void Register(std::string_view formClass, Creator creator);
    bool Knows(std::string_view formClass) const;
    // The widget of formClass: the registered form, an EmptyItemForm, or a CTARNOView.
    QWidget* Create(std::string_view formClass, CTARNODoc& doc, CChildFrame* frame) const;

    void SetSTRINGIEditor(STRINGIEditor editor) { m_stringiEditor = std::move(editor); }
    const STRINGIEditor& GetSTRINGIEditor() const { return m_stringiEditor; }

    // The factory with every family registered; built on first use and never changed after.
    static const FormFactory& Standard();

private:
    std::map<std::string, Creator, std::less<>> m_creators;
    STRINGIEditor m_stringiEditor;
};

// Registers the forms of every family. Defined beside the registration of the sections.
void RegisterFormFamilies(FormFactory& factory);
