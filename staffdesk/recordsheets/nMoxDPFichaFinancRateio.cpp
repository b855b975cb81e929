/*
 * Shows how one contract's calculated events in a period were shared out, as rows of an in-memory
 * grid. ExecSqlDetail reads the CalculoRateio rows for the current company, period and contract
 * and passes the cursor to LoadValuesInGrid, which filters them and adds names. Those names come
 * from three maps that GetOutEmpCC fills at configuration and on Refresh, so loading the grid runs
 * no query per row. Moves between contracts and periods go through FContratos, which holds
 * Executar as its callback.
 */
#include "staffdesk/recordsheets/nMoxDPFichaFinancRateio.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using namespace pl;

namespace staffdesk {

namespace {

// A missing column and a null one both read as empty text, so callers need no check of their own.
std::string Texto(TnClientDataSet& c, const char* campo) {
  TField* f = c.FindField(campo);
  return !f || f->IsNull() ? std::string() : Trim(f->AsString());
}

// Missing or null gives 0, which LoadValuesInGrid takes as "no code". The value passes through a
// double, exact for whole numbers up to 2^53.
std::int64_t Codigo(TnClientDataSet& c, const char* campo) {
  TField* f = c.FindField(campo);
  return !f || f->IsNull() ? 0 : static_cast<std::int64_t>(f->AsFloat());
}

}  // namespace

TnMoxDPFichaFinancRateio::TnMoxDPFichaFinancRateio() : FContratos(*this, [this] { Executar(); }) {
  // The employees with calculated events in the period.
  FContratos.Lista().SetConsulta("ConferenciaDissidio06");
}
// Defined here because the header only forward-declares TmoxOMascEvento, and the unique_ptr needs
// the complete type to delete it.
TnMoxDPFichaFinancRateio::~TnMoxDPFichaFinancRateio() = default;

void TnMoxDPFichaFinancRateio::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Ficha Rateada");
  a.MenuIndex = 10;
}

// Builds the grid's columns once. Referencia is text because it holds the already formatted
// reference, and CodigoCentroCusto is a float column, written with SetAsFloat.
void TnMoxDPFichaFinancRateio::DataModuleCreate() {
  TnMoxDPCalculoEvento::DataModuleCreate();
  FGrade.AddField("CodigoEvento", ftInteger);
  FGrade.AddField("DescrEvento", ftString, 50);
  FGrade.AddField("CodigoOutEmp", ftInteger);
  FGrade.AddField("NomeOutEmp", ftString, 50);
  FGrade.AddField("CodigoCentroCusto", ftFloat);
  FGrade.AddField("DescrCentroCusto", ftString, 50);
  FGrade.AddField("CodigoProfTipoAula", ftInteger);
  FGrade.AddField("DescrProfTipoAula", ftString, 60);
  FGrade.AddField("Referencia", ftString, 20);
  FGrade.AddField("Valor", ftFloat);
  FGrade.CreateDataSet();
  nDatasource = &FGrade;
}

void TnMoxDPFichaFinancRateio::AntesConfigurar(TnFrmVisual& form) {
  TnMoxDPCalculoEvento::AntesConfigurar(form);
  SetCriarRodape(false);
  MascEvento = std::make_unique<TmoxOMascEvento>();
}

void TnMoxDPFichaFinancRateio::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPCalculoEvento::DepoisConfigurar(form);
  GetForm().Caption = "Consulta Ficha Financeira - Rateio";
  // Over HTTP the contract that came with the request is kept; elsewhere the screen starts without
  // one.
  if (!EhHttp()) Item("CodigoFuncContr").Clear();
  GetOutEmpCC();
  FContratos.BuscarFuncPeriodo();
  FColunasAula = Trim(PegarValorExternalVar("gUtilCalcProf")) == "1";
}

void TnMoxDPFichaFinancRateio::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnMoxDPCalculoEvento::npqDovodOrozaParamChange(item);
  FContratos.ValorAlterado(item.Alias);
}

