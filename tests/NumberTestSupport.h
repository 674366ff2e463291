#pragma once
// Helpers for the tests of the number rules. They need the number library alone, so those
// tests run without a window.

#include <gtest/gtest.h>

#include <QChar>
#include <QString>

#include "numbers/NumberText.h"
#include "numbers/Exceptions.h"

namespace testing_support {

// The message of the exception the call raises; a failure when it raises none.
template <class Call>
QString messageOf(Call call)
{
    try {
        call();
    } catch (const tyz::Exception& e) {
        return e.message();
    }
    ADD_FAILURE() << "nothing was thrown";
    return QString();
}

// Sets the decimal separator of the number conversions for a test's lifetime.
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

// Runs the body once under each decimal separator, the point first; a failure names the
// separator in force.
template <class Body>
void underEitherSeparator(Body body)
{
    for (QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        SeparatorScope scope(separator);
        body();
    }
}

}  // namespace testing_support
