// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/kit/accessibility.h"

#include <map>
#include <utility>

namespace win32 {

// {618736E0-3C3D-11CF-810C-00AA00389B71}
const IID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

namespace {

// What is kept for one control, stored by HWND in the map behind Entries. MakeAccessible creates
// it, the setters and KitAccessible reach it through EntryOf, and WM_NCDESTROY erases it.
struct Entry {
  AccessibleFacts facts;
  bool untold = false;  // the description changed quietly since it was last told
};

std::map<HWND, Entry>& Entries() {
  static std::map<HWND, Entry> entries;
  return entries;
}

// Looks up without adding an entry, as operator[] would. The pointer survives other controls
// coming and going, since map nodes do not move, but ends with this control's window.
Entry* EntryOf(HWND control) {
  const auto it = Entries().find(control);
  return it == Entries().end() ? nullptr : &it->second;
}

AccessibleObserver& Observer() {
  static AccessibleObserver observer;
  return observer;
}

// Other child ids stand for parts of the control, and for those the overrides below defer to the
// system's object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The caller owns the new BSTR and must free it. An empty text still gives an allocated string, so
// a null result means that memory ran out.
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

// The system's object for a control, with the kit's name, description,
// role and value for the control itself (its parts, such as a scroll
// bar's arrows, are the system's).
class KitAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to `standard`, which the destructor releases.
  KitAccessible(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}
  KitAccessible(const KitAccessible&) = delete;
  KitAccessible& operator=(const KitAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
        IsEqualIID(iid, kIidAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // The children's enumeration, the window behind the object, ...
    return standard_->QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // Copied to a local because references_ may not be read once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }

  // IAccessible: the kit's facts for the control itself.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Looked up at each call and not stored: a client can hold this object after the control's
    // window is gone, and then the system's object answers.
    const Entry* entry = EntryOf(window_);
    if (IsSelf(child) && entry && !entry->facts.name.empty()) return Text(entry->facts.name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    const Entry* entry = EntryOf(window_);
    if (IsSelf(child) && entry && !entry->facts.description.empty())
      return Text(entry->facts.description, description);
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    const Entry* entry = EntryOf(window_);
    // Computed when asked, so the client hears the current reading. Unlike an empty name, an empty
    // result is still returned; only an unset function falls back to the system.
    if (IsSelf(child) && entry && entry->facts.value) return Text(entry->facts.value(), value);
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const Entry* entry = EntryOf(window_);
    if (IsSelf(child) && entry && entry->facts.role != 0) {
      if (!role) return E_POINTER;
      // The out parameter may arrive uninitialised, so it is initialised here and not cleared.
      VariantInit(role);
      role->vt = VT_I4;
      role->lVal = entry->facts.role;
      return S_OK;
    }
    return standard_->get_accRole(child, role);
  }

  // IAccessible: the system's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  // Reaches only the system's object; a name held in the entry still takes precedence in
  // get_accName.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  ~KitAccessible() { standard_->Release(); }

  // Starts at 1 for the code that created the object, which gives that reference up with Release.
  ULONG references_ = 1;
  HWND window_;
  IAccessible* standard_;
};

LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                          DWORD_PTR) {
  switch (message) {
    case WM_GETOBJECT:
      // The object id can arrive zero-extended in a 64-bit LPARAM: cut to 32 bits and read as
      // signed, 0xFFFFFFFC becomes -4, which is OBJID_CLIENT. Requests for other objects go on to
      // the default handling.
      if (static_cast<LONG>(static_cast<DWORD>(lparam)) == OBJID_CLIENT && EntryOf(window)) {
        IAccessible* standard = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(window, OBJID_CLIENT, kIidAccessible,
                                                reinterpret_cast<void**>(&standard))) &&
            standard) {
          auto* object = new KitAccessible(window, standard);
          const LRESULT result = LresultFromObject(kIidAccessible, wparam, object);
          // LresultFromObject takes the references it needs, so the creator's own is dropped here;
          // otherwise the object would never be freed.
          object->Release();
          return result;
        }
      }
      break;
    case WM_NCDESTROY:
      // This is the last message a window gets. Windows reuses handle values, so an entry left
      // behind could give its facts to an unrelated new control.
      Entries().erase(window);
      RemoveWindowSubclass(window, &Subclass, id);
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

// A second call for the same control replaces its facts as a whole and clears `untold`.
void MakeAccessible(HWND control, AccessibleFacts facts) {
  if (!control) return;
  // Asked before the assignment, because operator[] adds the entry and the control would then look
  // known and never be subclassed.
  const bool known = EntryOf(control) != nullptr;
  Entries()[control] = Entry{std::move(facts)};
  if (!known) SetWindowSubclass(control, &Subclass, 1, 0);
}

AccessibleFacts* FactsOf(HWND control) {
  Entry* entry = EntryOf(control);
  return entry ? &entry->facts : nullptr;
}

// Callers store the new text first, since the observer or a client may ask for it as soon as it
// hears of the event.
void NotifyAccessible(DWORD event, HWND control) {
  if (Observer()) Observer()(event, control);
  NotifyWinEvent(event, control, OBJID_CLIENT, CHILDID_SELF);
}

void SetAccessibleName(HWND control, std::wstring name) {
  Entry* entry = EntryOf(control);
  // An unchanged name raises no event, so repeated calls do not make a screen reader repeat
  // itself.
  if (!entry || entry->facts.name == name) return;
  entry->facts.name = std::move(name);
  NotifyAccessible(EVENT_OBJECT_NAMECHANGE, control);
}

void SetAccessibleDescription(HWND control, std::wstring description, bool announce) {
  Entry* entry = EntryOf(control);
  if (!entry) return;
  // Compared before the move below overwrites the stored text.
  const bool changed = entry->facts.description != description;
  if (changed) entry->facts.description = std::move(description);
  if (!announce) {
    if (changed) entry->untold = true;
    return;
  }
  // Say "A" was announced and "B" then set quietly, which marks `untold`. Announcing "B" finds the
  // text unchanged but still raises the event and clears the mark; announcing it once more does
  // nothing.
  if (!changed && !entry->untold) return;
  entry->untold = false;
  NotifyAccessible(EVENT_OBJECT_DESCRIPTIONCHANGE, control);
}

// Does nothing for a control without a value function. The description event is raised only when
// there is something new to tell, the value event at each call.
void AnnounceReading(HWND bar) {
  Entry* entry = EntryOf(bar);
  if (!entry || !entry->facts.value) return;
  SetAccessibleDescription(bar, entry->facts.value());
  NotifyAccessible(EVENT_OBJECT_VALUECHANGE, bar);
}

// Returning the earlier observer lets the caller put it back afterwards; an empty function turns
// observing off.
AccessibleObserver SetAccessibleObserver(AccessibleObserver observer) {
  AccessibleObserver previous = std::move(Observer());
  Observer() = std::move(observer);
  return previous;
}

}  // namespace win32
