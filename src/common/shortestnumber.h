#pragma once

// The shortest decimal text of a number that reads back as the same number, exactly as
// std::to_chars(first, last, value) writes it, in little more than half its time: files of
// millions of values spend most of their writing here.

namespace kubato {

// The longest text putShortest writes: a sign, seventeen digits, a point and an exponent of
// three places take 24 characters, and a fixed form is only taken when it is not longer than
// the scientific one.
inline constexpr int ShortestNumberMaxChars = 24;

// The room putShortest needs: the pieces of a text are moved in copies of a fixed length,
// which may write up to 34 places from 'at'; what lies beyond the text's end is left to be
// written over.
inline constexpr int ShortestNumberRoom = 40;

// Writes the text of value at 'at', which has room for ShortestNumberRoom characters, and
// returns the end.
char *putShortest(char *at, double value);

} // namespace kubato
