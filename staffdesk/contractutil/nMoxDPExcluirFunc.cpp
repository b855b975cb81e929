#include "staffdesk/contractutil/nMoxDPExcluirFunc.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nMoxExcluirFuncESocial.h"
#include "wagecore/results/nmoxOFontesRemovidas.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

using namespace pl;

namespace staffdesk {

void TnMoxDPExcluirFunc::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "08 Utilitários\\70 Funcionários";
  a.SetCaption("Excluir");
}

const ParamItemDef TnMoxDPExcluirFunc::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoFuncContr", .Caption = "Contrato", .Dicionario = "CodigoFuncContr",
     .Consult = "nMoxDCFuncContrato", .Requerid = true, .Tipo = TnTipoValor::Inteiro},
};

std::span<const ParamItemDef> TnMoxDPExcluirFunc::FormParams() const { return Form; }

TnMoxDPExcluirFunc::TnMoxDPExcluirFunc() = default;
TnMoxDPExcluirFunc::~TnMoxDPExcluirFunc() = default;

void TnMoxDPExcluirFunc::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  FEC = std::make_unique<TnCopiarTabelas>();
  MontarTabelasContrato(*FEC, {"CALCULOEVENTO", "CALCULORATEIO"});
  for (const char* t : {"ESOCIALDADOSS3000", "AFASTAMENTOINTEGRACAOKLEM", "ADMISSAOINTEGRACAOKLEM"})
    FEC->DeleteEntity(t);
  GravarDescricaoTabelas(*FEC, "TnMoxDPExcluirFunc");
}

void TnMoxDPExcluirFunc::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Excluir Funcionário";
  if (Param("CodigoEmpresa").empty()) {
    const int ativa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
    if (ativa != 0) Item("CodigoEmpresa").SetValue(IntToStr(ativa));
  }
  EdVisibleField("CodigoEmpresa", false);
  if (EhUsoInterno() && !EhCloud())
    // Substituto: the folder dialog — the export goes to the run's output folder.
    form.CriarToolButton("Exportar", "Exportar (EhUsoInterno)", 35, [this] { Exportar(ConfigSaida().Pasta); },
                         "Ctrl+E");
}

int TnMoxDPExcluirFunc::Empresa() const { return StrToInt(Trim(Param("CodigoEmpresa"))); }
int TnMoxDPExcluirFunc::Contrato() const { return StrToInt(Trim(Param("CodigoFuncContr"))); }

void TnMoxDPExcluirFunc::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  FExcluirS2190 = false;
  FManterPreliminar = false;
  if (!ContratoCadastrado(Empresa(), Contrato())) throw EnParam(Item("CodigoFuncContr"), "Contrato não cadastrado.");
  const TnMoxExcluirFuncESocial es(Empresa(), Contrato());
  es.ValidarAreaTrabalho();
  es.ValidarTransacoesEnviadas();
  FExcluirS2190 = es.PerguntarCadastroPreliminar(FManterPreliminar);
}

void TnMoxDPExcluirFunc::FiltrosContrato() {
  FEC->Clear();
  FEC->SetarValorFiltro("CodigoEmpresa", Variant(Empresa()), Variant(Empresa()));
  FEC->SetarValorFiltro("CodigoFuncContr", Variant(Contrato()), Variant(Contrato()));
}

