#include "staffdesk/payslipcost/costindicators/nmoxSQLConsultaCustoIndFolha.h"

#include <string>
#include <vector>

namespace {

std::string UltimoDia(const std::string& compet) {
  const std::string mais1 = "{TIMESTAMPADD(MONTH, 1, CAST(" + compet + " AS DATE))}";
  return "{TIMESTAMPADD(DAY, - {EXTRACT(DAY, " + mais1 + ")} , " + mais1 + ")}";
}

// The calculation period, the employee's period, the contract and the
// location recorded with the calculation.
const std::string kBase =
    " from PeriodoCalculo PC"
    " join FuncPerCalculo FPC on FPC.CodigoEmpresa = PC.CodigoEmpresa and FPC.CodigoPerCalculo = PC.CodigoPerCalculo"
    " join FuncContrato FC on FC.CodigoEmpresa = FPC.CodigoEmpresa and FC.CodigoFuncContr = FPC.CodigoFuncContr"
    " join Funclocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr"
    " and Fl.datatransf = FPC.datalocal";

// The accounting place in force at the end of the competence `compet`: the
// contract's last option up to that day, the one no later option up to that
// day follows (looked for only when the contract has options at all, not
// once per row).
std::string LocalCTB(const std::string& compet) {
  const std::string fim = UltimoDia(compet);
  return " left join FuncLocalCTB FLC on FLC.CodigoEmpresa = FC.CodigoEmpresa"
         " and FLC.CodigoFuncContr = FC.CodigoFuncContr and FLC.DataOpcao <= " +
         fim +
         " and not exists (select 1 from FuncLocalCTB FLCS where FLCS.CodigoEmpresa = FLC.CodigoEmpresa"
         " and FLCS.CodigoFuncContr = FLC.CodigoFuncContr and FLCS.DataOpcao > FLC.DataOpcao"
         " and FLCS.DataOpcao <= " +
         fim + ")";
}

// The employee's location at the end of the competence `compet`.
std::string LocalFimMes(const std::string& compet) {
  return " join Funclocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr"
         " and FL.DataTransf = (select max(FLS.DataTransf) from Funclocal FLS"
         " where FLS.CodigoEmpresa = FC.CodigoEmpresa and FLS.CodigoFuncContr = FC.CodigoFuncContr"
         " and FLS.DataTransf <= " +
         UltimoDia(compet) + ")";
}

const std::string kLocalCTBCol = "CAST(coalesce(FLC.CodigoLocalCTB,0) AS SMALLINT) CodigoLocalCTB";
std::string CentroCol(const char* alias) {
  return std::string("CAST(coalesce(") + alias + ".CodigoCentroCusto,0) AS NUMERIC(10)) CodigoCentroCusto";
}
const std::string kGrupo =
    " join GrupoTipoContratoDet CTCD on CTCD.CodigoTipoContr = FC.CodigoTipoContr"
    " join GrupoTipoContrato GTC on GTC.CodigoGrupoTipoContr = CTCD.CodigoGrupoTipoContr";
const std::string kGrupoLeft =
    " left join GrupoTipoContratoDet CTCD on CTCD.CodigoTipoContr = FC.CodigoTipoContr"
    " left join GrupoTipoContrato GTC on GTC.CodigoGrupoTipoContr = CTCD.CodigoGrupoTipoContr";
const std::string kRateio =
    " left Join calculorateio CR on CR.CodigoEmpresa = FPC.CodigoEmpresa and CR.CodigoPerCalculo = FPC.CodigoPerCalculo"
    " and CR.CodigoFuncContr = FPC.CodigoFuncContr";
const std::string kCentro =
    " left join CentroCusto CC on CC.CodigoEmpresa = PC.CodigoEmpresa and CC.CodigoCentroCusto = CR.CodigoCentroCusto";
const std::string kPeriodo = " where PC.Compet between %0:s and %1:s";

std::string N182(const std::string& expr, const char* nome) {
  return "CAST(" + expr + " AS NUMERIC(18,2)) " + nome;
}
// The apportioned value when the apportionment row has one, else the own.
std::string Rat(const char* rat, const char* own, const std::vector<const char*>& campos) {
  std::string s;
  for (const char* c : campos) {
    if (!s.empty()) s += " + ";
    s += std::string("coalesce(") + rat + "." + c + ", " + own + "." + c + ", 0)";
  }
  return s;
}

}  // namespace

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLEmpresa() {
  return "select E.CodigoEmpresa, E.NOMEEMPRESA, F.INSCRFEDERAL from EMPRESA E JOIN ESTAB F ON F.CodigoEmpresa = "
         "E.CodigoEmpresa where F.CODIGOESTAB = 1  %0:s order by 1";
}

