// The world-map file reader (YVW_Read.cpp); the world it reads into is
// declared in YVW_World.h.
//
// The reader loads the whole file into ReadBuffer (the reader state it
// shares with the level and info readers) and reads it with a scanner that
// hands out its words as views of that text. It reports the first problem by
// a code in WorldReadError:
//
//   1 top level: the text ended after a "(" and its word (this replaces the
//     code of the body before it); also: no world body in the file
//   2 body: end of text        3 body ")" with a size of 0 or less
//   4 body: a word other than properties, tilemap, levels, or another token
//   10 properties: end of text  11 name  12 music  13 start_pos_x
//   14 start_pos_y (each: value not followed by ")", or a bad number)
//   19 properties: another keyword or token
//   20 tile map: end of text  21 width  22 height
//   23 "(data" with no size (both 0) or a negative one
//   24 the numbers of "(data" (a bad number, too few, no ")" after them)
//   29 tile map: another keyword or token
//   30 levels: end of text between records  31 inside a record
//   32 while reading an entry's keyword
//   33 "(;"  34 name  35 x  36 y  37 map-message  38 teleport-message
//   39 invisible-teleporter  40 dest_x  41 dest_y  42 apply-action-right
//   43 apply-action-left  44 apply-action-up  45 apply-action-down
//   46 extro-filename (each: value not followed by ")", or a bad number)
//   48 inside a record, "(" with another word   49 levels: another token,
//      another word than "level", or one link more than 32767
//
// Every code found at the end of the text is reported as 1.
#pragma once

#include <string>

#include "worldeditor/document/YVW_World.h"

namespace yv {

// ---------------------------------------------------------------- the reader

// Reads the world-map file at path into World. A path that names no readable
// ordinary file shows the box "Map NOT Found!" (the path as its text) and
// leaves World at its defaults and everything else as it was. Otherwise
// Pref.LastWorldMapFile = path and NewWorldPending = False; after a read with
// code 0 WorldLoaded is True and WorldChanged False, after an error World
// holds what was read before it. Sets NewLine to LF and TabChar to TAB. A
// read asked for while another read runs does nothing.
void ReadWorldFile(const std::string& path);

}  // namespace yv
