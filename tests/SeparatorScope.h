#pragma once
// Sets the decimal separator of the number conversions for a test's lifetime. Needs the
// number library alone, so the number tests can use it without a window.

#include <QChar>

#include "pages/common/NumberText.h"

namespace testing_support {

class SeparatorScope {
public:
    explicit SeparatorScope(QChar separator) : m_previous(tyz::LocaleDecimalSeparator())
    {
        tyz::setLocaleDecimalSeparator(separator);
    }
    ~SeparatorScope() { tyz::setLocaleDecimalSeparator(m_previous); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    QChar m_previous;
};

}  // namespace testing_support
