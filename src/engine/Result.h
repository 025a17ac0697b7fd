#pragma once
// Either a value or the reason there is none. Loaders and readers hand failures back as values so
// that a bad file becomes a log line at the caller instead of an exception crossing the game.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace qf {

template <class T>
class [[nodiscard]] Result {
 public:
  static Result Ok(T value) { return Result(std::move(value)); }
  static Result Fail(std::string error) { return Result(std::nullopt, std::move(error)); }

  bool ok() const { return value_.has_value(); }

  // Reading the value of a failure is a bug in the caller; stop loudly rather than hand out
  // an empty object that looks like data.
  const T& value() const {
    if (!value_) Die();
    return *value_;
  }
  T& value() {
    if (!value_) Die();
    return *value_;
  }

  // Empty for a success.
  const std::string& error() const { return error_; }

 private:
  explicit Result(T value) : value_(std::move(value)) {}
  Result(std::nullopt_t, std::string error) : error_(std::move(error)) {}

  [[noreturn]] void Die() const {
    std::fprintf(stderr, "qf::Result: value() of a failed result: %s\n", error_.c_str());
    std::abort();
  }

  std::optional<T> value_;
  std::string error_;
};

}  // namespace qf
