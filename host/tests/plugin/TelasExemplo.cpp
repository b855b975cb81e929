// Two screens of a sample plug-in, for the host's tests: one writes a company
// inside the framework transaction (and fails on request after writing), the
// other is a grid screen that needs a company selected (and, on request, is
// stopped as by Ctrl+C, having kept part of its work or nothing).
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/ExternalVars.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Substitutos.h"
#include "platform/screens/Variantes.h"

using namespace pl;

class TnTstDPIncluirEmpresa : public TnDMDovodOroza {
 public:
  static void GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "01 Cadastros\\010 Empresas";
    a.SetCaption("Inclusão de Empresa de Teste");
    a.MenuIndex = 20;
  }
  std::span<const ParamItemDef> FormParams() const override;

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    if (npqDovodOroza->Param("pCodigo").GetAsInteger() <= 0)
      throw EnParam(npqDovodOroza->Param("pCodigo"), "O código da empresa deve ser maior que zero");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    const int codigo = npqDovodOroza->Param("pCodigo").GetAsInteger();
    ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:CODIGO, :NOME)",
                      VarArrayOf({codigo, Param("pNome")}));
    MsgTree(ntMsgConfirmacao, "Empresa " + IntToStr(codigo) + " incluída");
    SetMsgTreeExibir(true);
    if (npqDovodOroza->Param("pFalhar").GetAsBoolean()) throw Exception("Falha simulada depois da inclusão");
  }

 private:
  static const ParamItemDef Form[];
};

const ParamItemDef TnTstDPIncluirEmpresa::Form[] = {
    {.Alias = "pCodigo", .Caption = "Código", .Dicionario = "DICINTEIRO6", .Requerid = true},
    {.Alias = "pNome", .Caption = "Nome", .Requerid = true},
    {.Alias = "pFalhar", .Caption = "Falhar depois de incluir", .Dicionario = "DICSIMNAO", .Value = "0"},
    {.Alias = "pTipo", .Caption = "Tipo", .CtrlType = ntcComboBox, .CtrlNameValues = "Normal=1;Genérico=2;",
     .Value = "1"},
    {.Alias = "pData", .Caption = "Data", .Dicionario = "DICDATA", .Enabled = false, .ExprRequired = "IGUAL(pTipo, 2)",
     .ExprEnabled = "IGUAL(pTipo, 2)"},
};

std::span<const ParamItemDef> TnTstDPIncluirEmpresa::FormParams() const { return Form; }

PL_REGISTER_CLASS(TnTstDPIncluirEmpresa);

class TnTstDPConsultaLinhas : public TnDMDovodOrozaGrid {
 public:
  static void GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "04 Consultas";
    a.SetCaption("Consulta de Linhas de Teste");
    a.MenuIndex = 5;
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOrozaGrid::DataModuleCreate();
    linhas_.AddField("LINHA", ftInteger);
    linhas_.AddField("NOME", ftString, 40);
    linhas_.AddField("VALOR", ftFloat);
    linhas_.CreateDataSet();
    nDatasource = &linhas_;
  }

  void Executar() override {
    TnDMDovodOrozaGrid::Executar();
    if (const int interromper = npqDovodOroza->Param("pInterromper").GetAsInteger(); interromper > 0) {
      // Ctrl+C half-way; a run that committed part of its work says what.
      if (interromper == 2) InformarTrabalhoMantido("Foram gravadas 1 de 2 linhas; a outra não foi gravada.");
      ::kill(::getpid(), SIGINT);
      for (int i = 0; i < 1000 && !InterrupcaoSolicitada(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      VerificarInterrupcao();
    }
    const int n = npqDovodOroza->Param("pQuantidade").GetAsInteger();
    const std::string empresa = PegarValorExternalVar("gCodigoEmpresa");
    for (int i = 1; i <= n; ++i) linhas_.AppendRecord({i, "Empresa " + empresa + " linha " + IntToStr(i), i * 1.5});
    MsgTree(ntMsgInformacao, IntToStr(n) + " linhas");
    // A run that goes on to the end but reports an error of its own.
    if (n == 0) MsgTree(ntMsgErro, "Nenhuma linha gerada");
  }

 private:
  static const ParamItemDef Form[];
  TnClientDataSet linhas_;
};

const ParamItemDef TnTstDPConsultaLinhas::Form[] = {
    {.Alias = "pQuantidade", .Caption = "Quantidade", .Dicionario = "DICINTEIRO3", .Requerid = true, .Value = "2"},
    {.Alias = "pInterromper", .Caption = "Interromper", .Dicionario = "DICINTEIRO3", .Value = "0"},
};

std::span<const ParamItemDef> TnTstDPConsultaLinhas::FormParams() const { return Form; }

PL_REGISTER_CLASS(TnTstDPConsultaLinhas);
