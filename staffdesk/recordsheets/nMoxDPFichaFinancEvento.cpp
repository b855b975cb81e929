#include "staffdesk/recordsheets/nMoxDPFichaFinancEvento.h"

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using namespace pl;

namespace staffdesk {

namespace {

constexpr TnMembroTotal kMembrosWeb[] = {
    TnMembroTotal::Proventos,   TnMembroTotal::Descontos,   TnMembroTotal::Liquido,     TnMembroTotal::BaseInssNor,
    TnMembroTotal::BaseInssNor2, TnMembroTotal::BaseInssDec, TnMembroTotal::BaseFgtsNor, TnMembroTotal::BaseFgtsDec,
    TnMembroTotal::BaseIrrfNor, TnMembroTotal::BaseIrrfFer, TnMembroTotal::BaseIrrfDec, TnMembroTotal::BaseIrrfLucro,
    TnMembroTotal::DependIR,    TnMembroTotal::DependIRVlr, TnMembroTotal::SalBase};

}  // namespace

TnMoxDPFichaFinancEvento::TnMoxDPFichaFinancEvento() : FContratos(*this, [this] { Executar(); }) {}
TnMoxDPFichaFinancEvento::~TnMoxDPFichaFinancEvento() = default;

void TnMoxDPFichaFinancEvento::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "06 Consultas";
  a.SetCaption("Ficha de Eventos");
  a.MenuIndex = 1;
  a.ImageIndex = 74;
}

void TnMoxDPFichaFinancEvento::DataModuleCreate() {
  TnMoxDPCalculoEvento::DataModuleCreate();
  MascEvento = std::make_unique<TmoxOMascEvento>();
  CriarCamposGradeEventos(FGrade, false);
  nDatasource = &FGrade;
}

void TnMoxDPFichaFinancEvento::DepoisConfigurar(TnFrmVisual& form) {
  TnMoxDPCalculoEvento::DepoisConfigurar(form);
  GetForm().Caption = "Ficha de Eventos";
  FContratos.BuscarFuncPeriodo();
}

void TnMoxDPFichaFinancEvento::npqDovodOrozaParamChange(TnpqParamItem& item) {
  TnMoxDPCalculoEvento::npqDovodOrozaParamChange(item);
  FContratos.ValorAlterado(item.Alias);
}

void TnMoxDPFichaFinancEvento::Executar() {
  TnMoxDPCalculoEvento::Executar();
  FContratos.Reposicionar();
}

void TnMoxDPFichaFinancEvento::actAnterior(void* sender) {
  TnMoxDPCalculoEvento::actAnterior(sender);
  FContratos.Mover(false);
}

void TnMoxDPFichaFinancEvento::actProximo(void* sender) {
  TnMoxDPCalculoEvento::actProximo(sender);
  FContratos.Mover(true);
}

void TnMoxDPFichaFinancEvento::actAnteriorPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPCalculoEvento::actAnteriorPer(sender); });
}

void TnMoxDPFichaFinancEvento::actProximoPer(void* sender) {
  FContratos.MudarPeriodo([&] { TnMoxDPCalculoEvento::actProximoPer(sender); });
}

void TnMoxDPFichaFinancEvento::actMCalcularFuncionario(void* sender) {
  TnMoxDPCalculoEvento::actMCalcularFuncionario(sender);
  FPodeForcarRefresh = true;
}

void TnMoxDPFichaFinancEvento::ExecSqlDetail() {
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo, FCodigoFuncContr});
  if (!FCurCalculoEvento) FCurCalculoEvento = ExecutarSQL("ConferenciaDissidio02", valores);
  else RefreshSQL(*FCurCalculoEvento, valores);
  FPodeForcarRefresh = false;
  LoadValuesInGrid(*FCurCalculoEvento);
}

