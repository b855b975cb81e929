// TmoxOSefip: the preparation of a run. The work table CLCSEFIP is filled
// company by company with the rows of the employees' tax records (E1-E8), of
// the third parties (T1-T4) and of the employees transferred out (X1-X5),
// and the auxiliary cursors are opened, all in transaction 1.
//
// Every list of the user reaches the statements only through the inclusion
// filter (codes and ranges) and every value as a literal of ValorParaSQL.
#include <set>
#include <vector>
#include <string>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"

using namespace pl;

namespace {

std::string Data(TDateTime d) { return DataParaSQL(DateOf(d)); }
std::string Int(int v) { return std::to_string(v); }
std::string Filtro(std::string_view coluna, const std::string& lista) {
  return Trim(lista).empty() ? std::string() : FilterInterval(coluna, Trim(lista)) + "\r\n";
}

// What the statements of one company read.
struct TContexto {
  int id = 0, empresa = 0, codigo = 0, variacao = 0, banco = 0, agencia = 0, agrupador = 0, produtorRural = 0;
  bool c650 = false, arquivo13 = false;
  TDateTime ini = 0, fim = 0, competIni = 0, competFim = 0;
  std::string filIncl, funcIncl, tercIncl, tpCalcIncl, filtro13, filtro13Dem;
};

const char* const kZeros14 = "CAST(0 AS NUMERIC(14,2))";
const char* const kZeros16 = "CAST(0 AS NUMERIC(16,2))";

std::string Soma(const std::string& coluna) { return "CAST(SUM(" + coluna + ") AS NUMERIC(16,2))"; }

// The 19 amounts of CLCSEFIP (SALFAMILIA .. CONTRIBTERC), each named.
std::string Valores(const std::vector<std::string>& v) {
  static const char* const nomes[] = {
      "SALFAMILIA",     "DEDUCAO",         "BASEFGTSNORM",   "BASEFGTS13",        "BASEINSS",
      "VALORINSS",      "VALORINSS13",     "BASEINSS13",     "BASEINSSFUNC",      "BASEINSS13FUNC",
      "BASEFGTS13COMPL", "BASEFGTS13ADTO", "VALORADICFGTSNORM", "VALORADICFGTS13", "VALORFGTSNORM",
      "VALORFGTS13",    "VALORFGTS13_23",  "BASEFGTS13_23",  "CONTRIBTERC"};
  if (v.size() != 19) throw Exception("SEFIP: lista de valores incompleta");
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) r += (i ? ", " : "") + v[i] + " AS " + nomes[i];
  return r;
}

// The configuration of the establishment (kept FGTS) or of the one that
// centralises it, with the bank, agency and (optionally) collection code.
std::string CondicaoEstab(const TContexto& c, bool centralizado, const std::string& alias, bool codigoNaConfig) {
  std::string w = centralizado ? " AND cef.CENTRALFGTS = 2" : " AND COALESCE(cef.CENTRALFGTS, 0) <> 2";
  const std::string x = centralizado ? "cef1" : "cef";
  if (c.banco > 0) w += " AND " + x + ".CODIGOBANCOFGTS = " + Int(c.banco);
  if (c.agencia > 0) w += " AND " + x + ".NUMEROAGENCIAFGTS = " + Int(c.agencia);
  if (codigoNaConfig) w += " AND " + x + ".CODIGOIMPOSTO = " + Int(c.codigo) + " AND " + x + ".VARIACAOIMPOSTO = " + Int(c.variacao);
  (void)alias;
  return w;
}

std::string JuncaoEstab(const std::string& tabela, bool centralizado) {
  std::string j = " JOIN CFGESTABMOX cef ON cef.CODIGOEMPRESA = " + tabela + ".CODIGOEMPRESA AND cef.CODIGOESTAB = " +
                  tabela + ".CODIGOESTAB";
  if (centralizado)
    j += " JOIN CFGESTABMOX cef1 ON cef1.CODIGOEMPRESA = cef.CODIGOEMPRESA AND cef1.CODIGOESTAB = cef.CODIGOESTCENTRFGTS";
  return j;
}

