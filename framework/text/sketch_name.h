#pragma once
// Names proposed for a sketch picture from a specimen, sample or serial
// number: "<prefix>NN.TIF", the number at least two digits wide ("SK03.TIF",
// "SJ12.TIF", "05.TIF").
#include <string>
#include <string_view>

namespace vemtra {

// The proposed name of the number text; empty when the text is empty or
// does not start like a number (StartsLikeNumber). No message.
std::string SketchFileName(std::string_view numberText, std::string_view prefix = {});

// As SketchFileName, and a text that is not blank but does not start like a
// number is told with message 4011.
std::string ProposeSketchFileName(std::string_view numberText, std::string_view prefix = {});

}  // namespace vemtra