void TnMoxDPFichaFinancRateio::GetOutEmpCC() {
  // Takes the key from the first column and the text from the second, by position, so the order of
  // the select list matters. With classif, "1.02" and "Obras" become "1.02  .  Obras". A repeated
  // key keeps its last text.
  auto ler = [](std::map<std::int64_t, std::string>& mapa, std::unique_ptr<TnClientDataSet> c, bool classif) {
    mapa.clear();
    for (c->First(); !c->Eof(); c->Next()) {
      std::string texto = Texto(*c, c->Fields(1)->FieldName().c_str());
      if (classif) texto = Trim(Texto(*c, "CLASSIFCENTROCUSTO") + "  .  " + texto);
      mapa[Codigo(*c, c->Fields(0)->FieldName().c_str())] = texto;
    }
  };
  // The company is the global one, and blank or non-numeric text becomes 0.
  const int empresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresa")), 0);
  ler(FOutrasEmpresas, ExecutarSQL("select CODIGOOUTEMP, NOMEOUTEMP from OUTRAEMPRESA order by 1 "), false);
  // The company is an integer column: a code above 32767 is a valid company.
  ler(FCentrosCusto,
      ExecutarSQL("select cc.CODIGOCENTROCUSTO, cc.DESCRCENTROCUSTO, cc.CLASSIFCENTROCUSTO from CENTROCUSTO cc where "
                  "cc.CODIGOEMPRESA = :pCodigoEmpresa order by 1 ",
                  VarArrayOf({empresa})),
      true);
  ler(FTiposAula,
      ExecutarSQL("select CodigoProfTipoAula, DescrProfTipoAula from ProfTipoAula where CODIGOEMPRESA = "
                  ":pCodigoEmpresa order by 1 ",
                  VarArrayOf({empresa})),
      false);
}

void TnMoxDPFichaFinancRateio::Executar() {
  TnMoxDPCalculoEvento::Executar();
  FContratos.Reposicionar();
}

void TnMoxDPFichaFinancRateio::Refresh() {
  TnMoxDPCalculoEvento::Refresh();
  GetOutEmpCC();
  FContratos.BuscarFuncPeriodo();
}

void TnMoxDPFichaFinancRateio::actAnterior(void* sender) {
  TnMoxDPCalculoEvento::actAnterior(sender);
  FContratos.Mover(false);
}

void TnMoxDPFichaFinancRateio::actProximo(void* sender) {
  TnMoxDPCalculoEvento::actProximo(sender);
  FContratos.Mover(true);
}

void TnMoxDPFichaFinancRateio::actAnteriorPer(void* sender) {
  // The base step is handed over as a function, so MudarPeriodo can act around it. It captures
  // sender by reference and is valid only during this call.
  FContratos.MudarPeriodo([&] { TnMoxDPCalculoEvento::actAnteriorPer(sender); });
}

void TnMoxDPFichaFinancRateio::actProximoPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPCalculoEvento::actProximoPer(sender); });
}

void TnMoxDPFichaFinancRateio::actMCalcularFuncionario(void* sender) {
  TnMoxDPCalculoEvento::actMCalcularFuncionario(sender);
  // Set once the calculation call has returned; ExecSqlDetail clears it after reading the rows
  // again.
  FPodeForcarRefresh = true;
}

