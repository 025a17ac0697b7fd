#pragma once
// The scoring tests still reach the driver session under its former name; everything else uses
// support/DriverFixture.h directly. This goes once they move with the rules core.
#include "support/DriverFixture.h"

namespace qf::clitest {

using test::Contains;
using test::Count;
using test::SavedBlock;
using test::SavedRoundText;
using test::SavedRow;

// The former session settled with a check that the board came to rest.
class Session : public test::DriverSession {
 public:
  Json Settle() {
    Json r = SettleReply();
    EXPECT_TRUE(r.value("idle", false)) << "the board never came to rest";
    return r;
  }
};

}  // namespace qf::clitest
