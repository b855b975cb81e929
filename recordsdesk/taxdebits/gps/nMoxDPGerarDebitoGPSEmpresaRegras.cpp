// Contribution rules of the company GPS run: which GPS table a total takes,
// the SAT and FAP rates, the scopes of the company's judicial INSS process,
// size classes and their changes during the year, the other company's
// regime and the 13th-salary events of the period.
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

using namespace pl;

namespace {

// The scope list (codes separated by "," or ";") holds 0 or the code.
bool AbrangeCodigo(const std::string& lista, int codigo) {
  std::string l = lista;
  for (char& c : l)
    if (c == ',') c = ';';
  for (const std::string& parte : StrToStrArray(l, ";")) {
    // A part that is not a number becomes -1, which is neither 0 nor one of the codes 1 to 5 asked
    // for below, so blank parts and an empty list cover nothing. "2,3" is read as "2;3" and covers
    // 2 and 3 but not 1; a 0 anywhere in the list covers every code.
    const int v = StrToIntDef(Trim(parte), -1);
    if (v == 0 || v == codigo) return true;
  }
  return false;
}

}  // namespace

// Takes the table of the other company first. When that is 0, QuebraGPS picks the source: 1 the
// establishment, 2 and 3 the organogram; with another value the code stays 0. The result and the
// start date are also put into the shared GPS singleton, so the call changes state that
// PegarPercParteSat and PegarPercAcrescFap read from, not just its return value.
int TnMoxDPGerarDebitoGPSEmpresa::SetarCodTabGPSOutEmp() {
  int codigo = TnDadosOutraEmpresaSingleton::GetInstance()->CodigoTabGPS;
  if (codigo == 0) {
    const int quebra = TnDadosCfgEmpresaMoxSingleton::GetInstance()->QuebraGPS();
    if (quebra == 1)
      codigo = TnDadosCfgEstabMoxSingleton::GetInstance()->CodigoTabGPS();
    else if (quebra == 2 || quebra == 3)
      codigo = TnDadosOrganogramaSingleton::GetInstance()->CodigoTabGPS();
  }
  auto* gps = TnDadosGPSSingleton::GetInstance();
  gps->SetCodigoTabGPS(codigo);
  gps->SetDataInicial(CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo));
  return codigo;
}

bool TnMoxDPGerarDebitoGPSEmpresa::ZerarPercFAPSAT(int ATipoEnquad, const std::string& ACodigoFPAS,
                                                   const std::string& AAtivComitante, int APorte,
                                                   int AAtividadeSimples, int ACodigoEmpresa,
                                                   TDateTime AData) {
  TnRegrasINSSEmpresa regras;
  return regras.ZerarPercFAPSAT(ATipoEnquad, ACodigoFPAS, AAtivComitante, APorte, AAtividadeSimples,
                                ACodigoEmpresa, AData);
}

// Reads the GPS and organogram singletons as they stand, so both must already be placed on the
// right company and table. A blank AtividadeSimples counts as 0.
double TnMoxDPGerarDebitoGPSEmpresa::PegarPercParteSat() {
  auto* gps = TnDadosGPSSingleton::GetInstance();
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  if (ZerarPercFAPSAT(gps->Tipoenquad, std::to_string(gps->CodigoFPAS), std::to_string(gps->AtivComComitante),
                      gps->PorteEmp, StrToIntDef(Trim(org->AtividadeSimples), 0), gps->CodigoEmpresa(),
                      DateOf(EndOfTheMonth(gps->Data))))
    return 0;
  return gps->PercParteSAT;
}

double TnMoxDPGerarDebitoGPSEmpresa::PegarPercAcrescFap() {
  auto* gps = TnDadosGPSSingleton::GetInstance();
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  // These arguments must stay the same as in PegarPercParteSat: both rates are dropped to 0 by one
  // rule, and a difference here would zero one without the other.
  if (ZerarPercFAPSAT(gps->Tipoenquad, std::to_string(gps->CodigoFPAS), std::to_string(gps->AtivComComitante),
                      gps->PorteEmp, StrToIntDef(Trim(org->AtividadeSimples), 0), gps->CodigoEmpresa(),
                      DateOf(EndOfTheMonth(gps->Data))))
    return 0;
  return gps->PercAcrescFAP;
}

