// The eSocial employee registration: dependants without CPF where it is
// mandatory (870), incomplete addresses (890), the journey type of the
// current schedule (900) and the social-security regime (920).
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocial.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"
#include "wagebase/payroll-records/DependenteControle.h"

using namespace auditoria;

namespace {

// Contracts dismissed before the run's limit date are left out; with no
// limit date every contract counts. Appends its value to `valores`.
std::string FiltroDemitidos(const pl::TParams& p, std::vector<pl::Variant>& valores) {
  // A null date and a date of zero are both meant to land in the test below, so the limit is
  // optional for a run.
  const pl::TDateTime limite = Data(p, "pDataLimiteDemitidos");
  // The neutral condition keeps the callers' " AND " joins valid. Nothing is appended here,
  // because the returned text holds no placeholder; text and value list have to stay in step.
  if (limite <= 0) return " 1 = 1 ";
  valores.push_back(pl::Variant::FromDate(limite));
  // A contract with no dismissal date is kept, and so is one dismissed on the limit day itself:
  // with a limit of 10 March, a dismissal on 10 March stays and one on 9 March drops out. The text
  // relies on the alias FC for FUNCCONTRATO, which each query that uses it must define.
  return "(FC.DATADEM IS NULL OR FC.DATADEM >= :pDataLimiteDemitidos)";
}

// Needs CODIGOEMPRESA, NOMEEMPRESA, CODIGOFUNCCONTR and NOMEFUNC in the caller's select list. The
// text ends with its own separator, so callers append the next part directly.
std::string EmpresaFuncionario(const pl::TnClientDataSet& ds) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " | " + "Funcionário: " +
         Str(ds, "CODIGOFUNCCONTR") + " - " + Str(ds, "NOMEFUNC") + " | ";
}

}  // namespace

// The query only collects dependants whose CPF is null or empty; the loop then decides whether the
// CPF is mandatory and why. A dependant gets at most one finding, with the first reason that
// applies, so the order of the tests decides which text is shown.
void TnMoxAuditoriaDependenteCPF::Executar(const pl::TParams& AParams) {
  const pl::TDateTime agora = pl::DataAtual();
  // The fraction of the date value is dropped, so 45000.75 becomes 45000 and the SQL works with a
  // whole day. Today must be the first value: FiltroDemitidos appends the limit date after it,
  // which matches the order in which the two names first appear in the query. The name :pHoje
  // occurs several times but has one value in the list.
  std::vector<pl::Variant> valores{pl::Variant::FromDate(std::floor(agora))};
  const std::string demitidos = FiltroDemitidos(AParams, valores);
  // TEMPERIODOEXCLUSAO is 1 when a DEPENDPERIR period covers today, counting both end dates, and
  // null otherwise. A period with no final date is still open. The CPF test puts null and the
  // empty string on the same footing.
  auto curDados = pl::ExecutarSQL(
      "SELECT DP.CODIGODEPEND, DP.NOMEDEPEND, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, "
      "DP.PARENTESCO, " +
          IdadeEmAnos("DP.DATANASC", "pHoje", "IDADEDEPENDENTE") +
          ", DP.IDADELIMIR, DP.IDADELIMSALFAM, DP.INCAPAZTRABALHAR, DP.DATABAIXA, DP.FORMACONTROLEIR, DP.DATANASC, "
          "CASE WHEN EXISTS (SELECT 1 FROM DEPENDPERIR X WHERE X.CODIGOEMPRESA = DP.CODIGOEMPRESA "
          "AND X.CODIGOFUNCCONTR = DP.CODIGOFUNCCONTR AND X.CODIGODEPEND = DP.CODIGODEPEND "
          "AND X.DATAINICIAL <= CAST(:pHoje AS DATE) AND (X.DATAFINAL >= CAST(:pHoje AS DATE) OR X.DATAFINAL IS NULL)) "
          "THEN 1 END AS TEMPERIODOEXCLUSAO "
          "FROM EMPRESA EMP JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
          "JOIN DEPENDENTE DP ON DP.CODIGOEMPRESA = EMP.CODIGOEMPRESA AND DP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE " +
          FiltroEmpresaSelecionada("EMP.CODIGOEMPRESA", AParams, false) + " AND " + demitidos +
          " AND COALESCE(DP.CPFDEPEND, '') = ''",
      pl::Variant(valores));
  // Clearing happens after the query has returned, so an exception from the query leaves the
  // findings of the previous run in place.
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), idade = Int(ds, "IDADEDEPENDENTE");
    // The age comes from a lookup by company, so it is read for each row; one run can cover
    // companies with different answers.
    const int obrigatoria = pl::TneSocialUtil::IdadeObrigatoriaCPFDependente(empresa);
    std::string texto;
    // Being an income-tax dependant is not enough; the age must also be above the mandatory one.
    // If either part fails, the row still goes on to the family-allowance test, which has its own
    // upper bound. With a mandatory age of 8 and an IDADELIMSALFAM of 14, that second test reports
    // ages 9 to 13. The incapacity test comes last and has no age condition, so it can report a
    // dependant of any age.
    if (TnMoxDependenteControle::EhDependenteIR(Dt(ds, "DATANASC"), Int(ds, "IDADELIMIR"), Int(ds, "PARENTESCO"),
                                                Int(ds, "FORMACONTROLEIR"), Int(ds, "TEMPERIODOEXCLUSAO"), agora) &&
        idade > obrigatoria)
      texto = "CPF obrigatório quando o dependente é para fins de dedução de IR";
    else if (idade < Int(ds, "IDADELIMSALFAM") && idade > obrigatoria)
      texto = "CPF obrigatório quando o dependente é para fins de recebimento do benefício Salário Família";
    else if (Str(ds, "INCAPAZTRABALHAR") == "1")
      texto = "CPF obrigatório quando o dependente é Incapacitado para Trabalhar";
    else
      continue;
    // The key identifies the dependant by company, contract and dependant code. The company goes
    // in as text and the other two as integers, so code that compares keys has to keep those
    // types.
    AddResultado(empresa, 0,
                 EmpresaFuncionario(ds) + "Dependente: " + Str(ds, "CODIGODEPEND") + " - " + Str(ds, "NOMEDEPEND") +
                     " | " + " -> " + texto,
                 {pl::Variant(Str(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOFUNCCONTR")),
                  pl::Variant(Int(ds, "CODIGODEPEND"))});
  }
}

