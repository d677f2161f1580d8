#pragma once
// A throw-away drive map for the file tests: a fresh folder under /tmp set as
// the process-wide drive root (and as $VEMTRA_DRIVES), restored afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/drive_map.h"

namespace plat::testing {

class TempDrivesTest : public ::testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vemtra-drives-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    DriveMap& map = DriveMap::instance();
    savedRoot_ = map.root();
    savedCurrent_ = map.currentDirectory();
    const char* env = getenv("VEMTRA_DRIVES");
    hadEnv_ = env != nullptr;
    if (env) savedEnv_ = env;
    setenv("VEMTRA_DRIVES", root_.c_str(), 1);
    map.setRoot(root_);
    map.setCurrentDirectory("C:\\");
  }

  void TearDown() override {
    DriveMap& map = DriveMap::instance();
    map.setRoot(savedRoot_);
    map.setCurrentDirectory(savedCurrent_);
    if (hadEnv_)
      setenv("VEMTRA_DRIVES", savedEnv_.c_str(), 1);
    else
      unsetenv("VEMTRA_DRIVES");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Host path below the drive root ("d/Brenhol/x.txt").
  std::string host(const std::string& relative) const { return root_ + "/" + relative; }

  // Creates a host file (and its folders) with these bytes.
  void makeFile(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path p = host(relative);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::string hostBytes(const std::string& relative) const {
    std::ifstream in(host(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string root_;

private:
  std::string savedRoot_, savedCurrent_, savedEnv_;
  bool hadEnv_ = false;
};

}  // namespace plat::testing
