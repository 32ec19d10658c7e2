#pragma once
// A scratch data folder and resource folder per test, on the headless
// platform, so profile and summary tests never touch a player's files.

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Globals.h"
#include "support/HeadlessPlatformFixture.h"

inline void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class ProgressFolders : public testing_support::HeadlessPlatformFixture {
 protected:
  void SetUp() override {
    HeadlessPlatformFixture::SetUp();
    savedDataPath_ = ::dataPath;
    savedGameDir_ = ::gameDir;
    dataPath = tempDir() + "/data";
    gameDir = tempDir() + "/game/";
    ::dataPath = dataPath;
    ::gameDir = gameDir;
  }
  void TearDown() override {
    ::dataPath = savedDataPath_;
    ::gameDir = savedGameDir_;
    HeadlessPlatformFixture::TearDown();
  }

  std::string dataPath;
  std::string gameDir;

 private:
  std::string savedDataPath_;
  std::string savedGameDir_;
};
