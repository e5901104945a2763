#pragma once
// Messages the dialogs show the user, in the application's own message box. A test answers
// them through a presenter of its own, without a window of their own to wait for.

#include <functional>

#include "platform/CString.h"
#include "platform/Types.h"

class QWidget;

// Buttons and icon of a message (combined with |).
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_ICONERROR = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
// The button the user pressed (besides IDOK and IDCANCEL of the dialog templates).
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a message over the parent and answers the button pressed.
using MessageBoxPresenter = std::function<int(QWidget* parent, const CString& text, UINT type)>;

// Replaces the presenter (the application's message box to begin with); answers the previous.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

// Shows the message over the parent (the active window when none is given), titled with the
// application's name.
int AfxMessageBox(const CString& text, UINT type = MB_OK, QWidget* parent = nullptr);
