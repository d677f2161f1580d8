#pragma once
// Names proposed for a sketch picture from a specimen, sample or serial
// number: "<prefix>NN.TIF", the number at least two digits wide ("SK03.TIF",
// "SJ12.TIF", "05.TIF").
#include <string>
#include <string_view>

namespace vemtra {

// Whether the text gives a sketch number: it starts like a number
// (StartsLikeNumber) whose whole part an int holds ("3", "12.5"; not
// "4294967296", which would wrap round to another number).
bool IsSketchNumber(std::string_view numberText);

// The proposed name of the number text; empty when the text gives no
// sketch number (IsSketchNumber). No message.
std::string SketchFileName(std::string_view numberText, std::string_view prefix = {});

// A text that is not blank but gives no sketch number.
bool IsBadSketchNumber(std::string_view numberText);

// As SketchFileName, and a bad sketch number (IsBadSketchNumber) is told
// with message 4011.
std::string ProposeSketchFileName(std::string_view numberText, std::string_view prefix = {});

}  // namespace vemtra