// E1-E8: the employees' tax records.
std::string SqlEmpregados(const TContexto& c, bool outraEmpresa, bool centralizado, bool tipo23) {
  const std::string periodoIni = c.competIni != c.competFim ? Data(c.competIni) : "pco.PERIODOINICIAL";
  const std::string periodoFim = c.competIni != c.competFim ? Data(c.competFim) : "pco.PERIODOFINAL";
  std::string s = "SELECT CAST(" + Int(c.id) +
                  " AS INTEGER) AS IDCALCULO, ic.CODIGOEMPRESA AS CODIGOEMPRESA, ic.CODIGOESTAB AS CODIGOESTAB, CAST(ic.CLASSIFORGAN AS VARCHAR(20)) AS CLASSIFORGAN, CAST(1 AS INTEGER) AS TIPO,"
                  " ic.CODIGOFUNCCONTR AS CODIGO, " +
                  std::string(c.c650 ? "CAST(NULL AS INTEGER)" : "ic.CODIGOOUTEMP") +
                  " AS CODIGOOUTEMP, oe.INSCRFEDERAL AS INSFEDOUTEMP, CAST(oee.POSSUIGPS AS CHAR(1)) AS POSSUIGPS,"
                  " oee.TIPOOUTEMP AS TIPOOUTEMP, " +
                  std::string(c.c650 ? "pco.DATAHOMOLG" : "pc.COMPET") +
                  " AS COMPET, pco.PROCESSO AS PROCESSO, pco.PROCESSOANO AS PROCESSOANO, CAST(pco.VARAJCJ AS INTEGER) AS VARAJCJ, " + periodoIni +
                  " AS PERIODOINICIAL, " + periodoFim +
                  " AS PERIODOFINAL, CAST(EXTRACT(MONTH FROM pco.DATAHOMOLG) AS INTEGER) AS MESHOMOLOGACAO,"
                  " cef.CENTRALFGTS AS CENTRALFGTS, ";
  const std::string z = kZeros16;
  if (!tipo23) {
    s += Valores({Soma("ic.SALFAMILIA"), Soma("ic.DEDUCAO"), Soma("ic.BASEFGTSNORM"), Soma("ic.BASEFGTS13"),
                  Soma("ic.BASEINSSEMP"), Soma("ic.VALORINSS"), Soma("ic.VALORINSS13"), Soma("ic.BASEINSS13EMP"),
                  Soma("CASE WHEN f.CATEGESOCIAL IN (731, 734, 738, 761) THEN ic.REMUNERACAO ELSE ic.BASEINSSFUNC END"),
                  Soma("ic.BASEINSS13FUNC"), Soma("ic.BASEFGTS13COMPL"), Soma("ic.BASEFGTS13ADTO"),
                  Soma("ic.VALORADICFGTSNORM"), Soma("ic.VALORADICFGTS13"), Soma("ic.VALORFGTSNORM"),
                  Soma("ic.VALORFGTS13"), z, z, z});
  } else {
    s += Valores({z, z, z, z, z, z, z, Soma("ic.BASEINSS13EMP"), z, z, z,
                  outraEmpresa ? Soma("ic.BASEFGTS13ADTO") : z, z, z, z, z, Soma("ic.VALORFGTS13"),
                  Soma("ic.BASEFGTS13"), z});
  }
  const std::string pcoPeriodo =
      c.agrupador >= 1 ? Int(c.agrupador) : "COALESCE(pc.CODIGOPERCALCULOAGRUPADOR, pc.CODIGOPERCALCULO)";
  const std::string juncaoOutra = outraEmpresa ? " JOIN" : " LEFT JOIN";
  s += " FROM IMPOSTOCALCULO ic"
       " JOIN PERIODOCALCULO pc ON pc.CODIGOEMPRESA = ic.CODIGOEMPRESA AND pc.CODIGOPERCALCULO = ic.CODIGOPERCALCULO" +
       juncaoOutra + " OUTRAEMPEMP oee ON oee.CODIGOEMPRESA = ic.CODIGOEMPRESA AND oee.CODIGOOUTEMP = ic.CODIGOOUTEMP" +
       juncaoOutra +
       " OUTRAEMPRESA oe ON oe.CODIGOOUTEMP = ic.CODIGOOUTEMP"
       " LEFT JOIN PERIODOCALCULOOUTINF pco ON pco.CODIGOEMPRESA = pc.CODIGOEMPRESA AND pco.CODIGOPERCALCULO = " +
       pcoPeriodo +
       " JOIN FUNCCONTRATO f ON f.CODIGOEMPRESA = ic.CODIGOEMPRESA AND f.CODIGOFUNCCONTR = ic.CODIGOFUNCCONTR"
       " JOIN TIPOCONTRATO tc ON tc.CODIGOTIPOCONTR = f.CODIGOTIPOCONTR" +
       JuncaoEstab("ic", centralizado);
  // 1-3.
  s += " WHERE ic.CODIGOEMPRESA = " + Int(c.empresa) + " " + c.filIncl + c.funcIncl + c.tpCalcIncl;
  // 4. Period.
  if (tipo23) {
    s += " AND " + c.filtro13;
  } else if (c.c650) {
    s += c.agrupador < 1 ? " AND pc.COMPET BETWEEN " + Data(c.competIni) + " AND " + Data(c.competFim) +
                               " AND pc.CODIGOTIPOCALC NOT IN (5, 9) AND pc.TIPODCTOCOMPL = 3"
                         : " AND pc.CODIGOPERCALCULOAGRUPADOR = " + Int(c.agrupador);
  } else {
    s += " AND (pc.COMPET = " + Data(c.ini) + " OR " + (MonthOf(c.ini) == 12 ? c.filtro13 : c.filtro13Dem) +
         ") AND pc.CODIGOTIPOCALC <> 9 AND (pc.TIPODCTOCOMPL <> 3 OR pc.TIPODCTOCOMPL IS NULL)";
  }
  // 6. Contracts still in force, or whose termination is paid in the month
  // or in the declared period (a condition, so that several terminations of
  // a contract never repeat its amounts).
  if (!c.arquivo13) {
    s += " AND (f.DATADEM IS NULL OR f.DATADEM >= " + Data(c.ini) +
         " OR EXISTS (SELECT 1 FROM RESCISAO rr WHERE rr.CODIGOEMPRESA = ic.CODIGOEMPRESA"
         " AND rr.CODIGOFUNCCONTR = ic.CODIGOFUNCCONTR AND rr.TIPORESCISAO IN (4, 5) AND rr.DATAPGTORESC BETWEEN " +
         Data(c.ini) + " AND " + Data(c.fim) +
         ") OR EXISTS (SELECT 1 FROM RESCISAO rr JOIN PERIODOCALCULO pcAgrupador"
         " ON pcAgrupador.CODIGOEMPRESA = rr.CODIGOEMPRESA AND pcAgrupador.CODIGOPERCALCULO = rr.CODIGOPERCALCULO"
         " JOIN PERIODOCALCULOOUTINF pci ON pci.CODIGOEMPRESA = pcAgrupador.CODIGOEMPRESAAGRUPADOR"
         " AND pci.CODIGOPERCALCULO = pcAgrupador.CODIGOPERCALCULOAGRUPADOR"
         " WHERE rr.CODIGOEMPRESA = ic.CODIGOEMPRESA AND rr.CODIGOFUNCCONTR = ic.CODIGOFUNCCONTR"
         " AND rr.TIPORESCISAO IN (4, 5) AND (rr.DATARESC BETWEEN pci.PERIODOINICIAL AND pci.PERIODOFINAL"
         " OR rr.DATAPGTORESC BETWEEN pci.PERIODOINICIAL AND pci.PERIODOFINAL)))";
  }
  // 7, 8.
  s += " AND tc.CONSTASEFIP = '1' AND (f.CATEGORIA IS NULL OR f.CATEGORIA <> 6 OR pc.COMPET >= " +
       Data(EncodeDate(2000, 3, 1)) + ")";
  // 9, 10.
  const bool codigo = tipo23 || !c.c650;
  if (!outraEmpresa) {
    s += CondicaoEstab(c, centralizado, "cef", codigo) + " AND (ic.CODIGOOUTEMP IS NULL OR oee.TIPOOUTEMP IN (5, 8))";
  } else {
    s += CondicaoEstab(c, centralizado, "cef", false);
    if (codigo) s += " AND oee.CODIGOIMPOSTO = " + Int(c.codigo) + " AND oee.VARIACAOIMPOSTO = " + Int(c.variacao);
    // 12. With codes 650 and 660 the rows that E1 takes are left out.
    if (c.c650 && !tipo23 && !centralizado) s += " AND oee.TIPOOUTEMP NOT IN (5, 8)";
  }
  // 11.
  s += " AND ic.COMPROCESSO = '1'";
  s += " GROUP BY ic.CODIGOEMPRESA, ic.CODIGOESTAB, ic.CLASSIFORGAN, ic.CODIGOFUNCCONTR, ic.CODIGOOUTEMP,"
       " oe.INSCRFEDERAL, oee.POSSUIGPS, oee.TIPOOUTEMP, pc.COMPET, pco.PROCESSO, pco.PROCESSOANO, pco.VARAJCJ,"
       " pco.PERIODOINICIAL, pco.PERIODOFINAL, pco.DATAHOMOLG, cef.CENTRALFGTS";
  return s;
}

