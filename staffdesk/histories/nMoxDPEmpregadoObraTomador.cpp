/*
 * Builds the report of allocations to other companies: it reads the parameters, runs one query,
 * works out each allocation's share of the contract's days and fills an in-memory dataset. The
 * shares are corrected contract by contract, so the rows are first held in a vector and reach the
 * dataset only after that. The field list made when the module is created drives the copy from the
 * query, so the two must agree in names. At the end the grouping and ordering choices become the
 * dataset's index.
 */
#include "staffdesk/histories/nMoxDPEmpregadoObraTomador.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/ParamItem.h"

using namespace pl;

namespace staffdesk {

// Both ends count as days. For a period of 1 to 30 June and a contract that covers it all, an
// allocation from 11 to 20 June gives 10 days of 30, so 33.33 percent. If the contract ends on 20
// June, the base shrinks to 20 days and the same allocation gives 50.
double PermanenciaObraTomador(TDateTime inicio, TDateTime fim, TDateTime adm, TDateTime dem, TDateTime p0,
                              TDateTime p1) {
  // The end is cut in steps: an open allocation takes the end of the period, an earlier dismissal
  // shortens it, and what still passes the period is clipped to it.
  TDateTime e = fim == 0 ? p1 : fim;
  if (dem != 0 && dem < e) e = dem;
  if (e > p1) e = p1;
  TDateTime s = inicio;
  if (p0 > s) s = p0;
  // The divisor is the contract's own stretch of the period, from the later of admission and
  // period start to the earlier of dismissal and period end. Someone admitted on 16 June is
  // measured over 15 days, not 30.
  const TDateTime ce = dem != 0 && dem < p1 ? dem : p1;
  const TDateTime cs = adm > p0 ? adm : p0;
  const long long dias = static_cast<long long>(DaysBetween(e, s)) + 1;
  const long long total = static_cast<long long>(DaysBetween(ce, cs)) + 1;
  return static_cast<double>(100 * dias) / static_cast<double>(total);
}

void TnMoxDPEmpregadoObraTomador::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "030 Funcionários\\040 Históricos\\020 Outra Empresa";
  a.SetCaption("Empregado X Obra Tomador - Relatório");
}

// The aliases are the keys that Executar reads, and the numbers in the two combo lists are the
// cases of its switches. Change either side together with the other.
const ParamItemDef TnMoxDPEmpregadoObraTomador::Form[] = {
    {.Alias = "pDataInicialEmissao", .Caption = "Data Inicial Locação", .Dicionario = "DICDATA",
     .Hint = "Data Inicial Locação", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinalEmissao", .Caption = "Data Final Locação", .Dicionario = "DICDATA",
     .Hint = "Data Final Locação", .Requerid = true, .Tipo = TnTipoValor::Data},
    {.Alias = "pGrupo", .Caption = "Agrupar por", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código Empregado=1;Nome Empregado=2;Código Outra Empresa=3;Nome Outra Empresa=4",
     .Hint = "Agrupar por", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo de Processamento", .Dicionario = "CodigoGrupoProc",
     .Hint = "Grupo de Processamento", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Hint = "Empresa", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Hint = "Filial", .Tipo = TnTipoValor::Texto},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Dicionario = "ClassifOrgan", .Hint = "Organograma",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Contrato do Empregado", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Hint = "Contrato do Empregado", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoOutEmp", .Caption = "Outra Empresa", .Dicionario = "CodigoOutEmp", .ConsultMultSelect = true,
     .Hint = "Outra Empresa", .Tipo = TnTipoValor::Texto},
    {.Alias = "pOrdenacao", .Caption = "Ordenar", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código Empregado=1;Código Outra Empresa=2;Código Empregado/Data Admissão=3;Nome "
                       "Empregado=4;Nome Outra Empresa=5;Nome Empregado/Data Admissão=6;Data Inicial Histórico=7",
     .Hint = "Ordenar", .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnMoxDPEmpregadoObraTomador::FormParams() const { return Form; }

// Field order and names matter here. Executar looks up every field except the last in the query by
// name and writes the values back by position, so a new field needs a column in the SELECT and
// must be added before PERMANENCIA.
void TnMoxDPEmpregadoObraTomador::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  nClientDataSet.Close();
  nClientDataSet.FieldDefs().Clear();
  nClientDataSet.AddField("CODIGOEMPRESA", ftInteger);
  nClientDataSet.AddField("CODIGOESTAB", ftInteger);
  nClientDataSet.AddField("CODIGOFUNCCONTR", ftInteger);
  nClientDataSet.AddField("NOMEFUNC", ftString, 100);
  nClientDataSet.AddField("DATAINICIAL", ftDateTime);
  nClientDataSet.AddField("DATAFINAL", ftDateTime);
  nClientDataSet.AddField("CODIGOOUTEMP", ftInteger);
  nClientDataSet.AddField("NOMEOUTEMP", ftString, 100);
  nClientDataSet.AddField("CLASSIFORGAN", ftString, 60);
  nClientDataSet.AddField("DESCRORGAN", ftString, 100);
  nClientDataSet.AddField("DATADEM", ftDateTime);
  nClientDataSet.AddField("DATAADM", ftDateTime);
  nClientDataSet.AddField("NOMEESTAB", ftString, 100);
  nClientDataSet.AddField("VALORSAL", ftFloat);
  // Must stay last: it is the one field the query does not return, and the copy loop leaves it out
  // by stopping one short.
  nClientDataSet.AddField("PERMANENCIA", ftBCD, 18);
  nClientDataSet.CreateDataSet();
  nDatasource = &nClientDataSet;
}

