#pragma once
// A scratch data folder and resource folder per test, on the headless
// platform, so profile and summary tests never touch a player's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

inline platform::HeadlessPlatform& progressHeadless() {
  static platform::HeadlessPlatform* headless = [] {
    auto* p = new platform::HeadlessPlatform();
    platform::install(p);
    return p;
  }();
  return *headless;
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class ProgressFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    progressHeadless();
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("marrowstone-progress-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    savedDataPath_ = ::dataPath;
    savedGameDir_ = ::gameDir;
    dataPath = (root_ / "data").string();
    gameDir = (root_ / "game").string() + "/";
    ::dataPath = dataPath;
    ::gameDir = gameDir;
  }
  void TearDown() override {
    ::dataPath = savedDataPath_;
    ::gameDir = savedGameDir_;
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::string dataPath;
  std::string gameDir;

 private:
  std::filesystem::path root_;
  std::string savedDataPath_;
  std::string savedGameDir_;
};
