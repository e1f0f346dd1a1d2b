#include "text/nrv_str_w.h"

namespace tvx {

// Placeholder until the formatter lands: stores the format as it is.
void NrvStrW::FormatString(const char16_t* format, std::initializer_list<FormatArg>)
{
    if (!format || !format[0]) return;
    Assign(format);
}

} // namespace tvx
