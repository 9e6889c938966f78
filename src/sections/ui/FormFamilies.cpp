// The one place where every section family registers its forms with the form factory, each with
// its own topic of the user's guide (doc/): a page and the heading on it that speaks of the form,
// where F1 opens the guide while the form is in front.

#include "sections/ui/FormFamilies.h"
#include "sections/assembly/ui/ArrayEntryForm.h"
#include "sections/assembly/ui/AssemEntryForm.h"
#include "sections/assembly/ui/AssemSecForm.h"
#include "sections/assembly/ui/BitstringEntryForm.h"
#include "sections/assembly/ui/VariantEntryForm.h"
#include "sections/connection/ui/ConnConfigSectionForm.h"
#include "sections/connection/ui/ConnEntryForm2.h"
#include "sections/connection/ui/ConnSectionForm.h"
#include "sections/connection/ui/ConnNSectionForm.h"
#include "sections/connection/ui/ConnTargetEntryForm.h"
#include "sections/ethernetip/TimeSyncClassSection.h"
#include "sections/ethernetip/ui/AdditionalTimeSync.h"
#include "sections/ethernetip/ui/DLRClassForm.h"
#include "sections/ethernetip/ui/ENetQCOEntryForm.h"
#include "sections/ethernetip/ui/ENetQCTEntryForm.h"
#include "sections/ethernetip/ui/EthernetLinkForm.h"
#include "sections/ethernetip/ui/IanaPortAdminEntryForm.h"
#include "sections/ethernetip/ui/InterfaceLabelEntryForm.h"
#include "sections/ethernetip/ui/InterfaceTypeEntryForm.h"
#include "sections/ethernetip/ui/PRPClassForm.h"
#include "sections/ethernetip/ui/TCPIPInterfaceForm.h"
#include "sections/dnet_io/ui/IOInfoEntryForm.h"
#include "sections/dnet_io/ui/IOInfoForm.h"
#include "sections/dnet_io/ui/VariantIOInfoEntryForm.h"
#include "sections/dnet_io/ui/VariantIOInfoSecForm.h"
#include "sections/identity/ui/DevClassEntryForm.h"
#include "sections/identity/ui/DevClassForm.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/identity/ui/FileForm.h"
#include "sections/intl/ui/AuxAddInternationalizationDlg.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/InternationalizationEntryForm.h"
#include "sections/intl/ui/InternationalizationSecForm.h"
#include "sections/misc/ui/CapacityForm.h"
#include "sections/misc/ui/EndCommentForm.h"
#include "sections/misc/ui/EventEnumEntryForm.h"
#include "sections/misc/ui/EventEnumSecForm.h"
#include "sections/misc/ui/GroupEntryForm.h"
#include "sections/misc/ui/GroupSecForm.h"
#include "sections/misc/ui/ModForm.h"
#include "sections/misc/ui/ModMapperClassForm.h"
#include "sections/misc/ui/ModMapperEntryForm.h"
#include "sections/misc/ui/SymbolicEntryForm.h"
#include "sections/misc/ui/SymbolicTransSecForm.h"
#include "sections/misc/ui/TSpecEntryForm.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/IngressEgressSection.h"
#include "sections/objectclass/ui/AdditionalCIPSecurity.h"
#include "sections/objectclass/ui/AdditionalIngressEgress.h"
#include "sections/objectclass/ui/ObjectClassForm.h"
#include "sections/objectclass/ui/ParamClassEntryForm.h"
#include "sections/params/ui/ConstructedParamEntryForm.h"
#include "sections/params/ui/EnumCollisionDlg.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/params/ui/ParamSectionForm.h"
#include "sections/ports/ui/CNetPLForm.h"
#include "sections/ports/ui/CompoNetDevSectionForm.h"
#include "sections/ports/ui/PortEntryForm.h"
#include "sections/ports/ui/PortSecForm.h"
#include "sections/vendor/ui/NewVendSpecEntryForm.h"
#include "sections/vendor/ui/VendSpecSecForm.h"

#include <memory>
#include <type_traits>

