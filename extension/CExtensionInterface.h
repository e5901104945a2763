/*
 * Fixes the table of virtual functions through which a host drives an extension object. A call
 * finds its function by position, so a host and an extension built separately work together only
 * while order, parameters and return types stay the same. GetVersion, in slot 1, tells which table
 * an object has and so whether the two functions of CExtensionInterface11 may be called. Text and
 * lists cross as CString and CStringArray, so both sides also have to agree on the layout of those
 * classes.
 */
#pragma once
// The operations the host calls on an extension object, in the host's slot order.
// Version 10 ends with GetBreakPointCSS (slot 38); version 11 adds slots 39 and 40.

#include "platform/CArchive.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"

// New operations belong in a derived class, after these slots: one inserted or moved here would
// shift the later ones for code built earlier. Slots 1 to 38 are pure, so an extension has to
// define them all before an object of it can be created.
class CExtensionInterface {
 public:
  virtual ~CExtensionInterface() = default;                             // 0
  virtual int GetVersion() = 0;                                         // 1
  virtual void Draw(HDC dc, const RECT* rect) = 0;                      // 2
  virtual void Properties(HWND parent) = 0;                             // 3
  virtual CString GetHtml(LPCWSTR unused) = 0;                          // 4
  virtual CString GetHeaderHtml() = 0;                                  // 5
  virtual BOOL CopyFiles(LPCWSTR folder, LPCWSTR unused) = 0;           // 6
  virtual void Move(const RECT* rect) = 0;                              // 7
  virtual void Serialize(CArchive& archive) = 0;                        // 8
  virtual BOOL UseDIV() = 0;                                            // 9
  virtual void GetMinimumSize(int& width, int& height) = 0;             // 10
  virtual CString GetBkColor() = 0;                                     // 11
  virtual CString GetBkImage() = 0;                                     // 12
  virtual CString GetUniqueName() = 0;                                  // 13
  virtual void SetUniqueName(LPCWSTR name) = 0;                         // 14
  virtual void SetSiteStructure(LPCWSTR xml) = 0;                       // 15
  virtual void SetID(int id) = 0;                                       // 16
  virtual BOOL IncludePngFix() = 0;                                     // 17
  virtual int GetURLCount() = 0;                                        // 18
  virtual CString GetURL(int index) = 0;                                // 19
  virtual void SetURL(int index, LPCWSTR url) = 0;                      // 20
  virtual CString GetStartofPageHTML() = 0;                             // 21
  virtual int GetAssetCount() = 0;                                      // 22
  virtual CString GetAssetFileName(int index) = 0;                      // 23
  virtual void SetAssetFileName(int index, LPCWSTR name) = 0;           // 24
  virtual CString GetDocumentReadyScript() = 0;                         // 25
  // The reference is not const, so the extension can add to the caller's array; with no return
  // value, that is how the result comes back. IncludeFonts has the same form.
  virtual void IncludeResource(CStringArray& resources) = 0;            // 26
  virtual CString GetTheme() = 0;                                       // 27
  virtual void SetPublishFolders(CStringArray& rules) = 0;              // 28
  virtual void SetRootFolder(LPCWSTR folder) = 0;                       // 29
  virtual void SetSharedFolder(LPCWSTR folder) = 0;                     // 30
  virtual void SetStyleSheet(LPCWSTR styleSheet) = 0;                   // 31
  virtual CString GetBeginOfBodyHTML() = 0;                             // 32
  virtual CString GetEndOfBodyHTML() = 0;                               // 33
  virtual CString GetCSS() = 0;                                         // 34
  virtual void IncludeFonts(CStringArray& fonts) = 0;                   // 35
  virtual int GetDisplayMode() = 0;                                     // 36
  virtual void LoadBreakpointData(int breakpoint, int unused) = 0;      // 37
  virtual CString GetBreakPointCSS(int, int, int breakpoint, int) = 0;  // 38
};

// Called only on objects whose GetVersion is 11 or more.
class CExtensionInterface11 : public CExtensionInterface {
 public:
  // An object of version 10 has no entries 39 and 40, so a call there would go through whatever
  // follows its table.
  virtual void SetFontLibraryFolder(LPCWSTR libraryFolder, LPCWSTR fontAwesomeFolder) = 0;  // 39
  virtual CString GetFontLibrary() = 0;                                                     // 40
};

// Compare GetVersion with >= against this, so that later versions pass too.
constexpr int kInterfaceVersionFontLibrary = 11;
