/*
 * Reports dependants and court-ordered alimony beneficiaries who lack a CPF although they have
 * reached the age at which their company requires one. Three audits follow one path: build a
 * company filter, run one query that also computes the age in SQL, drop the rows below the age
 * limit and add a finding for each row left. The first two start from contracts admitted or
 * dismissed in the period, the third from payments made to third parties in it. Valores, Mensagem
 * and AbaixoDaIdade are shared, so a change to one of them reaches all three audits.
 */
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "wageaudit/audits/registration/nMoxAuditoriaCadastro.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// Contracts admitted or dismissed in the period.
constexpr const char* kAdmitidoOuDemitido =
    " AND ((FC.DATAADM BETWEEN :pD1 AND :pD2) OR ((FC.DATADEM IS NOT NULL) AND (FC.DATADEM BETWEEN :pD1 AND "
    ":pD2))) ";

// Today, and the period from the first competence to the last day of the
// month of the last one.
pl::Variant Valores(const pl::TParams& p) {
  // The order matters: values are bound by the first appearance of each placeholder. pHoje comes
  // first because the age expression sits in the SELECT list, ahead of pD1 and pD2 in the WHERE
  // clause. A name that occurs again reuses its value, so three values are enough. The floor calls
  // drop the time of day.
  return pl::VarArrayOf({pl::Variant::FromDate(std::floor(pl::DataAtual())),
                         pl::Variant::FromDate(Data(p, "pCompetIni")),
                         pl::Variant::FromDate(std::floor(pl::EndOfTheMonth(Data(p, "pCompetFin"))))});
}

std::string Motivo(int idade) {
  return "O preenchimento do campo CPF é obrigatório quando a idade do beneficiário( " + std::to_string(idade) +
         " ) é maior ou igual a 08 anos!";
}

// Takes field names instead of values, so each query can supply its own columns: x and y give the
// code and name of the worker or third party, c and n those of the person without a CPF.
// CODIGOEMPRESA and NOMEEMPRESA are read by fixed name and must be in every query that uses this.
std::string Mensagem(const pl::TnClientDataSet& ds, const char* x, const char* y, const char* rotulo, const char* c,
                     const char* n, int idade) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " | " + "Funcionário: " +
         Str(ds, x) + " - " + Str(ds, y) + " | " + rotulo + Str(ds, c) + " - " + Str(ds, n) + " | " + " -> " +
         Motivo(idade);
}

// The limit is asked for per company, and the test is strict: with a limit of 12, age 11 is
// skipped and age 12 is reported.
bool AbaixoDaIdade(int empresa, int idade) { return idade < pl::TneSocialUtil::IdadeObrigatoriaCPFDependente(empresa); }

}  // namespace

void TnMoxAuditoriaDependente::Executar(const pl::TParams& AParams) {
  const std::string empresas = Empresas(AParams);
  const std::string filtro = pl::FilterInterval("FC.CODIGOEMPRESA", empresas, pl::tiNumeric, 0, true, 0);
  // A contract that merely runs through the period is not fetched: for January to March, one
  // admitted years earlier and still active stays out. The ORDER BY uses column positions (worker
  // name, relationship, dependant code), so inserting a column in the SELECT list changes the
  // sorting.
  auto curDados = pl::ExecutarSQL(
      "SELECT DP.CODIGODEPEND, DP.NOMEDEPEND, DP.PARENTESCO, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, EMP.CODIGOEMPRESA, "
      "EMP.NOMEEMPRESA, " +
          IdadeEmAnos("DP.DATANASC", "pHoje", "IDADEDEPENDENTE") +
          " FROM EMPRESA EMP JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
          "JOIN DEPENDENTE DP ON DP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
          "WHERE COALESCE(DP.CPFDEPEND, '') = '' " +
          filtro + kAdmitidoOuDemitido + "ORDER BY 5, 3, 1",
      Valores(AParams));
  // The health-plan dependants of the companies, for relationship 3.
  auto curFuncPlanoSaudeDependente = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND FROM FUNCPLANOSAUDEDEPEND WHERE 1 = 1 " +
      pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, true, 0) + " ORDER BY 1, 2, 3");
  // Loaded once so that the loop below can test membership in memory instead of querying per
  // dependant. The tuple order is company, contract, dependant, and the lookup must use the same
  // order.
  std::set<std::tuple<int, int, int>> planoSaude;
  for (pl::TnClientDataSet& ds = *curFuncPlanoSaudeDependente; !ds.Eof(); ds.Next())
    planoSaude.insert({Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR"), Int(ds, "CODIGODEPEND")});
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), idade = Int(ds, "IDADEDEPENDENTE");
    if (AbaixoDaIdade(empresa, idade)) continue;
    // Relationship 3 is reported only when the dependant is also in a health plan; other
    // relationships need no such entry.
    if (Int(ds, "PARENTESCO") == 3 &&
        planoSaude.count({empresa, Int(ds, "CODIGOFUNCCONTR"), Int(ds, "CODIGODEPEND")}) == 0)
      continue;
    AddResultado(empresa, 0,
                 Mensagem(ds, "CODIGOFUNCCONTR", "NOMEFUNC", "Dependente: ", "CODIGODEPEND", "NOMEDEPEND", idade),
                 {pl::Variant(Int(ds, "CODIGOFUNCCONTR"))});
  }
}