// T1-T4: payments to third parties, with the slot of the CPF slice.
std::string SqlTerceiros(const TContexto& c, bool outraEmpresa, bool centralizado) {
  std::string s = "SELECT CAST(" + Int(c.id) +
                  " AS INTEGER) AS IDCALCULO, tp.CODIGOEMPRESA AS CODIGOEMPRESA, tp.CODIGOESTAB AS CODIGOESTAB, CAST(tp.CLASSIFORGAN AS VARCHAR(20)) AS CLASSIFORGAN, CAST(2 AS INTEGER) AS TIPO,"
                  " CAST(tp.CODIGOTERC AS INTEGER) AS CODIGO, tp.CODIGOOUTEMP AS CODIGOOUTEMP, oe.INSCRFEDERAL AS INSFEDOUTEMP,"
                  " CAST(oee.POSSUIGPS AS CHAR(1)) AS POSSUIGPS, oee.TIPOOUTEMP AS TIPOOUTEMP, tp.COMPET AS COMPET,"
                  " CAST(NULL AS VARCHAR(30)) AS PROCESSO, CAST(NULL AS INTEGER) AS PROCESSOANO,"
                  " CAST(NULL AS INTEGER) AS VARAJCJ, CAST(NULL AS DATE) AS PERIODOINICIAL,"
                  " CAST(NULL AS DATE) AS PERIODOFINAL, CAST(NULL AS INTEGER) AS MESHOMOLOGACAO, cef.CENTRALFGTS AS CENTRALFGTS, ";
  std::vector<std::string> v(19, kZeros16);
  v[2] = Soma("gps.VALOR");
  v[18] = Soma("ct.VALOR");
  s += Valores(v);
  const std::string juncaoOutra = outraEmpresa ? " JOIN" : " LEFT JOIN";
  s += " FROM TERCEIROPGTO tp"
       " LEFT JOIN TERCEIROPGTOSERVICO gps ON gps.CODIGOEMPRESA = tp.CODIGOEMPRESA AND gps.CODIGOTERC = tp.CODIGOTERC"
       " AND gps.COMPET = tp.COMPET AND gps.SEQ = tp.SEQ AND gps.CODIGOSERVICO = 9066"
       " LEFT JOIN TERCEIROPGTOSERVICO ct ON ct.CODIGOEMPRESA = tp.CODIGOEMPRESA AND ct.CODIGOTERC = tp.CODIGOTERC"
       " AND ct.COMPET = tp.COMPET AND ct.SEQ = tp.SEQ AND ct.CODIGOSERVICO = 9057"
       " JOIN TERCEIRO Tc ON Tc.CODIGOTERC = tp.CODIGOTERC" +
       juncaoOutra + " OUTRAEMPEMP oee ON oee.CODIGOEMPRESA = tp.CODIGOEMPRESA AND oee.CODIGOOUTEMP = tp.CODIGOOUTEMP" +
       juncaoOutra + " OUTRAEMPRESA oe ON oe.CODIGOOUTEMP = tp.CODIGOOUTEMP" + JuncaoEstab("tp", centralizado);
  // 1, 2.
  s += " WHERE tp.CODIGOEMPRESA = " + Int(c.empresa) + " " + c.filIncl + c.tercIncl + " AND tp.COMPET = " +
       Data(c.ini) + " %0:s ";
  // 3. Origin of the payment by the rural-producer option.
  if (c.produtorRural == 2)
    s += c.ini >= EncodeDate(2018, 1, 1) ? " AND tp.GPSORIGEM IN (2, 10)" : " AND tp.GPSORIGEM = 10";
  else
    s += " AND (tp.GPSORIGEM IS NULL OR tp.GPSORIGEM NOT IN (2, 4, 6, 7, 8, 10, 12, 13))";
  // 4.
  s += " AND (Tc.CATEGORIA IS NULL OR Tc.CATEGORIA <> 6 OR tp.COMPET >= " + Data(EncodeDate(2000, 3, 1)) + ")";
  // 5, 6.
  s += CondicaoEstab(c, centralizado, "cef", !outraEmpresa);
  if (!outraEmpresa)
    s += " AND (tp.CODIGOOUTEMP IS NULL OR oee.TIPOOUTEMP IN (5, 8))";
  else
    s += " AND oee.CODIGOIMPOSTO = " + Int(c.codigo) + " AND oee.VARIACAOIMPOSTO = " + Int(c.variacao);
  s += " GROUP BY tp.CODIGOEMPRESA, tp.CODIGOESTAB, tp.CLASSIFORGAN, tp.CODIGOTERC, tp.CODIGOOUTEMP, oe.INSCRFEDERAL,"
       " oee.POSSUIGPS, oee.TIPOOUTEMP, tp.COMPET, cef.CENTRALFGTS";
  return s;
}

