#pragma once
// Numbers and dates as a clerk types them (screen items, grid cells,
// spreadsheets, the web API). Machine texts (database values, files of a
// fixed layout) keep their own readers (TryStrToFloat, TryStrToDateTime).
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"

namespace pl {

// How a typed number is written, said after a refusal.
inline constexpr const char* kFormaNumeroDigitado =
    "use a vírgula para os decimais e o ponto para os milhares, como em 1.234,56";

// Reads a number the Brazilian way: "," is the decimal mark, "." separates
// groups of three digits ("1.500" = 1500, "1.234.567,89"), an optional sign
// in front. A text that fits neither ("1,234.56", "1.23", "12.3456", "1e5",
// letters) is refused: false, with why in `motivo` (a phrase that follows
// the quoted value: "não é um número (use ...)").
bool LerNumeroDigitado(std::string_view texto, double& valor, std::string* motivo = nullptr);

// The same reading, telling a text of digits with its separators misplaced
// (`Separadores`) from one that is no number at all (`NaoNumero`).
enum class TnLeituraNumero { Lido, NaoNumero, Separadores };
TnLeituraNumero LerNumeroDigitadoComo(std::string_view texto, double& valor);

// The largest amount a money entry takes (an event's value or reference
// typed on a panel, in a grid, a sheet or through the web): what the
// calculation can hold. Its bases (NUMERIC(18,9)) stay below a billion per
// contract, the month's other amounts included: an entry up to a hundred
// million leaves them room.
inline constexpr double kMaiorValorDigitado = 99999999.99;
inline constexpr const char* kMaiorValorDigitadoTexto = "99.999.999,99";

// Why an amount typed for an event is refused, as a phrase that follows the
// quoted value ("é grande demais (o maior aceito é 99.999.999,99)"), or ""
// when it is taken. A negative amount is refused unless `negativo`: the
// calculation makes an event's negative result 0, so a discount is typed as
// a positive amount of a discount event.
std::string MotivoValorDigitado(double valor, bool negativo = false);

// The decimals a typed number carries after its comma, trailing zeros aside
// ("1.234,567" 3, "1,50" 1, "12" 0).
int CasasDecimaisDigitadas(std::string_view texto);
// Why an amount typed with more decimals than its column keeps (two: cents,
// or hundredths of a reference) is refused, as a phrase that follows "tem"
// or "com" after the quoted value ("mais de 2 casas decimais, que o sistema
// arredondaria ..."), or "" when it fits: never rounded in silence.
std::string MotivoCasasDecimais(std::string_view texto, int casas = 2);

// The most hours a month holds (31 days of 24 hours): the bound of an hour
// reference typed for an event, which the screens store in minutes.
inline constexpr int kMaiorHorasNoMes = 744;
inline constexpr double kMaiorMinutosDigitados = kMaiorHorasNoMes * 60.0;

// Why hours typed for an event are refused, as a phrase that follows the
// quoted value ("passa de 744:00 horas, o que um mês comporta"), or "" when
// taken; a negative one as MotivoValorDigitado says. In minutes (the
// panels' and grids' references) or in hours (a sheet's cells).
std::string MotivoMinutosDigitados(double minutos);
std::string MotivoHorasDigitadas(double horas);

// Earliest year of a typed date: "03/07/0025" is a slip, not the year 25.
// Below the earliest dates the screens take (births from 1890), which keep
// their own refusals.
inline constexpr int kAnoMinimoDigitado = 1800;

// Reads a typed date ("dd/mm/aaaa", "dd/mm/aa", "aaaa-mm-dd", as
// TryStrToDateTime) and refuses a year before 1800, with why in `motivo`.
bool LerDataDigitada(std::string_view texto, TDateTime& data, std::string* motivo = nullptr);

// The refusal of a year before 1800 in a typed date ("" when the year holds).
std::string MotivoAnoDigitado(TDateTime data);

}  // namespace pl