// This test and the four after it differ only in the code they look for, 1 to 5. With the list
// "1,4" this one and AbragenciaProcessoEhAcrescimoFAP are true and the other three false; with "0"
// all five are true.
bool TnMoxDPGerarDebitoGPSEmpresa::AbragenciaProcessoEhCPP(const std::string& a) {
  return AbrangeCodigo(a, 1);
}
bool TnMoxDPGerarDebitoGPSEmpresa::AbragenciaProcessoEhRAT(const std::string& a) {
  return AbrangeCodigo(a, 2);
}
bool TnMoxDPGerarDebitoGPSEmpresa::AbragenciaProcessoEhAcrescimoRAT(const std::string& a) {
  return AbrangeCodigo(a, 3);
}
bool TnMoxDPGerarDebitoGPSEmpresa::AbragenciaProcessoEhAcrescimoFAP(const std::string& a) {
  return AbrangeCodigo(a, 4);
}
bool TnMoxDPGerarDebitoGPSEmpresa::AbragenciaProcessoEhOutraEntidade(const std::string& a) {
  return AbrangeCodigo(a, 5);
}

// Compares the present size class with the option in force on the first day of the year of
// FDataFim and with those taken from then until FDataFim. If the class is 3 now, and the option
// from an earlier year says 1, the year began in another class and the result is true. Without
// option rows it is false.
bool TnMoxDPGerarDebitoGPSEmpresa::EmpresaTrocouDePorteDuranteAno() {
  const int porte = TnDadosCfgEmpresaMoxSingleton::GetInstance()->PorteEmp();
  // The first select finds the option already running when the year starts, which the date range
  // of the second select would miss if it was taken in an earlier year.
  auto c = ExecutarSQL(
      "select C.DATAOPCAO,        C.PorteEmp from CFGEMPRESAMOXOPCAO C where C.CODIGOEMPRESA = "
      ":pCodigoEmpresa and "
      "C.DATAOPCAO = (select max(C1.DATAOPCAO)                      from CFGEMPRESAMOXOPCAO C1               "
      "      "
      "where C1.CODIGOEMPRESA = C.CODIGOEmpresa                       and C1.DATAOPCAO <= :pDataInicial) "
      "union "
      "select C.DATAOPCAO,        C.PorteEmp from CFGEMPRESAMOXOPCAO C where C.CODIGOEMPRESA = "
      ":pCodigoEmpresa and "
      "C.DATAOPCAO  between :pDataInicial  and :pDataFinal  order by 1 ",
      VarArrayOf({FCodigoEmpresa, Variant::FromDate(StartOfTheYear(FDataFim)), Variant::FromDate(FDataFim)}));
  for (c->First(); !c->Eof(); c->Next())
    if (c->Fields(1)->AsInteger() != porte) return true;
  return false;
}

// Judges the other company currently loaded in the singleton, so the caller must have selected it
// before. The same holds for OutraEmpresaEhDesonerada.
bool TnMoxDPGerarDebitoGPSEmpresa::OutraEmpresaEhConcomitanteEEhObra() const {
  const auto* o = TnDadosOutraEmpresaSingleton::GetInstance();
  return (o->PorteEmp == 10 || o->PorteEmp == 11) && o->TipoOutEmp == 1 &&
         (o->TipoObra == 1 || o->TipoObra == 3 || o->TipoObra == 4);
}

bool TnMoxDPGerarDebitoGPSEmpresa::OutraEmpresaEhDesonerada() const {
  const auto* o = TnDadosOutraEmpresaSingleton::GetInstance();
  // Besides the size class, the option date of the company must not be later than that of the
  // other company, and a code above 0 shows that an other company is really selected.
  return (o->PorteEmp == 10 || o->PorteEmp == 11) &&
         TnDadosCfgEmpresaMoxSingleton::GetInstance()->DataOpcao() <= o->DataOpcaoDesoner &&
         o->CodigoOutEmp() > 0;
}

// The condition goes into the statement as it stands, so it must be SQL written on the aliases of
// this query, such as E. The parentheses around it matter: without them an "or" in the condition
// would escape the company, period and amount filters.
bool TnMoxDPGerarDebitoGPSEmpresa::EventoDoPeriodoComEstrutura(const std::string& ACondicaoEstrutura) {
  auto c = ExecutarSQL(
      "select 1 from CALCULOEVENTO CE join PERIODOCALCULO P on P.CODIGOEMPRESA = CE.CODIGOEMPRESA and "
      "P.CODIGOPERCALCULO = CE.CODIGOPERCALCULO join EVENTO E on E.CODIGOEVENTO = CE.CODIGOEVENTO where "
      "CE.CODIGOEMPRESA = :pCodigoEmpresa and P.COMPET between :pDataInicial and :pDataFinal and "
      "CE.VALOREVENTO > 0 "
      "and (" +
          ACondicaoEstrutura + ")",
      VarArrayOf({FCodigoEmpresa, Variant::FromDate(FDataIni), Variant::FromDate(FDataFim)}));
  return !c->IsEmpty();
}

