// Loaders of the multiple-employment inputs: the links of the run's persons,
// the bases declared by employers outside the system, the INSS bases already
// calculated for the other jobs, and the amounts paid as an outside provider.
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Values of the run's parameters in the order their names first appear in
// `sql` (the binder takes distinct names in that order).
pl::Variant ValoresNaOrdem(const std::string& sql, const std::map<std::string, pl::Variant>& valores) {
  std::vector<pl::Variant> r;
  std::vector<std::string> vistos;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    if (sql[i] != ':' || (i > 0 && sql[i - 1] == ':')) continue;
    std::size_t f = i + 1;
    while (f < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[f])) || sql[f] == '_')) ++f;
    const std::string nome = sql.substr(i + 1, f - i - 1);
    auto it = valores.find(nome);
    if (it == valores.end()) continue;
    bool repetido = false;
    for (const auto& v : vistos) repetido = repetido || v == nome;
    if (repetido) continue;
    vistos.push_back(nome);
    r.push_back(it->second);
  }
  if (r.empty()) return pl::Variant();
  return pl::Variant(std::move(r));
}

std::map<std::string, pl::Variant> ParametrosMultVinculo(const TCalculoContainer& c) {
  const pl::TDateTime dataPgto = pl::DateOf(c.FDataPgto);
  return {
      {"pDataInicial", pl::Variant::FromDate(pl::DateOf(c.FDataInicial))},
      {"pDataFinal", pl::Variant::FromDate(pl::DateOf(c.FDataFinal))},
      {"pCompetPgto", pl::Variant::FromDate(pl::StartOfTheMonth(dataPgto))},
      {"pDataPgto", pl::Variant::FromDate(dataPgto)},
      {"pCodigoServico", pl::Variant(9000)},
      {"pCODIGOTIPOCALC", pl::Variant(21)},
  };
}

// A link in force in the period.
std::string Ativo(const std::string& a) {
  return " " + a + ".COMPETINI <= :pDataFinal and (" + a + ".COMPETFIM >= :pDataInicial or " + a +
         ".COMPETFIM is null) ";
}

// CPFs of the run's employees.
const char* const kCpfsDoCalculo =
    "select FPX.CPFFUNC from CLCFOLHA TMP "
    "join FUNCCONTRATO FCX on FCX.CODIGOEMPRESA = TMP.CODIGOEMPRESA and FCX.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
    "join FUNCPESSOA FPX on FPX.CODIGOFUNCPESSOA = FCX.CODIGOFUNCPESSOA "
    "where TMP.IDCALCULO = %0:d %1:s";

std::unique_ptr<pl::TnClientDataSet> AbrirMultVinculo(TmoxOCalculo& calc, const std::string& sql,
                                                      const std::string& nome) {
  return calc.ExecutarSQLTemp(sql, nome, ValoresNaOrdem(sql, ParametrosMultVinculo(calc.Container())), true,
                              false, {});
}

