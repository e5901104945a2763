/*
 * Offers registry-style keys and string values on top of QSettings. Create turns a key path into a
 * handle with its own QSettings, SetStringValue and QueryValue work within that handle's group,
 * and Close writes pending changes and frees the handle. Results are reported as registry error
 * codes.
 */
#include "framework/ui/CRegKeyEx.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

// An open key, or the root when default-constructed. The root has no settings, so callers must
// test IsRoot before using them.
class CRegistryKeyHandle {
 public:
  CRegistryKeyHandle() = default;
  CRegistryKeyHandle(const QString& organisation, const QString& application, const QString& group)
      : settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation, application)),
        organisation_(organisation),
        application_(application),
        group_(group) {
    // From here on, value names given to settings are relative to this group.
    if (!group_.isEmpty()) settings->beginGroup(group_);
  }
  bool IsRoot() const { return settings == nullptr; }
  const QString& Organisation() const { return organisation_; }
  const QString& Application() const { return application_; }
  const QString& Group() const { return group_; }

  std::unique_ptr<QSettings> settings;

 private:
  QString organisation_;
  QString application_;
  QString group_;
};

namespace {

CRegistryKeyHandle currentUserRoot;

QString ToText(LPCWSTR text) { return text != nullptr ? QString::fromUtf16(text) : QString(); }

// The components of a key path; nothing when one is empty or holds the store's group separator.
std::optional<QStringList> PathComponents(const QString& path) {
  // An empty path splits into one empty component and is refused, as is a trailing backslash. A
  // slash would add a level once the components are joined.
  QStringList components = path.split(u'\\');
  for (const QString& component : components) {
    if (component.isEmpty() || component.contains(u'/')) return std::nullopt;
  }
  return components;
}

// The key that a path below a parent names, made but not yet open.
std::unique_ptr<CRegistryKeyHandle> KeyBelow(const CRegistryKeyHandle& parent, const QString& path) {
  const std::optional<QStringList> components = PathComponents(path);
  if (!components) return nullptr;
  // Below an open key the path only extends the group: "A\B" under group "G" gives "G/A/B" in the
  // same store.
  if (!parent.IsRoot()) {
    const QString below = components->join(u'/');
    const QString group = parent.Group().isEmpty() ? below : parent.Group() + u'/' + below;
    return std::make_unique<CRegistryKeyHandle>(parent.Organisation(), parent.Application(), group);
  }
  constexpr qsizetype kStoreDepth = 3;
  // Below the root the path must name a store: "Software\Org\App\X\Y" opens organisation Org,
  // application App and group "X/Y". With just three components the group is empty.
  if (components->size() < kStoreDepth || components->front().compare(u"Software", Qt::CaseInsensitive) != 0) {
    return nullptr;
  }
  return std::make_unique<CRegistryKeyHandle>(components->at(1), components->at(2),
                                              components->mid(kStoreDepth).join(u'/'));
}

// A separator in a value name would reach into another group.
bool IsValidValueName(const QString& name) { return !name.contains(u'/') && !name.contains(u'\\'); }

}  // namespace

const HKEY HKEY_CURRENT_USER = &currentUserRoot;

// The result of the final flush is lost here; a caller who must know whether the values were
// stored calls Close or Flush first.
CRegKeyEx::~CRegKeyEx() { Close(); }

LONG CRegKeyEx::Create(HKEY parent, LPCWSTR keyPath, LPWSTR, DWORD, REGSAM, void*, DWORD* disposition) {
  if (parent == nullptr) return ERROR_INVALID_HANDLE;
  std::unique_ptr<CRegistryKeyHandle> key = KeyBelow(*parent, ToText(keyPath));
  if (key == nullptr) return ERROR_INVALID_PARAMETER;
  if (key->settings->status() != QSettings::NoError) return ERROR_ACCESS_DENIED;
  if (disposition != nullptr) {
    // A key counts as existing only if it holds a value or a subkey.
    const bool existed = !key->settings->childKeys().isEmpty() || !key->settings->childGroups().isEmpty();
    *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  }
  // The key held so far is closed only after all checks, so a failed Create leaves it open.
  Close();
  m_hKey = key.release();
  return ERROR_SUCCESS;
}

// The handle is freed even when the flush fails; the result still tells of the failure. Closing
// twice is harmless and succeeds.
LONG CRegKeyEx::Close() {
  if (m_hKey == nullptr) return ERROR_SUCCESS;
  const LONG result = Flush();
  delete m_hKey;
  m_hKey = nullptr;
  return result;
}

// Sizes are in bytes and include the terminator: "abc" needs 8. A call with a null buffer just
// asks for the size.
LONG CRegKeyEx::QueryValue(LPWSTR buffer, LPCWSTR valueName, DWORD* bytes) {
  if (m_hKey == nullptr || m_hKey->IsRoot()) return ERROR_INVALID_HANDLE;
  if (bytes == nullptr) return ERROR_INVALID_PARAMETER;
  const QString name = ToText(valueName);
  if (!IsValidValueName(name) || !m_hKey->settings->contains(name)) return ERROR_FILE_NOT_FOUND;
  const QVariant value = m_hKey->settings->value(name);
  // A value of another type reads as empty text, which needs 2 bytes.
  const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
  const DWORD needed = static_cast<DWORD>((text.size() + 1) * sizeof(char16_t));
  // The caller's room must be read before the needed size overwrites it.
  const DWORD room = *bytes;
  *bytes = needed;
  if (buffer == nullptr) return ERROR_SUCCESS;
  // The buffer stays untouched, and the caller already has the size for a second try.
  if (room < needed) return ERROR_MORE_DATA;
  std::memcpy(buffer, text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
  buffer[text.size()] = u'\0';
  return ERROR_SUCCESS;
}

LONG CRegKeyEx::SetStringValue(LPCWSTR text, LPCWSTR valueName) {
  if (m_hKey == nullptr || m_hKey->IsRoot()) return ERROR_INVALID_HANDLE;
  if (text == nullptr) return ERROR_INVALID_PARAMETER;
  const QString name = ToText(valueName);
  if (name.isEmpty() || !IsValidValueName(name)) return ERROR_INVALID_PARAMETER;
  m_hKey->settings->setValue(name, QString::fromUtf16(text));
  // QSettings may store the value later, so a write error can first show in Flush or Close.
  return m_hKey->settings->status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG CRegKeyEx::Flush() {
  if (m_hKey == nullptr || m_hKey->IsRoot()) return ERROR_INVALID_HANDLE;
  m_hKey->settings->sync();
  return m_hKey->settings->status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}
