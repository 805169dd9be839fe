#include "model/logic_loads.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {

// Argument bytes of each action 0 to 182, as interpreters 2.4 and later read them.
constexpr std::array<std::uint8_t, 183> ACTION_ARGUMENTS = {
    0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1,  // 0-19
    1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 3, 3, 3,  // 20-39
    3, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 1,  // 40-59
    1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2,  // 60-79
    2, 5, 5, 3, 1, 1, 2, 2, 1, 1, 4, 0, 1, 1, 1, 2, 2, 2, 1, 2,  // 80-99
    0, 1, 1, 3, 3, 3, 0, 0, 1, 2, 1, 3, 0, 0, 2, 5, 2, 1, 2, 0,  // 100-119
    0, 3, 7, 7, 0, 0, 0, 0, 0, 1, 3, 0, 0, 1, 1, 0, 0, 0, 0, 0,  // 120-139
    0, 0, 1, 1, 1, 0, 0, 3, 3, 0, 3, 4, 4, 1, 5, 2, 1, 2, 0, 1,  // 140-159
    1, 0, 1, 0, 0, 2, 2, 2, 2, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 4,  // 160-179
    2, 0, 0};                                                    // 180-182
// Argument bytes of each test 0 to 19; said (14) gives its own count.
constexpr std::array<std::uint8_t, 20> TEST_ARGUMENTS = {0, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 5, 1, 0, 0, 2, 5, 5, 5, 0};

constexpr std::uint8_t OP_ASSIGNN = 3, OP_LOAD_LOGICS = 20, OP_CALL = 22, OP_LOAD_PIC = 24, OP_DRAW_PIC = 25,
                       OP_LOAD_VIEW = 30, OP_LOAD_VIEW_V = 31, OP_LOAD_SOUND = 98;
constexpr std::uint8_t TEST_EQUALN = 1, TEST_ISSET = 7, TEST_SAID = 14;
constexpr std::uint8_t OR_MARK = 0xFC, NOT_MARK = 0xFD, JUMP = 0xFE, IF_MARK = 0xFF;
constexpr std::uint8_t NEW_ROOM_FLAG = 5;

struct Test {
  std::uint8_t opcode;
  bool bNegated;
  std::array<std::uint8_t, 2> args;
};

struct Block {
  std::size_t nEnd;
  bool bNewRoom;   // guarded by the new-room flag alone
  bool bElsewhere;  // runs only in another room
};

struct Action {
  std::uint8_t opcode;
  std::array<std::uint8_t, 2> args;
  bool bAtStart;    // runs when the room begins
  bool bElsewhere;  // runs only in another room
};

class CLogicScanner {
public:
  CLogicScanner(std::span<const std::uint8_t> code, std::int32_t nRoom) : m_code(code), m_nRoom(nRoom) {}

  // The actions in the order of the code; false when an unknown opcode stopped the scan.
  bool Scan(std::vector<Action>& actions) {
    while (m_nAt < m_code.size()) {
      while (!m_blocks.empty() && m_blocks.back().nEnd <= m_nAt) m_blocks.pop_back();
      const std::uint8_t opcode = m_code[m_nAt++];
      if (opcode == IF_MARK) {
        if (!ReadCondition()) return false;
      } else if (opcode == JUMP) {
        m_nAt += 2;
      } else if (opcode < ACTION_ARGUMENTS.size()) {
        actions.push_back(ReadAction(opcode));
      } else {
        return false;
      }
    }
    return true;
  }

private:
  std::uint8_t Byte(std::size_t nAt) const { return nAt < m_code.size() ? m_code[nAt] : 0; }

  Action ReadAction(std::uint8_t opcode) {
    Action action{opcode, {Byte(m_nAt), Byte(m_nAt + 1)}, true, false};
    bool bInNewRoomBlock = false;
    for (const Block& block : m_blocks) {
      bInNewRoomBlock = bInNewRoomBlock || block.bNewRoom;
      action.bElsewhere = action.bElsewhere || block.bElsewhere;
    }
    action.bAtStart = (m_blocks.empty() || bInNewRoomBlock) && !action.bElsewhere;
    m_nAt += ACTION_ARGUMENTS[opcode];
    return action;
  }

