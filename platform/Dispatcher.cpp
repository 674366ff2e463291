#include "platform/Dispatcher.h"

#include "numbers/Exceptions.h"

#include <QString>
#include <cstdio>

namespace tyz {

namespace {
ErrorReporter& reporterSlot()
{
    static ErrorReporter reporter;
    return reporter;
}

void report(const QString& message) noexcept
{
    try {
        if (reporterSlot())
            reporterSlot()(message);
        else
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    } catch (...) {
        // A failing report must not take the program down.
    }
}
}  // namespace

void setErrorReporter(ErrorReporter reporter) { reporterSlot() = std::move(reporter); }

void dispatch(const Handler& handler) noexcept
{
    try {
        if (handler)
            handler();
    } catch (const EAbort&) {
        // A silent abort is reported by nothing.
    } catch (const Exception& e) {
        report(e.message());
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("Unknown exception"));
    }
}

}  // namespace tyz