// Link blocks of the employee cursor: the run's contract, row by row.
std::string BlocoMultVinculoFunc(int bloco) {
  const std::string base =
      "select MVF.CODIGOEMPRESA, MVF.INSCRFEDERAL, MVF.CODIGOFUNCCONTR, MVF.COMPETINI, MVF.COMPETFIM, "
      "MVF.TIPOVINCULO, MVF.ORDEMCALCULO, FC.DATADEM, FC.CATEGESOCIAL, "
      // The dismissal date of the row's own contract.
      "(select FCV.DATADEM from FUNCCONTRATO FCV where FCV.CODIGOEMPRESA = MVF.CODIGOEMPRESA and "
      "FCV.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR) as DATADEMVINCULO from CLCFOLHA TMP "
      "join FUNCCONTRATO FC on FC.CODIGOEMPRESA = TMP.CODIGOEMPRESA and FC.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA ";
  // The contracts of the company with a link in force, per CPF: the lowest
  // and the highest. Another contract than the run's one holds such a link
  // when they are not both the run's contract. Read once for the query, not
  // once per contract of the run against every contract of the company.
  const std::string outros =
      "left join (select MV2.CODIGOEMPRESA, FP2.CPFFUNC, min(MV2.CODIGOFUNCCONTR) as MENOR, "
      "max(MV2.CODIGOFUNCCONTR) as MAIOR from MULTIPLOVINCULOFUNC MV2 "
      "join FUNCCONTRATO FC2 on FC2.CODIGOEMPRESA = MV2.CODIGOEMPRESA and FC2.CODIGOFUNCCONTR = MV2.CODIGOFUNCCONTR "
      "join FUNCPESSOA FP2 on FP2.CODIGOFUNCPESSOA = FC2.CODIGOFUNCPESSOA where" +
      Ativo("MV2") +
      "group by MV2.CODIGOEMPRESA, FP2.CPFFUNC) OA on OA.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "OA.CPFFUNC = FP.CPFFUNC ";
  const std::string outroAtivo =
      "(OA.MENOR is not null and (OA.MENOR <> TMP.CODIGOFUNCCONTR or OA.MAIOR <> TMP.CODIGOFUNCCONTR))";
  const std::string mesmaEmpresa =
      "join MULTIPLOVINCULOFUNC MVF on MVF.CODIGOEMPRESA = TMP.CODIGOEMPRESA and MVF.INSCRFEDERAL = FP.CPFFUNC " +
      outros + "where TMP.IDCALCULO = %0:d and" + Ativo("MVF");
  switch (bloco) {
    case 1:
      return base +
             "join MULTIPLOVINCULOFUNC MVF on MVF.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
             "MVF.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR where TMP.IDCALCULO = %0:d and" +
             Ativo("MVF") + "%1:s";
    case 2:
      return base + mesmaEmpresa + "and not " + outroAtivo + " %1:s";
    default:
      // The other contract's links count only when it was terminated in the period.
      return base + mesmaEmpresa + "and " + outroAtivo +
             " and exists (select 1 from RESCISAO R where R.CODIGOEMPRESA = MVF.CODIGOEMPRESA and "
             "R.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR and (R.DATARESC between :pDataInicial and :pDataFinal or "
             "R.DATAPGTORESC between :pDataInicial and :pDataFinal)) %1:s";
  }
}

}  // namespace

// Links of the run's employees.
void TmoxOCalculo::CarregarCursorMultVinculoFunc() {
  TCalculoContainer& c = *FContainer;
  c.FClonecurMultVinculoFunc.reset();  // shares the rows being replaced
  const std::string s = BlocoMultVinculoFunc(1) + " union " + BlocoMultVinculoFunc(2) + " union " +
                        BlocoMultVinculoFunc(3) + " order by 1, 2, 3, 4";
  c.FcurMultVinculoFunc = AbrirMultVinculo(*this, s, "MultiploVinculo");
  MapMultiploVinculoFunc = &c.FcurMultVinculoFunc->Map<TMapMultiploVinculoFunc>();
}

