/*
 * Computes when a tax falls due in two steps: a nominal day in a month, then a walk day by day to
 * a banking day. CalcularDataVencimento gives only the nominal day and VerificarVencimentoImposto
 * does the walk, while VencimentoLegalImposto does both at once. Both walks ask EhDiaBancario,
 * which tries the weekend and the national calendar before it queries the holiday table.
 */
#include "wagebase/shared-rules/VencimentoImposto.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"

using namespace pl;

namespace {
// Easter Sunday of a year (Gregorian computus).
TDateTime Pascoa(int ano) {
  // Integer arithmetic throughout, so each division must truncate. For 2024, h = 4, l = 5 and m =
  // 0, so 123 / 31 gives month 3 and 123 % 31 + 1 gives day 31: 31 March.
  const int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int mes = (h + l - 7 * m + 114) / 31, dia = (h + l - 7 * m + 114) % 31 + 1;
  return EncodeDate(ano, mes, dia);
}
}  // namespace

bool EhFeriadoBancarioNacional(TDateTime data) {
  int ano, mes, dia;
  DecodeDate(data, ano, mes, dia);
  struct Fixo {
    // desde is the first year the day counts: 20 November is a holiday from 2024 on, and 0 admits
    // any year.
    int mes, dia, desde;
  };
  static const Fixo fixos[] = {{1, 1, 0},  {4, 21, 0},  {5, 1, 0},   {9, 7, 0},  {10, 12, 0},
                               {11, 2, 0}, {11, 15, 0}, {11, 20, 2024}, {12, 25, 0}};
  for (const Fixo& f : fixos)
    if (f.mes == mes && f.dia == dia && ano >= f.desde) return true;
  const TDateTime pascoa = Pascoa(ano);
  // Dropping the time lets the equality with whole days below hold for a date that carries an
  // hour.
  const TDateTime d = std::floor(data);
  for (int desloc : {-48, -47, -2, 60})  // Carnival Monday and Tuesday, Good Friday, Corpus Christi
    if (d == pascoa + desloc) return true;
  return false;
}

bool EhDiaBancario(TDateTime data, int codigoTabFeriado) {
  if (DayOfTheWeek(data) > 5 || EhFeriadoBancarioNacional(data)) return false;
  // Without a table or a connection, the national calendar alone decides.
  if (codigoTabFeriado <= 0 || !nDMConexao()) return true;
  auto ds = ExecutarSQL("SELECT COUNT(*) AS N FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO = :D",
                        VarArrayOf({codigoTabFeriado, Variant::FromDate(std::floor(data))}));
  return ds->FieldByName("N")->AsInteger() == 0;
}

int DiaVencimentoImposto(int codigoImposto, int variacaoImposto) {
  constexpr int kDiaPadrao = 20;
  if (!nDMConexao()) return kDiaPadrao;
  const Variant dia = ExecutarSQLValor(
      "SELECT NUMERODIAS FROM IMPOSTO WHERE CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V",
      VarArrayOf({codigoImposto, variacaoImposto}));
  const int n = VarToIntDef(dia, 0);
  return n > 0 ? n : kDiaPadrao;
}

TDateTime CalcularDataVencimento(int, int codigoImposto, int variacaoImposto, TDateTime dataBase, bool, int modo) {
  int ano, mes, dia;
  DecodeDate(dataBase, ano, mes, dia);
  if (modo == 1) {
    if (++mes > 12) {
      mes = 1;
      ++ano;
    }
  }
  const TDateTime primeiro = EncodeDate(ano, mes, 1);
  // The time left in the last day is truncated: April gives 29 + 1 = 30, so a due day of 31
  // becomes 30 April.
  const int ultimo = static_cast<int>(EndOfTheMonth(primeiro) - primeiro) + 1;
  return primeiro + (std::min(DiaVencimentoImposto(codigoImposto, variacaoImposto), ultimo) - 1);
}

TDateTime VerificarVencimentoImposto(TDateTime data, TDateTime, int, int, int codigoTabFeriado, int modo) {
  TDateTime d = std::floor(data);
  // Any mode but 0 walks forward to the next banking day.
  const int passo = modo == 0 ? -1 : 1;
  while (!EhDiaBancario(d, codigoTabFeriado)) d += passo;
  return d;
}

TDateTime VencimentoLegalImposto(int diaVencimento, TDateTime inicioPeriodo, bool decimoTerceiro,
                                 int codigoTabFeriado) {
  int ano, mes, dia;
  DecodeDate(inicioPeriodo, ano, mes, dia);
  TDateTime venc;
  if (decimoTerceiro) {
    venc = EncodeDate(ano, 12, 20);
  } else {
    if (++mes > 12) {
      mes = 1;
      ++ano;
    }
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const int ultimo = static_cast<int>(EndOfTheMonth(primeiro) - primeiro) + 1;
    // A due day of 0 or less means 20; 31 in a 28-day February becomes 28.
    venc = primeiro + (std::clamp(diaVencimento > 0 ? diaVencimento : 20, 1, ultimo) - 1);
  }
  while (!EhDiaBancario(venc, codigoTabFeriado)) venc -= 1;
  return venc;
}
