// Looking up commands by index in lists long enough for the sparse lookup
// index: any order of lookups, after copies, removals and saves, gives the
// command the chain holds at that index, with its true offset.

#include <gtest/gtest.h>

#include <random>

#include "model/pen_style.h"
#include "model/pic_command_list.h"
#include "model/repetition_loop.h"
#include "tests/model/reference_picture.h"
#include "tests/support/picture_lists.h"

namespace {

// Fills at x 10, y 20, each 3 bytes, behind a colour command: offsets 0, 2, 5, 8, ...
Bytes ManyFills(int nFills) {
  Bytes bytes = {0xF0, 0x04};
  for (int i = 0; i < nFills; ++i) bytes.insert(bytes.end(), {0xF8, 0x0A, 0x14});
  bytes.push_back(0xFF);
  return bytes;
}

class CommandLookupTest : public ::testing::Test {
protected:
  void Load(const Bytes& bytes) {
    ASSERT_TRUE(LoadBytes(m_list, m_folder, bytes));
    m_reference = *ReferencePicture::Frame(bytes);
  }
  // Every command through the chain, which lookups must agree with.
  std::vector<const CPicCommand*> Chain() const {
    std::vector<const CPicCommand*> chain;
    for (const CPicCommand* p = m_list.GetFirstCommand(); p; p = p->GetNext()) chain.push_back(p);
    return chain;
  }
  void ExpectLookupsAgree(const std::vector<int>& order) {
    const std::vector<const CPicCommand*> chain = Chain();
    const std::vector<std::int32_t> offsets = m_reference.Offsets();
    ASSERT_EQ(chain.size(), offsets.size());
    for (const int nIndex : order) {
      const CPicCommand* pCommand = m_list.GetCommandAt(nIndex);
      ASSERT_EQ(pCommand, chain[static_cast<std::size_t>(nIndex)]) << "index " << nIndex;
      ASSERT_EQ(pCommand->GetOffset(), offsets[static_cast<std::size_t>(nIndex)]) << "index " << nIndex;
    }
  }

  CTempFolder m_folder;
  CPicCommandList m_list;
  ReferencePicture m_reference;
};

TEST_F(CommandLookupTest, LookupsInAnyOrderGiveTheChainsCommand) {
  Load(ManyFills(5000));
  // Backwards, across strides, on and beside their edges, and again forwards.
  ExpectLookupsAgree({4000, 10, 5001, 256, 255, 257, 2560, 2559, 511, 512, 4999, 0, 1, 3333, 3332, 3334, 768});
  std::vector<int> backwards;
  for (int i = 5001; i >= 0; i -= 7) backwards.push_back(i);
  ExpectLookupsAgree(backwards);
}

TEST_F(CommandLookupTest, CopiesAndRemovalsKeepLookupsTrueBehindAndInFrontOfThem) {
  const struct {
    const char* what;
    int nSource;  // a fill: copies go behind it; -1 for a removal
    int nIndex, nCount;
  } steps[] = {
      {"copies behind an early fill", 1, 0, 600},
      {"copies behind a late fill", 4500, 0, 300},
      {"removal across strides", -1, 200, 700},
      {"removal from the start", -1, 0, 300},
      {"copies at a stride's edge", 255, 0, 1},
      {"removal of one at a stride's edge", -1, 512, 1},
  };
  Load(ManyFills(5000));
  ExpectLookupsAgree({5000, 2500, 100});  // the index reaches the end before the changes
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.nSource >= 0) {
      for (int i = 0; i < step.nCount; ++i) {
        // x + 128 twice is x again, so every copy fits.
        ASSERT_TRUE(m_list.RepeatCommand(step.nSource + i, step.nSource + i + 1, 128, 0, 0, 159, 0, 167));
        ASSERT_TRUE(m_reference.Repeat(step.nSource + i, step.nSource + i + 1, 128, 0, 0, 159, 0, 167));
      }
    } else {
      ASSERT_TRUE(m_list.RemoveCommands(step.nIndex, step.nCount));
      m_reference.commands.erase(m_reference.commands.begin() + step.nIndex,
                                 m_reference.commands.begin() + step.nIndex + step.nCount);
    }
    const int nLast = m_list.GetCommandCount() - 1;
    ExpectLookupsAgree({nLast - 1, nLast / 2, 3, nLast, 256, 257, nLast / 3, 1024});
  }
  EXPECT_EQ(StreamOf(m_list), m_reference.Stream());
}

