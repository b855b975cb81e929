#pragma once
// Number and date formats of the system: pt-BR settings (decimal ",",
// thousands ".", "dd/mm/yyyy"), Format with "%0:d %1:s %s" specifiers,
// FormatFloat patterns ("###,###,##0.00") and FormatDateTime patterns.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::string CurrencyString = "R$";
  int CurrencyFormat = 2;  // 0 "R$1", 1 "1R$", 2 "R$ 1", 3 "1 R$"
  int CurrencyDecimals = 2;
  std::array<std::string, 12> ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                              "jul", "ago", "set", "out", "nov", "dez"};
  std::array<std::string, 12> LongMonthNames{"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                             "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  std::array<std::string, 7> ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::array<std::string, 7> LongDayNames{"domingo",     "segunda-feira", "terça-feira", "quarta-feira",
                                          "quinta-feira", "sexta-feira",   "sábado"};

  static TFormatSettings PtBR() { return {}; }
};

// The process-wide settings used by the overloads without settings. Tests
// may change them (see TFormatSettingsSaver).
TFormatSettings& FormatSettings();

// Restores the process-wide settings when it goes out of scope.
class TFormatSettingsSaver {
 public:
  TFormatSettingsSaver() : saved_(FormatSettings()) {}
  ~TFormatSettingsSaver() { FormatSettings() = saved_; }
  TFormatSettingsSaver(const TFormatSettingsSaver&) = delete;
  TFormatSettingsSaver& operator=(const TFormatSettingsSaver&) = delete;

 private:
  TFormatSettings saved_;
};

// Delphi-style Format: "%" [index ":"] ["-"] [width] ["." precision] type,
// types d u e f g n m s x (either case), "*" takes width or precision from
// the arguments, "%%" is a percent sign. Widths and precisions of texts count
// characters. A missing or unsuitable argument raises EConvertError.
std::string Format(std::string_view fmt, std::initializer_list<Variant> args);
std::string Format(std::string_view fmt, const std::vector<Variant>& args);
std::string Format(std::string_view fmt, const std::vector<Variant>& args, const TFormatSettings& fs);

// Pattern with "0" "#" "." "," "E+" "E-", quoted literals and up to three
// sections "positive;negative;zero". Halves round away from zero on the value
// cut to 15 significant digits.
std::string FormatFloat(std::string_view pattern, double value);
std::string FormatFloat(std::string_view pattern, double value, const TFormatSettings& fs);
// As FormatFloat, on the value rounded to 4 decimals first.
std::string FormatCurr(std::string_view pattern, double value);

// Specifiers (either case): d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy
// h hh n nn s ss z zzz t tt c am/pm a/p ampm / : and quoted literals. "m"
// right after an hour is minutes. "mmmm" gives the pt-BR month names.
std::string FormatDateTime(std::string_view pattern, TDateTime value);
std::string FormatDateTime(std::string_view pattern, TDateTime value, const TFormatSettings& fs);

// General format, 15 significant digits, system decimal separator; very large
// or small values in exponent form ("1E20", "1,5E-7").
std::string FloatToStr(double v);
std::string FloatToStr(double v, const TFormatSettings& fs);
// Fixed decimals with the system separator, no thousands: FloatToStrF2(1.5, 2) = "1,50".
std::string FloatToStrFixed(double v, int decimals);

// Display kinds of hour quantities held in minutes.
enum TnTipoData : int { ntdMinutoParaHoras = 4, ntdMinutoParaHorasCent = 6 };
// Minutes as text: kind 4 "hh:nn" (13200 -> "220:00", negative with "-"),
// kind 6 centesimal hours with 2 decimals (90 -> "1,50"); any other kind the
// number in the general format.
std::string FormatarTipoData(int kind, double minutes);

}  // namespace pl