void TnMoxDPFichaFinancRateio::ExecSqlDetail() {
  // Bound by position: company, period, contract, the order of the placeholders in the statement
  // below.
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, FCodigoFuncContr});
  // The statement is opened once; later runs refresh the same cursor with new values.
  if (!FCurCalculoRateio) {
    FCurCalculoRateio = ExecutarSQL(
        "select cr.CodigoFuncContr as crCodigoFuncContr, cr.CodigoEvento as crCodigoEvento, cr.Seq, cr.CodigoOutEmp "
        "as crCodigoOutEmp, cr.ReferEvento as crReferEvento, cr.ValorEvento as crValorEvento, cr.CodigoCentroCusto "
        "as crCodigoCentroCusto, cr.CodigoProfTipoAula as crCodigoProfTipoAula, E.DESCREVENTO, E.CODIGOESTRUT, "
        "E.REFEREVENTO from CalculoRateio cr join EVENTO E on E.CodigoEvento = cr.CodigoEvento where "
        "cr.CodigoEmpresa = :CodigoEmpresa and cr.CodigoPerCalculo = :CodigoPerCalculo and cr.CodigoFuncContr = "
        ":CodigoFuncContr order by cr.CodigoFuncContr, cr.CodigoEvento, cr.Seq",
        valores);
  } else {
    RefreshSQL(*FCurCalculoRateio, valores);
  }
  FPodeForcarRefresh = false;
  LoadValuesInGrid(*FCurCalculoRateio);
}

void TnMoxDPFichaFinancRateio::LoadValuesInGrid(TnClientDataSet& cursor) {
  FGrade.EmptyDataSet();
  // The mask needs the company before GetReferEventEx is called in the loop.
  if (MascEvento) MascEvento->SetCodigoEmpresa(FCodigoEmpresa);
  auto numero = [&](const char* campo) {
    TField* f = cursor.FindField(campo);
    return !f || f->IsNull() ? 0.0 : f->AsFloat();
  };
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const double valor = numero("crValorEvento");
    const int evento = static_cast<int>(numero("crCodigoEvento"));
    // Only positive values of events below 5000 get a row: event 4999 with 10.00 is shown, while
    // event 5000, or a value of 0 or less, is skipped.
    if (valor <= 0 || evento >= 5000) continue;
    FGrade.Append();
    FGrade.FieldByName("CodigoEvento")->SetAsInteger(evento);
    FGrade.FieldByName("DescrEvento")->SetAsString(Texto(cursor, "DESCREVENTO"));
    const std::int64_t outra = Codigo(cursor, "crCodigoOutEmp");
    // Code and name are written together or not at all: a code below 1, or one absent from the
    // map, leaves both columns null. Cost centres and lesson types follow the same rule.
    if (auto it = FOutrasEmpresas.find(outra); it != FOutrasEmpresas.end() && outra >= 1) {
      FGrade.FieldByName("CodigoOutEmp")->SetAsInteger(static_cast<int>(outra));
      FGrade.FieldByName("NomeOutEmp")->SetAsString(it->second);
    }
    const std::int64_t cc = Codigo(cursor, "crCodigoCentroCusto");
    if (auto it = FCentrosCusto.find(cc); it != FCentrosCusto.end() && cc > 0) {
      FGrade.FieldByName("CodigoCentroCusto")->SetAsFloat(static_cast<double>(cc));
      FGrade.FieldByName("DescrCentroCusto")->SetAsString(it->second);
    }
    const std::int64_t aula = Codigo(cursor, "crCodigoProfTipoAula");
    if (auto it = FTiposAula.find(aula); it != FTiposAula.end() && aula > 0) {
      FGrade.FieldByName("CodigoProfTipoAula")->SetAsInteger(static_cast<int>(aula));
      FGrade.FieldByName("DescrProfTipoAula")->SetAsString(it->second);
    }
    const double refer = numero("crReferEvento");
    // A zero reference leaves the column null instead of showing a formatted zero.
    if (refer != 0 && MascEvento)
      FGrade.FieldByName("Referencia")
          ->SetAsString(MascEvento->GetReferEventEx(static_cast<int>(numero("crCodigoFuncContr")), evento, refer, true));
    FGrade.FieldByName("Valor")->SetAsFloat(valor);
    FGrade.Post();
  }
  // Appending leaves the cursor on the last row, so the grid is put back at its start.
  FGrade.First();
}

PL_REGISTER_CLASS(TnMoxDPFichaFinancRateio);

}  // namespace staffdesk