void TnMoxDPEmpregadoObraTomador::Executar() {
  FDataInicialEmissao = DateOf(StrToDate(Trim(Param("pDataInicialEmissao"))));
  FDataFinalEmissao = DateOf(StrToDate(Trim(Param("pDataFinalEmissao"))));
  // A combo left empty becomes 0, which matches no case in the switches below and so adds no index
  // field.
  FGrupo = StrToIntDef(Trim(Param("pGrupo")), 0);
  FOrdenacao = StrToIntDef(Trim(Param("pOrdenacao")), 0);
  FCodigoGrupoProc = Trim(Param("pCodigoGrupoProc"));
  FCodigoEmpresa = Trim(Param("pCodigoEmpresa"));
  FCodigoEstab = Trim(Param("pCodigoEstab"));
  FClassifOrgan = Trim(Param("pClassifOrgan"));
  FCodigoFuncContr = Trim(Param("pCodigoFuncContr"));
  FCodigoOutEmp = Trim(Param("pCodigoOutEmp"));

  // The workplace is the one in force on the final date, the latest transfer not after it, and the
  // salary further down is picked the same way. These are inner joins, so a contract with no
  // transfer or no salary up to that date does not appear.
  std::string sql =
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FL.CODIGOESTAB, FP.NOMEFUNC, FOE.DATAINICIAL, FOE.DATAFINAL, "
      "FOE.CODIGOOUTEMP, FL.CLASSIFORGAN, ORG.DESCRORGAN, FC.DATADEM, FC.DATAADM, ET.NOMEESTAB, FS.VALORSAL, "
      "OE.NOMEOUTEMP FROM FUNCPESSOA FP JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA JOIN "
      "FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FL.DATATRANSF = (SELECT MAX(FLA.DATATRANSF) FROM FUNCLOCAL FLA WHERE FLA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "FLA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FLA.DATATRANSF <= :pDataFinal) ";
  if (!FCodigoGrupoProc.empty()) sql += "JOIN GRUPOEMPRESA GE ON FC.CODIGOEMPRESA = GE.CODIGOEMPRESAPROC ";
  // The neutral condition that closes this text lets each filter after it start with its own AND,
  // whichever of them are filled in.
  sql +=
      "JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FOE.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "JOIN FUNCSALARIO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FS.DATAINICIAL = (SELECT MAX(FSA.DATAINICIAL) FROM FUNCSALARIO FSA WHERE FSA.CODIGOEMPRESA = FC.CODIGOEMPRESA "
      "AND FSA.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FSA.DATAINICIAL <= :pDataFinal) JOIN OUTRAEMPRESA OE ON "
      "OE.CODIGOOUTEMP = FOE.CODIGOOUTEMP JOIN ESTAB ET ON ET.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ET.CODIGOESTAB = "
      "FL.CODIGOESTAB JOIN ORGANOGRAMA ORG ON ORG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ORG.CODIGOESTAB = "
      "FL.CODIGOESTAB AND ORG.CLASSIFORGAN = FL.CLASSIFORGAN WHERE (0 = 0) ";
  sql += FilterInterval("GE.CODIGOEMPRESAPROC", FCodigoGrupoProc);
  sql += FilterInterval("FC.CODIGOEMPRESA", FCodigoEmpresa);
  sql += FilterInterval("FL.CODIGOESTAB", FCodigoEstab);
  sql += FilterInterval("FL.CLASSIFORGAN", FClassifOrgan, 2);
  sql += FilterInterval("FOE.CODIGOOUTEMP", FCodigoOutEmp);
  sql += FilterInterval("FC.CODIGOFUNCCONTR", FCodigoFuncContr);
  // An allocation without end covers the rest of the period.
  sql +=
      " AND (((FOE.DATAINICIAL >= :pDataInicial AND FOE.DATAINICIAL <= :pDataFinal) OR (FOE.DATAFINAL <= "
      ":pDataFinal AND FOE.DATAFINAL >= :pDataInicial) OR (FOE.DATAINICIAL <= :pDataInicial AND (FOE.DATAFINAL >= "
      ":pDataFinal OR FOE.DATAFINAL IS NULL))) AND (FC.DATADEM IS NULL OR FC.DATADEM >= :pDataInicial)) ORDER BY 1, 2";

  // One row waiting for its final share: valores holds the query values in the dataset's field
  // order, and the other members are the keys for sorting and grouping.
  struct Linha {
    std::vector<Variant> valores;
    int empresa, contrato, outEmp;
    double permanencia;
  };
  std::vector<Linha> linhas;
  {
    // Values are bound by the order in which the names first appear in the SQL. The final date
    // comes first because the workplace subquery uses it before the period condition mentions the
    // initial date.
    auto ds = ExecutarSQL(sql, VarArrayOf({Variant::FromDate(FDataFinalEmissao),
                                           Variant::FromDate(FDataInicialEmissao)}));
    // Turns a null date into 0, which the share calculation reads as no date, and drops the time
    // of day so that whole days are counted.
    auto data = [&](const char* campo) {
      TField* f = ds->FieldByName(campo);
      return f->IsNull() ? TDateTime(0) : DateOf(f->AsDateTime());
    };
    for (ds->First(); !ds->Eof(); ds->Next()) {
      Linha l;
      for (int i = 0; i < nClientDataSet.FieldCount() - 1; ++i)
        l.valores.push_back(ds->FieldByName(nClientDataSet.Fields(i)->FieldName())->Value());
      l.empresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
      l.contrato = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
      l.outEmp = ds->FieldByName("CODIGOOUTEMP")->AsInteger();
      // Truncating instead of rounding keeps equal parts from exceeding the whole. Three
      // allocations of 10 days in a 30-day period give 33.33 each, 99.99 together, and the missing
      // 0.01 is added below.
      l.permanencia = TruncateValor(PermanenciaObraTomador(data("DATAINICIAL"), data("DATAFINAL"), data("DATAADM"),
                                                           data("DATADEM"), FDataInicialEmissao, FDataFinalEmissao),
                                    2);
      linhas.push_back(std::move(l));
    }
  }
  // Each contract's shares add up to 100: the largest takes the rest.
  std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
    // Within a contract the largest share ends up last, where the correction looks for it. The
    // other company's code breaks ties, so the same data gives the same result on each run.
    return std::tie(a.empresa, a.contrato, a.permanencia, a.outEmp) <
           std::tie(b.empresa, b.contrato, b.permanencia, b.outEmp);
  });
  // Each pass handles one contract: i is its first row and j stops just past its last. Row i
  // matches itself, so j is at least i + 1 and the row before j exists.
  for (std::size_t i = 0; i < linhas.size();) {
    std::size_t j = i;
    double soma = 0;
    for (; j < linhas.size() && linhas[j].empresa == linhas[i].empresa && linhas[j].contrato == linhas[i].contrato;
         ++j)
      soma += linhas[j].permanencia;
    Linha& ultima = linhas[j - 1];
    // The rest may be negative: overlapping shares of 50 and 60 add up to 110, and the 60 becomes
    // 50. With 33.33 three times, the last becomes 33.34. Rounding the difference before the test
    // keeps tiny floating-point remainders from counting as a rest.
    if (RoundValor(100 - soma, 2) != 0) ultima.permanencia = RoundValor(ultima.permanencia + (100 - soma), 2);
    i = j;
  }
  // Recreating the dataset drops the rows of an earlier run before the new ones go in.
  nClientDataSet.Close();
  nClientDataSet.CreateDataSet();
  for (const Linha& l : linhas) {
    nClientDataSet.Append();
    // Positions match because valores was filled by walking these same fields in order.
    for (std::size_t i = 0; i < l.valores.size(); ++i) nClientDataSet.Fields(static_cast<int>(i))->SetValue(l.valores[i]);
    nClientDataSet.FieldByName("PERMANENCIA")->SetValue(Variant(l.permanencia));
    nClientDataSet.Post();
  }

  // A set, so a field chosen for both grouping and ordering enters the index once. Group 1 with
  // order 1 gives CodigoEmpresa;CodigoEstab;CodigoFuncContr.
  std::set<std::string> indice = {"CodigoEmpresa", "CodigoEstab"};
  switch (FGrupo) {
    case 1: indice.insert("CodigoFuncContr"); break;
    case 2: indice.insert("NomeFunc"); break;
    case 3: indice.insert("CodigoOutEmp"); break;
    case 4: indice.insert("NomeOutEmp"); break;
    default: break;
  }
  switch (FOrdenacao) {
    case 1: indice.insert("CodigoFuncContr"); break;
    case 2: indice.insert("CodigoOutEmp"); break;
    case 3: indice.insert({"CodigoFuncContr", "DataAdm"}); break;
    case 4: indice.insert("NomeFunc"); break;
    case 5: indice.insert("NomeOutEmp"); break;
    case 6: indice.insert({"NomeFunc", "DataAdm"}); break;
    case 7: indice.insert("DataInicial"); break;
    default: break;
  }
  std::string nomes;
  for (const std::string& n : indice) nomes += (nomes.empty() ? "" : ";") + n;
  nClientDataSet.SetIndexFieldNames(nomes);
  nClientDataSet.First();
}

PL_REGISTER_CLASS(TnMoxDPEmpregadoObraTomador);

}  // namespace staffdesk
