#pragma once
// The layout page, one pixel per page unit.

inline constexpr int kSheetWidth = 795;
inline constexpr int kSheetHeight = 1124;