bool TnMoxDPGerarDebitoGPSEmpresa::CalculoNormalComComplementarDe13() {
  return EventoDoPeriodoComEstrutura(
      "E.CODIGOESTRUT in ('04.03.01.01', '05.12.01.01', '05.21.01.01', '05.07.02.01', '05.13.01.01')");
}

bool TnMoxDPGerarDebitoGPSEmpresa::Calculo13Rescisao() {
  return EventoDoPeriodoComEstrutura(
      "E.CODIGOESTRUT like '05.12%' or E.CODIGOESTRUT like '05.13%' or E.CODIGOESTRUT like '05.14%' or "
      "E.CODIGOESTRUT like '05.15%' or E.CODIGOESTRUT like '05.18%' or E.CODIGOESTRUT like '05.21%'");
}

namespace {

// The allocation X overlaps [inicio, fim]: it starts before or inside the
// range and ends after or inside it (an open allocation goes on).
std::string Sobrepoe(const char* x, const char* inicio, const char* fim) {
  const std::string s(x), i(inicio), f(fim);
  // A missing end date is taken as the end of the range, which passes the end test. For the range
  // 10 to 20, an allocation from 5 to 12 overlaps, while one from 5 to 8 passes the start test but
  // fails the end test.
  const std::string final = "COALESCE(" + s + ".DATAFINAL, " + f + ")";
  return "((" + s + ".DATAINICIAL <= " + i + " or " + s + ".DATAINICIAL between " + i + " and " + f +
         ") and (" + final + " >= " + f + " or " + final + " between " + i + " and " + f + "))";
}

}  // namespace

bool TnMoxDPGerarDebitoGPSEmpresa::HistoricoLocacaoTrocouDePorteDuranteAno() {
  const auto* outra = TnDadosOutraEmpresaSingleton::GetInstance();
  const int empresa = outra->CodigoEmpresa();
  TParams p;
  p.CreateParam(ftInteger, "pCodigoEmpresa").SetAsInteger(empresa);
  p.CreateParam(ftInteger, "pCodigoOutEmp").SetAsInteger(outra->CodigoOutEmp());
  p.CreateParam(ftDate, "pDataInicial").SetAsDate(FDataIni);
  p.CreateParam(ftDate, "pDataFinal").SetAsDate(FDataFim);
  p.CreateParam(ftDate, "pInicioAno").SetAsDate(StartOfTheYear(FDataFim));
  // The inner select (G) finds the workers allocated to the current other company within the
  // period; the outer one (F) finds the other companies those same workers were allocated to
  // between the start of the year and FDataFim.
  auto locacoes = ExecutarSQL(
      "select extract(month from F.DATAFINAL) Mes, F.CODIGOOUTEMP, max(F.DATAFINAL) DATAFINAL from "
      "FUNCOUTRAEMP F "
      "where F.CODIGOEMPRESA = :pCodigoEmpresa and " +
          Sobrepoe("F", "cast(:pInicioAno as date)", "cast(:pDataFinal as date)") +
          " and F.CODIGOFUNCCONTR in (select G.CODIGOFUNCCONTR from FUNCOUTRAEMP G where G.CODIGOEMPRESA = "
          ":pCodigoEmpresa and G.CODIGOOUTEMP = :pCodigoOutEmp and " +
          Sobrepoe("G", "cast(:pDataInicial as date)", "cast(:pDataFinal as date)") +
          ") group by extract(month from F.DATAFINAL), F.CODIGOOUTEMP",
      p);
  auto portes = ExecutarSQL(
      "select O.CODIGOOUTEMP, O.PorteEmp, OE.DataOpcaoDesoner from  OUTRAEMPRESA O join outraempemp OE on "
      "OE.CODIGOOUTEMP = O.CODIGOOUTEMP where OE.codigoEmpresa = :pCodigoEmpresa order by O.CODIGOOUTEMP ",
      VarArrayOf({empresa}));
  for (locacoes->First(); !locacoes->Eof(); locacoes->Next()) {
    // An allocation whose other company is not linked to this company in outraempemp has no class
    // to compare and is passed over.
    if (!portes->Locate("CODIGOOUTEMP", locacoes->FieldByName("CODIGOOUTEMP")->AsVariant())) continue;
    // A different class alone is not enough: the DataOpcaoDesoner found must also be no later than
    // that of the current other company. The first allocation meeting both ends the search.
    if (portes->FieldByName("PorteEmp")->AsInteger() != outra->PorteEmp &&
        portes->FieldByName("DataOpcaoDesoner")->AsDateTime() <= outra->DataOpcaoDesoner)
      return true;
  }
  return false;
}