namespace {

// The Additional Entry dialog TDialog of the sections of class TSection: it edits the section in
// place and says in m_bChanged whether it changed it.
template <class TDialog, class TSection>
bool EditAdditionalEntries(Section& section, Host& host, QWidget* parent, const FormFactory::DialogRunner& run)
{
    // A section of another class gives null here, and the function then reports no change without
    // opening a dialog. The compiler can't check that the kind an instantiation is registered for
    // belongs to sections of class TSection, so a wrong pairing shows up only as a dialog that
    // doesn't open.
    auto* edited = dynamic_cast<TSection*>(&section);
    if (!edited)
        return false;
    // The constructor is chosen at compile time: a dialog that can be built from a host and a
    // parent gets both, another gets the parent alone. It has to be if constexpr, because a plain
    // if would compile both calls and fail for a dialog that has just one of the two constructors.
    // The unique_ptr ends the dialog's life when this function returns, whatever the parent's
    // lifetime.
    auto dialog = [&] {
        if constexpr (std::is_constructible_v<TDialog, Host&, QWidget*>)
            return std::make_unique<TDialog>(host, parent);
        else
            return std::make_unique<TDialog>(parent);
    }();
    // Neither constructor call passes the section, so it has to be set before run shows the
    // dialog. Each TDialog therefore needs an m_pSection that accepts a TSection pointer.
    dialog->m_pSection = edited;
    // run comes first, since m_bChanged has its final value only once the dialog has closed. OK
    // without a change gives false, and so does any result other than IDOK.
    return run(*dialog) == IDOK && dialog->m_bChanged;
}

// Fills an empty factory; StandardForms calls it once. A new form needs its include above and a
// Register line here, with the class, its name as text and its topic as page, # and heading
// anchor. The compiler checks the class but neither of the texts, so a renamed class or a reworded
// heading in the guide has to be followed here by hand.
void RegisterFormFamilies(FormFactory& factory)
{
    factory.Register<FileForm>("FileForm", "identity.md#file");
    factory.Register<DeviceForm>("DeviceForm", "identity.md#device");
    factory.Register<DevClassForm>("DevClassForm", "identity.md#device-classification");
    // Forms may share a topic: the section form and the form of its entries both lead to the one
    // heading that covers them.
    factory.Register<DevClassEntryForm>("DevClassEntryForm", "identity.md#device-classification");
    factory.Register<NewVendSpecEntryForm>("NewVendSpecEntryForm", "vendor-specific.md#vendor-specific-keywords");
    factory.Register<VendSpecSecForm>("VendSpecSecForm", "vendor-specific.md#vendor-specific-sections");
    factory.Register<EndCommentForm>("EndCommentForm", "further-sections.md#the-end-comment");
    // The TSpec entries are explained under the capacity heading, so this topic equals that of
    // CapacityForm below.
    factory.Register<TSpecEntryForm>("TSpecEntryForm", "further-sections.md#capacity");
    factory.Register<ModForm>("ModForm", "further-sections.md#modular");
    factory.Register<CapacityForm>("CapacityForm", "further-sections.md#capacity");
    factory.Register<GroupSecForm>("GroupSecForm", "further-sections.md#groups");
    factory.Register<GroupEntryForm>("GroupEntryForm", "further-sections.md#groups");
    factory.Register<ModMapperClassForm>("ModMapperClassForm", "further-sections.md#modbus-mapper");
    factory.Register<EventEnumSecForm>("EventEnumSecForm", "further-sections.md#eventenum");
    factory.Register<EventEnumEntryForm>("EventEnumEntryForm", "further-sections.md#eventenum");
    factory.Register<SymbolicTransSecForm>("SymbolicTransSecForm", "further-sections.md#symbolictranslation");
    factory.Register<ModMapperEntryForm>("ModMapperEntryForm", "further-sections.md#modbus-mapper");
    factory.Register<SymbolicEntryForm>("SymbolicEntryForm", "further-sections.md#symbolictranslation");
    factory.Register<ObjectClassForm>("ObjectClassForm", "object-classes.md#the-object-class-form");
    // The next three calls add a dialog for a section kind instead of registering a form. The kind
    // constant and the second template argument must name the same section class, as
    // kSectionKindTimeSync and TimeSyncClassSection do here; the first argument is the dialog that
    // edits it.
    factory.SetAdditionalEntryDialog(kSectionKindTimeSync,
                                     &EditAdditionalEntries<AdditionalTimeSync, TimeSyncClassSection>);
    factory.SetAdditionalEntryDialog(kSectionKindCIPSecurity,
                                     &EditAdditionalEntries<AdditionalCIPSecurity, CIPSecurityClassSection>);
    factory.SetAdditionalEntryDialog(kSectionKindIngressEgress,
                                     &EditAdditionalEntries<AdditionalIngressEgress, IngressEgressSection>);
    factory.Register<ParamClassEntryForm>("ParamClassEntryForm", "object-classes.md#paramclass");
    factory.Register<DLRClassForm>("DLRClassForm", "ethernetip.md#dlr-class");
    factory.Register<PRPClassForm>("PRPClassForm", "ethernetip.md#prp-class");
    factory.Register<EthernetLinkForm>("EthernetLinkForm", "ethernetip.md#ethernet-link-class");
    factory.Register<TCPIPInterfaceForm>("TCPIPInterfaceForm", "ethernetip.md#tcpip-interface-class");
    // The label and type entries have no heading of their own and share the one of
    // EthernetLinkForm. The three entry forms after them share that of TCPIPInterfaceForm in the
    // same way.
    factory.Register<InterfaceLabelEntryForm>("InterfaceLabelEntryForm", "ethernetip.md#ethernet-link-class");
    factory.Register<InterfaceTypeEntryForm>("InterfaceTypeEntryForm", "ethernetip.md#ethernet-link-class");
    factory.Register<ENetQCTEntryForm>("ENetQCTEntryForm", "ethernetip.md#tcpip-interface-class");
    factory.Register<ENetQCOEntryForm>("ENetQCOEntryForm", "ethernetip.md#tcpip-interface-class");
    factory.Register<IanaPortAdminEntryForm>("IanaPortAdminEntryForm", "ethernetip.md#tcpip-interface-class");
    // The anchor the-section-form also occurs in assembly.md and connections.md, so only the page
    // name tells these topics apart.
    factory.Register<ParamSectionForm>("ParamSectionForm", "params.md#the-section-form");
    factory.Register<ParamEntryForm>("ParamEntryForm", "params.md#the-parameter-form");
    factory.Register<ConstructedParamEntryForm>("ConstructedParamEntryForm", "params.md#constructed-parameters");
    factory.Register<AssemSecForm>("AssemSecForm", "assembly.md#the-section-form");
    factory.Register<AssemEntryForm>("AssemEntryForm", "assembly.md#an-assembly-entry");
    // One heading covers variants, arrays and bit string variants, hence the same topic for these
    // three forms.
    factory.Register<ArrayEntryForm>("ArrayEntryForm", "assembly.md#variants-arrays-and-bit-string-variants");
    factory.Register<BitstringEntryForm>("BitstringEntryForm", "assembly.md#variants-arrays-and-bit-string-variants");
    factory.Register<VariantEntryForm>("VariantEntryForm", "assembly.md#variants-arrays-and-bit-string-variants");
    factory.Register<ConnConfigSectionForm>("ConnConfigSectionForm", "connections.md#connection-configuration");
    factory.Register<ConnEntryForm2>("ConnEntryForm2", "connections.md#a-connection-entry");
    factory.Register<ConnSectionForm>("ConnSectionForm", "connections.md#the-section-form");
    // The target entries belong to the connection configuration, so they share the topic of
    // ConnConfigSectionForm and not that of the connection entries.
    factory.Register<ConnTargetEntryForm>("ConnTargetEntryForm", "connections.md#connection-configuration");
    factory.Register<ConnNSectionForm>("ConnNSectionForm", "connections.md#the-section-form");
    // Anchors keep the underscore of a section name such as io_info, while hyphens stand between
    // words, as in the-section-form.
    factory.Register<IOInfoForm>("IOInfoForm", "devicenet-io.md#io_info");
    factory.Register<IOInfoEntryForm>("IOInfoEntryForm", "devicenet-io.md#io_info");
    factory.Register<VariantIOInfoSecForm>("VariantIOInfoSecForm", "devicenet-io.md#variant_io_info");
    factory.Register<VariantIOInfoEntryForm>("VariantIOInfoEntryForm", "devicenet-io.md#variant_io_info");
    // PortSecForm sets this same text as its objectName in its constructor, so a rename touches
    // both places.
    factory.Register<PortSecForm>("PortSecForm", "ports.md#port");
    factory.Register<PortEntryForm>("PortEntryForm", "ports.md#port");
    factory.Register<CompoNetDevSectionForm>("CompoNetDevSectionForm", "ports.md#componet_device-and-componet_io");
    factory.Register<CNetPLForm>("CNetPLForm", "ports.md#controlnet-physical-layer");
    // Only the function's address is handed over; no dialog is built while the factory is being
    // filled. The two setters at the end work the same way.
    factory.SetEnumCollisionQuestion(&EnumCollisionDlg::Ask);

    // Both translation forms open the same heading, so the topic is written once. It points to a
    // string literal, which lives as long as the program.
    constexpr const char* kTranslations = "internationalization.md#internationalization";
    factory.Register<InternationalizationSecForm>("InternationalizationSecForm", kTranslations);
    factory.Register<InternationalizationEntryForm>("InternationalizationEntryForm", kTranslations);

    factory.SetSTRINGIEditor(&AuxSTRINGIDlg::EditForForm);
    factory.SetInternationalizationDialog(&AuxAddInternationalizationDlg::Ask);
}

} // namespace

// Gives every caller the same factory, filled on the first call. It is const, so a form can't be
// registered through this reference; additions go into RegisterFormFamilies.
const FormFactory& StandardForms()
{
    // The lambda runs at once and lets the factory be filled while it is still modifiable, before
    // it becomes the const static. C++ runs this initialisation once even when several threads
    // make the first call, and tries again on the next call if it throws. Nothing called from
    // RegisterFormFamilies may call StandardForms, because entering the initialisation again from
    // within is undefined behaviour.
    static const FormFactory factory = [] {
        FormFactory made;
        RegisterFormFamilies(made);
        return made;
    }();
    return factory;
}
