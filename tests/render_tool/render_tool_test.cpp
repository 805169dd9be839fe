// The built quorvel-render, run as a user runs it: on real pictures against
// their reference renders, on small hand-made pictures for --upto and
// --scale, and on every kind of failure, which must leave no output behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/picture_renderer.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/temp_folder.h"
#include "tests/support/program_run.h"
#include "tests/support/indexed_png_reader.h"

#ifndef QUORVEL_RENDER_PROGRAM
#error "QUORVEL_RENDER_PROGRAM must name the built quorvel-render"
#endif
#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection's root, with pictures/ and renders/"
#endif

namespace {

namespace fs = std::filesystem;

// Two lines: colour 1 along row 0 (commands 0 and 1), then priority 5 along
// row 5 (commands 2 and 3), drawn on both screens, and the end (command 4).
const Bytes TWO_LINES = {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00, 0xF2, 0x05,
                         0xF6, 0x00, 0x05, 0x9F, 0x05, 0xFF};

IndexedPng ReadPng(const std::string& path) {
  IndexedPng image;
  std::string error;
  EXPECT_TRUE(ReadIndexedPng(path, image, error)) << error;
  return image;
}

// A 160 x 168 screen, blank but for whole rows of the given values.
std::vector<std::uint8_t> ScreenWithRows(std::uint8_t blank, std::vector<std::pair<int, std::uint8_t>> rows) {
  std::vector<std::uint8_t> screen(SCREEN_PIXELS, blank);
  for (const auto& [y, value] : rows) std::fill_n(screen.begin() + y * SCREEN_WIDTH, SCREEN_WIDTH, value);
  return screen;
}

std::vector<std::uint32_t> AgiPalette() {
  return {AGI_PALETTE.begin(), AGI_PALETTE.end()};
}

// Each pixel of image as a block of nScaleX x nScaleY.
std::vector<std::uint8_t> Enlarged(const IndexedPng& image, int nScaleX, int nScaleY) {
  std::vector<std::uint8_t> enlarged;
  for (int y = 0; y < image.nHeight * nScaleY; ++y) {
    for (int x = 0; x < image.nWidth * nScaleX; ++x) {
      enlarged.push_back(image.indices[static_cast<std::size_t>(y / nScaleY * image.nWidth + x / nScaleX)]);
    }
  }
  return enlarged;
}

class RenderToolTest : public ::testing::Test {
protected:
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(QUORVEL_RENDER_PROGRAM, arguments, m_capture.GetPath());
  }

  // Runs the program and expects it to succeed without a word.
  void RunQuietly(const std::vector<std::string>& arguments) {
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.nExitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.standardOutput, "");
  }

  // Runs the program and expects it to succeed with one warning line that holds warningPart.
  void RunWithWarning(const std::vector<std::string>& arguments, const std::string& warningPart) {
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.nExitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_TRUE(result.standardError.starts_with("quorvel-render: warning: ")) << result.standardError;
    EXPECT_NE(result.standardError.find(warningPart), std::string::npos) << result.standardError;
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1)
        << result.standardError;
  }

  CTempFolder m_folder;
  CTempFolder m_capture;
};