void TnMoxAuditoriaPensaoJudicial::Executar(const pl::TParams& AParams) {
  const std::string filtro = pl::FilterInterval("FC.CODIGOEMPRESA", Empresas(AParams), pl::tiNumeric, 0, true, 0);
  // Here positions 5, 3, 1 mean company, contract and beneficiary, unlike in the dependants query.
  auto curDados = pl::ExecutarSQL(
      "SELECT PJ.CODIGOBENEF, PJ.NOMEBENEF, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, " +
          IdadeEmAnos("PJ.DATANASC", "pHoje", "IDADEBENEFICIADO") +
          " FROM EMPRESA EMP JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
          "JOIN PENSAOJUD PJ ON PJ.CODIGOEMPRESA = FC.CODIGOEMPRESA AND PJ.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
          "WHERE COALESCE(PJ.CPFBENEF, '') = '' " +
          filtro + kAdmitidoOuDemitido + "ORDER BY 5, 3, 1",
      Valores(AParams));
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), idade = Int(ds, "IDADEBENEFICIADO");
    if (AbaixoDaIdade(empresa, idade)) continue;
    AddResultado(empresa, 0,
                 Mensagem(ds, "CODIGOFUNCCONTR", "NOMEFUNC", "Beneficiado: ", "CODIGOBENEF", "NOMEBENEF", idade),
                 {pl::Variant(Int(ds, "CODIGOFUNCCONTR"))});
  }
}

void TnMoxAuditoriaPensaoJudicialTerceiro::Executar(const pl::TParams& AParams) {
  const std::string filtro = pl::FilterInterval("TP.CODIGOEMPRESA", Empresas(AParams), pl::tiNumeric, 0, true, 0);
  // A third party paid several times in the period would repeat each beneficiary once per payment;
  // DISTINCT folds those rows into one.
  auto curDados = pl::ExecutarSQL(
      "SELECT DISTINCT PJT.CODIGOBENEF, PJT.NOMEBENEF, T.CODIGOTERC, T.NOMETERC, EMP.CODIGOEMPRESA, "
      "EMP.NOMEEMPRESA, " +
          IdadeEmAnos("PJT.DATANASC", "pHoje", "IDADEBENEFICIADO") +
          " FROM TERCEIROPGTO TP JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC "
          "JOIN PENSAOJUDTERC PJT ON PJT.CODIGOTERC = TP.CODIGOTERC "
          "JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = TP.CODIGOEMPRESA "
          "WHERE COALESCE(PJT.CPFBENEF, '') = '' " +
          filtro + " AND ((TP.DATAPGTO BETWEEN :pD1 AND :pD2)) ORDER BY 5, 3, 1",
      Valores(AParams));
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), idade = Int(ds, "IDADEBENEFICIADO");
    if (AbaixoDaIdade(empresa, idade)) continue;
    // The finding's key holds the third party's code, where the other two audits store the
    // contract code.
    AddResultado(empresa, 0,
                 Mensagem(ds, "CODIGOTERC", "NOMETERC", "Beneficiado: ", "CODIGOBENEF", "NOMEBENEF", idade),
                 {pl::Variant(Int(ds, "CODIGOTERC"))});
  }
}
