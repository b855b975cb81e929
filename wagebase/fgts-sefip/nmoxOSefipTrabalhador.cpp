// TmoxOSefip: the worker cursor of an establishment (or of a service taker
// under it) and the walk that writes one record 30 per row, each followed by
// the worker's records 32, handing the worker's FGTS to the debit module.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipDebito.h"
#include "wagebase/payroll-records/TiposFolha.h"

using namespace pl;

namespace {

const char* const kNitVazio = "'000.00000.00.0'";
// The worker's SEFIP category: the contract's, or its contract type's when
// the contract has none (an apprentice type's 07 reaches its contracts).
const char* const kCategoriaContrato = "COALESCE(NULLIF(F.CATEGORIA, 0), TCONTRATO.CATEGORIA)";
// The own workers of an establishment are declared under this registration.
const char* const kSemTomador = "00.000.000/0000-00";
// NIT of the single worker of the rural producer with injunction: a fixed
// number with a valid check digit.
const char* const kNitProdutorRural = "100.00000.00.8";
// Other-company kind of the service takers (the INSS apportionment).
constexpr int kTipoOutEmpTomador = 1;

std::string Soma(const char* coluna) {
  return std::string("CAST(SUM(T.") + coluna + ") AS NUMERIC(16,2)) AS " + coluna;
}

const char* const kSomas[] = {"BASEFGTSNORM",   "BASEFGTS13",     "BASEINSS",        "BASEINSSFUNC",
                              "VALORINSS",      "VALORINSS13",    "BASEINSS13",      "BASEINSS13FUNC",
                              "BASEFGTS13COMPL", "BASEFGTS13ADTO", "VALORADICFGTSNORM", "VALORADICFGTS13",
                              "CONTRIBTERC",    "VALORFGTSNORM",  "VALORFGTS13",     "VALORFGTS13_23",
                              "BASEFGTS13_23"};

std::string Somas() {
  std::string s;
  for (const char* c : kSomas) s += ", " + Soma(c);
  return s;
}

// The same columns of single rows, with the type of the sums.
std::string Linhas() {
  std::string s;
  for (const char* c : kSomas) s += std::string(", CAST(T.") + c + " AS NUMERIC(16,2)) AS " + c;
  return s;
}

void Indexar(TnClientDataSet& ds, const char* indice) {
  if (ds.GetIndexFieldNames() != indice) ds.SetIndexFieldNames(indice);
}

// The distinct employee contracts of the worker cursor; the cursor is left
// on its first row.
int ContratosNoCursor(TnClientDataSet& ds) {
  std::vector<int> contratos;
  const TField* c = ds.FieldByName("CODIGOFUNCCONTR");
  for (ds.First(); !ds.Eof(); ds.Next())
    if (!c->IsNull()) contratos.push_back(c->AsInteger());
  ds.First();
  std::sort(contratos.begin(), contratos.end());
  return static_cast<int>(std::unique(contratos.begin(), contratos.end()) - contratos.begin());
}

}  // namespace

// ---------------------------------------------------------------- worker cursor

