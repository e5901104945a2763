#include "orbalis/CZelvoraExtension.h"

namespace orbalis {

void CZelvoraExtension::Draw(HDC, const RECT*) {}
void CZelvoraExtension::GetMinimumSize(int& width, int& height) { width = height = 10; }

}  // namespace orbalis
