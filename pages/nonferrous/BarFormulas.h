#pragma once
// Bar and sheet formulas. A section in mm² over a length in metres is a volume in cm³, so
// section × density × length is a mass in grams; 1000 turns grams into kilograms. The order
// of every operation is fixed (the last printed digit depends on it), and so is the order
// in which the texts are read: the first bad text in that order is the one reported.
// Pi is taken as 3.14 on these pages.

#include "pages/common/FormulaPage.h"

namespace tyz::bar {

inline constexpr Extended kPi = 3.14L;
inline constexpr Extended kGramsPerKilogram = 1000.0L;

// Grams per metre of a square bar: the side squared, times the density.
inline Extended squarePerMetre(Extended side, Extended density)
{
    return ext::multiply(ext::multiply(side, side), density);
}

// Grams per metre of a round bar: d × d first, then pi, then the quarter, then the density.
inline Extended roundPerMetre(Extended d, Extended density)
{
    Extended t = ext::multiply(d, d);
    t = ext::multiply(t, kPi);
    t = ext::divide(t, 4.0L);
    return ext::multiply(t, density);
}

// Mode 0: the size is read before the length; the division by 1000 comes last.
template <Extended (*PerMetre)(Extended, Extended)>
Extended massFromLength(const FormulaInputs& in)
{
    const Extended perMetre = PerMetre(in.size(), in.density);
    const Extended length = in.quantity();
    return ext::divide(ext::multiply(perMetre, length), kGramsPerKilogram);
}

// Mode 1: the mass is read (and made grams) before the size; one division last.
template <Extended (*PerMetre)(Extended, Extended)>
Extended lengthFromMass(const FormulaInputs& in)
{
    const Extended grams = ext::multiply(in.quantity(), kGramsPerKilogram);
    const Extended perMetre = PerMetre(in.size(), in.density);
    return ext::divide(grams, perMetre);
}

// Sheet: kilograms of an area in m² of a thickness in mm; the density comes last.
inline Extended sheetMassFromArea(const FormulaInputs& in)
{
    const Extended thickness = in.size();
    const Extended area = in.quantity();
    return ext::multiply(ext::multiply(area, thickness), in.density);
}

inline Extended sheetAreaFromMass(const FormulaInputs& in)
{
    const Extended mass = in.quantity();
    const Extended thickness = in.size();
    return ext::divide(mass, ext::multiply(thickness, in.density));
}

}  // namespace tyz::bar