// The first picture of each game that may be copied into the project, so that
// the collection's sample in the repository has it too.
TEST_F(RenderToolTest, RealPicturesComeOutAsTheirReferenceRenders) {
  const fs::path root = QUORVEL_CORPUS_ROOT;
  int nChecked = 0;
  for (const char* game : {"countryoforigin", "buddhies"}) {
    std::vector<fs::path> pictures;
    if (fs::is_directory(root / "pictures" / game)) {
      for (const auto& entry : fs::directory_iterator(root / "pictures" / game)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("picture.") && fs::exists(root / "renders" / game / (name + ".visual.png")) &&
            fs::exists(root / "renders" / game / (name + ".priority.png"))) {
          pictures.push_back(entry.path());
        }
      }
    }
    if (pictures.empty()) continue;
    const fs::path original = *std::min_element(pictures.begin(), pictures.end());
    const fs::path renders = root / "renders" / game / original.filename();
    SCOPED_TRACE(original.string());
    // Read where it lies: other tests read the collection at the same time, and readers share a file.
    RunQuietly({original.string(), "--visual", m_folder.PathOf("v.png"), "--priority", m_folder.PathOf("p.png")});
    for (const char* screen : {"visual", "priority"}) {
      const IndexedPng expected = ReadPng(renders.string() + "." + screen + ".png");
      const IndexedPng written = ReadPng(m_folder.PathOf(std::string(screen).substr(0, 1) + ".png"));
      EXPECT_EQ(written.nWidth, SCREEN_WIDTH) << screen;
      EXPECT_EQ(written.nHeight, SCREEN_HEIGHT) << screen;
      EXPECT_EQ(written.palette, AgiPalette()) << screen;
      const auto mismatch = std::mismatch(written.indices.begin(), written.indices.end(), expected.indices.begin(),
                                          expected.indices.end());
      if (mismatch.first != written.indices.end()) {
        const auto nIndex = mismatch.first - written.indices.begin();
        ADD_FAILURE() << screen << " differs first at (" << nIndex % SCREEN_WIDTH << ", " << nIndex / SCREEN_WIDTH
                      << ")";
      }
    }
    ++nChecked;
  }
  // The sample in tests/data has both games, so a collection without them is set up wrongly.
  EXPECT_GT(nChecked, 0) << "no picture of countryoforigin or buddhies under " << root;
}

// A game's picture by number comes out as the picture's own file does.
TEST_F(RenderToolTest, AGamesPictureComesOutAsItsPictureFile) {
  const fs::path root = QUORVEL_CORPUS_ROOT;
  for (const char* game : {"countryoforigin", "buddhies"}) {
    SCOPED_TRACE(game);
    ASSERT_TRUE(fs::is_directory(root / "games" / game));
    for (const auto& entry : fs::directory_iterator(root / "pictures" / game)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with("picture.")) continue;
      SCOPED_TRACE(name);
      RunQuietly({(root / "games" / game).string(), "--picture", std::to_string(std::stoi(name.substr(8))), "--visual",
                  m_folder.PathOf("gv.png"), "--priority", m_folder.PathOf("gp.png"), "--scale", "2"});
      RunQuietly({entry.path().string(), "--visual", m_folder.PathOf("fv.png"), "--priority", m_folder.PathOf("fp.png"),
                  "--scale", "2"});
      EXPECT_EQ(ReadFileBytes(m_folder.PathOf("gv.png")), ReadFileBytes(m_folder.PathOf("fv.png")));
      EXPECT_EQ(ReadFileBytes(m_folder.PathOf("gp.png")), ReadFileBytes(m_folder.PathOf("fp.png")));
    }
  }
}