// X1-X5: employees transferred out in the month: base 0.01, no competence.
std::string SqlTransferidos(const TContexto& c, int x) {
  const bool comOutra = x <= 3;
  const bool centralizado = x == 1 || x == 4;
  std::string s = "SELECT CAST(" + Int(c.id) +
                  " AS INTEGER) AS IDCALCULO, tp.CODIGOEMPRESA AS CODIGOEMPRESA, tp.CODIGOESTAB AS CODIGOESTAB, CAST(NULL AS VARCHAR(20)) AS CLASSIFORGAN,"
                  " CAST(1 AS INTEGER) AS TIPO, CAST(tp.CODIGOFUNCCONTR AS INTEGER) AS CODIGO, ";
  s += comOutra ? "oee.CODIGOOUTEMP AS CODIGOOUTEMP, oe.INSCRFEDERAL AS INSFEDOUTEMP,"
                  " CAST(oee.POSSUIGPS AS CHAR(1)) AS POSSUIGPS, oee.TIPOOUTEMP AS TIPOOUTEMP, "
                : "CAST(NULL AS INTEGER) AS CODIGOOUTEMP, CAST(NULL AS VARCHAR(18)) AS INSFEDOUTEMP,"
                  " CAST(NULL AS CHAR(1)) AS POSSUIGPS, CAST(NULL AS SMALLINT) AS TIPOOUTEMP, ";
  s += "CAST(NULL AS DATE) AS COMPET, CAST(NULL AS VARCHAR(30)) AS PROCESSO, CAST(NULL AS INTEGER) AS PROCESSOANO,"
       " CAST(NULL AS INTEGER) AS VARAJCJ, CAST(NULL AS DATE) AS PERIODOINICIAL, CAST(NULL AS DATE) AS PERIODOFINAL,"
       " CAST(NULL AS INTEGER) AS MESHOMOLOGACAO, cef.CENTRALFGTS AS CENTRALFGTS, ";
  std::vector<std::string> v(19, kZeros14);
  v[2] = "CAST(0.01 AS NUMERIC(14,2))";
  s += Valores(v);
  s += " FROM TRANSFFUNCSAIDA tp";
  if (x == 1 || x == 2)
    s += " JOIN FUNCOUTRAEMP fo ON fo.CODIGOEMPRESA = tp.CODIGOEMPRESA AND fo.CODIGOFUNCCONTR = tp.CODIGOFUNCCONTR"
         " AND fo.DATAFINAL = (SELECT MAX(fo2.DATAFINAL) FROM FUNCOUTRAEMP fo2 WHERE fo2.CODIGOEMPRESA = fo.CODIGOEMPRESA"
         " AND fo2.CODIGOFUNCCONTR = fo.CODIGOFUNCCONTR)"
         " JOIN OUTRAEMPEMP oee ON oee.CODIGOEMPRESA = tp.CODIGOEMPRESA AND oee.CODIGOOUTEMP = fo.CODIGOOUTEMP"
         " AND oee.CODIGOIMPOSTO = " +
         Int(c.codigo) + " JOIN OUTRAEMPRESA oe ON oe.CODIGOOUTEMP = fo.CODIGOOUTEMP";
  if (x == 3)
    s += " JOIN FUNCRATEIO fr ON fr.CODIGOEMPRESA = tp.CODIGOEMPRESA AND fr.CODIGOFUNCCONTR = tp.CODIGOFUNCCONTR"
         " JOIN OUTRAEMPEMP oee ON oee.CODIGOEMPRESA = tp.CODIGOEMPRESA AND oee.CODIGOOUTEMP = fr.CODIGOOUTEMP"
         " JOIN OUTRAEMPRESA oe ON oe.CODIGOOUTEMP = fr.CODIGOOUTEMP";
  s += JuncaoEstab("tp", centralizado);
  s += " WHERE tp.DATATRANSF BETWEEN " + Data(c.ini) + " AND " + Data(c.fim) + " AND tp.CODIGOEMPRESA = " +
       Int(c.empresa) + " " + c.filIncl + c.funcIncl;
  s += CondicaoEstab(c, centralizado, "cef", false);
  if (x >= 3) s += std::string(" AND ") + (centralizado ? "cef1" : "cef") + ".CODIGOIMPOSTO = " + Int(c.codigo);
  const std::string ini = Data(c.ini), fim = Data(c.fim);
  if (x == 4)
    s += " AND NOT EXISTS (SELECT 1 FROM FUNCOUTRAEMP fo WHERE fo.CODIGOEMPRESA = tp.CODIGOEMPRESA"
         " AND fo.CODIGOFUNCCONTR = tp.CODIGOFUNCCONTR AND (fo.DATAINICIAL <= " +
         ini + " OR fo.DATAINICIAL BETWEEN " + ini + " AND " + fim + ") AND (fo.DATAFINAL >= " + fim +
         " OR fo.DATAFINAL BETWEEN " + ini + " AND " + fim + "))";
  if (x == 5)
    s += " AND NOT EXISTS (SELECT 1 FROM FUNCOUTRAEMP fo WHERE fo.CODIGOEMPRESA = tp.CODIGOEMPRESA"
         " AND fo.CODIGOFUNCCONTR = tp.CODIGOFUNCCONTR AND fo.DATAINICIAL <= " +
         ini + " AND (fo.DATAFINAL >= " + ini +
         " OR fo.DATAFINAL IS NULL))"
         " AND NOT EXISTS (SELECT 1 FROM FUNCRATEIO fr WHERE fr.CODIGOEMPRESA = tp.CODIGOEMPRESA"
         " AND fr.CODIGOFUNCCONTR = tp.CODIGOFUNCCONTR)";
  s += " GROUP BY tp.CODIGOEMPRESA, tp.CODIGOESTAB, tp.CODIGOFUNCCONTR, cef.CENTRALFGTS";
  if (comOutra) s += ", oee.CODIGOOUTEMP, oee.POSSUIGPS, oee.TIPOOUTEMP, oe.INSCRFEDERAL";
  return s;
}

}  // namespace

