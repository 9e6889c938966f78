#pragma once
// The dialog of one new Object_Authorization rule of [CIP Security Class]: the object class
// code and the service code, typed in hexadecimal behind a "0x", and the roles the rule
// requires. OK refuses a code that is no hexadecimal number and stays open; after OK the three
// texts are those to store: "0x" and the digits of each code, and the roles as "0x%04X".

#include "ui/TarnoDialog.h"

#include <string>

class Host;
class QLineEdit;

class ObjectAuthorizationDetail : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "object-classes.md#the-object-class-form")
public:
    static constexpr int kObjectCodeId = 2367;
    static constexpr int kServiceCodeId = 1027;

    explicit ObjectAuthorizationDetail(Host& host, QWidget* parent = nullptr);

    std::string m_strObjectCode;
    std::string m_strServiceCode;
    std::string m_strRoles;

protected:
    void accept() override;

private:
    Host& m_host;
    QLineEdit* m_objectCode = nullptr;
    QLineEdit* m_serviceCode = nullptr;
};
