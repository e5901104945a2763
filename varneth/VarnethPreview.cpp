#include "varneth/CZelvoraExtension.h"

namespace varneth {

void CZelvoraExtension::Draw(HDC, const RECT*) {}
void CZelvoraExtension::GetMinimumSize(int& width, int& height) { width = height = 10; }

}  // namespace varneth