void TmoxOSefip::InicializaCursores() {
  TnDMConexao* con = nDMConexao();
  if (!con) throw Exception("TmoxOSefip.InicializaCursores: sem conexão com o banco de dados");
  std::unique_ptr<TnClientDataSet> cEmpresas, cOrganogramaFPAS;
  const bool conversao = PodeOnSQLConverte();
  con->StartTransaction(1);
  try {
    // 2.
    FIDCalculo = static_cast<int>(PegarProximaSequence("GEN_IDCLCSEFIP"));
    AEmpresaAnterior = AEstabAnterior = 0;
    ACategDomest = "06";
    ADataDomest = EncodeDate(2000, 3, 1);
    ASQL.clear();
    ACodigoNomeEmp.clear();
    // 3-6.
    const std::string empresas = EmpresasDaExecucao();
    const std::string condEmpresas = FilterInterval("O.CodigoEmpresa", empresas);
    CarregarCursorMultVinculados();
    const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
    ATpCalcIncl = FilterInterval("pc.CodigoTipoCalc", arquivo13 ? "21..23" : "1..23") + "\r\n";
    FCurContratoProf = ExecutarSQL(
        Format("select O.CodigoEmpresa, IC.CodigoFuncContr from CFGEmpresaMOX O join FuncContrato IC on "
               "IC.CodigoEmpresa = O.CodigoEmpresa where O.UtilCalcProf = '1' and IC.FormaCalculo in (2,3) %0:s "
               "order by O.CodigoEmpresa, IC.CodigoFuncContr",
               {Variant(condEmpresas + AFuncIncl)}));
    // 7, 9. The units whose GPS table has the chosen FPAS; opened for every
    // run by organogram, with or without a progress display.
    if (AOrganograma) {
      const std::string maisRecente =
          " AND g.DATAINICIAL = (SELECT MAX(g2.DATAINICIAL) FROM GPS g2 WHERE g2.CODIGOEMPRESA = g.CODIGOEMPRESA"
          " AND g2.CODIGOTABGPS = g.CODIGOTABGPS AND g2.DATAINICIAL <= :pDataInicial)";
      cOrganogramaFPAS = ExecutarSQL(
          "SELECT O.CODIGOEMPRESA, O.CODIGOESTAB, O.CLASSIFORGAN FROM ORGANOGRAMA O JOIN GPS g"
          " ON g.CODIGOEMPRESA = O.CODIGOEMPRESA AND g.CODIGOTABGPS = O.CODIGOTABGPS"
          " WHERE COALESCE(O.CENTRAL, 0) <> 2 AND g.CODIGOFPAS = :pCodigoFPAS " +
              condEmpresas + maisRecente +
              " UNION SELECT O.CODIGOEMPRESA, O.CODIGOESTAB, O.CLASSIFORGAN FROM ORGANOGRAMA O JOIN ORGANOGRAMA oc"
              " ON oc.CODIGOEMPRESA = O.CODIGOEMPRESA AND oc.CODIGOESTAB = O.CODIGOESTAB"
              " AND oc.CLASSIFORGAN = O.CLASSIFORGANCENTR JOIN GPS g ON g.CODIGOEMPRESA = oc.CODIGOEMPRESA"
              " AND g.CODIGOTABGPS = oc.CODIGOTABGPS WHERE O.CENTRAL = 2 AND g.CODIGOFPAS = :pCodigoFPAS " +
              condEmpresas + maisRecente + " ORDER BY 1, 2, 3",
          VarArrayOf({ACodigoFPAS, Variant::FromDate(DateOf(DataFinal))}));
    }
    // 8.
    SetPodeOnSQLConverte(false);
    cEmpresas = ExecutarSQL(GetSelectEmpresa());
    DestruirSQL(curCFGEmpresaKiv);
    curCFGEmpresaKiv = ExecutarSQL(GetCommandTextCFGEmpresaKiv());

    TContexto c;
    c.id = FIDCalculo;
    c.codigo = ACodigoImposto;
    c.variacao = AVariacaoImposto;
    c.banco = ACodigoBanco;
    c.agencia = ANumeroAgencia;
    c.agrupador = FCodigoPerCalculoAgrupador;
    c.produtorRural = AGerarProdutorRural;
    c.c650 = ehImposto650660();
    c.arquivo13 = arquivo13;
    c.ini = DateOf(DataInicial);
    c.fim = DateOf(DataFinal);
    c.competIni = FCompetIni;
    c.competFim = FCompetFim;
    c.tpCalcIncl = ATpCalcIncl;
    c.filtro13 = PegarFiltro13Tipo23();
    c.filtro13Dem = PegarFiltro13Tipo23Demitido();

    // 10. Company by company.
    for (cEmpresas->First(); !cEmpresas->Eof(); cEmpresas->Next()) {
      const int empresa = cEmpresas->FieldByName("CODIGOEMPRESA")->AsInteger();
      const std::string nome = cEmpresas->FieldByName("NOMEEMPRESA")->AsString();
      if (EhCalcAutoFolha() && !ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(empresa, tArquivoSefip)) {
        ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(empresa, tArquivoSefip, tsecaNenhum, "");
        if (!FGerarArqSeparado) continue;
        FNaoGerarArquivo = true;
      }
      // 10.3. Conditions on the employees' aliases.
      if (!Trim(Estabs).empty()) AFilIncl = Filtro("ic.CodigoEstab", Estabs);
      if (!Trim(Funcs).empty()) AFuncIncl = Filtro("ic.CodigoFuncContr", Funcs);
      ACodigoNomeEmp = FormatFloat("0000", empresa) + " - " + nome;
      if (Progresso) Progresso->IncProgressoTotal("Aguarde, Carregando dados. Empresa: " + ACodigoNomeEmp, 0);
      c.empresa = empresa;
      c.filIncl = AFilIncl;
      c.funcIncl = AFuncIncl;
      auto passo = [&] {
        if (Progresso) Progresso->IncProgressoTotal(0);
      };
      const struct {
        bool outra, central, tipo23;
      } es[] = {{false, false, false}, {false, true, false}, {false, false, true}, {false, true, true},
                {true, false, false},  {true, true, false},  {true, false, true},  {true, true, true}};
      for (const auto& e : es) {
        if (e.tipo23 && arquivo13) continue;
        ASQL = SqlEmpregados(c, e.outra, e.central, e.tipo23);
        ExecutarSQLCLCSEFIP(ASQL, "");
        passo();
      }
      if (!arquivo13 && !c.c650) {
        // The lists on the aliases of the payments and transfers.
        if (!Trim(Estabs).empty()) AFilIncl = Filtro("tp.CodigoEstab", Estabs);
        if (!Trim(Tercs).empty()) ATercIncl = Filtro("tp.CodigoTerc", Tercs);
        if (!Trim(Funcs).empty()) AFuncIncl = Filtro("tp.CodigoFuncContr", Funcs);
        c.filIncl = AFilIncl;
        c.tercIncl = ATercIncl;
        c.funcIncl = AFuncIncl;
        for (bool central : {false, true}) {
          ASQL = SqlTerceiros(c, false, central);
          CarregarDadosTerceiros(ASQL);
          passo();
        }
        for (int x = 1; x <= 5; ++x) {
          ASQL = SqlTransferidos(c, x);
          ExecutarSQLCLCSEFIP(ASQL, "");
          passo();
        }
        for (bool central : {false, true}) {
          ASQL = SqlTerceiros(c, true, central);
          CarregarDadosTerceiros(ASQL);
          passo();
        }
      }
    }
    // 11.
    CarregarFuncLocalHistorico();
    // 12. Organogram units outside the chosen FPAS, of this run only.
    if (AOrganograma) {
      cOrganogramaFPAS->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN");
      auto linhas = ExecutarSQL("SELECT DISTINCT T.CODIGOEMPRESA, T.CODIGOESTAB, T.CLASSIFORGAN FROM CLCSEFIP T WHERE" +
                                FiltroIDSefip() + "ORDER BY 1, 2");
      int empresaAnt = 0, estabAnt = 0;
      std::set<std::string> fora;
      auto excluir = [&] {
        if (fora.empty()) return;
        std::string lista;
        for (const std::string& cl : fora) lista += (lista.empty() ? "" : ", ") + ValorParaSQL(Variant(cl));
        ExecutarSQLDireto("delete from CLCSEFIP t  where " + FiltroIDSefip() + "and t.CodigoEmpresa = " +
                          Int(empresaAnt) + " and t.CodigoEstab = " + Int(estabAnt) + " and t.ClassifOrgan in (" +
                          lista + ")");
        fora.clear();
      };
      for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        const int e = linhas->FieldByName("CODIGOEMPRESA")->AsInteger();
        const int s = linhas->FieldByName("CODIGOESTAB")->AsInteger();
        if (e != empresaAnt || s != estabAnt) {
          excluir();
          empresaAnt = e;
          estabAnt = s;
        }
        const TField* cl = linhas->FieldByName("CLASSIFORGAN");
        if (!cl->IsNull() && !cOrganogramaFPAS->FindKey({Variant(e), Variant(s), cl->AsVariant()}))
          fora.insert(cl->AsString());
      }
      excluir();
    }
    // 13. The calculation periods of the run's contracts inside the month.
    DestruirSQL(CFuncPerCalc);
    CFuncPerCalc = ExecutarSQL(
        "select Distinct  FP.CodigoEmpresa,  FP.CodigoFuncContr,  FP.CodigoPerCalculo from CLCSEFIP T"
        " join FuncPerCalculo FP on FP.CodigoEmpresa = T.CodigoEmpresa and FP.CodigoFuncContr = T.Codigo"
        " join PeriodoCalculo pc on pc.CodigoEmpresa = FP.CodigoEmpresa and pc.CodigoPerCalculo = FP.CodigoPerCalculo"
        " and pc.DataInicialFolha >= :pDataInicial and pc.DataFinalFolha <= :pDataFinal where" +
            FiltroIDSefip() + FilterInterval("T.CodigoEmpresa", empresas) + Filtro("T.CodigoEstab", Estabs) +
            Filtro("T.Codigo", Funcs) + ATpCalcIncl + " order by FP.CodigoEmpresa, FP.CodigoFuncContr",
        VarArrayOf({Variant::FromDate(DateOf(DataInicial)), Variant::FromDate(DateOf(DataFinal))}));
    // 14.
    IniciarCursorReg();
    SetPodeOnSQLConverte(conversao);
    con->Commit(1);
  } catch (...) {
    SetPodeOnSQLConverte(conversao);
    if (con->InTransaction(1)) con->RollBack(1);
    throw;
  }
}

