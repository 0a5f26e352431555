// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvella {
namespace {

// An odd n returns a failure with a message. An even n returns n / 2, which converts to a success.
ResultOf<int> Half(int n) {
  if (n % 2 != 0) return ResultOf<int>::Fail(std::to_string(n) + " is odd");
  return n / 2;
}

// ok() and the bool conversion agree. value() and * give the same value, and error() is empty on
// success.
TEST(Result, ValueOrMessage) {
  const ResultOf<int> half = Half(8);
  ASSERT_TRUE(half.ok());
  EXPECT_TRUE(static_cast<bool>(half));
  EXPECT_EQ(half.value(), 4);
  EXPECT_EQ(*half, 4);
  EXPECT_EQ(half.error(), "");

  const ResultOf<int> odd = Half(7);
  EXPECT_FALSE(odd.ok());
  EXPECT_FALSE(static_cast<bool>(odd));
  EXPECT_EQ(odd.error(), "7 is odd");
}

TEST(Result, EmptyValueIsStillSuccessAndEmptyMessageStillFailure) {
  // Success is having a value, not having no message: an empty string is a
  // value, and a failure stays one whatever its message.
  const ResultOf<std::string> empty = std::string();
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(*empty, "");
  // Both the typed and the value-less Result treat Fail with an empty message as a failure.
  EXPECT_FALSE(ResultOf<std::string>::Fail("").ok());
  EXPECT_FALSE(Result::Fail("").ok());
}

TEST(Result, MembersAndMovingOut) {
  ResultOf<std::vector<std::string>> lines = std::vector<std::string>{"()", "Prgm"};
  EXPECT_EQ(lines->size(), 2u);
  lines->push_back("EndPrgm");
  // value() on an rvalue lets the vector be moved out after it was changed through ->.
  const std::vector<std::string> taken = std::move(lines).value();
  EXPECT_EQ(taken.back(), "EndPrgm");
}

// A move-only value can be stored, moved between results and taken out with * on an rvalue.
TEST(Result, MoveOnlyValue) {
  ResultOf<std::unique_ptr<int>> owned = std::make_unique<int>(5);
  ASSERT_TRUE(owned.ok());
  EXPECT_EQ(**owned, 5);
  ResultOf<std::unique_ptr<int>> moved = std::move(owned);
  const std::unique_ptr<int> kept = *std::move(moved);
  EXPECT_EQ(*kept, 5);
  EXPECT_EQ(ResultOf<std::unique_ptr<int>>::Fail("none").error(), "none");
}

TEST(ResultDeathTest, ReadingTheValueOfAFailureStops) {
  const ResultOf<std::string> failed = ResultOf<std::string>::Fail("no name");
  // Reading the value of a failure ends the process; the empty pattern accepts any message it
  // prints.
  EXPECT_DEATH((void)failed.value(), "");
}

// Result::Ok() and a default-built Result are both successes with an empty error.
TEST(Result, WithoutValue) {
  EXPECT_TRUE(Result::Ok().ok());
  EXPECT_EQ(Result::Ok().error(), "");
  EXPECT_TRUE(Result().ok());
  const Result failed = Result::Fail("Could not write \"a.dat\".");
  EXPECT_FALSE(failed.ok());
  EXPECT_FALSE(static_cast<bool>(failed));
  EXPECT_EQ(failed.error(), "Could not write \"a.dat\".");
}

}  // namespace
}  // namespace corvella