void TnMoxDPFichaFinancEvento::LoadValuesInGrid(TnClientDataSet& cursor) {
  FTotais.Zerar();
  FGrade.EmptyDataSet();
  const std::string horaCent = PegarValorExternalVar("gHoraCent");
  const bool arredonda = Trim(PegarValorExternalVar("gArrendCentHora")) == "1";
  const int quebraCaixa = StrToIntDef(Trim(FTipoQuebraCaixa), 0);
  const int tipoSalario = StrToIntDef(Trim(FTipoSalario), 0);
  MascEvento->SetCodigoEmpresa(FCodigoEmpresa);
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const TnLinhaEventoCalculo l = TnLinhaEventoCalculo::Ler(cursor);
    FTotais.Acumular(l, tipoSalario, true);
    // Events of 5000 and above hold totals: they feed the footer only.
    if (!EntraNaGrade(l.Valor, l.CodigoEstrut, l.CodigoEvento)) continue;
    AdicionarLinhaGrade(FGrade, l, *MascEvento, quebraCaixa, horaCent, arredonda);
    FGrade.Post();
  }
  FGrade.First();
  if (FCriarRodape)
    for (const TnCampoRodape& c : RodapeCompleto()) SetExibicao(c.Controle, FTotais.Texto(c.Membro));
}

std::string TnMoxDPFichaFinancEvento::GetValoresTotalizadoresCloudAjax(int ACodigoEmpresa, int ACodigoPerCalculo,
                                                                      int ACodigoFuncContr) {
  FContratos.ColocarNoPainel(ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr);
  auto cursor = ExecutarSQL("ConferenciaDissidio02", VarArrayOf({ACodigoEmpresa, ACodigoPerCalculo, ACodigoFuncContr}));
  FTotais.Zerar();
  FTipoSalario = TipoSalarioDoPeriodo(ACodigoEmpresa, ACodigoFuncContr, ACodigoPerCalculo);
  const int tipoSalario = StrToIntDef(Trim(FTipoSalario), 0);
  for (cursor->First(); !cursor->Eof(); cursor->Next())
    FTotais.Acumular(TnLinhaEventoCalculo::Ler(*cursor), tipoSalario, true);
  return FTotais.Documento(kMembrosWeb, "A", true).Json();
}

std::string TnMoxDPFichaFinancEvento::GetDadosFuncionarioAjax(int ACodigoEmpresa, int AcodigoFuncContr,
                                                             int ACodigoPerCalculo) {
  nlohmann::json r = nlohmann::json::object();
  try {
    auto c = ExecutarSQL(
        "select FC.CodigoCargo, CAR.CBO, FL.CodigoEstab, FPC.DataPgtoFolha from FuncPerCalculo FPC join FuncContrato F "
        "on F.CodigoEmpresa = FPC.CodigoEmpresa and F.CodigoFuncContr = FPC.CodigoFuncContr join FuncPessoa P on "
        "P.CodigoFuncPessoa = F.CodigoFuncPessoa join FuncCargo FC on FC.CodigoEmpresa = FPC.CodigoEmpresa and "
        "FC.CodigoFuncContr = FPC.CodigoFuncContr and FC.DataInicial = FPC.DataCargo join FuncLocal FL on "
        "FL.CodigoEmpresa = FPC.CodigoEmpresa and FL.CodigoFuncContr = FPC.CodigoFuncContr and FL.DataTransf = "
        "FPC.DataLocal join Cargo CAR on CAR.CodigoCargo = FC.CodigoCargo join SindConvencao SC on SC.CodigoSind = "
        "FPC.CodigoSind and SC.DataEfeito = FPC.DataSindConvencao where FPC.CodigoEmpresa = :pCodigoEmpresa and "
        "FPC.CodigoFuncContr = :pCodigoFuncContr and FPC.CodigoPerCalculo = :pCodigoPerCalculo order by 1",
        VarArrayOf({ACodigoEmpresa, AcodigoFuncContr, ACodigoPerCalculo}));
    c->First();
    if (!c->Eof()) {
      auto texto = [&](int i) {
        TField* f = c->Fields(i);
        if (f->IsNull()) return std::string();
        return i == 3 ? DateToStr(f->AsDateTime()) : Trim(f->AsString());
      };
      r["CodigoCargo"] = texto(0);
      r["CBO"] = texto(1);
      r["CodigoEstab"] = texto(2);
      r["DataPgtoFolha"] = texto(3);
    }
  } catch (const std::exception& e) {
    r = nlohmann::json::object();
    r["erro"] = e.what();
  }
  return r.dump();
}

std::vector<std::string> TnMoxDPFichaFinancEvento::GravarSaidas() {
  std::vector<std::string> arquivos = TnMoxDPCalculoEvento::GravarSaidas();
  arquivos.push_back(GravarRodape(RodapeCompleto()));
  return arquivos;
}

PL_REGISTER_CLASS(TnMoxDPFichaFinancEvento);

}  // namespace staffdesk
