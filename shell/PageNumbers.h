#pragma once
// The two pages of the page frame that are not catalogue pages. A catalogue page's number
// is the one its declaration's name (abcPageN) gives; PageCatalogues.h has them all.

namespace tyz {

inline constexpr int kStartPage = 10;
inline constexpr int kAdvertisingPage = 41;

}  // namespace tyz
