/*
 * Checks every schedule in three independent passes: days of the week covered, workloads that
 * agree, and the holiday table. The parameters are ignored, so no company or period narrows the
 * result, and findings carry company 0. The second argument of AddResultado, 0 to 2, tells the
 * passes apart, and the key is the schedule code.
 */
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/registration/nMoxAuditoriaCadastro.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

// With n of 0 the loop has nothing to test and the result is false.
bool TnMoxAuditoriaEscala::DetalheInconsistente(const int* flags, int n) {
  for (int i = 0; i < n; ++i)
    if (flags[i] == 0) return true;
  return false;
}

void TnMoxAuditoriaEscala::Executar(const pl::TParams&) {
  // Days of the week: one flag per day (1 Sunday to 7 Saturday), cleared per
  // schedule.
  {
    auto curDados = pl::ExecutarSQL("SELECT CODIGOESCALA, DATA FROM ESCALADETALHE ORDER BY CODIGOESCALA, DATA");
    pl::TnClientDataSet& ds = *curDados;
    int dias[7] = {0, 0, 0, 0, 0, 0, 0};
    bool primeiro = true;
    int anterior = 0;
    while (!ds.Eof()) {
      const int codigo = Int(ds, "CODIGOESCALA");
      // The flags belong to one schedule at a time, which works only because the query is ordered
      // by CODIGOESCALA.
      if (primeiro || codigo != anterior)
        for (int& d : dias) d = 0;
      primeiro = false;
      // DayOfWeek counts from 1, the array from 0: a Wednesday is 4 and sets dias[3]. A second
      // date on the same weekday changes nothing.
      dias[pl::DayOfWeek(Dt(ds, "DATA")) - 1] = 1;
      anterior = codigo;
      ds.Next();
      // The cursor has already moved on, so a schedule is judged when the next row has another
      // code or there is none, and anterior still names it. Eof is tested first so that no field
      // is read past the last row.
      if ((ds.Eof() || Int(ds, "CODIGOESCALA") != anterior) && DetalheInconsistente(dias, 7))
        AddResultado(0, 0,
                     "Escala " + std::to_string(anterior) + " - Deve ter no mínimo 1 horário para cada dia da semana",
                     {pl::Variant(anterior)});
    }
  }
  // Workloads: weekly = monthly / 5, daily = weekly / 6 rounded half to even.
  {
    auto curDados = pl::ExecutarSQL(
        "SELECT E.CODIGOESCALA, E.CARGAHORMENSAL, E.CARGAHORSEMANAL, E.CARGAHORDIARIA FROM ESCALA E ORDER BY 1");
    for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
      const double m = Num(ds, "CARGAHORMENSAL"), s = Num(ds, "CARGAHORSEMANAL"), d = Num(ds, "CARGAHORDIARIA");
      const double w = m / 5;
      // A monthly 220 gives a weekly 44 and 44 / 6 = 7.33, so a daily 7. Half to even shows at
      // 225, where 7.5 becomes 8, and at 195, where 6.5 becomes 6. Both stored values must match
      // exactly.
      const double k = static_cast<double>(pl::Round(w / 6));
      if (s == w && d == k) continue;
      AddResultado(0, 1,
                   "Escala " + Str(ds, "CODIGOESCALA") +
                       ": Carga Horária Mensal não é compatível com a carga horária semanal ou carga horária diária",
                   {pl::Variant(Int(ds, "CODIGOESCALA"))});
    }
  }
  // Own holiday table not named.
  {
    auto curDados = pl::ExecutarSQL(
        "SELECT E.CODIGOESCALA FROM ESCALA E WHERE E.TABELAFERIADO = 1 AND E.CODIGOTABFERIADO IS NULL ORDER BY 1");
    for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
      AddResultado(0, 2,
                   "Escala " + Str(ds, "CODIGOESCALA") +
                       ": Está configurada com 'Tabela Feriado = Própria' e a 'Tabela Feriado' não está informada.",
                   {pl::Variant(Int(ds, "CODIGOESCALA"))});
  }
}
