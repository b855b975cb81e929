/*
 * Checks that contracts have the history rows their admission or their calculated payroll calls
 * for. The salary, post and schedule audits share a query for contracts with no row starting on
 * the admission date, limited by the location in force on pCompetFin. The additional pay audit
 * starts from calculated events and looks back for a percentage, and the location audit examines
 * the location rows themselves. Each row found becomes a finding keyed by company and contract.
 */
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/registration/nMoxAuditoriaCadastro.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// The contract's location in force on :pDataBase.
constexpr const char* kLocalNaData =
    " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = (SELECT MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE FLA.CODIGOEMPRESA = "
    "FL.CODIGOEMPRESA AND FLA.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND FLA.DATATRANSF <= :pDataBase) ";

// Contracts without a row of `tabela` starting on the admission date.
std::string SemHistoricoNaAdmissao(const std::string& tabela, const std::string& filtro) {
  // The location join must come before WHERE, because it supplies the alias FL that the filter
  // uses and the single marker :pDataBase. The dates must be equal: admitted on 5 March with a
  // first row on 6 March, a contract is reported. The table name is pasted into the SQL, so it has
  // to have the columns CODIGOEMPRESA, CODIGOFUNCCONTR and DATAINICIAL. There is no ORDER BY, so
  // the order of the findings is up to the database.
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC" + std::string(kLocalNaData) +
         "WHERE NOT EXISTS (SELECT 1 FROM " + tabela +
         " H WHERE H.CODIGOEMPRESA = FC.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "AND H.DATAINICIAL = FC.DATAADM) " +
         filtro;
}

// The value for :pDataBase in the queries built on kLocalNaData.
pl::Variant DataFinal(const pl::TParams& p) { return pl::Variant::FromDate(Data(p, "pCompetFin")); }

}  // namespace

void TnMoxAuditoriaHistoricoAdicionais::Executar(const pl::TParams& AParams) {
  // Besides company and branch, the calculation types chosen in pCodigoTipoCalc limit which
  // periods are examined.
  const std::string filtro =
      Filtro("CE.CodigoEmpresa", Empresas(AParams), "FL.CodigoEstab", AParams) +
      pl::FilterInterval("PC.CodigoTipoCalc", Texto(AParams, "pCodigoTipoCalc"), pl::tiNumeric, 0, true, 0);
  // estrutura is a LIKE pattern that carries its own SQL quotes, and percentual a column of
  // FuncAdicional; both are pasted into the query as they stand.
  struct TAdicional {
    const char* estrutura;
    const char* percentual;
    const char* mensagem;
  };
  // Each entry ties the ending of an event's structure code to the percentage that has to back it:
  // '%.11.01' matches 1.11.01 but not 1.11.010. The position is also the check number of the
  // finding, so the order matters.
  static const TAdicional adicionais[] = {
      {"'%.11.01'", "FA.PercInsalub",
       "Possui adicional de Insalubridade sem histórico cadastrado ou Percentual de Insalubridade está zerado."},
      {"'%.11.02'", "FA.PercPericul",
       "Possui adicional de Periculosidade sem histórico cadastrado ou Percentual de Periculosidade está "
       "zerado."},
      {"'%.11.07'", "FA.PercInNatura",
       "Possui adicional de Salário In-natura sem histórico cadastrado ou Percentual de Salário In-natura está "
       "zerado."},
      {"'%.11.08'", "FA.PercTransf",
       "Possui adicional por Transferência sem histórico cadastrado ou Percentual por Transferência está "
       "zerado."},
      {"'%.11.09'", "FA.PercEspec",
       "Possui adicional Específico sem histórico cadastrado ou Percentual Específico está zerado."},
  };
  const pl::Variant valores = pl::VarArrayOf({pl::Variant::FromDate(Data(AParams, "pCompetIni")),
                                              pl::Variant::FromDate(Data(AParams, "pCompetFin"))});
  // All five queries run before the first finding.
  std::vector<std::unique_ptr<pl::TnClientDataSet>> cursores;
  // An event passes when some history row with a percentage above 0 started by the end of the
  // period's payroll; COALESCE makes a null percentage count as 0. The location is the one stored
  // with the calculation in DataLocal, so the branch is that of the time and not of the end of the
  // range. GROUP BY reduces several matching events of a contract in one competence to a single
  // row.
  for (const TAdicional& a : adicionais)
    cursores.push_back(pl::ExecutarSQL(
        "SELECT CE.CodigoEmpresa, CE.CodigoFuncContr, PC.Compet FROM CalculoEvento CE "
        "JOIN PeriodoCalculo PC ON PC.CodigoEmpresa = CE.CodigoEmpresa AND PC.CodigoPerCalculo = "
        "CE.CodigoPerCalculo "
        "JOIN FuncPerCalculo FPC ON FPC.CodigoEmpresa = CE.CodigoEmpresa AND FPC.CodigoFuncContr = "
        "CE.CodigoFuncContr AND FPC.CodigoPerCalculo = CE.CodigoPerCalculo "
        "JOIN Evento E ON E.CodigoEvento = CE.CodigoEvento "
        "JOIN FuncLocal FL ON FL.CodigoEmpresa = CE.CodigoEmpresa AND FL.CodigoFuncContr = CE.CodigoFuncContr "
        "AND FL.DataTransf = FPC.DataLocal "
        "WHERE E.CodigoEstrut LIKE " +
            std::string(a.estrutura) +
            " AND PC.Compet BETWEEN :pCompetIni AND :pCompetFin "
            "AND NOT EXISTS (SELECT 1 FROM FuncAdicional FA WHERE FA.CodigoEmpresa = CE.CodigoEmpresa "
            "AND FA.CodigoFuncContr = CE.CodigoFuncContr AND COALESCE(" +
            a.percentual + ", 0) > 0 AND FA.DataInicial <= PC.DataFinalFolha) " + filtro +
            " GROUP BY CE.CodigoEmpresa, CE.CodigoFuncContr, PC.Compet ORDER BY 1, 2, 3",
        valores));
  // The index g joins cursor, message and check number. A contract with the same gap in three
  // competences gives three findings, told apart by the month in the text.
  for (std::size_t g = 0; g < cursores.size(); ++g)
    for (pl::TnClientDataSet& ds = *cursores[g]; !ds.Eof(); ds.Next()) {
      const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
      AddResultado(empresa, static_cast<int>(g),
                   "(Empresa: " + Str(ds, "CODIGOEMPRESA") + " Funcionário: " + Str(ds, "CODIGOFUNCCONTR") +
                       " Competência: " + pl::FormatDateTime("mm/yyyy", Dt(ds, "COMPET")) + ") " +
                       adicionais[g].mensagem,
                   Chave(empresa, contrato));
    }
}