void TmoxOSefip::CarregarCursorMultVinculados() {
  const std::string validade =
      " AND ((%s.COMPETFIM IS NULL AND :COMPET >= %s.COMPETINI) OR (:COMPET BETWEEN %s.COMPETINI AND %s.COMPETFIM))";
  auto valido = [&](const char* a) { return Format(validade, {Variant(a), Variant(a), Variant(a), Variant(a)}); };
  DestruirSQL(FCurMultVinculados);
  FCurMultVinculados = ExecutarSQL(
      "SELECT MVF.CODIGOEMPRESA AS CODIGOEMPRESA, MVF.CODIGOFUNCCONTR AS CONTRATO FROM FUNCCONTRATO FC"
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
      " JOIN MULTIPLOVINCULOFUNC MVF ON MVF.INSCRFEDERAL = FP.CPFFUNC AND MVF.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND MVF.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR WHERE 1 = 1 " +
          FilterInterval("FC.CODIGOEMPRESA", Trim(Empresas)) + FilterInterval("FC.CODIGOFUNCCONTR", Trim(Funcs)) +
          valido("MVF") +
          " UNION ALL SELECT MVT.CODIGOEMPRESA, MVT.CODIGOTERC FROM TERCEIRO T"
          " JOIN MULTIPLOVINCULOTERC MVT ON MVT.INSCRFEDERAL = T.CPFTERC WHERE 1 = 1 " +
          FilterInterval("T.CODIGOTERC", Trim(Tercs)) + valido("MVT") + " ORDER BY 1, 2",
      Variant::FromDate(DateOf(FCompetIni)));
}