void TmoxOSefip::InicializaTipo30() {
  // The employee contracts of the establishment in the run (-1: not counted).
  int contratosDoRun = -1;
  const std::string id = std::to_string(FIDCalculo);
  const std::string X = std::to_string(ACodigoEmpresa), Y = std::to_string(ACodigoEstab);
  const std::string E = DataParaSQL(DateOf(DataFinal));
  const bool c650 = ACodigoImposto == 650;
  const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
  const bool mensal = FTipoArquivo == TnSefipTipoArquivo::staNormal ||
                      FTipoArquivo == TnSefipTipoArquivo::staNormalComplementar;

  // 1. Contracts whose INSS was apportioned among several service takers.
  DestruirSQL(cTipo30MultiplosRateios);
  cTipo30MultiplosRateios = ExecutarSQL(
      "SELECT IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR, COUNT(DISTINCT(IC.CODIGOOUTEMP)) AS QTDERATEIOFUNC"
      " FROM IMPOSTOCALCULO IC"
      " JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = IC.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = IC.CODIGOOUTEMP"
      " AND OEE.TIPOOUTEMP = " +
          std::to_string(kTipoOutEmpTomador) +
          " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = IC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO"
          // The companies of the run, probed by the run's key.
          " WHERE EXISTS (SELECT 1 FROM CLCSEFIP CS WHERE CS.IDCALCULO = :PIDCALCULO"
          " AND CS.CODIGOEMPRESA = IC.CODIGOEMPRESA) AND PC.COMPET BETWEEN :PDATAINI AND :PDATAFINAL"
          " GROUP BY IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR HAVING COUNT(DISTINCT(IC.CODIGOOUTEMP)) > 1"
          " ORDER BY IC.CODIGOEMPRESA, IC.CODIGOFUNCCONTR",
      VarArrayOf({FIDCalculo, Variant::FromDate(DateOf(DataInicial)), Variant::FromDate(DateOf(DataFinal))}));
  Indexar(*cTipo30MultiplosRateios, "CODIGOEMPRESA;CODIGOFUNCCONTR");

  if (AGerarProdutorRural == 1) {
    // 2. The four-block statement.
    AInsFedOutEmpStr2 = AInsFedOutEmpStr == kSemTomador ? "00.000.000.000-0" : AInsFedOutEmpStr;
    const std::string R1 = ValorParaSQL(Variant(AInsFedOutEmpStr)), R2 = ValorParaSQL(Variant(AInsFedOutEmpStr2));
    const std::string homolog = c650 ? "T.COMPET" : "CAST(NULL AS DATE)";
    auto comuns = [&](int tipo) {
      return " WHERE" + FiltroIDSefip() + "AND T.CODIGOEMPRESA = " + X + " AND T.CODIGOESTAB = " + Y +
             " AND (T.CODIGOOUTEMP IS NULL OR T.TIPOOUTEMP IN (5, 8) OR T.INSFEDOUTEMP = " + R1 +
             " OR (T.INSFEDOUTEMP = " + R2 + " AND T.CODIGOOUTEMP IS NOT NULL)) AND T.TIPO = " + std::to_string(tipo);
    };
    const std::string algum13 = "(T.BASEFGTS13 <> 0 OR T.BASEFGTS13COMPL <> 0 OR T.BASEFGTS13ADTO <> 0)";
    const std::string algumInss = "(T.BASEINSSFUNC <> 0 OR T.BASEINSS13FUNC <> 0 OR T.BASEINSS <> 0 OR T.BASEINSS13 <> 0)";

    // A contract's work rows are summed by the grouping; when no contract of
    // the establishment has more than one row, every group is a single row
    // and the employee blocks read the rows as they are, without sorting the
    // joined rows for the grouping.
    auto contagem = ExecutarSQL("SELECT COUNT(*) AS LINHAS, COUNT(DISTINCT T.CODIGO) AS CONTRATOS FROM CLCSEFIP T"
                                " WHERE" +
                                FiltroIDSefip() + "AND T.CODIGOEMPRESA = " + X + " AND T.CODIGOESTAB = " + Y +
                                " AND T.TIPO = 1");
    contratosDoRun = contagem->FieldByName("CONTRATOS")->AsInteger();
    const bool agrupar = contagem->FieldByName("LINHAS")->AsInteger() > contratosDoRun;
    auto empregados = [&](bool porNit) {
      std::string s =
          "SELECT OE.TIPOINSCR, OE.INSCRFEDERAL, " +
          std::string(porNit ? "CAST(F.NUMEROINSCRINSS AS VARCHAR(14))" : "CAST(FP.PISFUNC AS VARCHAR(14))") +
          " AS INSCRICAO, F.DATAADM, " + std::string(kCategoriaContrato) +
          " AS CATEGORIA, CAST(TCONTRATO.CATEGESOCIAL AS INTEGER) AS CATEGESOCIAL,"
          " CAST(FP.NOMEFUNC AS VARCHAR(100)) AS NOME, F.CODIGOFUNCCONTR, CAST(FP.PISFUNC AS VARCHAR(14)) AS PISFUNC,"
          " CAST(FTD.NUMEROCTPS AS VARCHAR(20)) AS NUMEROCTPS, CAST(FTD.SERIECTPS AS VARCHAR(10)) AS SERIECTPS,"
          " F.DATAOPCAOFGTS, FP.DATANASC, C.CBO, " +
          homolog +
          " AS DATAHOMOLG, F.DATADEM, RR.DATAPGTORESC AS DATAPGTORESCCOMPL, FA.AGENTENOCIVO,"
          " CAST(FA.JAEXPOSTO AS CHAR(1)) AS JAEXPOSTO, CAST(0 AS SMALLINT) AS TIPOOUTRO" +
          (agrupar ? Somas() : Linhas()) +
          ", TCONTRATO.PERCFGTS, TCONTRATO.PERCADICFGTS, T.CODIGOEMPRESA, CAST('0' AS CHAR(1)) AS EMITIRCARNE,"
          " T.CODIGOESTAB"
          " FROM CLCSEFIP T"
          " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = T.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = T.CODIGO"
          " JOIN TIPOCONTRATO TCONTRATO ON TCONTRATO.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR"
          " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
          // The job at the period's end is bound, not left-joined: a contract
          // without one is not declared (and is listed by AvisarNaoDeclarados).
          // The latest row of each history is the one without a later row:
          // a probe (an anti-join on PostgreSQL) instead of a MAX per contract.
          " JOIN FUNCCARGO FC ON FC.CODIGOEMPRESA = F.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND FC.DATAINICIAL <= " +
          E +
          " AND NOT EXISTS (SELECT 1 FROM FUNCCARGO X WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA"
          " AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL > FC.DATAINICIAL AND X.DATAINICIAL <= " +
          E +
          ")"
          " JOIN CARGO C ON C.CODIGOCARGO = FC.CODIGOCARGO"
          // Complementary terminations (types 4 and 5), one row per payment
          // date: the one of the lowest sequence among those of that date
          // (looked up by the key, not a grouped table joined per row).
          " LEFT JOIN RESCISAO RR ON RR.CODIGOEMPRESA = T.CODIGOEMPRESA AND RR.CODIGOFUNCCONTR = T.CODIGO"
          " AND RR.TIPORESCISAO IN (4, 5) AND NOT EXISTS (SELECT 1 FROM RESCISAO R2"
          " WHERE R2.CODIGOEMPRESA = RR.CODIGOEMPRESA AND R2.CODIGOFUNCCONTR = RR.CODIGOFUNCCONTR"
          " AND R2.TIPORESCISAO IN (4, 5) AND R2.COMPLEMENTAR < RR.COMPLEMENTAR"
          " AND R2.DATAPGTORESC IS NOT DISTINCT FROM RR.DATAPGTORESC)"
          " LEFT JOIN FUNCCTPS FTD ON FTD.CODIGOEMPRESA = F.CODIGOEMPRESA AND FTD.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND NOT EXISTS (SELECT 1 FROM FUNCCTPS Y WHERE Y.CODIGOEMPRESA = FTD.CODIGOEMPRESA"
          " AND Y.CODIGOFUNCCONTR = FTD.CODIGOFUNCCONTR AND Y.DATAINICIAL > FTD.DATAINICIAL)"
          " LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = T.CODIGOOUTEMP"
          " LEFT JOIN FUNCADICIONAL FA ON FA.CODIGOEMPRESA = F.CODIGOEMPRESA AND FA.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
          " AND FA.DATAINICIAL <= " +
          E +
          " AND NOT EXISTS (SELECT 1 FROM FUNCADICIONAL Z WHERE Z.CODIGOEMPRESA = FA.CODIGOEMPRESA"
          " AND Z.CODIGOFUNCCONTR = FA.CODIGOFUNCCONTR AND Z.DATAINICIAL > FA.DATAINICIAL AND Z.DATAINICIAL <= " +
          E + ")";
      if (arquivo13)
        s += " LEFT JOIN (SELECT I.CODIGOEMPRESA, I.CODIGOFUNCCONTR, P.COMPET, SUM(I.BASEINSS13EMP) AS BASEINSS13EMP"
             " FROM IMPOSTOCALCULO I JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = I.CODIGOEMPRESA"
             " AND FPC.CODIGOPERCALCULO = I.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR"
             " JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO"
             " WHERE P.CODIGOTIPOCALC = " +
             std::to_string(static_cast<int>(tncfDecTerSal)) + " AND I.CODIGOEMPRESA = " + X +
             " GROUP BY I.CODIGOEMPRESA, I.CODIGOFUNCCONTR, P.COMPET) IC ON IC.COMPET = T.COMPET"
             " AND IC.CODIGOEMPRESA = T.CODIGOEMPRESA AND IC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR";
      s += comuns(1);
      s += porNit ? " AND F.TIPOINSCRSEFIP = 2 AND F.NUMEROINSCRINSS IS NOT NULL AND F.NUMEROINSCRINSS <> " +
                        std::string(kNitVazio)
                  : " AND F.TIPOINSCRSEFIP = 1";
      if (arquivo13)
        s += " AND (" + std::string(kCategoriaContrato) + " IN (12, 19, 20, 21) OR " + algum13 +
             " OR (F.DATADEM IS NOT NULL AND T.BASEFGTS13_23 <> 0)) AND (" + algumInss +
             " OR (F.DATADEM IS NOT NULL AND T.BASEFGTS13_23 <> 0)) AND IC.BASEINSS13EMP > 0";
      else if (mensal)
        s += " AND ((F.DATADEM IS NULL OR F.DATADEM >= " + DataParaSQL(DateOf(DataInicial)) +
             " OR RR.DATAPGTORESC BETWEEN " + DataParaSQL(DateOf(DataInicial)) + " AND " + E +
             // A termination of that payment date dated, or paid, in the
             // range of its aggregating period.
             ") OR EXISTS (SELECT 1 FROM RESCISAO R3"
             " WHERE R3.CODIGOEMPRESA = RR.CODIGOEMPRESA AND R3.CODIGOFUNCCONTR = RR.CODIGOFUNCCONTR"
             " AND R3.TIPORESCISAO IN (4, 5) AND R3.DATAPGTORESC IS NOT DISTINCT FROM RR.DATAPGTORESC"
             " AND EXISTS (SELECT 1 FROM PERIODOCALCULO PCAG JOIN PERIODOCALCULOOUTINF PCI"
             " ON PCI.CODIGOEMPRESA = PCAG.CODIGOEMPRESAAGRUPADOR AND PCI.CODIGOPERCALCULO = PCAG.CODIGOPERCALCULOAGRUPADOR"
             " WHERE PCAG.CODIGOEMPRESA = R3.CODIGOEMPRESA AND PCAG.CODIGOPERCALCULO = R3.CODIGOPERCALCULO"
             " AND (R3.DATARESC BETWEEN PCI.PERIODOINICIAL AND PCI.PERIODOFINAL"
             " OR R3.DATAPGTORESC BETWEEN PCI.PERIODOINICIAL AND PCI.PERIODOFINAL))))";
      if (agrupar)
        s += " GROUP BY OE.TIPOINSCR, OE.INSCRFEDERAL, " +
             std::string(porNit ? "F.NUMEROINSCRINSS" : "FP.PISFUNC") +
             ", F.DATAADM, F.CATEGORIA, TCONTRATO.CATEGORIA, TCONTRATO.CATEGESOCIAL, FP.NOMEFUNC, F.CODIGOFUNCCONTR,"
             " FP.PISFUNC,"
             " FTD.NUMEROCTPS, FTD.SERIECTPS, F.DATAOPCAOFGTS, FP.DATANASC, C.CBO, " +
             std::string(c650 ? "T.COMPET, " : "") +
             "F.DATADEM, RR.DATAPGTORESC, FA.AGENTENOCIVO, FA.JAEXPOSTO, TCONTRATO.PERCFGTS, TCONTRATO.PERCADICFGTS,"
             " T.CODIGOEMPRESA, T.CODIGOESTAB";
      return s;
    };

    auto prestadores = [&](bool comNit) {
      std::string s =
          "SELECT OE.TIPOINSCR, OE.INSCRFEDERAL, " +
          std::string(comNit ? "CAST(TC.NUMEROINSCRINSS AS VARCHAR(14))" : "CAST(TC.PISTERC AS VARCHAR(14))") +
          " AS INSCRICAO, CAST(NULL AS DATE) AS DATAADM, TC.CATEGORIA, CAST(TC.CATEGESOCIAL AS INTEGER) AS CATEGESOCIAL,"
          " CAST(TC.NOMETERC AS VARCHAR(100)) AS NOME, CAST(NULL AS INTEGER) AS CODIGOFUNCCONTR,"
          " CAST(NULL AS VARCHAR(14)) AS PISFUNC, CAST(TC.NUMEROCTPS AS VARCHAR(20)) AS NUMEROCTPS,"
          " CAST(TC.SERIECTPS AS VARCHAR(10)) AS SERIECTPS, CAST(NULL AS DATE) AS DATAOPCAOFGTS, TC.DATANASC, C.CBO, " +
          homolog +
          " AS DATAHOMOLG, CAST(NULL AS DATE) AS DATADEM, CAST(NULL AS DATE) AS DATAPGTORESCCOMPL, TB.AGENTENOCIVO,"
          " CAST('0' AS CHAR(1)) AS JAEXPOSTO, CAST(TC.MULTVINCTERC AS SMALLINT) AS TIPOOUTRO" +
          Somas() +
          ", CAST(0 AS NUMERIC(5,2)) AS PERCFGTS, CAST(0 AS NUMERIC(5,2)) AS PERCADICFGTS, T.CODIGOEMPRESA,"
          " CAST(TC.EMITIRCARNE AS CHAR(1)) AS EMITIRCARNE, T.CODIGOESTAB"
          " FROM CLCSEFIP T"
          " LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = T.CODIGOOUTEMP"
          " JOIN TERCEIRO TC ON TC.CODIGOTERC = T.CODIGO"
          " JOIN TERCEIROBANCO TB ON TB.CODIGOEMPRESA = T.CODIGOEMPRESA AND TB.CODIGOTERC = TC.CODIGOTERC"
          " JOIN CARGO C ON C.CODIGOCARGO = TC.CODIGOCARGO" +
          comuns(2) +
          " AND ((TC.EMITIRCARNE = '1' AND EXISTS (SELECT 1 FROM TIPOCONTRATO TT"
          " WHERE TT.CODIGOTIPOCONTR = TC.CODIGOTIPOCONTR AND TT.CONSTASEFIP = '1'))"
          " OR TC.EMITIRCARNE IS NULL OR TC.EMITIRCARNE <> '1')";
      s += comNit ? " AND TC.NUMEROINSCRINSS IS NOT NULL AND TC.NUMEROINSCRINSS <> " + std::string(kNitVazio)
                  : " AND (TC.NUMEROINSCRINSS IS NULL OR TC.NUMEROINSCRINSS = " + std::string(kNitVazio) + ")";
      if (arquivo13) s += " AND " + algum13 + " AND " + algumInss;
      s += " GROUP BY OE.TIPOINSCR, OE.INSCRFEDERAL, " +
           std::string(comNit ? "TC.NUMEROINSCRINSS" : "TC.PISTERC") +
           ", TC.CATEGORIA, TC.CATEGESOCIAL, TC.NOMETERC, TC.NUMEROCTPS, TC.SERIECTPS, TC.DATANASC, C.CBO, " +
           std::string(c650 ? "T.COMPET, " : "") +
           "TB.AGENTENOCIVO, TC.MULTVINCTERC, T.CODIGOEMPRESA, TC.EMITIRCARNE, T.CODIGOESTAB";
      return s;
    };

    // The blocks cannot share a row (registration kind, employee or
    // provider, NIT or not) and each block's rows differ in their grouped
    // columns, so they are appended without a duplicate check. Rows equal in
    // the walk's order keep a fixed order: contract, then the other grouped
    // columns (EMITIRCARNE is column 41).
    ASQL = empregados(true) + " UNION ALL " + empregados(false) + " UNION ALL " + prestadores(true) + " UNION ALL " +
           prestadores(false) +
           " ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 41";
  } else if (AGerarProdutorRural == 2) {
    // 3. One worker with zero amounts, whatever the work table holds.
    auto zero = [](const char* c) { return std::string(", CAST(0 AS NUMERIC(14,2)) AS ") + c; };
    ASQL = "SELECT CAST(0 AS INTEGER) AS TIPOINSCR, CAST(NULL AS VARCHAR(14)) AS INSCRFEDERAL, CAST('" +
           std::string(kNitProdutorRural) +
           "' AS VARCHAR(14)) AS INSCRICAO, CAST('1990-01-01' AS DATE) AS DATAADM, CAST(1 AS SMALLINT) AS CATEGORIA,"
           " CAST(NULL AS INTEGER) AS CATEGESOCIAL, CAST('TOVARIS' AS VARCHAR(100)) AS NOME,"
           " CAST(0 AS SMALLINT) AS CODIGOFUNCCONTR, CAST('0' AS VARCHAR(14)) AS PISFUNC,"
           " CAST(11111 AS INTEGER) AS NUMEROCTPS, CAST(111 AS INTEGER) AS SERIECTPS,"
           " CAST('1990-01-01' AS DATE) AS DATAOPCAOFGTS, CAST('1960-01-01' AS DATE) AS DATANASC,"
           " CAST('252210' AS VARCHAR(10)) AS CBO, CAST(NULL AS DATE) AS DATAHOMOLG, CAST(NULL AS DATE) AS DATADEM,"
           " CAST(NULL AS DATE) AS DATAPGTORESCCOMPL, CAST(NULL AS VARCHAR(2)) AS AGENTENOCIVO,"
           " CAST('0' AS CHAR(1)) AS JAEXPOSTO, CAST(0 AS SMALLINT) AS TIPOOUTRO";
    for (const char* c : kSomas) ASQL += zero(c);
    ASQL += ", CAST(0 AS NUMERIC(5,2)) AS PERCFGTS, CAST(0 AS NUMERIC(5,2)) AS PERCADICFGTS, E.CODIGOEMPRESA,"
            " CAST('0' AS CHAR(1)) AS EMITIRCARNE, CAST(1 AS INTEGER) AS CODIGOESTAB FROM EMPRESA E"
            " WHERE E.CODIGOEMPRESA = " +
            X;
  } else {
    throw Exception("Opção de produtor rural " + std::to_string(AGerarProdutorRural) +
                    " não permite gerar o registro 30 do SEFIP.");
  }

  // 4.
  DestruirSQL(cTipo30);
  cTipo30 = ExecutarSQL(ASQL);
  cTipo30->First();
  AEofTipo30 = !cTipo30->Eof();
  if (AEofTipo30) {
    FDataAdm = DateOf(cTipo30->FieldByName("DATAADM")->AsDateTime());
    FDataOpcaoFgts = DateOf(cTipo30->FieldByName("DATAOPCAOFGTS")->AsDateTime());
  }
  // When every contract of the run is in the cursor none was left out.
  if (AGerarProdutorRural == 1 && AInsFedOutEmpStr == kSemTomador &&
      ContratosNoCursor(*cTipo30) != contratosDoRun)
    AvisarNaoDeclarados();
  AbrirMovimentosTipo32();
}