// Bases declared by employers outside the system.
void TmoxOCalculo::CarregarCursorMultVinculoForaTovarisBase() {
  TCalculoContainer& c = *FContainer;
  const std::string s =
      "select MVF.CODIGOEMPRESA, MVF.CODIGOFUNCCONTR, B.COMPETINICIAL, B.COMPETFINAL, MVF.ORDEMCALCULO, "
      "MFT.ORDEMCALCULO as ORDEMCALCULOFORATOVARIS, MFT.CATEGESOCIAL, B.INSSBASEMENSAL, B.INSSRETIDOMENSAL, "
      "B.INSSBASE13, B.INSSRETIDO13, B.IRRFBASEMENSAL, B.IRRFRETIDOMENSAL, B.IRRFBASEFERIAS, B.IRRFRETIDOFERIAS, "
      "B.IRRFBASE13, B.IRRFRETIDO13, B.PARTICLUCROBASE, B.PARTICLUCRORETIDO from CLCFOLHA TMP "
      "join MULTIPLOVINCULOFUNC MVF on MVF.CODIGOEMPRESA = TMP.CODIGOEMPRESA and "
      "MVF.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join MULTIPLOVINCFORATOVARIS MFT on MFT.TIPOMULTVINCULO = MVF.TIPOMULTVINCULO and "
      "MFT.INSCRFEDERAL = MVF.INSCRFEDERAL "
      "join MULTVINCFORATOVARISBASE B on B.TIPOMULTVINCULO = MFT.TIPOMULTVINCULO and "
      "B.INSCRFEDERAL = MFT.INSCRFEDERAL and B.CODIGOOUTEMP = MFT.CODIGOOUTEMP and "
      "B.DATAINICIAL = MFT.DATAINICIAL "
      "where TMP.IDCALCULO = %0:d and MVF.TIPOVINCULO in (1, 3) and" +
      Ativo("MVF") +
      "and exists (select 1 from MULTIPLOVINCULOFUNC MV2 where MV2.TIPOMULTVINCULO = MVF.TIPOMULTVINCULO and "
      "MV2.INSCRFEDERAL = MVF.INSCRFEDERAL and MV2.TIPOVINCULO = 2 and" +
      Ativo("MV2") +
      ") and MFT.DATAINICIAL <= :pDataFinal and (MFT.DATAFINAL >= :pDataInicial or MFT.DATAFINAL is null) "
      "and B.COMPETINICIAL <= :pDataFinal and B.COMPETINICIAL <= :pCompetPgto "
      "and (B.COMPETFINAL >= :pDataInicial or B.COMPETFINAL >= :pCompetPgto) %1:s "
      "group by MVF.CODIGOEMPRESA, MVF.CODIGOFUNCCONTR, B.COMPETINICIAL, B.COMPETFINAL, MVF.ORDEMCALCULO, "
      "MFT.ORDEMCALCULO, MFT.CATEGESOCIAL, B.INSSBASEMENSAL, B.INSSRETIDOMENSAL, B.INSSBASE13, B.INSSRETIDO13, "
      "B.IRRFBASEMENSAL, B.IRRFRETIDOMENSAL, B.IRRFBASEFERIAS, B.IRRFRETIDOFERIAS, B.IRRFBASE13, B.IRRFRETIDO13, "
      "B.PARTICLUCROBASE, B.PARTICLUCRORETIDO order by 1, 2, 3, 4, 5, 6";
  c.FcurMultVinculoForaTovarisBase = AbrirMultVinculo(*this, s, "MultiploVinculoForaTovarisBase");
  // Each employee finds its rows by key (the rows are already in this order).
  c.FcurMultVinculoForaTovarisBase->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  MapMultVincForaTovarisBase = &c.FcurMultVinculoForaTovarisBase->Map<TMapMultVincForaTovarisBase>();
}

// INSS bases of the monthly payrolls of the other jobs.
void TmoxOCalculo::CarregarCursorMultVinculoINSSFolhaNormal() {
  TCalculoContainer& c = *FContainer;
  const std::string s =
      "select MVF.CODIGOEMPRESA, MVF.CODIGOFUNCCONTR, MVF.INSCRFEDERAL, MVF.COMPETINI, MVF.COMPETFIM, "
      "MVF.ORDEMCALCULO, TC.CATEGESOCIAL, PC.CODIGOTIPOCALC, E.CODIGOESTRUT, CE.BASEEVENTO, CE.VALOREVENTO "
      "from MULTIPLOVINCULO MV "
      "join MULTIPLOVINCULOFUNC MVF on MVF.TIPOMULTVINCULO = MV.TIPOMULTVINCULO and "
      "MVF.INSCRFEDERAL = MV.INSCRFEDERAL "
      "join FUNCCONTRATO FC on FC.CODIGOEMPRESA = MVF.CODIGOEMPRESA and FC.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR "
      "join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
      "join CALCULOEVENTO CE on CE.CODIGOEMPRESA = MVF.CODIGOEMPRESA and CE.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR "
      "join EVENTO E on E.CODIGOEVENTO = CE.CODIGOEVENTO "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = CE.CODIGOEMPRESA and PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
      "where MV.TIPOMULTVINCULO = 1 and MV.INSCRFEDERAL in (" +
      std::string(kCpfsDoCalculo) + ") and MVF.TIPOVINCULO in (1, 3) and" + Ativo("MVF") +
      "and E.CODIGOESTRUT in ('98.02.01', '98.02.04') and PC.COMPET between :pDataInicial and :pDataFinal "
      "and PC.CODIGOTIPOCALC not in (6, 7, 9) " +
      // A termination comes before the month's payrolls of its competence in
      // the order of calculation: of those it reads the advance and the 13th
      // only, whatever is stored (the month's payroll takes the rest).
      std::string(c.FCodigoTipoCalc == tncfRescisao ? "and PC.CODIGOTIPOCALC in (8, 20, 21, 23) " : "") +
      "group by MVF.CODIGOEMPRESA, MVF.CODIGOFUNCCONTR, MVF.INSCRFEDERAL, MVF.COMPETINI, MVF.COMPETFIM, "
      "MVF.ORDEMCALCULO, TC.CATEGESOCIAL, PC.CODIGOTIPOCALC, E.CODIGOESTRUT, CE.BASEEVENTO, CE.VALOREVENTO "
      "order by 3, 9";
  c.FcurMultVinculoINSSFolhaNormal = AbrirMultVinculo(*this, s, "MultiploVinculoINSSFolhaNormal");
  c.FcurMultVinculoINSSFolhaNormal->SetIndexFieldNames("INSCRFEDERAL");
}

