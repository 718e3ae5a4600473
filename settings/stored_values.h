#pragma once
// What a custom name and a row's place read as from the values the settings file holds, for
// the reader, which takes them into the record, and for the writer, which leaves a value as
// the file holds it while the record holds only what a read took of it. A settings file moves
// between machines and versions: a name longer than the record keeps, or a place this
// computer cannot show, stays in the file byte for byte until the user changes that row.
//
//   CustomNameRead("Москва — Красная площадь, Кремль")   // its first 39 bytes, less the
//                                                        // broken character: 38 bytes
//   StoredValueKept(true, "Москва — Красная", "Москва — Красная площадь, Кремль")   // true
//   StoredValueKept(true, "Home", "Home")                // false: the save writes "Home" again

#include <string_view>

#include "engine/database_place.h"
#include "engine/settings_record.h"

// A custom name as a read takes it from a stored value: at most 39 bytes (the read's 40-byte
// buffer), never ending inside a UTF-8 character, which would show as code page 1252 text.
CustomName CustomNameRead(std::string_view stored);

// A row's place as a read takes it from a stored Place value: the value's first 127 bytes (the
// read's buffer) parsed as ParsePlaceValue does, its name cut to 40 bytes, never inside a UTF-8
// character, and without a blank at its end (which a saved line would not keep).
//   PlaceRead("Asia/Kolkata Mumbai, India").Place == PlaceOf("Asia/Kolkata", "Mumbai, India")
PlaceReading PlaceRead(std::string_view stored);

// Whether a save leaves a stored value as the file holds it: the value reads as what the record
// holds (`readsAsRecord`), and the record's own text is not the whole value, so that writing it
// would lose what the read left out (a name cut to its buffer, a place this computer lacks or
// cannot read). A value equal to the record's text is written again, which loses nothing: a
// read drops the blanks around a value and so does that write.
bool StoredValueKept(bool readsAsRecord, std::string_view recordText, std::string_view stored);