void TmoxOSefip::CarregarFuncLocalHistorico() {
  DestruirSQL(cFuncLocalUltimo);
  cFuncLocalUltimo = ExecutarSQL(
      "SELECT FL.CODIGOEMPRESA, FL.CODIGOFUNCCONTR, FL.CODIGOESTAB FROM FUNCLOCAL FL WHERE 1 = 1 " +
      FilterInterval("FL.CODIGOEMPRESA", EmpresasDaExecucao()) + FilterInterval("FL.CODIGOFUNCCONTR", Trim(Funcs)) +
      " AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FL.CODIGOEMPRESA"
      " AND X.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR)"
      " ORDER BY FL.CODIGOEMPRESA, FL.CODIGOFUNCCONTR, FL.CODIGOESTAB");
}

// ---------------------------------------------------------------- look-ups of the writers

namespace {

// Sets the index only when it changes (setting it sorts the rows again).
void Indexar(TnClientDataSet& ds, const char* indice) {
  if (ds.GetIndexFieldNames() != indice) ds.SetIndexFieldNames(indice);
}

}  // namespace

bool TmoxOSefip::ContratoEhProfessor(int empresa, int contrato) {
  if (!FCurContratoProf) return false;
  Indexar(*FCurContratoProf, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  return FCurContratoProf->FindKey({Variant(empresa), Variant(contrato)});
}

bool TmoxOSefip::VerificarEstabUltimoFuncLocal(int empresa, int contrato, int estab) {
  // The key with the establishment, as the cursor is ordered.
  if (!cFuncLocalUltimo) return false;
  Indexar(*cFuncLocalUltimo, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTAB");
  if (!cFuncLocalUltimo->FindKey({Variant(empresa), Variant(contrato), Variant(estab)})) return false;
  return cFuncLocalUltimo->FieldByName("CODIGOESTAB")->AsInteger() == estab;
}

std::string TmoxOSefip::BuscarCodigoPerCalculo(int empresa, int contrato) {
  std::string r;
  if (!CFuncPerCalc) return r;
  // The contract's periods: a range of the index, in the period order.
  Indexar(*CFuncPerCalc, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO");
  CFuncPerCalc->SetRange({Variant(empresa), Variant(contrato)}, {Variant(empresa), Variant(contrato)});
  for (CFuncPerCalc->First(); !CFuncPerCalc->Eof(); CFuncPerCalc->Next())
    r += (r.empty() ? "" : ";") + CFuncPerCalc->FieldByName("CODIGOPERCALCULO")->AsString();
  CFuncPerCalc->CancelRange();
  return r;
}
