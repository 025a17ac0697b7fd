// Outgoing links: only the game's configured addresses reach the device.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "platform/Platform.h"
#include "ui/CommonUtils.h"

namespace qf::test {
namespace {

// Runs the link component on a scene object with a recording opener in place of the device, so
// each test can compare what was opened with how many error lines were logged. SetUp wires the
// opener and three addresses before any call.
struct CommonUtilsTest : EngineFixture {
  RecordingUrlOpener opened;
  CommonUtils& utils = scene.CreateObject("Canvas")->AddComponent<CommonUtils>();
  void SetUp() override {
    utils.links = &opened;
    utils.supportEmail = "help@game.example";
    utils.marketUrl = "market://details?id=game";
    utils.privacyUrl = "https://game.example/privacy";
  }
  int Errors() const {
    int n = 0;
    for (const LogLine& l : log.Lines()) n += l.error;
    return n;
  }
};

TEST_F(CommonUtilsTest, TheThreeOwnAddressesOpen) {
  utils.Email();
  utils.Rate();
  utils.OpenUrl("https://game.example/privacy");
  EXPECT_EQ(opened.opened(), (std::vector<std::string>{"mailto:help@game.example?subject=Contact%20Us%20From%20Quillfall",
                                                        "market://details?id=game", "https://game.example/privacy"}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CommonUtilsTest, AnyOtherAddressIsRefusedWithAnErrorLine) {
  // The last two are near misses: one extends the privacy address by a character, the other lacks
  // the subject that Email adds, so a prefix match would not do.
  for (const char* other : {"https://elsewhere.example/", "file:///etc/passwd", "https://game.example/privacy2",
                            "mailto:help@game.example"})
    utils.OpenUrl(other);
  EXPECT_TRUE(opened.opened().empty());
  EXPECT_EQ(Errors(), 4);
}

TEST_F(CommonUtilsTest, ALinkDroppedAtLoadLeavesItsControlDoingNothing) {
  utils.supportEmail.clear();
  utils.privacyUrl.clear();
  utils.Email();
  // Both sides are empty here, so equality alone must not open it.
  utils.OpenUrl(utils.privacyUrl);
  EXPECT_TRUE(opened.opened().empty());
  EXPECT_EQ(Errors(), 0) << "the load said it once";
}

}  // namespace
}  // namespace qf::test
