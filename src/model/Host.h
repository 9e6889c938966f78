#pragma once
// The one way the model talks to the user. The document is given a Host when it is made;
// the application implements it with Qt dialogs and the status bar, tests with a recorder
// that answers from a script. Nothing in the model shows a window or reads a setting in
// any other way.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

class CErrorLog;

// Buttons and icons of a message box, and the answers, in the values the program has
// always used for them.
enum MessageBoxType : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};
inline constexpr unsigned kMessageBoxButtonsMask = 0x0F;
inline constexpr unsigned kMessageBoxIconMask = 0xF0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
// The error dialog's Continue button.
inline constexpr int IDCONTINUE_ERRORS = 11;

// The application title: caption of the plain boxes.
inline constexpr const char* kAppTitle = "TARNO";

// The settings the model reads, taken once from the host.
struct HostSettings {
    int expertMode = 0;           // ExpertMode: silences the boxes of Host::MessageBox
    int toolTips = 0;             // ToolTips
    int errorCheck = 0;           // ErrorCheck: check the entry being left
    int optionExpertMode = 0;     // Option_ExpertMode: warnings are dropped from logs
    int optionDispDescNames = 1;  // Option_DispDescNames: descriptive names in the tree
    int optionSetModDate = 0;     // Option_SetModDate: every save sets ModDate and ModTime of [File]
};

// The question of the [Params] reader about a parameter whose scaling factors or links lack the
// Descriptor bit that announces them: set the bit, or delete the fields ("for all such
// parameters" makes the answer hold for the rest of the file).
struct ScalingQuestion {
    std::string message;
    // The caption of the delete answer (IDOK): "Delete Scaling Factors!" or "Delete Scaling Links!".
    std::string deleteCaption;
    // Out: "for all such parameters" was ticked when an answer button was pressed.
    bool forAll = false;
};
// The default answer of the scaling question: set the associated Descriptor bit.
inline constexpr int IDSETDESCRIPTORBIT = 1589;

// A parameter enumerated both by an EnumN of [Params] and by its ParamN of [EnumPar]: which one
// stays. Each text lists the pairs of one enumeration, one `value, "string"` per line.
struct EnumCollision {
    std::string keyword;
    uint32_t number = 0;
    std::string enumText;
    std::string enumParText;
    // In: the preset, 0 (the EnumN); out: 0 keeps the EnumN, 1 the ParamN of [EnumPar].
    int choice = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // A question or notice that the ExpertMode setting silences: with the setting on, the
    // default answer is returned and nothing is shown.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type, int defaultAnswer);

    // A box that is always shown, captioned with the application title unless a caption is
    // given. Returns the button pressed.
    int ShowMessage(const std::string& text, unsigned type = MB_OK, const std::string& caption = kAppTitle);

    // The internal-error and notice box: "text - code" when the code is not 0. Never silenced.
    void ShowError(const std::string& text, int code);

    virtual void SetStatusText(const std::string& text) = 0;

    virtual const HostSettings& Settings() const = 0;

    // The local date and time of the host's clock, as the dates the model writes take it;
    // empty when the clock cannot be read. Tests set a fixed one.
    virtual std::optional<std::tm> LocalNow() const;

    // The error dialog of a log: IDCONTINUE_ERRORS for Continue, IDCANCEL for Cancel.
    virtual int ShowErrorDialog(const CErrorLog& log) = 0;

    // The questions of the [Params] reader.
    // The scaling question: IDSETDESCRIPTORBIT, IDOK (delete the fields) or IDCANCEL (closed,
    // which sets the bit too). Default: the default button, not for all.
    virtual int AskScaling(ScalingQuestion& question);
    // The enumeration collision: the choice is left in collision.choice. Default: the preset.
    virtual void AskEnumCollision(EnumCollision& collision) {}

protected:
    // Shows one message box and answers the button pressed.
    virtual int ShowBox(const std::string& text, const std::string& caption, unsigned type) = 0;
};
