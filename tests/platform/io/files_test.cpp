/*
 * Tests the file layer against a real file system: byte-exact reads and writes, the kind and
 * wording of errors, clearing of leftover temporaries, and the folders used for cache and data.
 * Almost every test works in its own temporary directory, so they do not see each other's files.
 * The environment and the data directory setting are shared by the whole process, and the tests
 * that change them put them back. The last two fork a writer and kill it to show that a save is
 * whole or not there at all.
 */
#include "platform/io/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "platform/io/SaveBatch.h"
#include "support/EndsWithin.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using testing_support::TemporaryDirectory;

// Covers the bytes that text handling tends to change, such as NUL, line ends and values above
// 127. Byte i sits at index i, which the head and tail test relies on.
std::string EveryByteValue() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  return bytes;
}

TEST(Files, WriteThenReadIsByteExact) {
  TemporaryDirectory dir;
  auto file = Files::Join(dir.path(), "Coin Key");
  // The length 6 is spelled out because the literal starts with NUL bytes; built from the pointer
  // alone, the string would end at once and be empty.
  std::string bytes = EveryByteValue() + std::string("\0\0tail", 6);
  Files::WriteAtomic(file, bytes);
  EXPECT_EQ(Files::ReadAll(file), bytes);
  EXPECT_EQ(file.filename().string(), "Coin Key");
}

TEST(Files, ShorterContentLeavesNoTailAndNoTemporaryFile) {
  TemporaryDirectory dir;
  auto file = dir / "value";
  Files::WriteAtomic(file, "a much longer first content");
  Files::WriteAtomic(file, "short");
  EXPECT_EQ(Files::ReadAll(file), "short");
  // A temporary left beside the file would make this 2.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(Files, EmptyContentMakesAnEmptyFile) {
  TemporaryDirectory dir;
  Files::WriteAtomic(dir / "empty", "");
  EXPECT_TRUE(Files::Exists(dir / "empty"));
  EXPECT_EQ(Files::ReadAll(dir / "empty"), "");
}

TEST(Files, ErrorsSayWhatWentWrong) {
  TemporaryDirectory dir;
  try {
    Files::ReadAll(dir / "missing");
    FAIL() << "reading a missing file must throw";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
    EXPECT_EQ(e.path(), dir / "missing");
  }
  try {
    // WriteAtomic does not create the parent folder; its absence is an Io error, while a missing
    // file on reading is NotFound.
    Files::WriteAtomic(dir / "no such folder" / "file", "x");
    FAIL() << "writing into a missing folder must throw";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::Io);
  }
  std::filesystem::create_directory(dir / "folder");
  try {
    Files::ReadAll(dir / "folder");
    FAIL() << "reading a folder must throw";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::Io);
  }
  EXPECT_FALSE(Files::Exists(dir / "missing"));
}

TEST(Files, AFileLongerThanTheReaderAllowsIsTooLarge) {
  TemporaryDirectory dir;
  Files::WriteAtomic(dir / "value", std::string(40000, '7'));
  // The limit is inclusive: 40000 bytes pass a limit of 40000 and fail one of 39999.
  EXPECT_EQ(Files::ReadAll(dir / "value", 40000).size(), 40000u);
  try {
    Files::ReadAll(dir / "value", 39999);
    FAIL() << "a file past the limit was read";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::TooLarge);
    EXPECT_NE(std::string(e.what()).find("longer than the 39999 bytes allowed"), std::string::npos) << e.what();
  }
}