// INSS bases of the 13th salary of the other jobs, paid up to the run's payment date.
void TmoxOCalculo::CarregarCursorMultVinculoINSSDecimoTerceiroSalIntegral() {
  TCalculoContainer& c = *FContainer;
  const std::string s =
      "select distinct MVF.CODIGOEMPRESA, MVF.CODIGOFUNCCONTR, MVF.INSCRFEDERAL, MVF.COMPETINI, MVF.COMPETFIM, "
      "MVF.ORDEMCALCULO, TCX.CATEGESOCIAL, CE.BASEEVENTO, CE.VALOREVENTO, E.CODIGOESTRUT from CLCFOLHA TMP "
      "join FUNCCONTRATO FCX on FCX.CODIGOEMPRESA = TMP.CODIGOEMPRESA and FCX.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "join FUNCPESSOA FPX on FPX.CODIGOFUNCPESSOA = FCX.CODIGOFUNCPESSOA "
      "join TIPOCONTRATO TCX on TCX.CODIGOTIPOCONTR = FCX.CODIGOTIPOCONTR "
      "join MULTIPLOVINCULO MV on MV.TIPOMULTVINCULO = 1 and MV.INSCRFEDERAL = FPX.CPFFUNC "
      "join MULTIPLOVINCULOFUNC MVF on MVF.TIPOMULTVINCULO = MV.TIPOMULTVINCULO and "
      "MVF.INSCRFEDERAL = MV.INSCRFEDERAL "
      "join CALCULOEVENTO CE on CE.CODIGOEMPRESA = MVF.CODIGOEMPRESA and CE.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR "
      "join EVENTO E on E.CODIGOEVENTO = CE.CODIGOEVENTO "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = CE.CODIGOEMPRESA and PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
      "where TMP.IDCALCULO = %0:d and MVF.TIPOVINCULO in (1, 3) and" +
      Ativo("MVF") +
      "and E.CODIGOESTRUT in ('98.02.01', '98.02.04') and PC.CODIGOTIPOCALC in (21, 22) "
      "and PC.COMPET between :pDataInicial and :pDataFinal and PC.DATAPGTO <= :pDataPgto %1:s "
      "order by 3";
  c.FcurMultVinculoINSSDecimoTerceiroSalIntegral =
      AbrirMultVinculo(*this, s, "MultVinculoINSSDecimoTerceiroSalIntegral");
  c.FcurMultVinculoINSSDecimoTerceiroSalIntegral->SetIndexFieldNames("INSCRFEDERAL");
}

