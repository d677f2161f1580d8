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
// blanks and tabs at its end, which the reader drops (LineValue), so that a
// sheet reads back as it was written and a value written again gives the
// same line. Leading and inner blanks stay.
std::string SheetValueText(std::string_view text);

// The value of a sheet or section line as the line holds it (escaped),
// without the blanks and tabs at its end: the text after the line's first
// ">" up to the closing tag of the line's own element on the line, a "<"
// within kept ("<ma>1<2</ma>" gives "1<2", "<a>x>y</a>" "x>y", and so on
// a value line whose opening tag carries attributes). A line without that
// closing tag (a damaged line) gives the text up to the next "<", one with
// neither nothing (a block's opening or closing line, an empty element).
// The one place every reader takes a line's value from. On code page 932
// bytes or UTF-8 text alike (neither holds "<", ">" or "/" inside a
// character).
std::string_view LineValueText(std::string_view line);
// That value decoded: what a reader puts into its field.
std::string LineValue(std::string_view line);

// A line of a sheet as the reader takes its value: the blanks and tabs at
// the end of its value (LineValueText) left out; any other line as it is.
std::string LineAsReadBack(std::string_view line);

}  // namespace vemtra
