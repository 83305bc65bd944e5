#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// A set of buttons, one bit per button: {mbYes, mbNo, mbCancel}.
class TMsgDlgButtons
{
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (const TMsgDlgBtn button : buttons)
            m_bits |= std::uint32_t(1) << button;
    }
    constexpr bool operator==(const TMsgDlgButtons &) const = default;

private:
    std::uint32_t m_bits = 0;
};

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// The program's questions and notices, with button captions in the program's language. Every box
// runs through velmora::ModalSeam, so tests answer it instead of a user.
class TQXMessageBox
{
public:
    TQXMessageBox() = delete;

    // Answers by the place of the pressed button: 6 for the first, 7 for the second, 2 for the
    // third, whatever their captions; 0 for a set other than OK/Cancel, Yes/No, Yes/No/Cancel.
    // Escape and the close box give Cancel where the question offers it, else the second button.
    // HelpCtx is not used.
    static int MessageDialog(const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);

    // A plain notice with one OK button.
    static void ShowMessage(const QString &Msg);
};
