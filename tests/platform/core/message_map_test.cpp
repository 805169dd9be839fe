// The message map lookup, own entries before the base class's, and the
// parameters that mouse messages carry.

#include <gtest/gtest.h>

#include "platform/core/cmd_target.h"
#include "platform/core/messages.h"

namespace {

// Two classes' maps, the derived one on top of its base's.
struct CBaseTarget : CCmdTarget {
  void OnBaseCommand() { ++nBase; }
  void OnShared() { ++nBaseShared; }
  const CMessageMap* GetMessageMap() const override {
    static const CMessageMap map(CCmdTarget::GetMessageMap(), {
                                                                  OnCommand<CBaseTarget>(7, &CBaseTarget::OnBaseCommand),
                                                                  OnCommand<CBaseTarget>(8, &CBaseTarget::OnShared),
                                                              });
    return &map;
  }
  int nBase = 0, nBaseShared = 0;
};

struct CDerivedTarget : CBaseTarget {
  void OnShared() { ++nDerivedShared; }
  void OnChange() { ++nChange; }
  const CMessageMap* GetMessageMap() const override {
    static const CMessageMap map(CBaseTarget::GetMessageMap(),
                                 {
                                     OnCommand<CDerivedTarget>(8, &CDerivedTarget::OnShared),
                                     OnNotify<CDerivedTarget>(LBN_SELCHANGE, 9, &CDerivedTarget::OnChange),
                                 });
    return &map;
  }
  int nDerivedShared = 0, nChange = 0;
};

TEST(MessageMap, OwnEntriesFirstThenTheBaseClassMaps) {
  CDerivedTarget target;
  const CMessageMap* map = target.GetMessageMap();
  struct Case {
    UINT message, code;
    int id;
    bool found;
  };
  const Case cases[] = {
      {WM_COMMAND, 0, 7, true},              // the base class's entry
      {WM_COMMAND, 0, 8, true},              // both have one: the derived one wins
      {WM_COMMAND, LBN_SELCHANGE, 9, true},
      {WM_COMMAND, 0, 9, false},             // the same id with another code
      {WM_COMMAND, BN_CLICKED + 5, 7, false},
      {WM_PAINT, 0, 0, false},
  };
  for (const Case& test : cases) {
    const MessageMapEntry* entry = map->Find(test.message, test.code, test.id);
    ASSERT_EQ(entry != nullptr, test.found) << test.id << "/" << test.code;
    if (entry != nullptr) entry->invoke(target, 0, 0);
  }
  EXPECT_EQ(target.nBase, 1);
  EXPECT_EQ(target.nDerivedShared, 1);
  EXPECT_EQ(target.nBaseShared, 0);
  EXPECT_EQ(target.nChange, 1);
}

TEST(MouseParameters, PointsRoundTripThroughLParamWithTheirSigns) {
  const struct {
    int x, y;
  } cases[] = {{0, 0}, {639, 335}, {-1, -5}, {32767, -32768}};
  for (const auto& test : cases) {
    const LPARAM l = MAKELPARAM(test.x, test.y);
    EXPECT_EQ(GET_X_LPARAM(l), test.x);
    EXPECT_EQ(GET_Y_LPARAM(l), test.y);
  }
}

}  // namespace
