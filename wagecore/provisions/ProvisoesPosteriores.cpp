#include "wagecore/provisions/ProvisoesPosteriores.h"

#include <map>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"

void AvisarProvisoesPosteriores(pl::TnAviso& aviso, const std::string& empresas, int tipoCalc,
                                pl::TDateTime ultimaCompet) {
  const char* tabela = tipoCalc == 70 ? "PROVISAO13" : tipoCalc == 71 ? "PROVISAOFERIAS"
                       : tipoCalc == 72 ? "PROVISAOFERIASEMDIAS" : nullptr;
  if (tabela == nullptr || pl::Trim(empresas).empty()) return;
  const pl::TDateTime de = pl::StartOfTheMonth(ultimaCompet);
  std::string sql = std::string("SELECT DISTINCT CODIGOEMPRESA, COMPET FROM ") + tabela + " WHERE COMPET > :C" +
                    pl::FilterInterval("CODIGOEMPRESA", empresas);
  pl::Variant valores = pl::Variant::FromDate(pl::DateOf(de));
  if (tipoCalc == 70) {
    sql += " AND COMPET <= :F";
    valores = pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(de)),
                              pl::Variant::FromDate(pl::DateOf(pl::EncodeDate(pl::YearOf(de), 12, 1)))});
  }
  auto ds = pl::ExecutarSQL(sql + " ORDER BY 1, 2", valores);
  std::map<int, std::vector<std::string>> meses;
  for (ds->First(); !ds->Eof(); ds->Next())
    meses[ds->Fields(0)->AsInteger()].push_back(pl::FormatDateTime("mm/yyyy", ds->Fields(1)->AsDateTime()));
  const std::string desta = pl::FormatDateTime("mm/yyyy", de);
  for (const auto& [empresa, lista] : meses) {
    std::string texto;
    for (std::size_t i = 0; i < lista.size(); ++i)
      texto += (i == 0 ? "" : i + 1 == lista.size() ? " e " : ", ") + lista[i];
    aviso.AddAviso("A provisão de " + desta + " foi calculada de novo, e a de " + texto +
                       (lista.size() > 1 ? ", já calculadas, partiram" : ", já calculada, partiu") +
                       " dos saldos que ela tinha: calcule-" + (lista.size() > 1 ? "as" : "a") +
                       " de novo, em ordem.",
                   empresa);
  }
}
