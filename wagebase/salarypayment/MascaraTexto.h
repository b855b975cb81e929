#pragma once
// Text of values by a mask, and the reference text of a payslip event.
//
// nFormatStr knows the masks the payroll prints with:
//   "TR(6,2);AR;ED;FSM,JD;MP(9999Z,ZZ)"  an amount rounded to two decimals,
//       decimal comma, no thousands separator, "-" before a negative amount:
//       1234.5 -> "1234,50", 0 -> "0,00", 99999.99 -> "99999,99" (so amounts
//       up to 99999,99 fit eight positions);
//   "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)"  the same with "." between
//       thousands: 1234.5 -> "1.234,50" (weekly classes and hours of teachers);
//   "HH:NN"  a count of minutes as hours and minutes: 90 -> "01:30",
//       13200 -> "220:00".
// Masks are compared without case; any other mask raises.
#include <string>
#include <string_view>

extern const char* const kMascaraValorHolerite;  // "TR(6,2);AR;ED;FSM,JD;MP(9999Z,ZZ)"
extern const char* const kMascaraAulasHolerite;  // "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)"

std::string nFormatStr(std::string_view mascara, double valor);
// A text by a mask; the one known is the PIS for display,
//   "TI(11);AR;EL;FFE;MP(ZZZ.ZZZZZ.ZZ.Z)": its digits zero-filled on the left
//       to eleven: "12345678901" -> "123.45678.90.1", "1234" -> "000.00001.23.4".
// Any other mask raises.
extern const char* const kMascaraPIS;  // "TI(11);AR;EL;FFE;MP(ZZZ.ZZZZZ.ZZ.Z)"
std::string nFormatStr(std::string_view mascara, std::string_view texto);

// Reference text of an event on a payslip, by its reference kind
// (`referencia`, REFEREVENTO of EVENTO, as decimal text):
//   hours (1)       the quantity is held in minutes: "hh:nn" ("220:00"), or
//                   hundredths of an hour ("220,00") when `horaCent` is "1";
//                   hundredths are rounded to the nearest when
//                   `arredCentHora`, else cut (100 minutes: "1,67" / "1,66");
//   percentage (3)  two decimals ("12,50");
//   any other kind  the plain number ("30", "2,5").
// `codigoProced`, `tipoQuebraCaixa`, `codigoEstrut`, `mascara` and the last
// four arguments are taken as the payslip files pass them; they do not change
// the text of the reference kinds above.
std::string GetReferEvent(int codigoProced, int tipoQuebraCaixa, double referEvento,
                          std::string_view codigoEstrut, std::string_view referencia,
                          std::string_view mascara, std::string_view horaCent, bool arredCentHora,
                          bool comUnidade, bool abreviado, std::string_view extra1, std::string_view extra2);
