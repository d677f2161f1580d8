#pragma once
// Values inside the elements of a data sheet. A value is escaped when it is
// written, so that any text a person typed comes back unchanged when the
// sheet is read again:
//   & < >          as &amp; &lt; &gt;
//   CR, LF         as &#13; &#10; (a sheet holds one element per line)
//   a character code page 932 cannot hold, as &#xHHHH;
// Reading decodes the standard entities (&amp; &lt; &gt; &quot; &apos;) and
// numeric character references (&#NNN; &#xHHH;); an "&" that starts none of
// them stays as it is.
#include <string>
#include <string_view>

namespace vemtra {

std::string EscapeXmlValue(std::string_view text);
std::string DecodeXmlValue(std::string_view text);

// What a sheet line holds for a value: the value escaped, without the
// blanks and tabs at its end, which the reader drops (GetTextBetween), so
// that a sheet reads back as it was written and a value written again
// gives the same line. Leading and inner blanks stay.
std::string SheetValueText(std::string_view text);

// A line of a sheet as the reader takes its value: the blanks and tabs
// before the "<" that ends the value (the text between the first ">" and
// the next "<") left out; any other line as it is. On code page 932 bytes
// or UTF-8 text alike (neither holds these bytes inside a character).
std::string LineAsReadBack(std::string_view line);

}  // namespace vemtra
