#pragma once
// The exception family that handlers raise. Every exception that escapes a handler is
// caught by the dispatcher and reported in the error box; EAbort ends a handler silently.

#include <QString>
#include <exception>

namespace tyz {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

#define TYZ_EXCEPTION(Name)                                          \
    class Name : public Exception {                                  \
    public:                                                          \
        explicit Name(QString message) : Exception(std::move(message)) {} \
    };

TYZ_EXCEPTION(EConvertError)
TYZ_EXCEPTION(EInvalidOperation)
TYZ_EXCEPTION(EOutOfResources)
TYZ_EXCEPTION(EMathError)
#undef TYZ_EXCEPTION

class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}
};

// Ends the running handler quietly: the error box shows nothing for it.
[[noreturn]] inline void SilentAbort() { throw EAbort(); }

}  // namespace tyz