// A pipe with no writer, a device, a folder: none is a saved file, and none may hold the game.
TEST(Files, OnlyARegularFileIsReadAndNothingElseIsWaitedOn) {
  TemporaryDirectory dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
  Files::WriteAtomic(dir / "file", "12");
  std::filesystem::create_symlink(dir / "file", dir / "link");
  // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never reaches
  // an end. Both reads are tried under a time limit first, and ASSERT stops the test here, because
  // the loop below repeats them with no limit and would hang.
  ASSERT_TRUE(testing_support::EndsWithin(5, [&] { Files::ReadAll(dir / "pipe"); })) << "the read waits on the pipe";
  ASSERT_TRUE(testing_support::EndsWithin(5, [&] { Files::ReadAll("/dev/zero", 1 << 20); }));

  struct Case {
    std::filesystem::path path;
    FileError::Kind kind;
    const char* says;
  };
  // The device must be refused for what it is, with kind Io, and not as TooLarge after a megabyte
  // of zeros. The last row uses a regular file as if it were a folder; that reads as a missing
  // file, just like a link whose target is gone.
  const Case cases[] = {
      {dir / "pipe", FileError::Kind::Io, "is a named pipe, not a file"},
      {"/dev/zero", FileError::Kind::Io, "is a device, not a file"},
      {dir / "folder", FileError::Kind::Io, "is a folder, not a file"},
      {dir / "dangling", FileError::Kind::NotFound, "no such file"},
      {dir / "file" / "below", FileError::Kind::NotFound, "no such file"},
  };
  for (const Case& c : cases) {
    try {
      Files::ReadAll(c.path, 1 << 20);
      ADD_FAILURE() << c.path << " was read";
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.path;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Files::ReadAll(dir / "link"), "12") << "a link to a file reads as the file";
}

// Whatever stands at the name a save would once write its temporary under (a link planted
// there, a file or folder a crash left), the save neither writes through it nor fails on it.
TEST(Files, NothingAtATemporaryNameIsWrittenThroughOrStopsTheSave) {
  // The second directory holds the link targets, so a write that followed a link would show up
  // outside the folder being saved to.
  TemporaryDirectory dir, elsewhere;
  const auto target = dir / "Coin Key";
  const auto temporary = dir / ".Coin Key.tmp";
  const auto outside = elsewhere / "precious";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a link to a file outside", [&] { std::filesystem::create_symlink(outside, temporary); }},
      {"a link to nowhere", [&] { std::filesystem::create_symlink(elsewhere / "nothing", temporary); }},
      {"a folder", [&] {
         // The file inside keeps the folder from being empty, so a plain remove or a rename onto
         // it would fail.
         std::filesystem::create_directory(temporary);
         Files::WriteAtomic(temporary / "inside", "x");
       }},
      {"a file", [&] { Files::WriteAtomic(temporary, "stale"); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    Files::WriteAtomic(outside, "keep me");
    // remove_all deletes a link itself and not what it points to, and a path that is already gone
    // is no error, so every case starts clean.
    std::filesystem::remove_all(temporary);
    make();
    Files::WriteAtomic(target, "12");
    EXPECT_EQ(Files::ReadAll(target), "12");
    // symlink_status does not follow links. Had the planted link been renamed onto the target,
    // this would see a link and fail, even though the content read through it could look right.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
    EXPECT_EQ(Files::ReadAll(outside), "keep me");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(Files::Exists(elsewhere / "nothing"));
  }
}

// What a save killed before its rename leaves is cleared at the next start's first save there:
// the old fixed name beside its file, and the temporaries of processes that are gone. Another
// file that only looks alike is left alone.
TEST(Files, TemporariesLeftByKilledSavesAreClearedAtTheFirstSave) {
  TemporaryDirectory dir;
  // Written by hand: the first save into the folder is the one that clears it.
  const auto plant = [&](const char* name, const char* bytes) { std::ofstream(dir / name) << bytes; };
  plant("Coin Key", "1");
  plant("Name Key", "Ana");
  plant(".notes.tmp", "not a save's");
  plant(".Music Key.1-1.tmp", "a running save's");  // process 1 runs
  // The number after the name is the id of the process that wrote the temporary. No process has an
  // id this large, so the file counts as abandoned, while id 1 above always exists.
  plant(".Daimond Key.999999999-5.tmp", "7");
  std::filesystem::create_directory(dir / ".Coin Key.tmp");
  // Clearing must delete the link and not its target, which is why Name Key is read back at the
  // end.
  std::filesystem::create_symlink(dir / "Name Key", dir / ".Name Key.999999999-4.tmp");
  // .notes.tmp stays because no file called notes stands beside it, whereas .Coin Key.tmp goes
  // because Coin Key exists.
  const std::string kept[] = {"Coin Key", "Name Key", ".notes.tmp", ".Music Key.1-1.tmp"};
  Files::WriteAtomic(dir / "Coin Key", "2");
  std::vector<std::string> left;
  // Directory iteration has no fixed order, so both lists are sorted before they are compared.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  EXPECT_EQ(Files::ReadAll(dir / "Name Key"), "Ana");
}

// A path can be any length and hold any bytes; the message stays one readable line.
TEST(Files, AMessageShowsAPathAsPrintableTextCutShort) {
  TemporaryDirectory dir;
  // The name is far past what a file system accepts, so opening it fails. It also holds a control
  // byte and a terminal colour sequence, which must appear in the message as visible escapes and
  // not reach the terminal raw.
  const std::string name = std::string("bad\x01\x1B[31mname") + std::string(100000, 'a');
  try {
    Files::ReadAll(dir / name);
    FAIL() << "a path too long to open was read";
  } catch (const FileError& e) {
    const std::string message = e.what();
    EXPECT_LT(message.size(), 400u) << message.size();
    EXPECT_NE(message.find("bad\\x01\\x1B[31m"), std::string::npos) << message;
    // The dots mark the cut, and the reason still follows the colon, so shortening the path does
    // not cost the cause of the error.
    EXPECT_NE(message.find("aaa...: "), std::string::npos) << message;
  }
}

TEST(Files, TheEndsOfAFileOrAllOfAShortOne) {
  TemporaryDirectory dir;
  const auto file = Files::Join(dir.path(), "music.ogg");
  const std::string bytes = EveryByteValue();
  Files::WriteAtomic(file, bytes);
  EXPECT_EQ(Files::ReadHead(file, 10), bytes.substr(0, 10));
  // 256 bytes less the last 10 leaves a start of 246.
  EXPECT_EQ(Files::ReadTail(file, 10), bytes.substr(246));
  EXPECT_EQ(Files::ReadHead(file, 1000), bytes);
  EXPECT_EQ(Files::ReadTail(file, 1000), bytes);
  try {
    Files::ReadTail(Files::Join(dir.path(), "nowhere.ogg"), 10);
    ADD_FAILURE() << "a missing file read";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
  }
}

TEST(Files, TheCacheFolderFollowsXdgThenHome) {
  // Copied into strings because the pointers getenv returns may not survive the setenv calls
  // below.
  const std::string xdg = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CACHE_HOME", "/x", 1);
  setenv("HOME", "/h", 1);
  const auto fromXdg = Files::CacheDirectory();
  unsetenv("XDG_CACHE_HOME");
  const auto fromHome = Files::CacheDirectory();
  unsetenv("HOME");
  const auto fromNothing = Files::CacheDirectory();
  // The environment is restored before the checks, so later tests get it back whatever the results
  // are.
  xdg.empty() ? unsetenv("XDG_CACHE_HOME") : setenv("XDG_CACHE_HOME", xdg.c_str(), 1);
  home.empty() ? unsetenv("HOME") : setenv("HOME", home.c_str(), 1);
  EXPECT_EQ(fromXdg.parent_path(), "/x");
  EXPECT_EQ(fromHome.parent_path(), "/h/.cache");
  EXPECT_EQ(fromXdg.filename(), fromHome.filename());
  // With neither variable set there is no folder to offer, and callers get an empty path to test
  // for, not an exception.
  EXPECT_TRUE(fromNothing.empty());
}

TEST(Files, DataDirectoryOverrideIsCreated) {
  TemporaryDirectory dir;
  // Neither level exists yet, so the call has to create both.
  auto wanted = dir / "nested" / "saves";
  Files::SetDataDirectory(wanted);
  EXPECT_EQ(Files::DataDirectory(), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  // The setting outlives this test, but its folder is deleted with dir, so the override is
  // cleared.
  Files::SetDataDirectory({});
}

// A child process rewrites `files` in a loop through `write`, alternating for each file between
// its two contents of different sizes, and is killed at a random moment, sixty times over.
// Whatever the moment, every file holds one of its two contents whole.
struct Contents {
  std::filesystem::path file;
  std::string small, big;
};
void ExpectKillsTearNoFile(const std::vector<Contents>& files, const std::function<void(bool big)>& write) {
  // Every file gets a whole content first, so a child killed before its first write still leaves
  // something valid to read.
  for (const Contents& c : files) Files::WriteAtomic(c.file, c.big);
  // The fixed seed repeats the delays, up to 20 ms each, though where in a write a kill lands
  // still depends on scheduling.
  std::mt19937 rng(1234);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  for (int round = 0; round < 60; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never returns from this block. It loops until killed, or leaves through _exit on
    // an exception, which skips the exit handlers and buffered output it inherited from the test
    // process.
    if (child == 0) {
      try {
        for (bool big = false;; big = !big) write(big);
      } catch (...) {
        ::_exit(2);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting reaps the child and makes sure it has stopped before the files are read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A write that threw ends the child with exit code 2, not a signal, so a failing writer cannot
    // pass for a kill that tore nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;
    for (const Contents& c : files) {
      const std::string content = Files::ReadAll(c.file);
      ASSERT_TRUE(content == c.small || content == c.big)
          << "torn " << c.file.filename() << " in round " << round << ": " << content.size() << " bytes";
    }
  }
}

TEST(Files, WriteSurvivesAKillAtAnyMoment) {
  TemporaryDirectory dir;
  // The sizes are 1048593 and 3145728 bytes, long enough to give a kill time to land inside a
  // write. The letters differ too, so a mix of both contents is caught even where the length
  // happens to match.
  const Contents profile{dir / "profile", std::string((1 << 20) + 17, 'b'), std::string(3 << 20, 'a')};
  ExpectKillsTearNoFile({profile}, [&](bool big) { Files::WriteAtomic(profile.file, big ? profile.big : profile.small); });
}

// A frame's batch of saves: each file whole, whichever of them the kill came between.
TEST(Files, ABatchOfSavesSurvivesAKillAtAnyMoment) {
  TemporaryDirectory dir;
  std::vector<Contents> files;
  // Subtracting 32 turns an ASCII lower-case letter into its capital, so x.big is filled with X
  // and x.small with x. No two contents are alike, and bytes landing in the wrong file would be
  // noticed.
  for (char name : {'x', 'y', 'z'})
    files.push_back({dir / std::string(1, name), std::string((1 << 20) + 17, name), std::string(1 << 21, char(name - 32))});
  SaveBatch saves;
  // A kill between two renames can leave x new and y old. That is accepted: each file is checked
  // by itself, and the batch is not promised to appear as one unit.
  ExpectKillsTearNoFile(files, [&](bool big) {
    for (const Contents& c : files) saves.Put(c.file, big ? c.big : c.small);
    saves.Flush();
  });
}

}  // namespace
}  // namespace engine
