#pragma once
// Every event handler runs through dispatch(): whatever escapes the handler is caught here
// and reported, so no exception ever crosses Qt's event loop.

#include <functional>

class QString;

namespace tyz {

using Handler = std::function<void()>;
using ErrorReporter = std::function<void(const QString& message)>;

// Runs the handler; an escaping exception ends it and is handed to the error reporter
// (EAbort to nobody). Never throws.
void dispatch(const Handler& handler) noexcept;

// The reporter that dispatch() uses; the application installs the error box here.
void setErrorReporter(ErrorReporter reporter);

}  // namespace tyz