// Every picture's two screens and a page of them all; an unreadable picture
// is a warning and a line of the page, and the game stays as it was.
TEST_F(RenderToolTest, AllWritesEveryPictureOfAGameWithAPageOfThem) {
  const std::string game = WriteSmallGame(m_folder, "mygame", 3, true);
  PatchPictureRecord(game, 3, 2, 0, {0x34, 0x12});
  const auto files = ReadAllFiles(game);
  const std::string web = m_folder.PathOf("web/pages");  // made, with the folder above it
  const ProgramResult result = Run({game, "--all", web, "--scale", "1"});
  EXPECT_EQ(result.nExitStatus, 0) << result.standardError;
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_TRUE(result.standardError.starts_with("quorvel-render: warning: picture 2 cannot be read: the record at"))
      << result.standardError;
  EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1) << result.standardError;
  for (const int nNumber : {1, 5}) {
    SCOPED_TRACE(nNumber);
    RunQuietly({game, "--picture", std::to_string(nNumber), "--visual", m_folder.PathOf("v.png"), "--priority",
                m_folder.PathOf("p.png"), "--scale", "1"});
    const std::string stem = web + "/picture.00" + std::to_string(nNumber);
    EXPECT_EQ(ReadFileBytes(stem + ".visual.png"), ReadFileBytes(m_folder.PathOf("v.png")));
    EXPECT_EQ(ReadFileBytes(stem + ".priority.png"), ReadFileBytes(m_folder.PathOf("p.png")));
  }
  EXPECT_FALSE(fs::exists(web + "/picture.002.visual.png"));
  const Bytes page = ReadFileBytes(web + "/index.html");
  const std::string html(page.begin(), page.end());
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
  EXPECT_TRUE(html.ends_with("</html>\n"));
  for (const char* part : {"<title>Pictures of mygame</title>", "<figcaption>Picture 1</figcaption>",
                           "<figcaption>Picture 2 cannot be read: the record at", "<figcaption>Picture 5</figcaption>",
                           "src=\"picture.005.priority.png\""}) {
    EXPECT_NE(html.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(ReadAllFiles(game), files);
}

// A game's picture that cannot be drawn, or an output that would overwrite
// one of the game's files: one line, and nothing written.
TEST_F(RenderToolTest, GameFailuresSayWhyInOneLineAndWriteNothing) {
  const std::string game = WriteSmallGame(m_folder, "mygame", 2);
  const auto files = ReadAllFiles(game);
  const std::string visual = m_folder.PathOf("v.png");
  fs::create_directory(m_folder.PathOf("empty"));
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string messagePart;
  } cases[] = {
      {"no such picture", {game, "--picture", "3", "--visual", visual}, "There is no picture 3 in mygame."},
      {"no game", {m_folder.PathOf("empty"), "--picture", "1", "--visual", visual}, "holds no AGI game"},
      {"no game for --all", {m_folder.PathOf("missing"), "--all", m_folder.PathOf("web")}, "does not exist"},
      {"an output over a VOL file", {game, "--picture", "1", "--visual", game + "/VOL.0"},
       ": refused: " + game + "/VOL.0 is one of the game's files\n"},
      {"an output over the directory", {game + "/PICDIR", "--picture", "1", "--priority", game + "/./PICDIR"},
       ": refused: " + game + "/./PICDIR is one of the game's files\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramResult result = Run(c.arguments);
    EXPECT_EQ(result.nExitStatus, 1);
    EXPECT_TRUE(result.standardError.starts_with("quorvel-render: ")) << result.standardError;
    EXPECT_NE(result.standardError.find(c.messagePart), std::string::npos) << result.standardError;
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1) << result.standardError;
    EXPECT_FALSE(fs::exists(visual));
    EXPECT_FALSE(fs::exists(m_folder.PathOf("web")));
    EXPECT_EQ(ReadAllFiles(game), files);
  }
}

// Past the last command the whole picture is drawn, with a warning that gives
// the number of commands.
TEST_F(RenderToolTest, UptoDrawsTheCommandsThroughTheOneGiven) {
  const std::string picture = m_folder.Write("picture", TWO_LINES);
  const std::string pastTheEnd = " is past the last command: " + picture + " has 5 commands (0 to 4); it is drawn whole";
  const struct {
    const char* upto;
    std::vector<std::uint8_t> visual;
    std::vector<std::uint8_t> priority;
    std::string warning;  // empty: none
  } cases[] = {
      {"0", ScreenWithRows(15, {}), ScreenWithRows(4, {}), ""},
      {"1", ScreenWithRows(15, {{0, 1}}), ScreenWithRows(4, {}), ""},
      {"2", ScreenWithRows(15, {{0, 1}}), ScreenWithRows(4, {}), ""},
      {"3", ScreenWithRows(15, {{0, 1}, {5, 1}}), ScreenWithRows(4, {{5, 5}}), ""},
      {"4", ScreenWithRows(15, {{0, 1}, {5, 1}}), ScreenWithRows(4, {{5, 5}}), ""},
      {"5", ScreenWithRows(15, {{0, 1}, {5, 1}}), ScreenWithRows(4, {{5, 5}}), "--upto 5" + pastTheEnd},
      {"99", ScreenWithRows(15, {{0, 1}, {5, 1}}), ScreenWithRows(4, {{5, 5}}), "--upto 99" + pastTheEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upto);
    const std::vector<std::string> arguments = {picture, "--upto", c.upto, "--visual", m_folder.PathOf("v.png"),
                                                "--priority", m_folder.PathOf("p.png")};
    if (c.warning.empty()) {
      RunQuietly(arguments);
    } else {
      RunWithWarning(arguments, "quorvel-render: warning: " + c.warning + "\n");
    }
    EXPECT_EQ(ReadPng(m_folder.PathOf("v.png")).indices, c.visual);
    EXPECT_EQ(ReadPng(m_folder.PathOf("p.png")).indices, c.priority);
  }
  // An empty picture has no command 0: both of its warnings.
  const std::string empty = m_folder.Write("empty", {});
  const ProgramResult result = Run({empty, "--upto", "0", "--visual", m_folder.PathOf("v.png")});
  EXPECT_EQ(result.nExitStatus, 0);
  EXPECT_EQ(result.standardError, "quorvel-render: warning: " + empty + " is empty; it is drawn as a blank picture\n" +
                                      "quorvel-render: warning: --upto 0 is past the last command: " + empty +
                                      " has no commands; it is drawn whole\n");
}