  bool ReadCondition() {
    std::vector<Test> tests;
    bool bOr = false, bNegated = false;
    while (m_nAt < m_code.size() && m_code[m_nAt] != IF_MARK) {
      const std::uint8_t opcode = m_code[m_nAt++];
      if (opcode == OR_MARK) {
        bOr = true;
      } else if (opcode == NOT_MARK) {
        bNegated = !bNegated;
      } else if (opcode >= TEST_ARGUMENTS.size()) {
        return false;
      } else {
        tests.push_back({opcode, bNegated, {Byte(m_nAt), Byte(m_nAt + 1)}});
        m_nAt += opcode == TEST_SAID ? 1 + 2 * std::size_t{Byte(m_nAt)} : TEST_ARGUMENTS[opcode];
        bNegated = false;
      }
    }
    const std::size_t nLength = Byte(m_nAt + 1) | (std::size_t{Byte(m_nAt + 2)} << 8);
    m_nAt += 3;
    const bool bNewRoom = !bOr && tests.size() == 1 && tests[0].opcode == TEST_ISSET && !tests[0].bNegated &&
                          tests[0].args[0] == NEW_ROOM_FLAG;
    m_blocks.push_back({m_nAt + nLength, bNewRoom, !bOr && TestsAnotherRoom(tests)});
    return true;
  }

  // Whether all of the tests holding needs v0 to be another room than ours.
  bool TestsAnotherRoom(const std::vector<Test>& tests) const {
    for (const Test& test : tests) {
      if (test.opcode != TEST_EQUALN || test.args[0] != 0) continue;
      if (test.bNegated == (test.args[1] == m_nRoom)) return true;
    }
    return false;
  }

  std::span<const std::uint8_t> m_code;
  std::int32_t m_nRoom;
  std::size_t m_nAt = 0;
  std::vector<Block> m_blocks;
};

// Every number that the actions outside other rooms give each variable.
std::map<std::uint8_t, std::set<std::int32_t>> CollectAssignments(const std::vector<Action>& actions) {
  std::map<std::uint8_t, std::set<std::int32_t>> values;
  for (const Action& action : actions) {
    if (action.opcode == OP_ASSIGNN && !action.bElsewhere) values[action.args[0]].insert(action.args[1]);
  }
  return values;
}

void AddLoad(const Action& action, const std::map<std::uint8_t, std::set<std::int32_t>>& assigned,
             LogicLoads& loads) {
  switch (action.opcode) {
    case OP_LOAD_VIEW:
      loads.views.insert(action.args[0]);
      break;
    case OP_LOAD_VIEW_V: {
      const auto found = assigned.find(action.args[0]);
      if (found == assigned.end()) {
        loads.views.insert(0);
      } else {
        loads.views.insert(found->second.begin(), found->second.end());
      }
      break;
    }
    case OP_LOAD_SOUND:
      loads.sounds.insert(action.args[0]);
      break;
    case OP_LOAD_LOGICS:
    case OP_CALL:
      loads.logics.insert(action.args[0]);
      break;
    default:
      break;
  }
}

}  // namespace

LogicLoads ScanLogicLoads(std::span<const std::uint8_t> logic, std::int32_t nRoom) {
  LogicLoads loads;
  if (logic.size() < 2) return loads;
  const std::size_t nCodeLength = std::min<std::size_t>(logic[0] | (std::size_t{logic[1]} << 8), logic.size() - 2);
  std::vector<Action> actions;
  loads.bComplete = CLogicScanner(logic.subspan(2, nCodeLength), nRoom).Scan(actions);
  const auto assigned = CollectAssignments(actions);
  std::map<std::uint8_t, std::int32_t> lastValue = {{0, nRoom}};
  for (const Action& action : actions) {
    if (action.bAtStart) AddLoad(action, assigned, loads);
    if (action.opcode == OP_ASSIGNN && action.args[0] != 0) lastValue[action.args[0]] = action.args[1];
    if (action.opcode == OP_LOAD_PIC || action.opcode == OP_DRAW_PIC) {
      const auto found = lastValue.find(action.args[0]);
      if (found != lastValue.end()) loads.pictures.insert(found->second);
    }
  }
  return loads;
}
