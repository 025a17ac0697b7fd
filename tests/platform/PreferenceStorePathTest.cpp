/*
 * Checks which folder DefaultPreferencePath() picks for different values of XDG_DATA_HOME and
 * HOME, and that it creates the folder. The fixture saves both variables, each test sets them
 * through Put() before the call, and TearDown() restores them the same way. The environment
 * belongs to the whole process, so these tests must not run beside other threads that read it.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"

namespace qf {
namespace {

// The variables are put back after each test so other tests see the real environment.
class PreferenceStorePath : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied at once because a later setenv() may invalidate the pointer from
      // getenv(). An unset variable is kept as nullopt, apart from one set to an empty string.
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Put(name, value);
  }
  static void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }

  test::ScratchFolder folder_;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PreferenceStorePath, UsesAnAbsoluteXdgDataHomeElseHomeAndCreatesTheFolder) {
  const std::string data = folder_.File("data");
  const std::string home = folder_.File("home");
  struct Case {
    const char* name;
    std::optional<std::string> dataHome;
    std::string expected;
  };
  const Case cases[] = {
      {"absolute XDG_DATA_HOME", data, data + "/Quillfall"},
      {"unset XDG_DATA_HOME", std::nullopt, home + "/.local/share/Quillfall"},
      {"empty XDG_DATA_HOME", std::string(), home + "/.local/share/Quillfall"},
      {"relative XDG_DATA_HOME", std::string("relative/data"), home + "/.local/share/Quillfall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three cases expect the same folder under home. Without this removal, one left by an earlier
    // case would satisfy the is_directory check.
    std::filesystem::remove_all(folder_.Path() / "data");
    std::filesystem::remove_all(folder_.Path() / "home");
    Put("XDG_DATA_HOME", c.dataHome);
    Put("HOME", home);
    EXPECT_EQ(DefaultPreferencePath(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  EXPECT_FALSE(std::filesystem::exists("relative")) << "a relative XDG_DATA_HOME must not create folders";
}

// A relative HOME would tie the player's data to the folder the game was started from; like a
// relative XDG_DATA_HOME it is passed over, for the account's home directory.
TEST_F(PreferenceStorePath, PassesOverAnUnusableHomeForTheAccountsHome) {
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  ASSERT_TRUE(std::filesystem::path(account->pw_dir).is_absolute());
  // The path is copied before DefaultPreferencePath() runs, since another account lookup may
  // overwrite the static record getpwuid() returned. It lies in the real home, so the test
  // compares the path only and removes nothing there.
  const std::string expected = std::string(account->pw_dir) + "/.local/share/Quillfall";
  const std::optional<std::string> homes[] = {std::string("relative/home"), std::string(), std::nullopt};
  for (const auto& home : homes) {
    SCOPED_TRACE(home ? "HOME='" + *home + "'" : "no HOME");
    Put("XDG_DATA_HOME", std::nullopt);
    Put("HOME", home);
    EXPECT_EQ(DefaultPreferencePath(), expected);
  }
  EXPECT_FALSE(std::filesystem::exists("relative")) << "a relative HOME must not create folders";
}

}  // namespace
}  // namespace qf
