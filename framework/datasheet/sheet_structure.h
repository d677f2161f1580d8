#pragma once
// Whether a data sheet's blocks nest as the writer writes them. Every block
// the writer opens on a line of its own ("<供試体>", "<グラフ DTD_version=...>")
// it closes before the sheet ends, and it never opens a block of a name
// that is still open; the closing root tag closes a block no line opens,
// and is passed over as every closing tag of a block not open is. A sheet
// that breaks this was damaged after it was written: cut short (the file
// ends inside a block, or inside its last line), or with a closing tag
// deleted (a block opened again, or closed around an unclosed one). A line
// longer than the reader's line is damage too: the writer never writes one.
// The start-up notes what it finds (sheet_recognition.h); the readers keep
// what such a sheet holds where they can place it.
#include <optional>
#include <string_view>

#include "framework/datasheet/sheet_recognition.h"

namespace vemtra {

// The first damage of a sheet's bytes (code page 932, as the file holds
// them); nothing for a sheet as the writer writes it, for an empty file,
// and for a sheet whose lines end in LF or CR alone.
std::optional<SheetDamage> SheetStructureDamage(std::string_view bytes);

}  // namespace vemtra
