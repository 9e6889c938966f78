#pragma once
// The [Params] forms in a document window: a small EDS opened as the user opens it, its
// parameters shown as a click in the tree shows them, and the lines the document writes.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "model/ItemKind.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamSection.h"

#include <string>

inline constexpr int kParamN = EntryKindValue(EK_Normal);
inline constexpr int kProxyParamN = EntryKindValue(EK_Proxy);
inline constexpr int kProxiedParamN = EntryKindValue(EK_Proxied);
inline constexpr int kConstructedN = EntryKindValue(EK_ConstructedParam);
inline constexpr int kProxyConstructedN = EntryKindValue(EK_ProxyConstructedParam);

class ParamFormFixture : public IdentityFormFixture {
protected:
    // Opens [File], [Device] and the sections given (LF line ends are fine) as a file of that
    // name.
    CChildFrame* OpenParams(const std::string& sections, const char* name = "forms.eds")
    {
        m_frame = OpenText(kTestFile + kTestDevice + sections, name);
        return m_frame;
    }
    CTARNODoc* Doc() const { return m_frame ? m_frame->GetDocument() : nullptr; }
    ParamSection* Params() const
    {
        return Doc() ? dynamic_cast<ParamSection*>(Doc()->FindSection(kSectionKindParams, 0)) : nullptr;
    }
    Entry* Item(int kind, int n) const { return Params() ? Params()->FindEntry(kind, n) : nullptr; }
    ParamEntry* Param(int kind, int n) const { return dynamic_cast<ParamEntry*>(Item(kind, n)); }
    template <class Form>
    Form* ShowItem(EDSItem* item)
    {
        return FormDriver::Show<Form>(m_frame, item);
    }
    // Answers the next path editor with class 0x0F, instance 1 and attribute 1.
    void AnswerPathClass15Instance1Attribute1()
    {
        script.ThenEdit([](QWidget* modal) {
            FormDriver::Type(modal, 1629, "F");
            FormDriver::Type(modal, 1628, "1");
            FormDriver::Type(modal, 1627, "1");
        });
    }
    // The lines of keyword as the document writes it, joined by "|".
    std::string Written(const std::string& keyword) const { return Keyword(Doc()->BuildSaveBytes(), keyword + " ="); }

    CChildFrame* m_frame = nullptr;
};