// Works on persons, not contracts. The DISTINCT subquery reduces several contracts of one person
// in one company to a single row, while a person with contracts in two selected companies still
// gives two rows. One null among the six address columns is enough for a finding.
void TnMoxAuditoriaEnderecoCadastroGeral::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL(
      "SELECT FP.CODIGOFUNCPESSOA, FP.NOMEFUNC FROM FUNCPESSOA FP "
      "JOIN (SELECT DISTINCT CODIGOEMPRESA, CODIGOFUNCPESSOA FROM FUNCCONTRATO) FC "
      "ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA WHERE " +
      FiltroEmpresaSelecionada("FC.CODIGOEMPRESA", AParams, false) +
      " AND (FP.CODIGOTIPOLOGR IS NULL OR FP.ENDERECO IS NULL OR FP.NUMEROENDER IS NULL OR FP.SIGLAESTADO IS NULL "
      "OR FP.CODIGOMUNIC IS NULL OR FP.CEP IS NULL) ORDER BY FP.CODIGOFUNCPESSOA");
  // The select list has no company column, so all findings of the run carry the one code that
  // EmpresaUnica derives from the parameters.
  const int empresa = EmpresaUnica(AParams);
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(empresa, 0,
                 Str(ds, "CODIGOFUNCPESSOA") + " - " + Str(ds, "NOMEFUNC") + " -> " +
                     " Cadastro Geral com Endereço Incompleto",
                 {pl::Variant(Int(ds, "CODIGOFUNCPESSOA"))});
}

// Tests only the FUNCESCALA row with the latest start date of each contract. If a contract has
// schedules from January without a type and from June with type 2, nothing is reported. A contract
// with no schedule row at all drops out through the inner join.
void TnMoxAuditoriaTipoJornada::Executar(const pl::TParams& AParams) {
  std::vector<pl::Variant> valores;
  const std::string demitidos = FiltroDemitidos(AParams, valores);
  // A journey type of null and one of 0 both count as not configured. The value list is empty when
  // the run has no limit date; the query then has no placeholder, and an empty Variant is passed
  // instead of an empty list.
  auto curDados = pl::ExecutarSQL(
      "SELECT EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FE.DATAINICIAL "
      "FROM EMPRESA EMP JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN FUNCESCALA FE ON FE.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "AND FE.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCESCALA X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) WHERE " +
          FiltroEmpresaSelecionada("EMP.CODIGOEMPRESA", AParams, false) + " AND " + demitidos +
          " AND COALESCE(FE.TIPOJORNADA, 0) = 0",
      valores.empty() ? pl::Variant() : pl::Variant(valores));
  FResultados.clear();
  // The start date is part of the key because a contract can have several FUNCESCALA rows, and the
  // finding concerns one of them.
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 EmpresaFuncionario(ds) + " -> " + "Configurar o Tipo de Jornada, utilizar as opções: 1, 2 ou 9",
                 {pl::Variant(Str(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOFUNCCONTR")),
                  pl::Variant::FromDate(Dt(ds, "DATAINICIAL"))});
}

// Does not read the dismissal limit, unlike the dependant and journey audits: a contract without a
// regime is reported however long ago it ended. With no dismissal condition there is no value list
// to pass either.
void TnMoxAuditoriaTipoRegimePrevidenciario::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL(
      "SELECT EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC "
      "FROM EMPRESA EMP JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EMP.CODIGOEMPRESA "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE " +
      FiltroEmpresaSelecionada("EMP.CODIGOEMPRESA", AParams, false) + " AND FC.REGIMEPREV IS NULL");
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 EmpresaFuncionario(ds) + " -> " + "Informe o Tipo de Regime Previdenciário.",
                 {pl::Variant(Str(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOFUNCCONTR"))});
}
