/*
 * Fills a year of a holiday table from an earlier year and works out the monthly payment date.
 * GerarFeriados reads its source rows first and writes them in one batch at the end. Executar
 * writes nothing itself and leaves the working-day search to PegarDiaUtil.
 */
#include "platform/brand/Feriados.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

int GerarFeriados(int codigoTabFeriado, int ano) {
  const Variant inicio = Variant::FromDate(EncodeDate(ano, 1, 1));
  const Variant fim = Variant::FromDate(EncodeDate(ano, 12, 31));
  auto noAno = ExecutarSQL(
      "SELECT COUNT(*) FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :I AND :F",
      VarArrayOf({codigoTabFeriado, inicio, fim}));
  // One holiday already in the year is enough to stop, so a second call for the same year returns
  // 0 and duplicates nothing.
  if (noAno->Fields(0)->AsInteger() > 0) return 0;
  // The source need not be the year just before: a table filled for 2019 and 2021 gives 2021 as
  // the source for 2024.
  auto ultimo = ExecutarSQL("SELECT MAX(DATAFERIADO) FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO < :I",
                            VarArrayOf({codigoTabFeriado, inicio}));
  if (ultimo->Fields(0)->IsNull()) return 0;
  const int anoOrigem = YearOf(ultimo->Fields(0)->AsDateTime());
  auto origem = ExecutarSQL(
      "SELECT DATAFERIADO, DESCRFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :I AND :F "
      "ORDER BY DATAFERIADO",
      VarArrayOf({codigoTabFeriado, Variant::FromDate(EncodeDate(anoOrigem, 1, 1)),
                  Variant::FromDate(EncodeDate(anoOrigem, 12, 31))}));
  std::vector<std::vector<Variant>> linhas;
  for (origem->First(); !origem->Eof(); origem->Next()) {
    const TDateTime d = origem->Fields(0)->AsDateTime();
    const int mes = MonthOf(d), dia = DayOf(d);
    // The day and month are encoded again in the new year, where 29 February may not exist; a
    // skipped row is not in the returned count either.
    if (mes == 2 && dia == 29 && !IsLeapYear(ano)) continue;
    linhas.push_back({codigoTabFeriado, Variant::FromDate(EncodeDate(ano, mes, dia)), origem->Fields(1)->AsVariant()});
  }
  if (!linhas.empty())
    ExecutarSQLLote("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (:T, :D, :N)", linhas);
  return static_cast<int>(linhas.size());
}

TDateTime TnMoxOPrazoPgtoMensal::Executar() const {
  // PgtoDentroMes matters only without a proposed date. For a March competence the search starts
  // on 31 March and goes back, or starts on 1 April and goes forward to the fifth working day.
  if (Data == 0) {
    if (PgtoDentroMes) return PegarDiaUtil(DateOf(EndOfTheMonth(Competencia)), false, CodigoTabFeriado, false, 1);
    return PegarDiaUtil(IncMonth(StartOfTheMonth(Competencia), 1), true, CodigoTabFeriado, false, 5);
  }
  return PegarDiaUtil(DateOf(Data), false, CodigoTabFeriado, false, 1);
}

}  // namespace pl