void TmoxOSefip::AvisarNaoDeclarados() {
  // Contracts of the run in this establishment that the employee blocks
  // leave out: registration kind without a usable PIS/NIT, or no job at the
  // period's end.
  // On PostgreSQL two blocks, so that the job test is a plain NOT EXISTS run
  // as one anti-join instead of a subquery per contract; the job count is
  // only read for the few contracts of the first block. Firebird probes the
  // jobs per row either way: one pass over the run's rows there.
  const std::string E = DataParaSQL(DateOf(DataFinal));
  const std::string cargos = "FROM FUNCCARGO X WHERE X.CODIGOEMPRESA = F.CODIGOEMPRESA"
                             " AND X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND X.DATAINICIAL <= " + E;
  const std::string doRun =
      " FROM CLCSEFIP T"
      " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = T.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = T.CODIGO"
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
      " WHERE" +
      FiltroIDSefip() + "AND T.CODIGOEMPRESA = " + std::to_string(ACodigoEmpresa) +
      " AND T.CODIGOESTAB = " + std::to_string(ACodigoEstab) + " AND T.TIPO = 1";
  const std::string semInscricao =
      "F.TIPOINSCRSEFIP IS NULL OR F.TIPOINSCRSEFIP NOT IN (1, 2)"
      " OR (F.TIPOINSCRSEFIP = 2 AND (F.NUMEROINSCRINSS IS NULL OR F.NUMEROINSCRINSS = " +
      std::string(kNitVazio) + "))";
  const std::string comContagem = "SELECT DISTINCT F.CODIGOFUNCCONTR, FP.NOMEFUNC, F.TIPOINSCRSEFIP, F.NUMEROINSCRINSS,"
                                  " CAST((SELECT COUNT(*) " +
                                  cargos + ") AS INTEGER) AS CARGOS" + doRun;
  auto ds = ExecutarSQL(
      TipoConDoProcesso() == TTipoCon::PostgreSQL
          ? comContagem + " AND (" + semInscricao +
                ") UNION SELECT F.CODIGOFUNCCONTR, FP.NOMEFUNC, F.TIPOINSCRSEFIP, F.NUMEROINSCRINSS,"
                " CAST(0 AS INTEGER)" +
                doRun + " AND NOT EXISTS (SELECT 1 " + cargos + ") ORDER BY 1"
          : comContagem + " AND (" + semInscricao + " OR NOT EXISTS (SELECT 1 " + cargos + ")) ORDER BY 1");
  if (ds->Eof()) return;
  const int titulo = FAvisos->AddTituloMensagem("Funcionários não declarados no SEFIP:", ntMsgAviso);
  for (; !ds->Eof(); ds->Next()) {
    const int contrato = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    const TField* tipo = ds->FieldByName("TIPOINSCRSEFIP");
    std::string motivo;
    if (tipo->IsNull() || (tipo->AsInteger() != 1 && tipo->AsInteger() != 2))
      motivo = "tipo de inscrição no SEFIP não informado";
    else if (tipo->AsInteger() == 2 && (ds->FieldByName("NUMEROINSCRINSS")->IsNull() ||
                                       Trim(ds->FieldByName("NUMEROINSCRINSS")->AsString()) == "000.00000.00.0"))
      motivo = "inscrição no SEFIP pelo NIT sem NIT informado";
    if (ds->FieldByName("CARGOS")->AsInteger() == 0)
      motivo += std::string(motivo.empty() ? "" : "; ") + "sem cargo até " + DateToStr(DateOf(DataFinal));
    FAvisos->SetTituloAtual(titulo);
    FAvisos->Add(ntMsgAviso,
                 "Empresa " + std::to_string(ACodigoEmpresa) + ", contrato " + std::to_string(contrato) + " - " +
                     Trim(ds->FieldByName("NOMEFUNC")->AsString()) + ": " + motivo,
                 ACodigoEmpresa, ACodigoEstab, contrato);
  }
}

