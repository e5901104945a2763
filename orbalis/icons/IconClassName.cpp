/*
 * Makes class names by replacement: "arrow up.1" becomes "arrow-up-1".
 */
#include "orbalis/icons/IconClassName.h"

CString MakeIconClassName(const CString& identifier) {
  CString name = identifier;
  name.Replace(u' ', u'-');
  name.Replace(u'.', u'-');
  return name;
}
