// Scripts and script paths an attacker or an unlucky player could hand the built game:
//   kickpals --headless --script FILE --data-dir DIR
// Whatever they are, the game ends at once with its exit code and one readable line, never
// hangs on them, never fills the memory, never echoes raw bytes or a line of a hundred thousand.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Outcome {
  int exitCode = -1;  // 124: still running at the deadline
  std::string messages;
};

// The game played with `script` as its --script argument, stopped if it runs past 30 s.
Outcome Play(const std::string& script) {
  const testing_support::TemporaryDirectory data;
  const fs::path log = data / "stderr.log";
  const std::string command = "timeout 30 " + Quoted((fs::path(KP_BINARY_DIR) / "kickpals").string()) +
                              " --headless --script " + Quoted(script) + " --data-dir " + Quoted((data / "d").string()) +
                              " 2> " + Quoted(log.string()) + " > /dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(log, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// One line, printable ASCII, of a length a person reads.
::testing::AssertionResult ReadableLine(const std::string& messages) {
  if (messages.empty() || messages.back() != '\n' || messages.find('\n') != messages.size() - 1)
    return ::testing::AssertionFailure() << "not one line: " << messages.size() << " bytes";
  if (messages.size() > 600) return ::testing::AssertionFailure() << "a line of " << messages.size() << " bytes";
  for (const unsigned char c : messages.substr(0, messages.size() - 1))
    if (c < 0x20 || c >= 0x7F) return ::testing::AssertionFailure() << "raw byte " << int(c) << " in: " << messages;
  return ::testing::AssertionSuccess();
}

class HostileScripts : public ::testing::Test {
 protected:
  std::string Script(const std::string& name, const std::string& bytes) {
    const fs::path file = dir / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  testing_support::TemporaryDirectory dir;
};

TEST_F(HostileScripts, WhatIsNotAScriptFileIsRefusedAtOnceWithExitCodeTwo) {
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  const std::string huge = Script("huge.txt", std::string(5 << 20, '#'));  // one comment of 5 MB
  struct Case {
    const char* what;
    std::string script;
    const char* says;
  };
  const Case cases[] = {
      {"a named pipe", (dir / "pipe").string(), "is a named pipe, not a file"},
      {"an endless device", "/dev/zero", "is a device, not a file"},
      {"a file past the cap", huge, "longer than the 4 MB allowed"},
      {"a path of 100,000 characters", (dir / std::string(100000, 'a')).string(), "cannot open for reading"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = Play(c.script);
    EXPECT_EQ(outcome.exitCode, 2) << outcome.messages.substr(0, 300);
    EXPECT_TRUE(ReadableLine(outcome.messages));
    EXPECT_NE(outcome.messages.find(c.says), std::string::npos) << outcome.messages.substr(0, 300);
  }
}

// Numbers that would never end a walk, or overflow a count, are refused with their line.
TEST_F(HostileScripts, AnEndlessWaitOrCountIsRefusedWithItsLine) {
  for (const char* line : {"wait 1e300", "wait-real 1e300", "frames 2147483647", "wait-for UI 1e300", "drag UI 1 1 1e300"}) {
    SCOPED_TRACE(line);
    const Outcome outcome = Play(Script("endless.txt", std::string("frames 1\n") + line + "\n"));
    EXPECT_EQ(outcome.exitCode, 2) << outcome.messages;
    EXPECT_TRUE(ReadableLine(outcome.messages));
    EXPECT_NE(outcome.messages.find("line 2: "), std::string::npos) << outcome.messages;
  }
}

// Binary bytes and NULs in a script reach the message only as printable escapes.
TEST_F(HostileScripts, BinaryBytesInAScriptAreShownAsPrintableText) {
  const Outcome unknown = Play(Script("binary.txt", std::string("\x01\x1B[2J\0\xFF go\n", 11)));
  EXPECT_EQ(unknown.exitCode, 2) << unknown.messages;
  EXPECT_TRUE(ReadableLine(unknown.messages));
  const Outcome tap = Play(Script("tap.txt", std::string("tap UI/\x07\0\x9B", 10) + std::string(100000, 'x') + "\n"));
  EXPECT_EQ(tap.exitCode, 3) << tap.messages.substr(0, 300);
  EXPECT_TRUE(ReadableLine(tap.messages));
}

TEST_F(HostileScripts, AScriptMarkedAsUtf8Plays) {
  const Outcome outcome = Play(Script("marked.txt", "\xEF\xBB\xBF" "frames 2\nexpect-active UI/name\n"));
  EXPECT_EQ(outcome.exitCode, 0) << outcome.messages;
  EXPECT_EQ(outcome.messages, "");
}

}  // namespace