void TnMoxAuditoriaHistoricoSalario::Executar(const pl::TParams& AParams) {
  const std::string filtro = Filtro("FC.CodigoEmpresa", Empresas(AParams), "FL.CodigoEstab", AParams);
  struct TConsulta {
    std::string sql;
    const char* mensagem;
  };
  // The second query looks at the whole salary history, whatever the dates. EXISTS keeps a
  // contract to one row however many zero salaries it has, and a null VALORSAL does not count as
  // zero.
  const TConsulta consultas[] = {
      {SemHistoricoNaAdmissao("FUNCSALARIO", filtro), " Não possui histórico de salário na data de admissão."},
      {"SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC" + std::string(kLocalNaData) +
           "WHERE EXISTS (SELECT 1 FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = FC.CODIGOEMPRESA "
           "AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FS.TIPOSALARIO IN (1, 5) AND FS.VALORSAL = 0) " +
           filtro,
       " Tipo Salário 'Mensal' ou 'Hora' e valor do salário está zerado."},
  };
  // The bound must match the number of entries in consultas. Both queries use the same single
  // date, and a contract can be reported by both.
  for (int g = 0; g < 2; ++g) {
    auto curDados = pl::ExecutarSQL(consultas[g].sql, DataFinal(AParams));
    for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
      const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
      AddResultado(empresa, g,
                   "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - Funcionário: " + Str(ds, "CODIGOFUNCCONTR") +
                       consultas[g].mensagem,
                   Chave(empresa, contrato));
    }
  }
}

namespace {
// 103 and 104: contracts without a history row on the admission date.
void SemHistorico(const pl::TParams& p, const std::string& tabela, const char* mensagem,
                  const std::function<void(int, const std::string&, int, int)>& add) {
  // The filter relies on the aliases FC and FL, which SemHistoricoNaAdmissao sets up.
  const std::string filtro = Filtro("FC.CodigoEmpresa", Empresas(p), "FL.CodigoEstab", p);
  auto curDados = pl::ExecutarSQL(SemHistoricoNaAdmissao(tabela, filtro), DataFinal(p));
  // The callback gets check number, message, company and contract, in that order; the last two are
  // both int, so the compiler would not notice a swap.
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    add(0,
        "Empresa: " + Str(ds, "CODIGOEMPRESA") + " Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + mensagem,
        Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR"));
}
}  // namespace

void TnMoxAuditoriaHistoricoCargos::Executar(const pl::TParams& AParams) {
  // The lambda reorders the arguments for AddResultado, which takes the company first, and builds
  // the key from company and contract.
  SemHistorico(AParams, "FUNCCARGO", " Não possui histórico de cargos na data de admissão.",
               [this](int g, const std::string& m, int e, int c) { AddResultado(e, g, m, Chave(e, c)); });
}

void TnMoxAuditoriaHistoricoEscala::Executar(const pl::TParams& AParams) {
  SemHistorico(AParams, "FUNCESCALA", " Não possui histórico de escalas na data de admissão.",
               [this](int g, const std::string& m, int e, int c) { AddResultado(e, g, m, Chave(e, c)); });
}

// Locations are what is being checked, so they are not joined: an inner join would drop the
// contracts that have no location row at all, which must be reported. This also means that only
// the company filter applies.
void TnMoxAuditoriaHistoricoLocal::Executar(const pl::TParams& AParams) {
  const std::string filtro =
      pl::FilterInterval("FC.CodigoEmpresa", Empresas(AParams), pl::tiNumeric, 0, true, 0);
  // One row of either kind clears a contract: dated on the admission with type 1, 2 or 5, or on
  // another date with a type other than 1 and 2. Admitted on 5 March with a single row of that day
  // and type 3, it is reported; with type 1 it is not. A null type meets neither condition. The
  // SQL has no markers, so no values are passed.
  auto curDados = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC "
      "WHERE NOT EXISTS (SELECT 1 FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND ((FL.DATATRANSF = FC.DATAADM AND FL.TIPOADMRAIS IN (1, 2, "
      "5)) OR (FL.DATATRANSF <> FC.DATAADM AND FL.TIPOADMRAIS NOT IN (1, 2)))) " +
      filtro);
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
    AddResultado(empresa, 0,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - Funcionário: " + Str(ds, "CODIGOFUNCCONTR") +
                     " - Não possui histórico de local na data de admissão.",
                 Chave(empresa, contrato));
  }
}
