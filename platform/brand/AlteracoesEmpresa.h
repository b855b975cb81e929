#pragma once
// Whether a company's tax settings changed inside a range of dates: its size
// or simplified tax regime (CFGEMPRESAMOXOPCAO from DATAOPCAO), or its GPS
// settings (GPS from DATAINICIAL). A change dated on the first day of the
// range applies to the whole range and does not count.
#include "platform/core/Variant.h"

namespace pl {

bool AlterouPorteRegimeEmpresa(int empresa, TDateTime inicio, TDateTime fim);
bool AlterouGPS(int empresa, TDateTime inicio, TDateTime fim);

}  // namespace pl
