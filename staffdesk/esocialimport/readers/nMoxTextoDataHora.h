#pragma once
// The processing time as the list keys write it: "yyyy-mm-dd hh:nn:ss";
// empty for a file without one.
#include <cstdio>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"

namespace staffdesk {

inline std::string TextoDataHoraProcessamento(const pl::Variant& v) {
  if (v.IsClear()) return std::string();
  const pl::TDateTime d = v.AsDateTime();
  int a = 0, m = 0, dia = 0, h = 0, mi = 0, s = 0, ms = 0;
  pl::DecodeDate(d, a, m, dia);
  pl::DecodeTime(d, h, mi, s, ms);
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", a, m, dia, h, mi, s);
  return b;
}

}  // namespace staffdesk