// Drawing up to command N gives what the whole of a copy cut after N gives.
TEST_F(RenderToolTest, UptoMatchesACopyCutAfterTheCommand) {
  const std::string picture = m_folder.Write("picture", TWO_LINES);
  const struct {
    const char* upto;
    std::size_t nCutAfter;  // bytes of the commands 0 to upto
  } cases[] = {{"1", 7}, {"2", 9}, {"3", 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upto);
    const std::string cut = m_folder.Write("cut", Bytes(TWO_LINES.begin(), TWO_LINES.begin() + c.nCutAfter));
    RunQuietly({picture, "--upto", c.upto, "--visual", m_folder.PathOf("upto.png")});
    RunWithWarning({cut, "--visual", m_folder.PathOf("cut.png")}, "no end-of-picture byte");
    EXPECT_EQ(ReadPng(m_folder.PathOf("upto.png")).indices, ReadPng(m_folder.PathOf("cut.png")).indices);
  }
}

TEST_F(RenderToolTest, ScaleMakesEachPixelTwiceAsWideAsHigh) {
  const std::string picture = m_folder.Write("picture", TWO_LINES);
  RunQuietly({picture, "--visual", m_folder.PathOf("v.png"), "--priority", m_folder.PathOf("p.png")});
  const IndexedPng visual = ReadPng(m_folder.PathOf("v.png"));
  const IndexedPng priority = ReadPng(m_folder.PathOf("p.png"));
  for (int nScale : {1, 3}) {
    SCOPED_TRACE(nScale);
    RunQuietly({picture, "--scale", std::to_string(nScale), "--visual", m_folder.PathOf("sv.png"), "--priority",
                m_folder.PathOf("sp.png")});
    const IndexedPng scaledVisual = ReadPng(m_folder.PathOf("sv.png"));
    const IndexedPng scaledPriority = ReadPng(m_folder.PathOf("sp.png"));
    EXPECT_EQ(scaledVisual.nWidth, 2 * nScale * SCREEN_WIDTH);
    EXPECT_EQ(scaledVisual.nHeight, nScale * SCREEN_HEIGHT);
    EXPECT_EQ(scaledVisual.palette, AgiPalette());
    EXPECT_EQ(scaledVisual.indices, Enlarged(visual, 2 * nScale, nScale));
    EXPECT_EQ(scaledPriority.indices, Enlarged(priority, 2 * nScale, nScale));
  }
}

TEST_F(RenderToolTest, HelpGoesToStandardOutput) {
  const ProgramResult result = Run({"--help"});
  EXPECT_EQ(result.nExitStatus, 0);
  EXPECT_TRUE(result.standardOutput.starts_with("Usage: quorvel-render PICTURE")) << result.standardOutput;
  EXPECT_EQ(result.standardError, "");
}

TEST_F(RenderToolTest, VersionIsTheProjectsVersion) {
  const ProgramResult result = Run({"--version"});
  EXPECT_EQ(result.nExitStatus, 0);
  EXPECT_EQ(result.standardOutput, "quorvel-render " QUORVEL_PROJECT_VERSION "\n");
  EXPECT_EQ(result.standardError, "");
}

