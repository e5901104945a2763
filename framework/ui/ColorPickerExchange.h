#pragma once
// Binds a colour field of a page to its colour picker: filling the page's controls shows the
// field's colour on the picker, reading them back takes the picker's colour into the field.

#include "platform/Types.h"

class CDataExchange;

// id: the picker's control id; a page without a colour picker of that id is left alone.
void DDX_ColorPicker(CDataExchange* pDX, int id, COLORREF& value);
