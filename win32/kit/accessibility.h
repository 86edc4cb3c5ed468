// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (screen readers over Microsoft Active
// Accessibility, and UI Automation through its MSAA bridge) learns of the
// kit's controls: the same names, values and descriptions as on Linux. A
// control made accessible answers WM_GETOBJECT for its client object with
// the system's own object for it (CreateStdAccessibleObject: its children,
// states, places and actions) in which the name, the description, the role
// and the value are the kit's: a bar's value is its reading with its unit
// ("50,3 Hz"), a drawing area is a graphic whose description carries the
// numbers drawn on it.
//
// Changes are announced as the app layer says (NotifyWinEvent): a
// description when it is told to be, a bar's reading, a memo's lines; a
// description changed quietly is read on request and told with the next
// announced change.
#include <functional>
#include <string>

#include "win32/kit/windows_api.h"
// After windows.h.
#include <oleacc.h>

namespace win32 {

// IAccessible's interface id (MinGW's liboleacc.a carries a wrong one).
extern const IID kIidAccessible;

struct AccessibleFacts {
  std::wstring name;         // empty: the control's own
  std::wstring description;  // empty: none
  long role = 0;             // ROLE_SYSTEM_...; 0: the control's own
  // The value as a person reads it; unset: the control's own.
  std::function<std::wstring()> value;
};

// Gives `control` the facts, for as long as its window lives.
void MakeAccessible(HWND control, AccessibleFacts facts);
// The control's facts, or null when it was not made accessible.
AccessibleFacts* FactsOf(HWND control);

// The control's name (a label's caption), told as a name change.
void SetAccessibleName(HWND control, std::wstring name);

// Sets the control's description and tells assistive technology of the
// change, only when the text differs from what it was told last. With
// `announce` false the description changes quietly, and the next
// announced call tells it even when its text is the same.
void SetAccessibleDescription(HWND control, std::wstring description, bool announce = true);

// A bar's reading changed: its value text becomes its description too
// (which every screen reader passes on), and its value change is told.
void AnnounceReading(HWND bar);

// Tells assistive technology of `event` (EVENT_OBJECT_...) on the
// control's client object.
void NotifyAccessible(DWORD event, HWND control);

// Every event the kit tells assistive technology also goes to the observer,
// when one is set (tests watch what would be announced). Returns the
// previous observer.
using AccessibleObserver = std::function<void(DWORD event, HWND control)>;
AccessibleObserver SetAccessibleObserver(AccessibleObserver observer);

}  // namespace win32
