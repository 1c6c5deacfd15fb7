#pragma once
// Errors travel as values: a code the GUI and CLI translate to a message
// number, plus a context text that names what failed (a path, a field).
#include <string>
#include <tl/expected.hpp>

namespace veltro::core {

enum class ErrorCode {
  FileError,        // any file error while opening or saving: message 9002
  NotADocument,     // the first four bytes are not a version tag: message 9065
  WrongSize,        // a file or image of the wrong length
  VersionNotHandled,
  InvalidArgument,
};

struct Error {
  ErrorCode code;
  std::string context;
};

template <class T>
using Result = tl::expected<T, Error>;

inline tl::unexpected<Error> Fail(ErrorCode code, std::string context) {
  return tl::unexpected<Error>(Error{code, std::move(context)});
}

}  // namespace veltro::core
