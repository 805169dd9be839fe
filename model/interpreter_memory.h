#pragma once
// How much of its resource heap Sierra's own AGI interpreter (2.9xx) still has
// free when a room loads its picture. The interpreter keeps every resource in
// one heap of fixed size: a picture larger than what is left stops the game
// with "No memory", and one just below it can be drawn wrong. The open
// interpreters have no such limit, so this is the limit a picture that plays
// there can still break. It is an estimate: it counts the files the game has
// loaded by then, not the interpreter's own bookkeeping.

#include <cstdint>

// What the game holds in the heap when the room's picture loads, in bytes as
// the VOL records and files store them.
struct InterpreterLoad {
  std::int64_t nWordsSize = 0;      // WORDS.TOK, loaded whole at the start
  std::int64_t nObjectSize = 0;     // OBJECT, likewise
  std::int64_t nLogic0Size = 0;     // logic 0, which stays loaded
  std::int64_t nRoomLogicSize = 0;  // the logic of the room that loads the picture
  // What logic 0 loads when a room begins and the room's logic loads when it
  // begins: views, sounds and other logics.
  std::int64_t nViewsSize = 0;
  std::int64_t nSoundsSize = 0;
  std::int64_t nLogicsSize = 0;
};

// The heap that counts against the loads above, fitted to what interpreter
// 2.917 showed: Buddhies' first room drew a 43,674-byte picture right (and
// 43,683 wrong) with 6,553 bytes of counted loads. King's Quest I Redux's
// title drew 25,455 bytes right; its count, 27,715 bytes, holds loads made on
// flags and in other rooms too, and leaves 22,512.
constexpr std::int64_t INTERPRETER_HEAP_SIZE = 50227;

// What a loose picture file is told, with no game to count: below the room
// left by a game with a large logic 0 and a dozen views, as King's Quest I
// Redux's title.
constexpr std::int64_t LOOSE_PICTURE_ROOM = 20000;

// The bytes left for the picture; 0 when the loads fill the heap.
std::int64_t EstimatePictureRoom(const InterpreterLoad& load);
