#pragma once
// The reports the accessibility bus gets for the framework's own controls, installed at once.

// Makes every combo box, colour picker and palette popup made from now on report through the
// framework's reports (CAccessibleComboBox, CAccessibleColorPicker, CAccessibleColorPopup);
// runs once. Qt keeps the report it made first for each widget, so the dialogs, and a control
// made on its own, call it before any of these controls exists.
void InstallAccessibleReports();
