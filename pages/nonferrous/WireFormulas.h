#pragma once
// The wire formulas: diameter d in millimetres, length in thousand metres, mass in
// kilograms, density in g/cm³. One square millimetre over a thousand metres is a thousand
// cubic centimetres, so the mass of a thousand metres in kilograms is the section in mm²
// times the density, with no scale factor. Pi is taken as 3.14 on these pages.
//
// The order of every operation is fixed: the last printed digit depends on it.

#include "pages/common/FormulaPage.h"

namespace tyz::wire {

inline constexpr Extended kPi = 3.14L;

// The section in mm²: the half diameter, squared, times pi.
inline Extended section(Extended d)
{
    const Extended half = ext::divide(d, 2.0L);
    const Extended square = ext::multiply(half, half);
    return ext::multiply(square, kPi);
}

// Kilograms per thousand metres; the whole factor is formed before it meets the quantity.
inline Extended massPerThousandMetres(Extended d, Extended density)
{
    return ext::multiply(section(d), density);
}

// Mode 0: the size is read before the length.
inline Extended massFromLength(const FormulaInputs& in)
{
    const Extended factor = massPerThousandMetres(in.size(), in.density);
    const Extended length = in.quantity();
    return ext::multiply(length, factor);
}

// Mode 1: the mass is read before the size.
inline Extended lengthFromMass(const FormulaInputs& in)
{
    const Extended mass = in.quantity();
    const Extended factor = massPerThousandMetres(in.size(), in.density);
    return ext::divide(mass, factor);
}

// The section area field: the size alone.
inline Extended sectionArea(const FormulaInputs& in) { return section(in.size()); }

}  // namespace tyz::wire