TEST_F(CommandLookupTest, LookupsStayTrueAcrossASave) {
  Load(ManyFills(3000));
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(m_list.RepeatCommand(1 + i, 2 + i, 128, 0, 0, 159, 0, 167));
    ASSERT_TRUE(m_reference.Repeat(1 + i, 2 + i, 128, 0, 0, 159, 0, 167));
  }
  ASSERT_TRUE(m_list.SaveToFile(m_folder.PathOf("saved")));
  ExpectLookupsAgree({3500, 17, 4001, 2048, 2047, 0});
  EXPECT_EQ(ReadFileBytes(m_folder.PathOf("saved")), m_reference.Stream());
  EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
}

// Random copies, removals, saves and lookups over a list of thousands of
// commands, against the plain model.
TEST_F(CommandLookupTest, AgreesWithThePlainModelUnderRandomUse) {
  std::mt19937 random(20250117);
  auto pick = [&](int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(random); };
  Load(ManyFills(3000));
  for (int step = 0; step < 400; ++step) {
    const int nCount = m_list.GetCommandCount();
    switch (pick(0, 9)) {
      case 0: {
        const int nIndex = pick(0, nCount - 1);
        const int nRemoved = pick(0, std::min(300, nCount - nIndex - 1));
        ASSERT_TRUE(m_list.RemoveCommands(nIndex, nRemoved));
        m_reference.commands.erase(m_reference.commands.begin() + nIndex,
                                   m_reference.commands.begin() + nIndex + nRemoved);
        break;
      }
      case 1:
        ASSERT_TRUE(m_list.SaveToFile(m_folder.PathOf("saved")));
        break;
      case 2:
      case 3: {
        const int nSource = pick(0, nCount - 1);
        const int nCopies = pick(1, 400);
        for (int i = 0; i < nCopies; ++i) {
          const bool bExpected = m_reference.Repeat(nSource + i, nSource + i + 1, 128, 0, 0, 159, 0, 167);
          ASSERT_EQ(m_list.RepeatCommand(nSource + i, nSource + i + 1, 128, 0, 0, 159, 0, 167), bExpected);
          if (!bExpected) break;
        }
        break;
      }
      default:
        ExpectLookupsAgree({pick(0, nCount - 1), pick(0, nCount - 1), pick(0, nCount - 1)});
    }
  }
  EXPECT_EQ(StreamOf(m_list), m_reference.Stream());
  EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
}

// Pen style changes among the fills, each setting a pen of its own.
Bytes FillsAndPenChanges(int nCommands) {
  Bytes bytes = {0xF0, 0x04};
  for (int i = 0; i < nCommands; ++i) {
    if (i % 97 == 5) {
      bytes.insert(bytes.end(), {0xF9, static_cast<std::uint8_t>(i % 0x40)});
    } else {
      bytes.insert(bytes.end(), {0xF8, 0x0A, 0x14});
    }
  }
  bytes.push_back(0xFF);
  return bytes;
}

// The pen at each command by a walk from the first one.
std::vector<std::uint8_t> PensAlongTheChain(const CPicCommandList& list) {
  std::vector<std::uint8_t> pens;
  std::uint8_t pen = SOLID_PEN;
  for (const CPicCommand* p = list.GetFirstCommand(); p; p = p->GetNext()) {
    pens.push_back(pen);
    pen = PenAfter(pen, p->GetOpcode(), p->GetArguments());
  }
  return pens;
}

// Copies of runs that hold a pen change move every pen behind them; removals
// take pen changes away. The pen the index gives stays the chain's.
TEST_F(CommandLookupTest, ThePenInEffectIsTheChainsAfterCopiesAndRemovals) {
  std::mt19937 random(20250118);
  auto pick = [&](int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(random); };
  Load(FillsAndPenChanges(4000));
  for (int step = 0; step < 60; ++step) {
    const int nCount = m_list.GetCommandCount();
    if (step % 3 == 1) {
      const int nIndex = pick(0, nCount - 2);
      ASSERT_TRUE(m_list.RemoveCommands(nIndex, pick(0, std::min(400, nCount - nIndex - 1))));
    } else if (step % 3 == 2) {
      std::int32_t nMade = 0;
      RepeatInSequence(m_list, CommandRun{pick(0, nCount - 300), pick(1, 200)}, {128, 0, 0, 159, 0, 167}, pick(1, 5),
                       nullptr, nMade);
    }
    const std::vector<std::uint8_t> pens = PensAlongTheChain(m_list);
    for (int i = 0; i < 8; ++i) {
      const int nIndex = pick(0, m_list.GetCommandCount() - 1);
      ASSERT_EQ(m_list.GetPenAt(nIndex), pens[static_cast<std::size_t>(nIndex)]) << "step " << step << " index "
                                                                                << nIndex;
    }
  }
}

}  // namespace