void TnMoxDPExcluirFunc::Executar() {
  TnDMDovodOroza::Executar();
  if (nMessageDlg("Você excluirá todos os dados deste Contrato. Esta operação é irreversível. Confirma?",
                  mtConfirmation, {"Sim excluir ", "Não excluir"}, 0, 1) != 0)
    return;
  if (nMessageDlg("**** Muita atenção ****\r\nEsta operação é irreversível. Se não houver realmente mais "
                  "necessidade destes dados. Confirme!!!",
                  mtConfirmation, {"Cancelar", "Confirmar"}, 0, 0) != 1)
    return;
  // Not under a running calculation of the company, nor one under it.
  TnMarcaCalculoTrabalho marca({Empresa()}, TnTrabalhoMarca::ExclusaoContrato);
  FiltrosContrato();
  FEC->OnExecutar = [this] { ExcluirDados(); };
  FMensagenseSocial.clear();
  TomarFechamentoseSocialRenovados();  // what an earlier run left untold
  std::int64_t linhas = 0;
  // The sources of the contract's results, read before they go: what was
  // handed out from them is named afterwards.
  std::vector<TnFonteAlterada> fontes;
  // The employer step run again for what is left, told once it committed.
  TnAviso patronal;
  try {
    // One transaction: the rows, then what eSocial must be told of the
    // worker's events, built from the payroll without them.
    TTransacao t;
    // Every row each source wrote, in every table, as the calculation
    // removes them; then the contract's own rows.
    fontes = FontesDoContrato(Empresa(), Contrato());
    for (const TnFonteAlterada& f : fontes) linhas += RemoverResultadosDaFonte(f);
    linhas += FEC->Executar(true, false, false);
    // The company's employer bases and charges of each competence of its
    // results, and the cents apportioned among the other contracts, as one
    // calculation without it gives them: the apurações then declare those.
    RefazerEncargosDasFontes(fontes, &patronal);
    DepoisDeExcluir();
    t.Commit();
  } catch (...) {
    FEC->OnExecutar = nullptr;
    FeSocial.reset();
    if (!FEC->Entity("FUNCCONTRATOPRE")) FEC->AddEntity("FUNCCONTRATOPRE", {"CODIGOEMPRESA", "CODIGOFUNCCONTR"});
    throw;
  }
  FEC->OnExecutar = nullptr;
  FeSocial.reset();
  marca.Liberar();
  // Keeping the preliminary registration held for this deletion only.
  if (!FEC->Entity("FUNCCONTRATOPRE")) FEC->AddEntity("FUNCCONTRATOPRE", {"CODIGOEMPRESA", "CODIGOFUNCCONTR"});
  // What was removed, so that a run from the command line does not end in silence.
  MsgTree(ntMsgConfirmacao, "Contrato " + IntToStr(Contrato()) + " da empresa " + IntToStr(Empresa()) +
                                " excluído com os seus dados (" + std::to_string(linhas) +
                                (linhas == 1 ? " linha excluída)." : " linhas excluídas)."));
  // What it did on eSocial: the events withdrawn, the reopenings and
  // closings, the closings replaced after the exclusions.
  for (const std::string& m : FMensagenseSocial) MsgTree(ntMsgInformacao, m);
  for (const std::string& m : TomarFechamentoseSocialRenovados()) MsgTree(ntMsgInformacao, m);
  patronal.Listar(GetMsgTreeLista());
  // The bank files and debits made of its results (its eSocial events were
  // seen to above).
  TnAviso aviso(GetMsgTreeLista());
  NomearFontesRemovidas(fontes, aviso, [](const std::string& nomeador, const TnFonteAlterada&) {
    return nomeador == kNomeadorEventoseSocial;
  });
  aviso.Listar();
  if (EhCloud()) {
    nMessageDlg("Processo Concluído!", mtInformation, {"OK"});
    return;
  }
  AtualizarDM("TnMoxDMFuncContrato", {}, Empresa());
  AtualizarDM("TnMoxDCFuncContrato", {}, Empresa());
}

void TnMoxDPExcluirFunc::ExcluirDados() {
  const int empresa = Empresa(), contrato = Contrato();
  FeSocial = std::make_unique<TnMoxExcluirFuncESocial>(empresa, contrato);
  FeSocial->Preparar(FExcluirS2190);
  FMensagenseSocial = FeSocial->RetirarPendentes();
  const Variant chave = VarArrayOf({empresa, contrato});
  ExecutarSQLDireto("UPDATE LAUDOMEDICO SET CODIGOFUNCCONTR = NULL WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
                    "CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
                    chave);
  ExecutarSQLDireto("UPDATE CHEQUE SET CODIGOFUNCCONTR = NULL WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
                    "CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
                    chave);
  ExecutarSQLDireto(
      "UPDATE FUNCEXAMEMED SET CODIGOEMPRESP = CODIGOEMPRESA, CODIGOFUNCCONTRRESP = CODIGOFUNCCONTR "
      "WHERE CODIGOEMPRESP = :CODIGOEMPRESA AND CODIGOFUNCCONTRRESP = :CODIGOFUNCCONTR",
      chave);
  if (FManterPreliminar) {
    FEC->DeleteEntity("FUNCCONTRATOPRE");
    return;
  }
  ExecutarSQLDireto("DELETE FROM FUNCCONTRATOPRE WHERE CODIGOEMPRESA   = " + InteiroParaSQL(empresa) +
                    "   AND CODIGOFUNCCONTR = " + ValorParaSQL(Variant(IntToStr(contrato))));
}

void TnMoxDPExcluirFunc::DepoisDeExcluir() {
  if (!FeSocial) return;
  const int ativa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  const bool nt062022 = EhLeiauteSimplicado01_00_00_NT_06_2022(ativa);
  // The periodic events first: eSocial keeps no admission that a
  // remuneration or payment still names.
  for (std::string& m : FeSocial->AcertarS1200S1210()) FMensagenseSocial.push_back(std::move(m));
  if (nt062022) FeSocial->TratarS2190();
  FeSocial->ExcluirS2200();
  FeSocial->ExcluirS2300();
  if (!nt062022) FeSocial->TratarS2190();
}

std::vector<std::string> TnMoxDPExcluirFunc::Exportar(const std::string& pasta) {
  if (Trim(pasta).empty()) return {};
  FiltrosContrato();
  return FEC->ExportarDados(pasta);
}

PL_REGISTER_CLASS(TnMoxDPExcluirFunc);

}  // namespace staffdesk
