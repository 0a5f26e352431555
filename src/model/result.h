// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an operation that can fail hands back: its value, or a message for the
// user saying why there is none. Failure is an ordinary value, not an
// exception: the caller checks ok() and shows error() when it is false.
//
//   ResultOf<std::string> r = CheckCalculatorName(typed, "program name");
//   if (!r.ok()) return Result::Fail(r.error());
//   Use(*r);
//
// `Result` is the form with no value: it says only whether the work was done.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace corvella {

template <typename T>
class ResultOf {
 public:
  // Success holding the value; a plain `return value;` gives this.
  ResultOf(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)

  static ResultOf Fail(std::string message) { return ResultOf(Failed{std::move(message)}); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  // Why there is no value; empty when there is one.
  const std::string& error() const { return error_; }

  // The value; only when ok().
  const T& value() const& {
    CheckHasValue();
    return *value_;
  }
  T& value() & {
    CheckHasValue();
    return *value_;
  }
  // From a temporary the value is moved out, so that a loop over
  // `Make().value()` does not outlive what it loops over.
  T value() && {
    CheckHasValue();
    return std::move(*value_);
  }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  T operator*() && { return std::move(*this).value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

 private:
  // Reading the value of a failure is a fault in the caller: stop at once
  // rather than read a value that is not there.
  void CheckHasValue() const {
    if (!ok()) std::abort();
  }

  struct Failed {
    std::string message;
  };
  explicit ResultOf(Failed failed) : error_(std::move(failed.message)) {}

  std::optional<T> value_;
  std::string error_;
};

template <>
class ResultOf<void> {
 public:
  ResultOf() = default;  // done
  static ResultOf Ok() { return ResultOf(true, {}); }
  static ResultOf Fail(std::string message) { return ResultOf(false, std::move(message)); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok(); }

  // Why the work was not done; empty when it was.
  const std::string& error() const { return error_; }

 private:
  ResultOf(bool ok, std::string message) : ok_(ok), error_(std::move(message)) {}

  bool ok_ = true;
  std::string error_;
};

// Whether the work was done, or why not.
using Result = ResultOf<void>;

}  // namespace corvella
