// Undo and redo of repeat requests on the model: sequences of requests, undos,
// redos and loads, each compared with the bytes that the matching request
// left; a redo stopped or short of memory leaves everything as it was.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/pic_command_list.h"
#include "model/repetition_history.h"
#include "model/repetition_loop.h"
#include "tests/support/picture_lists.h"

namespace {

// A colour, a fill at (10, 20) and the end: offsets 0, 2, 5.
const Bytes PICTURE = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};

constexpr RepeatShift RIGHT_BY_TEN = {10, 0, 0, 45, 0, 167};   // 3 copies
constexpr RepeatShift DOWN_BY_FIVE = {0, 5, 0, 159, 0, 167};

// One action of a sequence: R a request (shift, source, maximum), U undo,
// D redo, O open again; `state` names the bytes the list must hold after it.
struct Action {
  char kind;
  RepeatShift shift;
  std::int32_t nSource;
  std::int32_t nMax;
  bool bExpected;  // for U and D: whether there was something to do
  const char* state;
};

class RepetitionHistoryTest : public ::testing::Test {
protected:
  void Open() {
    ASSERT_TRUE(LoadBytes(m_list, m_folder, PICTURE));
    m_history.Clear();
  }
  void Request(const RepeatShift& shift, std::int32_t nSource, std::int32_t nMax) {
    std::int32_t nMade = 0;
    RepeatInSequence(m_list, nSource, shift, nMax, nullptr, nMade);
    if (nMade > 0) m_history.Record({nSource, shift, nMade});
  }
  void Run(const std::vector<Action>& actions) {
    std::map<std::string, Bytes> states;
    Open();
    states["opened"] = PICTURE;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const Action& a = actions[i];
      SCOPED_TRACE(testing::Message() << "action " << i << " " << a.kind << " -> " << a.state);
      switch (a.kind) {
        case 'R':
          Request(a.shift, a.nSource, a.nMax);
          break;
        case 'U':
          EXPECT_EQ(m_history.Undo(m_list), a.bExpected);
          break;
        case 'D':
          EXPECT_EQ(m_history.Redo(m_list, nullptr), a.bExpected ? RedoResult::Redone : RedoResult::Nothing);
          break;
        case 'O':
          Open();
          break;
      }
      // The first time a state is named it is recorded; every later time it must match.
      const auto [it, bNew] = states.emplace(a.state, StreamOf(m_list));
      if (!bNew) {
        EXPECT_EQ(StreamOf(m_list), it->second);
      }
      EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
    }
  }

  CTempFolder m_folder;
  CPicCommandList m_list;
  CRepetitionHistory m_history;
};

TEST_F(RepetitionHistoryTest, SequencesOfRequestsUndosRedosAndLoads) {
  const std::map<std::string, std::vector<Action>> sequences = {
      {"one request",
       {{'R', RIGHT_BY_TEN, 1, 1000, true, "a"},
        {'U', {}, 0, 0, true, "opened"},
        {'D', {}, 0, 0, true, "a"},
        {'U', {}, 0, 0, true, "opened"}}},
      {"several, undo past the first",
       {{'R', RIGHT_BY_TEN, 1, 1000, true, "a"},
        {'R', DOWN_BY_FIVE, 1, 2, true, "ab"},
        {'R', RIGHT_BY_TEN, 4, 1, true, "abc"},
        {'U', {}, 0, 0, true, "ab"},
        {'U', {}, 0, 0, true, "a"},
        {'U', {}, 0, 0, true, "opened"},
        {'U', {}, 0, 0, false, "opened"},
        {'D', {}, 0, 0, true, "a"},
        {'D', {}, 0, 0, true, "ab"},
        {'D', {}, 0, 0, true, "abc"},
        {'D', {}, 0, 0, false, "abc"}}},
      {"redo after a new request",
       {{'R', RIGHT_BY_TEN, 1, 1000, true, "a"},
        {'R', DOWN_BY_FIVE, 1, 2, true, "ab"},
        {'U', {}, 0, 0, true, "a"},
        {'R', DOWN_BY_FIVE, 2, 1, true, "ad"},
        {'D', {}, 0, 0, false, "ad"},
        {'U', {}, 0, 0, true, "a"},
        {'D', {}, 0, 0, true, "ad"}}},
      {"a request without copies is no step",
       {{'R', RIGHT_BY_TEN, 1, 1000, true, "a"},
        {'R', RIGHT_BY_TEN, 0, 1000, true, "a"},  // the colour is refused
        {'U', {}, 0, 0, true, "opened"},
        {'U', {}, 0, 0, false, "opened"}}},
      {"undo after open",
       {{'R', RIGHT_BY_TEN, 1, 1000, true, "a"},
        {'O', {}, 0, 0, true, "opened"},
        {'U', {}, 0, 0, false, "opened"},
        {'D', {}, 0, 0, false, "opened"}}},
  };
  for (const auto& [name, actions] : sequences) {
    SCOPED_TRACE(name);
    Run(actions);
  }
}

// Stops a loop at its first report.
class CStopAtOnce : public CRepetitionProgress {
public:
  bool Continue(std::int32_t, std::int64_t) override { return false; }
};

TEST_F(RepetitionHistoryTest, StoppedRedoTakesItsCopiesOutAndStaysUndone) {
  Open();
  constexpr RepeatShift BACK_AND_FORTH = {128, 0, 0, 159, 0, 167};
  const std::int32_t nCopies = 3 * CRepetitionProgress::REPORT_INTERVAL;
  Request(BACK_AND_FORTH, 1, nCopies);
  ASSERT_EQ(m_list.GetCommandCount(), 3 + nCopies);
  ASSERT_TRUE(m_history.Undo(m_list));
  CStopAtOnce stop;
  EXPECT_EQ(m_history.Redo(m_list, &stop), RedoResult::Stopped);
  EXPECT_EQ(StreamOf(m_list), PICTURE);
  ASSERT_NE(m_history.GetRedoStep(), nullptr);
  EXPECT_EQ(m_history.GetRedoStep()->nCount, nCopies);
  EXPECT_EQ(m_history.Redo(m_list, nullptr), RedoResult::Redone);
  EXPECT_EQ(m_list.GetCommandCount(), 3 + nCopies);
}

}  // namespace