// Payments to the person as an outside provider (service 9000 only).
void TmoxOCalculo::CarregarCursorMultVinculoTerc() {
  TCalculoContainer& c = *FContainer;
  const std::string s =
      "select MVT.CODIGOEMPRESA, MVT.INSCRFEDERAL, MVT.COMPETINI, MVT.COMPETFIM, MVT.CODIGOTERC, T.CATEGESOCIAL, "
      "MVT.ORDEMCALCULO, cast(coalesce(sum(TPS.VALOR), 0) as numeric(18, 2)) as VALOR "
      "from MULTIPLOVINCULOTERC MVT "
      "join TERCEIRO T on T.CODIGOTERC = MVT.CODIGOTERC "
      "left join TERCEIROPGTOSERVICO TPS on TPS.CODIGOEMPRESA = MVT.CODIGOEMPRESA and "
      "TPS.CODIGOTERC = MVT.CODIGOTERC and TPS.COMPET = :pDataInicial and TPS.CODIGOSERVICO = :pCodigoServico "
      "where T.MULTVINCTERC = '1' and" +
      Ativo("MVT") + "and T.CPFTERC in (" + kCpfsDoCalculo +
      ") group by MVT.CODIGOEMPRESA, MVT.INSCRFEDERAL, MVT.COMPETINI, MVT.COMPETFIM, MVT.CODIGOTERC, "
      "T.CATEGESOCIAL, MVT.ORDEMCALCULO order by 2, 1, 3, 4, 5, 7";
  c.FcurMultVinculoTerc = AbrirMultVinculo(*this, s, "MultiploVinculoTerceiros");
  // Each employee finds the rows of its CPF by key (the rows are already in this order).
  c.FcurMultVinculoTerc->SetIndexFieldNames("INSCRFEDERAL");
  MapMultiploVinculoTerc = &c.FcurMultVinculoTerc->Map<TMapMultiploVinculoTerc>();
}

// Monthly INSS bases of the jobs without termination of persons terminated
// in some company.
void TmoxOCalculo::CarregarCursorMultVinculoNoRescisorioINSS() {
  TCalculoContainer& c = *FContainer;
  const std::string s =
      "select distinct MVF.CODIGOEMPRESA, MVF.INSCRFEDERAL, MVF.CODIGOFUNCCONTR, CE.CODIGOEVENTO, E.CODIGOESTRUT, "
      "CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, MVF.ORDEMCALCULO, TC.CATEGESOCIAL from RESCISAO R "
      "join FUNCCONTRATO FCR on FCR.CODIGOEMPRESA = R.CODIGOEMPRESA and FCR.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "join FUNCPESSOA FPR on FPR.CODIGOFUNCPESSOA = FCR.CODIGOFUNCPESSOA "
      "join MULTIPLOVINCULOFUNC MVF on MVF.INSCRFEDERAL = FPR.CPFFUNC "
      "join FUNCCONTRATO FC on FC.CODIGOEMPRESA = MVF.CODIGOEMPRESA and FC.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR "
      "join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = R.CODIGOEMPRESA and PC.CODIGOTIPOCALC = 1 "
      "and PC.COMPET between :pDataInicial and :pDataFinal " +
      // A termination comes before the month's payroll of its competence in
      // the order of calculation: it reads none of it (the payroll takes the
      // rest of the sum).
      std::string(c.FCodigoTipoCalc == tncfRescisao ? "and PC.COMPET < :pDataInicial " : "") +
      "join CLCFOLHA TMP on TMP.CODIGOEMPRESA = MVF.CODIGOEMPRESA and TMP.IDCALCULO = %0:d "
      "join CALCULOEVENTO CE on CE.CODIGOEMPRESA = MVF.CODIGOEMPRESA and CE.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR "
      "and CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
      "join EVENTO E on E.CODIGOEVENTO = CE.CODIGOEVENTO and E.CODIGOESTRUT = '98.02.01' "
      "where not exists (select 1 from RESCISAO R2 where R2.CODIGOEMPRESA = MVF.CODIGOEMPRESA and "
      "R2.CODIGOFUNCCONTR = MVF.CODIGOFUNCCONTR) %1:s order by 1, 2";
  c.FcurMultVinculoNoRescisorioINSS = AbrirMultVinculo(*this, s, "MultiploVinculoNaoRescisorioINSS");
  MapMultVincNaoRescINSS = &c.FcurMultVinculoNoRescisorioINSS->Map<TMapMultVincNaoRescINSS>();
}

