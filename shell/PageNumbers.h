#pragma once
// The pages of the page frame, by number: abcPage1 to abcPage58 but for the unused numbers.

#include <array>

namespace tyz {

inline constexpr std::array<int, 52> kPageNumbers = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 15, 16, 17, 18, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
    42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58,
};

inline constexpr int kStartPage = 10;
inline constexpr int kAdvertisingPage = 41;

}  // namespace tyz
