#pragma once
// What the editor window tells the user of a failure caught on its way.

#include <QString>

// The message of the exception being handled as zvhost words it (CurrentFailureMessage);
// called inside a catch block.
QString CurrentFailureText();
