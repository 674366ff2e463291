// The number rules through a page's controls: quantities at the edge of the extended range
// keep their digits from the input field to the result field.

#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "shell/TyzMainFrm.h"

using namespace testing_support;

namespace {

class NumbersOnAPage : public testing_support::PageTest {};

TEST_F(NumbersOnAPage, QuantitiesAtTheEdgeOfTheRangeKeepTheirDigits)
{
    testing_support::PageDriver p(form.get(), "abcPage4");
    runSingleListCases(p, {"RadioGroup5", "ComboBox4", "Edit7", "Button9", "Edit8"}, {
        {0, 1, "100000e-4935", "9.46E-4930"},
        {0, 1, "24.3e-4932", "2.29878E-4930"},
        {0, 1, "9545E906", "9.02957E910"},
    });
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
