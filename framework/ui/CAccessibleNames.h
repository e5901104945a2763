#pragma once
// Every control of a dialog is found by what the user reads: a label names the control it is
// the buddy label of, without its mnemonic mark, and a button or group box is named by its own
// text. Screen readers, and tools that drive programs through the accessibility bus, rely on it.

class QLabel;
class QString;
class QWidget;

class CAccessibleNames {
 public:
  // The text without its "&" marks ("&&" reads as "&").
  static QString WithoutMnemonics(const QString& text);
  // Names the control by the label text.
  static void NameByLabel(QWidget& control, const QString& labelText);
  // Names every buddy of every label inside the window by its label; a control already named
  // explicitly keeps its name. Run once the window's controls and buddies are made.
  static void NameByLabels(QWidget& window);
  // Changes a label's text and renames its buddy with it.
  static void SetLabelText(QLabel& label, const QString& text);
};