// A picture that stops early is drawn as far as it goes, exactly as the whole
// picture that ends there, and says so in one warning.
TEST_F(RenderToolTest, PicturesThatStopEarlyAreDrawnWithAWarning) {
  const auto first = [](std::size_t nBytes) { return Bytes(TWO_LINES.begin(), TWO_LINES.begin() + nBytes); };
  const auto firstAndEnd = [&](std::size_t nBytes) {
    Bytes bytes = first(nBytes);
    bytes.push_back(0xFF);
    return bytes;
  };
  const struct {
    const char* name;
    Bytes bytes;
    Bytes whole;
    const char* warningPart;
  } cases[] = {
      {"empty file", {}, {0xFF}, "is empty"},
      {"no end byte", first(TWO_LINES.size() - 1), TWO_LINES, "has no end-of-picture byte FF"},
      {"last point cut short", first(13), firstAndEnd(12), "command 3 (F6), 1 byte short"},
      {"last colour cut off", first(8), firstAndEnd(7), "command 2 (F2), 1 byte short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string picture = m_folder.Write("picture", c.bytes);
    const std::string whole = m_folder.Write("whole", c.whole);
    RunWithWarning({picture, "--visual", m_folder.PathOf("v.png"), "--priority", m_folder.PathOf("p.png")},
                   c.warningPart);
    RunQuietly({whole, "--visual", m_folder.PathOf("wv.png"), "--priority", m_folder.PathOf("wp.png")});
    EXPECT_EQ(ReadPng(m_folder.PathOf("v.png")).indices, ReadPng(m_folder.PathOf("wv.png")).indices);
    EXPECT_EQ(ReadPng(m_folder.PathOf("p.png")).indices, ReadPng(m_folder.PathOf("wp.png")).indices);
  }
}

// Readers share a picture, so renders that read it at the same time all
// succeed. The picture is large, so that the reads overlap.
TEST_F(RenderToolTest, FortyRendersOfOnePictureAtOnceAllSucceed) {
  constexpr int RENDERS = 40;
  Bytes bytes = {0xF0, 0x01, 0xF7, 0x10, 0x10};
  while (bytes.size() < 65000) bytes.insert(bytes.end(), {0x11, 0x99});  // steps down-right and back
  bytes.push_back(0xFF);
  const std::string picture = m_folder.Write("picture", bytes);
  std::vector<int> processes;
  for (int i = 0; i < RENDERS; ++i) {
    const fs::path capture = m_capture.GetPath() / std::to_string(i);
    fs::create_directory(capture);
    processes.push_back(StartProgram(QUORVEL_RENDER_PROGRAM,
                                     {picture, "--visual", m_folder.PathOf(std::to_string(i) + ".png")}, capture));
  }
  for (int i = 0; i < RENDERS; ++i) {
    const fs::path capture = m_capture.GetPath() / std::to_string(i);
    const ProgramResult result = WaitForProgram(processes[i], QUORVEL_RENDER_PROGRAM, capture);
    EXPECT_EQ(result.nExitStatus, 0) << "render " << i << ": " << result.standardError;
    EXPECT_EQ(result.standardError, "") << "render " << i;
  }
  const IndexedPng first = ReadPng(m_folder.PathOf("0.png"));
  for (int i = 1; i < RENDERS; ++i) {
    EXPECT_EQ(ReadPng(m_folder.PathOf(std::to_string(i) + ".png")).indices, first.indices) << "render " << i;
  }
}

// Every failure: one line on standard error, a non-zero status, and the
// folder of outputs exactly as it was.
TEST_F(RenderToolTest, FailuresSayWhyInOneLineAndWriteNothing) {
  const std::string picture = m_folder.Write("picture", TWO_LINES);
  const std::string notAPicture = m_folder.Write("not-a-picture", {0x10, 0xF0, 0xFF});
  const std::string readOnly = m_folder.Write("read-only.png", {'o', 'l', 'd'});
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  fs::create_directory(m_folder.PathOf("folder"));
  fs::create_symlink(picture, m_folder.PathOf("link.png"));
  fs::create_symlink(readOnly, m_folder.PathOf("other-link.png"));
  fs::create_symlink(m_folder.PathOf("new.png"), m_folder.PathOf("to-new.png"));  // new.png is not there
  const std::string visual = m_folder.PathOf("v.png");
  const std::string priority = m_folder.PathOf("p.png");
  const std::string longName(300, 'n');  // longer than a name in a folder may be
  std::string longPath = m_folder.GetPath().string();
  while (longPath.size() < 5000) longPath += "/deeper";  // longer than a whole path may be
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int nExitStatus;
    std::string messagePart;
  } cases[] = {
      {"missing picture", {m_folder.PathOf("missing"), "--visual", visual}, 1,
       m_folder.PathOf("missing") + " could not be read as a picture: the file does not exist.\n"},
      {"not a picture", {notAPicture, "--visual", visual}, 1,
       notAPicture + " could not be read as a picture: it begins with the byte 0x10, an argument, where a picture "
                     "begins with a command (0xF0 to 0xFF).\n"},
      {"a folder as the picture", {m_folder.PathOf("folder"), "--visual", visual}, 1,
       m_folder.PathOf("folder") + " could not be read as a picture: it is a folder.\n"},
      {"unknown option", {picture, "--visual", visual, "--colour", "2"}, 2, "unknown option --colour"},
      {"scale too large", {picture, "--visual", visual, "--scale", "17"}, 2, "--scale"},
      {"no output", {picture}, 2, "nothing to write"},
      {"output folder missing", {picture, "--visual", m_folder.PathOf("missing/v.png")}, 1, "does not exist"},
      {"output is a folder", {picture, "--visual", m_folder.PathOf("folder")}, 1, "is a folder"},
      {"output read-only", {picture, "--visual", readOnly}, 1, "read-only"},
      {"second output unwritable", {picture, "--visual", visual, "--priority", readOnly}, 1, "read-only"},
      {"first output unwritable", {picture, "--visual", readOnly, "--priority", priority}, 1, "read-only"},
      {"the picture by another name", {picture, "--visual", m_folder.PathOf("./picture")}, 1,
       ": refused: " + m_folder.PathOf("./picture") + " is the picture itself\n"},
      {"the picture through a link", {picture, "--priority", m_folder.PathOf("link.png")}, 1,
       ": refused: " + m_folder.PathOf("link.png") + " is the picture itself\n"},
      {"one file for both outputs",
       {picture, "--visual", readOnly, "--priority", m_folder.PathOf("other-link.png")}, 1,
       ": refused: " + readOnly + " and " + m_folder.PathOf("other-link.png") + " are the same file\n"},
      {"one file by two spellings",
       {picture, "--visual", readOnly, "--priority", m_folder.PathOf("folder/../read-only.png")}, 1,
       "are the same file"},
      {"one new file by two spellings", {picture, "--visual", visual, "--priority", m_folder.PathOf("./v.png")}, 1,
       "are the same file"},
      {"one new file through a missing folder",
       {picture, "--visual", visual, "--priority", m_folder.PathOf("missing/../v.png")}, 1, "are the same file"},
      {"one new file through a link",
       {picture, "--visual", m_folder.PathOf("to-new.png"), "--priority", m_folder.PathOf("new.png")}, 1,
       "are the same file"},
      {"picture's name too long", {m_folder.PathOf(longName), "--visual", visual}, 1, "the name is too long"},
      {"picture's path too long", {longPath, "--visual", visual}, 1, "the name is too long"},
      {"output's name too long", {picture, "--visual", m_folder.PathOf(longName)}, 1, "the name is too long"},
      {"output's path too long", {picture, "--visual", visual, "--priority", longPath + "/p.png"}, 1,
       "the name is too long"},
  };
  const std::vector<std::string> before = m_folder.ListNames();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramResult result = Run(c.arguments);
    EXPECT_EQ(result.nExitStatus, c.nExitStatus);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_TRUE(result.standardError.starts_with("quorvel-render: ")) << result.standardError;
    EXPECT_NE(result.standardError.find(c.messagePart), std::string::npos) << result.standardError;
    EXPECT_EQ(std::count(result.standardError.begin(), result.standardError.end(), '\n'), 1)
        << result.standardError;
    EXPECT_EQ(result.standardError.back(), '\n');
    if (c.nExitStatus == 2) {
      EXPECT_TRUE(result.standardError.ends_with(" (quorvel-render --help explains the options)\n"))
          << result.standardError;
    }
    EXPECT_EQ(m_folder.ListNames(), before);
    EXPECT_EQ(ReadFileBytes(readOnly), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(ReadFileBytes(picture), TWO_LINES);
    EXPECT_TRUE(fs::is_empty(m_folder.PathOf("folder")));
  }
}

}  // namespace
