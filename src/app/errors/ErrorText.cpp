/*
 * Rethrows a captured exception to read its type and message. Type names are demangled where
 * cxxabi.h exists and used raw elsewhere, so the text can differ between compilers.
 */
#include "app/errors/ErrorText.h"

#include "platform/core/AppError.h"

#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

namespace {

QString typeName(const std::type_info& type) {
#if __has_include(<cxxabi.h>)
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) {
        return QString::fromUtf8(demangled.get());
    }
#endif
    return QString::fromUtf8(type.name());
}

}  // namespace

QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return typeName(typeid(e)) + QStringLiteral(": ") + e.text();
    } catch (const std::exception& e) {
        // typeid looks through the reference to the thrown type: a std::runtime_error is named as
        // such.
        return typeName(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error (not a std::exception)");
    }
}
