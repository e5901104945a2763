#pragma once
// The port that zvhost serve and the editor's Preview listen on unless told otherwise (the
// next free one after it when it is taken).

inline constexpr int kServePort = 8470;
