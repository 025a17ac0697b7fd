// The registry lookup: exactly one live registry is found and cached; none or several give an
// error line and nullptr, and the next access looks again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "data/MasterManager.h"

namespace qf::test {
namespace {

using Lines = std::vector<std::string>;
// Log tests compare these texts with whole log lines, so a change to the wording of either message
// breaks them.
constexpr const char* kNotFound = "SingletonScriptable Object Not Found!!!";
constexpr const char* kMultiple = "Multiple SingletonScriptable Objects!!!";

// Every registry is built over the fixture's own members, so it must not outlive the test body.
// Make hands over ownership through a unique_ptr, which lets a test end a registry's life with
// reset at a chosen moment.
struct MasterManagerTest : ServicesFixture {
  std::unique_ptr<MasterManager> Make() { return std::make_unique<MasterManager>(prefs, log, platform, config); }

  // All six accessors, null or not.
  std::vector<bool> Present() {
    // Each accessor does its own lookup, so one call of Present adds six error lines when no
    // registry can be found.
    return {MasterManager::Settings() != nullptr,       MasterManager::Inventory() != nullptr,
            MasterManager::TextRepo() != nullptr,       MasterManager::MySoundManager() != nullptr,
            MasterManager::VibrationManager() != nullptr, MasterManager::AppsflyerManager() != nullptr};
  }
};

TEST_F(MasterManagerTest, NoRegistryLogsNotFoundOnEveryAccessAndYieldsNothing) {
  EXPECT_EQ(MasterManager::Instance(), nullptr);
  EXPECT_EQ(Present(), std::vector<bool>(6, false));
  // Seven lines are one from Instance plus six from Present.
  EXPECT_EQ(ErrorLines(), Lines(7, kNotFound)) << "one line per access: nothing was cached";
}

TEST_F(MasterManagerTest, OneRegistryIsFoundAndHandsOutItsOwnServices) {
  auto registry = Make();
  EXPECT_EQ(MasterManager::Instance(), registry.get());
  EXPECT_EQ(MasterManager::Settings(), registry->settings.get());
  EXPECT_EQ(MasterManager::Inventory(), registry->inventory.get());
  EXPECT_EQ(MasterManager::TextRepo(), registry->textRepo.get());
  EXPECT_EQ(MasterManager::MySoundManager(), registry->mySoundManager.get());
  EXPECT_EQ(MasterManager::VibrationManager(), registry->vibrationManager.get());
  EXPECT_EQ(MasterManager::AppsflyerManager(), registry->appsflyerManager.get());
  EXPECT_EQ(Present(), std::vector<bool>(6, true));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MasterManagerTest, TwoRegistriesLogMultipleAndYieldNothingUntilOneIsGone) {
  auto first = Make();
  auto second = Make();
  EXPECT_EQ(MasterManager::Instance(), nullptr);
  EXPECT_EQ(MasterManager::Settings(), nullptr);
  // Instance and Settings each failed once, which makes two lines.
  EXPECT_EQ(ErrorLines(), Lines(2, kMultiple));

  // The failed lookups left nothing cached, so with one registry gone the next access finds the
  // other.
  first.reset();
  EXPECT_EQ(MasterManager::Instance(), second.get());
  // The count stays at two because a successful lookup logs nothing.
  EXPECT_EQ(ErrorLines().size(), 2u);
}

TEST_F(MasterManagerTest, LookupIsRetriedOnceARegistryAppears) {
  EXPECT_EQ(MasterManager::Inventory(), nullptr);
  auto registry = Make();
  EXPECT_EQ(MasterManager::Inventory(), registry->inventory.get());
  // Only the access made before the registry existed logged a line.
  EXPECT_EQ(ErrorLines(), Lines{kNotFound});
}

TEST_F(MasterManagerTest, CachedRegistryThatIsDestroyedIsNotHandedOutAgain) {
  auto registry = Make();
  ASSERT_EQ(MasterManager::Instance(), registry.get());  // now cached
  // Destruction has to drop the cached pointer too; otherwise Instance would return the address of
  // a dead object.
  registry.reset();
  EXPECT_EQ(MasterManager::Instance(), nullptr);
  EXPECT_EQ(ErrorLines(), Lines{kNotFound});

  auto replacement = Make();
  EXPECT_EQ(MasterManager::Instance(), replacement.get());
}

TEST_F(MasterManagerTest, SecondRegistryMadeAfterTheLookupDoesNotReplaceTheCachedOne) {
  auto registry = Make();
  ASSERT_EQ(MasterManager::Instance(), registry.get());
  // Two registries are alive now. A fresh lookup would log the multiple error and give nullptr, so
  // getting the first one back proves that the cached pointer was used.
  auto late = Make();
  EXPECT_EQ(MasterManager::Instance(), registry.get());
  registry.reset();
  EXPECT_EQ(MasterManager::Instance(), late.get()) << "the survivor is found by a fresh lookup";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MasterManagerTest, ServicesAreBuiltFromTheConfiguration) {
  // The values are changed before Make so that the services are built from them and not from the
  // defaults in the fixture.
  config.inventory.diamond = 77;
  config.inventory.hammerPrice = 9;
  config.settings.initialMode = Mode::Move;
  config.sound.databaseName = "Sfx";
  auto registry = Make();
  EXPECT_EQ(MasterManager::Inventory()->diamond, 77);
  EXPECT_EQ(MasterManager::Inventory()->hammerPrice, 9);
  EXPECT_EQ(MasterManager::Settings()->mode, Mode::Move);
  EXPECT_EQ(MasterManager::MySoundManager()->mySoundDatabaseName, "Sfx");
  EXPECT_TRUE(prefs.All().empty()) << "building the registry loads and writes nothing";
}

TEST(MasterManagerNoLog, LookupErrorsStillReachStderrWithoutALog) {
  // This test does not use the fixture, so it clears the log itself. Capturing starts before the
  // lookup, because text written earlier would be missed.
  SingletonScriptableLog::SetLog(nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(MasterManager::Instance(), nullptr);
  // A search is enough here, since stderr may carry other text around the message.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(kNotFound), std::string::npos);
}

}  // namespace
}  // namespace qf::test