// The units below are grouped by their codes over the calculations' rows
// and their names read by key for the groups left (one name per key), so
// that the grouping sorts no names.

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLEstab() {
  return "select X.CodigoEmpresa, X.CodigoEstab, E.NomeEstab, E.InscrFederal from (select PC.CodigoEmpresa, "
         "FL.CodigoEstab" +
         kBase + kPeriodo +
         " %2:s group by PC.CodigoEmpresa, FL.CodigoEstab) X"
         " join ESTAB E on E.CodigoEmpresa = X.CodigoEmpresa and E.CodigoEstab = X.CodigoEstab order by 1,2,3";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLClassifOrgan() {
  return "select X.CodigoEmpresa, X.CodigoEstab, X.ClassifOrgan, O.DescrOrgan from (select PC.CodigoEmpresa, "
         "FL.CodigoEstab, FL.ClassifOrgan" +
         kBase + LocalCTB("PC.Compet") + kPeriodo +
         " %2:s group by PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan) X"
         " join Organograma O on O.CodigoEmpresa = X.CodigoEmpresa and O.CodigoEstab = X.CodigoEstab"
         " and O.ClassifOrgan = X.ClassifOrgan order by 1,2,3";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLLocalContabil() {
  return "select X.CodigoEmpresa, X.CodigoEstab, X.ClassifOrgan, CAST(coalesce(X.LocalCTB,0) AS SMALLINT) "
         "CodigoLocalCTB, CAST(coalesce(LC.DescrLocalCTB,'Sem Local Contábil') AS VARCHAR(50)) DescrLocalCTB"
         " from (select PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, FLC.CodigoLocalCTB LocalCTB" +
         kBase + LocalCTB("PC.Compet") + kPeriodo +
         " %2:s group by PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, FLC.CodigoLocalCTB) X"
         " left outer join LocalContabil LC on LC.CodigoEmpresa = X.CodigoEmpresa and LC.CodigoLocalCTB = X.LocalCTB"
         " order by 1, 2, 3, 4";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLCentroCusto() {
  // Each source grouped by its codes, the cost centre's name read for its
  // groups; the union then of the named rows, as before.
  const std::string cols = "select PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, FLC.CodigoLocalCTB LocalCTB, "
                           "CR.CodigoCentroCusto Centro";
  const std::string grupo =
      " group by PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, FLC.CodigoLocalCTB, CR.CodigoCentroCusto";
  auto nomeado = [](const std::string& codigos) {
    return "select X.CodigoEmpresa, X.CodigoEstab, X.ClassifOrgan, CAST(coalesce(X.LocalCTB,0) AS SMALLINT) "
           "CodigoLocalCTB, CAST(coalesce(X.Centro,0) AS NUMERIC(10)) CodigoCentroCusto, "
           "CAST(coalesce(CC.DescrCentroCusto,'Sem Rateio') AS VARCHAR(50)) DescrCentroCusto from (" +
           codigos +
           ") X left join CentroCusto CC on CC.CodigoEmpresa = X.CodigoEmpresa and CC.CodigoCentroCusto = X.Centro";
  };
  const std::string calculos = cols + kBase + kRateio + LocalCTB("PC.Compet") + kPeriodo + " %2:s" + grupo;
  const std::string ferias =
      cols +
      " from ProvisaoFerias PC join PeriodoAquis P on P.CodigoEmpresa = PC.CodigoEmpresa"
      " and P.CodigoFuncContr = PC.CodigoFuncContr and P.DataInicial = PC.DataInicial"
      " join FuncContrato FC on FC.CodigoEmpresa = PC.CodigoEmpresa and FC.CodigoFuncContr = PC.CodigoFuncContr" +
      LocalFimMes("PC.Compet") +
      " left join provisaoFerRat CR on CR.CodigoEmpresa = PC.CodigoEmpresa and CR.CodigoFuncContr = PC.CodigoFuncContr"
      " and CR.DataInicial = PC.DataInicial and CR.Compet = PC.Compet" +
      kGrupoLeft + LocalCTB("PC.Compet") + kPeriodo + " %3:s" + grupo;
  const std::string decimo =
      cols + " from Provisao13 PC"
             " join FuncContrato FC on FC.CodigoEmpresa = PC.CodigoEmpresa and FC.CodigoFuncContr = PC.CodigoFuncContr" +
      LocalFimMes("PC.Compet") +
      " left join provisao13Rat CR on CR.CodigoEmpresa = PC.CodigoEmpresa and CR.CodigoFuncContr = PC.CodigoFuncContr"
      " and CR.Compet = PC.Compet" +
      kGrupoLeft + LocalCTB("PC.Compet") + kPeriodo + " %3:s" + grupo;
  return nomeado(calculos) + " union " + nomeado(ferias) + " union " + nomeado(decimo) + " order by 1,2,3,4,5";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLGrupoTipoContrato() {
  return "select PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, " + kLocalCTBCol + ", " + CentroCol("CR") +
         ", GTC.CodigoGrupoTipoContr, CTCD.CodigoTipoContr, GTC.Descricao" + kBase + kGrupo + kRateio + kCentro +
         LocalCTB("PC.Compet") + kPeriodo +
         " %2:s group by PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, FLC.CodigoLocalCTB, CR.CodigoCentroCusto,"
         " GTC.CodigoGrupoTipoContr, CTCD.CodigoTipoContr, GTC.Descricao order by 1,2,3,4,5,6,7";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLLayout() {
  return "Select C.CODIGOCFGLAYOUTCUSTOIND , L.DESCRICAO , C.DESCRICAOLAYOUT , C.CLASSIFNIVEL , C.TIPOIMPRESSAO , "
         "C.CODIGOGRUPOTIPOCONTR , C.FORMULA , C.NATUREZA , C.TIPORETORNO , C.IMPRIMIR , C.IMPRIMIRDETALHE from "
         "LayoutCustoIndFolha L join CFGLAYOUTCUSTOIND C on L.CODIGOLAYOUTCUSTOINDFOLHA = C.CODIGOLAYOUTCUSTOINDFOLHA "
         "where L.CODIGOLAYOUTCUSTOINDFOLHA = :pCodigoLayoutCustoIndFolha order by C.CODIGOCFGLAYOUTCUSTOIND,  "
         "C.ClassifNivel";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLLayoutDet() {
  return "Select D.CODIGOCFGLAYOUTCUSTOIND , D.CODIGOLAYOUTCUSTOINDFOLHA , C.CLASSIFNIVEL , D.SEQ , D.TIPO , "
         "D.CODIGOEVENTO , D.CODIGOSERVICO , D.TIPOPREVIDSOCIAL , CAST(D.DESCRICAOCOMPL AS VARCHAR(100)) "
         "DESCRICAOCOMPL , D.TIPOACAO from CFGLAYOUTCUSTOINDDET D join CFGLAYOUTCUSTOIND C on "
         "D.CODIGOLAYOUTCUSTOINDFOLHA = C.CODIGOLAYOUTCUSTOINDFOLHA and D.CODIGOCFGLAYOUTCUSTOIND = "
         "C.CODIGOCFGLAYOUTCUSTOIND where D.CODIGOLAYOUTCUSTOINDFOLHA = :pCodigoLayoutCustoIndFolha order by  "
         "D.CodigoCFGLayoutCustoInd,  D.CodigoLayoutCustoIndFolha";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLCalculoEvento_Rateio(bool pg) {
  // The union removes repeated rows over the codes and values only: the
  // event's name (one per event) and the contract's apportionment count (one
  // per contract) are read for the rows left, outside the union's sort. In
  // the union the group comes third (the rows it sorts are then already in
  // the order asked for) and the text last (rows told apart by their codes
  // are not compared by it).
  auto parte = [&](bool comGrupo) {
    return "select PC.CodigoEmpresa, PC.Compet, " +
           (comGrupo ? std::string("GTC.CodigoGrupoTipoContr") : std::string("cast(Null as Integer) CodigoGrupoTipoContr")) +
           ", CE.CodigoFuncContr, CE.CodigoEvento, FL.CodigoEstab, " + kLocalCTBCol + ", " + CentroCol("CR") +
           ", CAST(coalesce(CR.baseevento, CE.baseevento) AS NUMERIC" + std::string(pg ? "(27,9)" : "(18,9)") +
           ") BaseEvento, CAST(coalesce(CR.referevento, CE.referevento) AS NUMERIC(18,2)) ReferEvento,"
           " CAST(coalesce(CR.valorevento, CE.valorevento) AS NUMERIC(18,2)) ValorEvento, FL.ClassifOrgan" +
           kBase +
           // Without a group the first part already gives the row with no
           // group: only contracts of a grouped type add theirs here (the
           // union keeps one of each, either way).
           (comGrupo ? std::string()
                     : std::string(" join (select distinct XG.CodigoTipoContr from GrupoTipoContratoDet XG) XG"
                                   " on XG.CodigoTipoContr = FC.CodigoTipoContr")) +
           " join calculoevento CE on CE.CodigoEmpresa = FPC.CodigoEmpresa and CE.CodigoPerCalculo = FPC.CodigoPerCalculo"
           " and CE.CodigoFuncContr = FPC.CodigoFuncContr"
           " left Join calculorateio CR on CR.CodigoEmpresa = CE.CodigoEmpresa and CR.CodigoPerCalculo = CE.CodigoPerCalculo"
           " and CR.CodigoFuncContr = CE.CodigoFuncContr and CR.CodigoEvento = CE.CodigoEvento" +
           (comGrupo ? kGrupoLeft : std::string()) + LocalCTB("PC.Compet") + kPeriodo + " %2:s";
  };
  return "select U.CodigoEmpresa, U.Compet, U.CodigoEstab, U.ClassifOrgan, U.CodigoLocalCTB, U.CodigoCentroCusto,"
         " U.CodigoGrupoTipoContr, U.CodigoFuncContr, U.CodigoEvento, E.DescrEvento, U.BaseEvento, U.ReferEvento,"
         " U.ValorEvento, (select count(*) from FUNCRATEIO FR where FR.CodigoEmpresa = U.CodigoEmpresa"
         " and FR.CodigoFuncContr = U.CodigoFuncContr) QuantRateio from (" +
         parte(true) + " union " + parte(false) +
         ") U join Evento E on E.CodigoEvento = U.CodigoEvento order by 1,2,7";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLFuncContrato() {
  // Grouped by the contract's person (one per contract), the name read after.
  return "select X.CodigoEmpresa, X.CodigoEstab, X.ClassifOrgan, CAST(coalesce(X.LocalCTB,0) AS SMALLINT) "
         "CodigoLocalCTB, CAST(coalesce(X.Centro,0) AS NUMERIC(10)) CodigoCentroCusto, X.CodigoGrupoTipoContr, "
         "X.CodigoTipoContr, X.CodigoFuncContr, FP.NomeFunc from (select PC.CodigoEmpresa, FL.CodigoEstab, "
         "FL.ClassifOrgan, FLC.CodigoLocalCTB LocalCTB, CR.CodigoCentroCusto Centro, GTC.CodigoGrupoTipoContr, "
         "CTCD.CodigoTipoContr, FC.CodigoFuncContr, FC.CodigoFuncPessoa" +
         kBase +
         // Every employee, with or without a contract-type group: the detail
         // rows take their names from here.
         kGrupoLeft + kRateio + kCentro + LocalCTB("PC.Compet") + kPeriodo +
         " %2:s group by PC.CodigoEmpresa, FL.CodigoEstab, FL.ClassifOrgan, FLC.CodigoLocalCTB, CR.CodigoCentroCusto,"
         " GTC.CodigoGrupoTipoContr, CTCD.CodigoTipoContr, FC.CodigoFuncContr, FC.CodigoFuncPessoa) X"
         " join FuncPessoa FP on FP.CodigoFuncPessoa = X.CodigoFuncPessoa order by 1,8,2,3,4,5,6,7";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLImpostoCalculo() {
  auto z = [](const char* c) { return std::string("coalesce(I.") + c + ", 0)"; };
  const std::string custo = "CAST(" + z("INSSPARTEEMP") + " + " + z("INSSENTFINANC") + " + " + z("INSSPARTESAT") +
                            " + " + z("ACRESSAT") + " + " + z("ACRESFAP") + " + " + z("INSSPARTETERC") + " + " +
                            z("INSSDIRAUTON") + " + " + z("INSSSALEDUCACAO") + " - (" + z("SALFAMILIA") + " + " +
                            z("DEDUCAO") + " + " + z("ISENCAOFILANTROPICA") + " + " + z("ISENCAOCONVENIOS") +
                            ") AS NUMERIC(18, 2)) ValorCustoTotal";
  auto parte = [&](bool comGrupo) {
    return "select I.CODIGOEMPRESA, PC.Compet, I.CODIGOESTAB, FL.CLASSIFORGAN, " + kLocalCTBCol +
           ", CAST(coalesce(I.CodigoCentroCusto,0) AS NUMERIC(10)) CodigoCentroCusto, " +
           (comGrupo ? std::string("GTC.CodigoGrupoTipoContr, CTCD.CodigoTipoContr")
                     : std::string("cast(Null as Integer) CodigoGrupoTipoContr, cast(Null as Integer) CodigoTipoContr")) +
           ", I.CodigoFuncContr, " + custo +
           ", I.INSSPARTEEMP, I.INSSENTFINANC, I.INSSPARTESAT, I.ACRESSAT, I.ACRESFAP, I.INSSPARTETERC, I.INSSDIRAUTON,"
           " I.INSSSALEDUCACAO, I.SALFAMILIA, I.DEDUCAO, I.ISENCAOFILANTROPICA, I.ISENCAOCONVENIOS, I.VALORPISNORM,"
           " I.VALORPIS13"
           " from ImpostoCalculo I"
           " join FuncPerCalculo FP on FP.CodigoEmpresa = I.CodigoEmpresa and FP.CodigoFuncContr = I.CodigoFuncContr"
           " and FP.CodigoPerCalculo = I.CodigoPerCalculo"
           " join Funclocal FL on FL.CodigoEmpresa = FP.CodigoEmpresa and FL.CodigoFuncContr = FP.CodigoFuncContr"
           " and FL.DataTransf = FP.DataLocal"
           " join PeriodoCalculo PC on PC.CodigoEmpresa = I.CodigoEmpresa and PC.CodigoPerCalculo = I.CodigoPerCalculo"
           " join FuncContrato FC on FC.CodigoEmpresa = I.CodigoEmpresa and FC.CodigoFuncContr = I.CodigoFuncContr" +
           (comGrupo ? kGrupo : std::string()) + LocalCTB("PC.Compet") + kPeriodo + " and I.ComProcesso = '1' %2:s";
  };
  return parte(true) + " UNION ALL " + parte(false) + " order by 1,2,3,4,5,6,7,8,9";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLProvisaoDecTerc() {
  auto parte = [&](bool comGrupo) {
    return "select P.CodigoEmpresa, P.Compet, FL.CodigoEstab, FL.ClassifOrgan, " + kLocalCTBCol +
           ", CAST(Coalesce(PR.CodigoCentroCusto, 0) AS NUMERIC(10)) CodigoCentroCusto, " +
           (comGrupo ? std::string("GTC.CodigoGrupoTipoContr") : std::string("cast(Null as Integer) CodigoGrupoTipoContr")) +
           ", P.CodigoFuncContr, " + N182(Rat("PR", "P", {"Ajuste", "Mes"}), "MES") + ", " +
           N182(Rat("PR", "P", {"AjusteInss", "MesInss"}), "INSS") + ", " +
           N182(Rat("PR", "P", {"AjusteFGTS", "MesFGTS"}), "FGTS") + ", " +
           N182(Rat("PR", "P", {"AjustePIS", "MesPis"}), "PIS") + ", " + N182(Rat("PR", "P", {"PagoINSS"}), "PagoINSS") +
           ", " + N182(Rat("PR", "P", {"DiferPgto", "DiferPgtoINSS", "DiferPgtoFGTS", "DiferPgtoPIS"}), "DiferPgto") +
           " from Provisao13 P"
           " join FuncContrato FC on FC.CodigoEmpresa = P.CodigoEmpresa and FC.CodigoFuncContr = P.CodigoFuncContr" +
           LocalFimMes("P.Compet") +
           " left join provisao13Rat PR on PR.CodigoEmpresa = P.CodigoEmpresa and PR.CodigoFuncContr = P.CodigoFuncContr"
           " and PR.Compet = P.Compet" +
           (comGrupo ? kGrupo : std::string()) + LocalCTB("P.Compet") + " where P.Compet between %0:s and %1:s %2:s";
  };
  return parte(true) + " union ALL " + parte(false) + " order by 1,2,3,4,5,6,7,8";
}

std::string TnmoxSQLConsultaCustoIndFolha::FuncSQLProvisaoFerias() {
  auto parte = [&](bool comGrupo) {
    return "SELECT PF.CODIGOEMPRESA, PF.COMPET, FL.CODIGOESTAB, FL.CLASSIFORGAN, " + kLocalCTBCol +
           ", CAST(COALESCE(PFR.CODIGOCENTROCUSTO, 0) AS NUMERIC(10)) CODIGOCENTROCUSTO, " +
           (comGrupo ? std::string("GTC.CODIGOGRUPOTIPOCONTR") : std::string("CAST(NULL AS INTEGER) CODIGOGRUPOTIPOCONTR")) +
           ", PF.CODIGOFUNCCONTR, " +
           N182(Rat("PFR", "PF", {"AJUSTEREMUNERACAO", "AJUSTETERCOFERIAS", "PROVISAOMESREMUNERACAO",
                                  "PROVISAOMESTERCOFERIAS"}),
                "MES") +
           ", " + N182(Rat("PFR", "PF", {"AJUSTEINSS", "PROVISAOMESINSS"}), "INSS") + ", " +
           N182(Rat("PFR", "PF", {"AJUSTEFGTS", "PROVISAOMESFGTS"}), "FGTS") + ", " +
           N182(Rat("PFR", "PF", {"AJUSTEPIS", "PROVISAOMESPIS"}), "PIS") + ", " +
           N182(Rat("PFR", "PF", {"PAGOINSS"}), "PAGOINSS") + ", " +
           N182(Rat("PFR", "PF", {"DIFERENCAPAGAMENTOREMUNERACAO", "DIFERENCAPAGAMENTOINSS", "DIFERENCAPAGAMENTOFGTS",
                                  "DIFERENCAPAGAMENTOPIS"}),
                "DIFERPGTO") +
           ", " + N182(Rat("PFR", "PF", {"PAGOREMUNERACAO"}), "PAGO") + ", " +
           N182(Rat("PFR", "PF", {"PAGOTERCOFERIAS"}), "FERIASPAGASUMTERCO") +
           " FROM PROVISAOFERIASEMDIAS PF"
           " JOIN PERIODOAQUIS P ON P.CODIGOEMPRESA = PF.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = PF.CODIGOFUNCCONTR"
           " AND P.DATAINICIAL = PF.DATAINICIAL"
           " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = PF.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = PF.CODIGOFUNCCONTR" +
           LocalFimMes("PF.COMPET") +
           " LEFT JOIN PROVISAOFERIASEMDIASRATEIO PFR ON PFR.CODIGOEMPRESA = PF.CODIGOEMPRESA"
           " AND PFR.CODIGOESTAB = PF.CODIGOESTAB AND PFR.CODIGOFUNCCONTR = PF.CODIGOFUNCCONTR"
           " AND PFR.DATAINICIAL = PF.DATAINICIAL AND PFR.COMPET = PF.COMPET" +
           (comGrupo ? kGrupo : std::string()) + LocalCTB("PF.COMPET") + " WHERE PF.COMPET BETWEEN %0:s AND %1:s %2:s";
  };
  return parte(true) + " UNION ALL " + parte(false) + " ORDER BY 1,2,3,4,5,6,7,8";
}
