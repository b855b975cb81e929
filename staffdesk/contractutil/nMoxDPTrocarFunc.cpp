#include "staffdesk/contractutil/nMoxDPTrocarFunc.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/ledger/eSocialContrato.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nMoxDPExcluirFunc.h"
#include "staffdesk/frame/nMoxValidarAdmissaoPendente.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

using namespace pl;

namespace staffdesk {

void TnMoxDPTrocarFunc::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "08 Utilitários\\70 Funcionários";
  a.SetCaption("Trocar Código");
}

const ParamItemDef TnMoxDPTrocarFunc::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa Origem", .Dicionario = "CodigoEmpresa", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro, .ExprVisible = "NOT(1)"},
    {.Alias = "CodigoFuncContr", .Caption = "Contrato Origem", .Dicionario = "CodigoFuncContr",
     .Consult = "nMoxDCFuncContrato", .Requerid = true, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoFuncContrDest", .Caption = "Contrato Destino", .Dicionario = "CodigoFuncContr",
     .Requerid = true, .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnMoxDPTrocarFunc::FormParams() const { return Form; }

TnMoxDPTrocarFunc::TnMoxDPTrocarFunc() = default;
TnMoxDPTrocarFunc::~TnMoxDPTrocarFunc() = default;

void TnMoxDPTrocarFunc::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  FEC = std::make_unique<TnCopiarTabelas>();
  MontarTabelasContrato(*FEC, {"FUNCPERCALCULO", "CALCULOEVENTO", "CALCULORATEIO"});
  GravarDescricaoTabelas(*FEC, "TnMoxDPTrocarFunc");
}

std::string TnMoxDPTrocarFunc::ConsultaContrato() const {
  int empresa = StrToIntDef(Trim(Param("CodigoEmpresa")), 0);
  if (empresa == 0) empresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  return EhLeiauteSimplicado01_00_00(empresa) ? "nMoxDCFuncContratoFuncContratoPre" : "nMoxDCFuncContrato";
}

void TnMoxDPTrocarFunc::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Trocar Código Funcionário";
  if (Param("CodigoEmpresa").empty()) {
    const int ativa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
    if (ativa != 0) Item("CodigoEmpresa").SetValue(IntToStr(ativa));
  }
  Item("CodigoFuncContr").Consult = ConsultaContrato();
  if (EhUsoInterno() && !EhCloud())
    // Substituto: the folder dialog — the export goes to the run's output folder.
    form.CriarToolButton("Exportar", "Exportar (EhUsoInterno)", 35, [this] { Exportar(ConfigSaida().Pasta); },
                         "Ctrl+E");
}

void TnMoxDPTrocarFunc::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  // A destination code of zero or less names no contract (the transfer
  // refuses it the same way).
  if (StrToIntDef(Trim(Param("CodigoFuncContrDest")), 0) < 1)
    throw EnParam(Item("CodigoFuncContrDest"), "Código de Contrato Inválido!");
  if (Trim(Param("CodigoFuncContr")) == Trim(Param("CodigoFuncContrDest")))
    throw EnParam(Item("CodigoFuncContrDest"), "O Funcionário origem e destino devem ser diferentes!");
  // Outside the look-up (the command line) an unknown origin would change nothing and say nothing; a
  // preliminary contract counts, as the look-up offers them on the simplified layout.
  if (!ExisteCodigoFuncContr(StrToInt(Trim(Param("CodigoEmpresa"))), StrToInt(Trim(Param("CodigoFuncContr")))))
    throw EnParam(Item("CodigoFuncContr"), "Contrato não cadastrado.");
  if (ExisteCodigoFuncContr(StrToInt(Trim(Param("CodigoEmpresa"))), StrToInt(Trim(Param("CodigoFuncContrDest")))))
    throw EnParam(
        Item("CodigoFuncContrDest"),
        "Funcionário destino já existente no cadastro de Contrato/Contrato Preliminar. Favor escolher outro "
        "código!");
  if (nMessageDlg("Confirma Troca de Código?", mtConfirmation, {"Sim", "Não"}, 0, 1) != 0) throw EAbort();
}

void TnMoxDPTrocarFunc::Filtros() {
  const int empresa = StrToInt(Trim(Param("CodigoEmpresa")));
  FEC->Clear();
  FEC->SetarValorFiltro("CodigoEmpresa", Variant(empresa), Variant(empresa));
  FEC->SetarValorFiltro("CodigoFuncContr", Variant(StrToInt(Trim(Param("CodigoFuncContr")))),
                        Variant(StrToInt(Trim(Param("CodigoFuncContrDest")))));
}

void TnMoxDPTrocarFunc::Executar() {
  TnDMDovodOroza::Executar();
  const int empresa = StrToInt(Trim(Param("CodigoEmpresa")));
  // Not under a running calculation of the company, nor one under it.
  TnMarcaCalculoTrabalho marca({empresa}, TnTrabalhoMarca::TrocaCodigoContrato);
  Filtros();
  const std::int64_t linhas = FEC->Executar(false, false, true);
  marca.Liberar();
  AtualizarDM("TnMoxDMFuncContrato", {}, empresa);
  AtualizarDM("TnMoxDCFuncContrato", {}, empresa);
  // What was changed, so that a run from the command line does not end in silence.
  MsgTree(ntMsgConfirmacao, "Contrato " + Trim(Param("CodigoFuncContr")) + " da empresa " + IntToStr(empresa) +
                                " passou para o código " + Trim(Param("CodigoFuncContrDest")) + " (" +
                                std::to_string(linhas) + (linhas == 1 ? " linha alterada)." : " linhas alteradas)."));
}

std::vector<std::string> TnMoxDPTrocarFunc::Exportar(const std::string& pasta) {
  if (Trim(pasta).empty()) return {};
  Filtros();
  return FEC->ExportarDados(pasta);
}

PL_REGISTER_CLASS(TnMoxDPTrocarFunc);

}  // namespace staffdesk
