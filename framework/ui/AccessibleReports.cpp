/*
 * Ties each widget class to the report class that describes it to accessibility clients; a further
 * control type with its own report needs its own line here.
 */
#include "framework/ui/AccessibleReports.h"

#include <QComboBox>

#include "framework/ui/CAccessibleColorPicker.h"
#include "framework/ui/CAccessibleColorPopup.h"
#include "framework/ui/CAccessibleComboBox.h"
#include "framework/ui/CColorPicker.h"
#include "framework/ui/CColorPopup.h"
#include "framework/ui/InstallAccessibleReport.h"

void InstallAccessibleReports() {
  InstallAccessibleReport<QComboBox, CAccessibleComboBox>();
  InstallAccessibleReport<CColorPicker, CAccessibleColorPicker>();
  InstallAccessibleReport<CColorPopup, CAccessibleColorPopup>();
}
