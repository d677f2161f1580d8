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

}  // namespace vemtra