// ---------------------------------------------------------------- worker walk

bool TmoxOSefip::RegistroTipo30Loop() {
  // 1.
  if (!RegistroTipo30()) return false;
  // 2. The worker's movement records (32): each sets FIndRecolFGTSTipo32.
  InicializaTipo32();
  while (RegistroTipo32()) {
  }
  FinalizaTipo32();
  // 3.
  RegistroTipo30Next();
  return true;
}

bool TmoxOSefip::RegistroTipo30Next() {
  // 1. The worker's FGTS for the debit module (providers have none).
  const bool semDebito = (FTipoArquivo == TnSefipTipoArquivo::sta13Salario ||
                          FTipoArquivo == TnSefipTipoArquivo::staNormalComplementar) &&
                         AModalidadeArquivo == 1;
  if (!Report && FDM && !semDebito && ACodigoFuncContr != 0 && cTipo30 && !cTipo30->Eof()) {
    const TnClientDataSet& t = *cTipo30;
    auto v = [&](const char* c) { return t.FieldByName(c)->AsFloat(); };
    const std::string ind = Trim(FIndRecolFGTSTipo32);
    const bool semGuia = ind.empty() || ind == "N" || ind == "n";
    TnClientDataSet& fgts = LigacaoDebitoFGTS().cdsFGTSFunc(*FDM);
    auto somar = [&](int tipoFGTS, double base, double devido, double adicional) {
      Indexar(fgts, "CodigoEmpresa;CodigoFuncContr;DataLctoCtr;TipoFGTS");
      const Variant compet = Variant::FromDate(DateOf(Compet));
      if (!fgts.FindKey({Variant(ACodigoEmpresa), Variant(ACodigoFuncContr), compet, Variant(tipoFGTS)})) {
        fgts.Append();
        fgts.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
        fgts.FieldByName("CodigoFuncContr")->SetAsInteger(ACodigoFuncContr);
        fgts.FieldByName("DataLctoCtr")->SetValue(compet);
        fgts.FieldByName("TipoFGTS")->SetAsInteger(tipoFGTS);
        fgts.FieldByName("BaseCalculo")->SetAsFloat(0);
        fgts.FieldByName("ValorDevido")->SetAsFloat(0);
        fgts.FieldByName("ValorAdicDevido")->SetAsFloat(0);
      } else {
        fgts.Edit();
      }
      fgts.FieldByName("CodigoEstab")->SetAsInteger(ACodigoEstab);
      fgts.FieldByName("ModalidadeArquivo")->SetAsInteger(AModalidadeArquivo);
      fgts.FieldByName("BaseCalculo")->SetAsFloat(fgts.FieldByName("BaseCalculo")->AsFloat() + base);
      fgts.FieldByName("ValorDevido")->SetAsFloat(fgts.FieldByName("ValorDevido")->AsFloat() + devido);
      fgts.FieldByName("ValorAdicDevido")->SetAsFloat(fgts.FieldByName("ValorAdicDevido")->AsFloat() + adicional);
      fgts.FieldByName("ChaveDebitoFGTS")->SetAsInteger(0);
      fgts.FieldByName("PeriodoCalculo")->SetAsString(BuscarCodigoPerCalculo(ACodigoEmpresa, ACodigoFuncContr));
      fgts.Post();
    };
    if (semGuia && RoundValor(v("BASEFGTSNORM"), 2) != 0)
      somar(GetTipoArquivoInteger(), v("BASEFGTSNORM"), v("VALORFGTSNORM"), v("VALORADICFGTSNORM"));
    if (semGuia && RoundValor(v("BASEFGTS13") - v("BASEFGTS13_23"), 2) != 0)
      somar(2, v("BASEFGTS13") - v("BASEFGTS13_23"), v("VALORFGTS13") - v("VALORFGTS13_23"), v("VALORADICFGTS13"));
  }
  if (!Report) FIndRecolFGTSTipo32.clear();
  // 2.
  if (cTipo30 && !cTipo30->Eof()) FCategoriaAnterior = cTipo30->FieldByName("CATEGORIA")->AsInteger();
  // 3.
  if (!AEofTipo10 || !AEofTipo30) return false;
  // 4. The kept dates change with the person or the admission.
  const std::string pis = cTipo30->FieldByName("PISFUNC")->AsString();
  const TDateTime adm = DateOf(cTipo30->FieldByName("DATAADM")->AsDateTime());
  cTipo30->Next();
  if (!cTipo30->Eof()) {
    const TDateTime novaAdm = DateOf(cTipo30->FieldByName("DATAADM")->AsDateTime());
    if (cTipo30->FieldByName("PISFUNC")->AsString() != pis || novaAdm != adm) {
      FDataAdm = novaAdm;
      FDataOpcaoFgts = DateOf(cTipo30->FieldByName("DATAOPCAOFGTS")->AsDateTime());
    }
  }
  // 5.
  AEofTipo30 = AEofTipo32 = !cTipo30->Eof();
  return true;
}

void TmoxOSefip::FinalizaTipo30() {
  FecharMovimentosTipo32();
  DestruirSQL(cTipo30);
  DestruirSQL(cTipo30MultiplosRateios);
}

bool TmoxOSefip::FuncionarioTemMultiplosRateiosNaCompet(int empresa, int contrato) {
  if (!cTipo30MultiplosRateios) return false;
  Indexar(*cTipo30MultiplosRateios, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  return cTipo30MultiplosRateios->FindKey({Variant(empresa), Variant(contrato)});
}
