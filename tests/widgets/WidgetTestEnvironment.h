#pragma once
// The application identity and the settings folder of a widget test run: the host's
// organisation and application names as a test host gives them, and a temporary folder
// for every settings file, removed when the run ends.

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

inline constexpr char kTestOrganisation[] = "Zelvora Test Host";
inline constexpr char kTestApplication[] = "zvhost-tests";

class WidgetTestEnvironment {
 public:
  WidgetTestEnvironment() {
    QCoreApplication::setOrganizationName(kTestOrganisation);
    QCoreApplication::setApplicationName(kTestApplication);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, settingsFolder_.path());
      QSettings::setPath(format, QSettings::SystemScope, settingsFolder_.path());
    }
  }
  const QString SettingsFolder() const { return settingsFolder_.path(); }

 private:
  QTemporaryDir settingsFolder_;
};