// 13th-salary INSS of the run's jobs of persons calculated in a 13th-salary period.
void TmoxOCalculo::CarregarCursorMultVinculoINSS13() {
  TCalculoContainer& c = *FContainer;
  const std::string s =
      "select X.CODIGOEMPRESA, X.INSCRFEDERAL, X.CODIGOFUNCCONTR, CE.CODIGOEVENTO, E.CODIGOESTRUT, CE.BASEEVENTO, "
      "CE.REFEREVENTO, CE.VALOREVENTO, X.ORDEMCALCULO, FCJ.CATEGESOCIAL from "
      "(select MVF.CODIGOEMPRESA, MVF.INSCRFEDERAL, MVF.CODIGOFUNCCONTR, MVF.ORDEMCALCULO, PC.CODIGOPERCALCULO "
      "from FUNCPERCALCULO FPC "
      "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
      "join FUNCCONTRATO FCC on FCC.CODIGOEMPRESA = FPC.CODIGOEMPRESA and FCC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "join FUNCPESSOA FPP on FPP.CODIGOFUNCPESSOA = FCC.CODIGOFUNCPESSOA "
      "join MULTIPLOVINCULOFUNC MVF on MVF.INSCRFEDERAL = FPP.CPFFUNC "
      "where PC.CODIGOTIPOCALC = :pCODIGOTIPOCALC and PC.COMPET between :pDataInicial and :pDataFinal "
      "group by MVF.CODIGOEMPRESA, MVF.INSCRFEDERAL, MVF.CODIGOFUNCCONTR, MVF.ORDEMCALCULO, PC.CODIGOPERCALCULO) X "
      "join CLCFOLHA TMP on TMP.CODIGOEMPRESA = X.CODIGOEMPRESA and TMP.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
      "join FUNCCONTRATO FCJ on FCJ.CODIGOEMPRESA = X.CODIGOEMPRESA and FCJ.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
      "join CALCULOEVENTO CE on CE.CODIGOEMPRESA = X.CODIGOEMPRESA and CE.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
      "and CE.CODIGOPERCALCULO = X.CODIGOPERCALCULO "
      "join EVENTO E on E.CODIGOEVENTO = CE.CODIGOEVENTO and E.CODIGOESTRUT = '98.02.04' "
      "where TMP.IDCALCULO = %0:d %1:s order by 2, 1";
  c.FcurMultVinculoINSS13 = AbrirMultVinculo(*this, s, "MultiploVinculoINSS13");
  MapMultVincINSS13 = &c.FcurMultVinculoINSS13->Map<TMapMultVincINSS13>();
}

void TmoxOCalculo::ClonarCursorMultVinculoFunc() {
  TCalculoContainer& c = *FContainer;
  c.FClonecurMultVinculoFunc.reset();
  if (!c.FcurMultVinculoFunc) return;
  // The links again, by person and calculation order.
  c.FClonecurMultVinculoFunc = pl::CloneCDS(*c.FcurMultVinculoFunc, true);
  c.FClonecurMultVinculoFunc->SetIndexFieldNames("INSCRFEDERAL;ORDEMCALCULO");
  MapCloneMultiploVinculoFunc = &c.FClonecurMultVinculoFunc->Map<TMapMultiploVinculoFunc>();
}

void TmoxOCalculo::CarregarCursorMultiploVinculo() {
  CarregarCursorMultVinculoFunc();
  CarregarCursorMultVinculoForaTovarisBase();
  CarregarCursorMultVinculoINSSFolhaNormal();
  CarregarCursorMultVinculoINSSDecimoTerceiroSalIntegral();
  CarregarCursorMultVinculoTerc();
  CarregarCursorMultVinculoNoRescisorioINSS();
  CarregarCursorMultVinculoINSS13();
  ClonarCursorMultVinculoFunc();
}
