// Two screens of a sample plug-in, for the host's tests: one writes a company
// inside the framework transaction (and fails on request after writing), the
// other is a grid screen that needs a company selected (and, on request, is
// stopped as by Ctrl+C, having kept part of its work or nothing).
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/Rounding.h"
#include "platform/core/Sinais.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Substitutos.h"
#include "platform/screens/Variantes.h"
#include "platform/ui/Dialogos.h"
#include "platform/screens/Wizard.h"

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
    // The name "Perguntar" asks first, as a screen asks before it writes.
    if (Param("pNome") == "Perguntar" &&
        nMessageDlg("Incluir a empresa de teste?", mtConfirmation, {"Sim", "Não"}) != 0)
      return;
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

// A grid screen as the salary-adjustment screens are: a grid of salaries
// (key of two columns, a check-box column, a mark of the rows the user
// changed, a read-only new salary recomputed on every change), a grid of
// events that takes no new row, a grid parameter item of dates, and buttons
// that write to the database, count what was written, fail, or stay
// disabled.
class TnTstDPReajusteGrade : public TnDMDovodOroza {
 public:
  static void GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "08 Utilitários";
    a.SetCaption("Reajuste em Grade de Teste");
    a.MenuIndex = 30;
  }
  std::span<const ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    salarios_.AddField("CODIGOEMPRESA", ftInteger);
    salarios_.AddField("CODIGOFUNCCONTR", ftInteger);
    salarios_.AddField("NOME", ftString, 20);
    salarios_.AddField("SALARIO", ftFloat);
    salarios_.AddField("NOVOSALARIO", ftFloat);
    salarios_.AddField("APLICAR", ftString, 1);
    salarios_.AddField("ALTERADO", ftBoolean);
    salarios_.CreateDataSet();
    eventos_.AddField("CODIGOEVENTO", ftInteger);
    eventos_.AddField("DESCRICAO", ftString, 30);
    eventos_.AddField("VALOR", ftFloat);
    eventos_.CreateDataSet();
    datas_.AddField("DATA", ftDate);
    datas_.AddField("DESCRICAO", ftString, 30);
    datas_.CreateDataSet();
  }

  void DepoisConfigurar(TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    TnGradeTela& s = form.CriarGrade(&salarios_);
    s.Caption = "Salários";
    s.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR");
    s.SetColunasReadOnly("NOVOSALARIO;ALTERADO");
    s.SetColunasCheckBox("APLICAR");
    s.SetCampoMarca("ALTERADO");
    s.PermiteIncluir = true;
    s.PermiteExcluir = true;
    s.OnNewRecord = [](TnClientDataSet& ds) { ds.FieldByName("APLICAR")->SetAsString("N"); };
    s.OnValidarCampo = [](TField& campo, const Variant& v) {
      if (SameText(campo.FieldName(), "SALARIO") && !v.IsClear() && v.AsFloat() < 0)
        throw EnField(campo, "O salário não pode ser negativo");
    };
    s.OnChange = [this](TField& campo) {
      if (!SameText(campo.FieldName(), "SALARIO")) return;
      const double p = npqDovodOroza->Param("pPercentual").GetAsFloat();
      salarios_.FieldByName("NOVOSALARIO")->SetAsFloat(RoundValor(campo.AsFloat() * (1 + p / 100), 2));
    };
    s.BeforePost = [](TnClientDataSet& ds) {
      if (Trim(ds.FieldByName("NOME")->AsString()).empty()) throw EnField(*ds.FieldByName("NOME"), "Informe o nome do funcionário");
    };
    TnGradeTela& e = form.CriarGrade(&eventos_);
    e.SetChave("CODIGOEVENTO");
    npqDovodOroza->AddGradeItem("pDatas", &datas_).SetChave("DATA");
    form.CriarToolButton("btnEfetivar", "Efetivar &Reajustes", -1, [this] { Efetivar(); });
    form.CriarToolButton("btnConferir", "Conferir", -1, [this] {
      const int n = nDMSQLDataSet().PegarQtdRegistro("EMPRESA", "*", "CODIGOEMPRESA >= 1000");
      MsgTree(ntMsgInformacao, "Conferência: " + IntToStr(n) + " empresas de reajuste");
    });
    form.CriarToolButton("btnFalhar", "Falhar", -1, [] { throw Exception("Falha simulada no botão"); });
    form.CriarToolButton("btnBloqueado", "Bloqueado", -1, [] {}).Enabled = false;
    npqDovodOroza->AddAction("actSomarEventos", [this] {
      double total = 0;
      eventos_.ForEach([&](TnClientDataSet& ds) { total += ds.FieldByName("VALOR")->AsFloat(); });
      MsgTree(ntMsgInformacao, "Total dos eventos: " + FloatToStr(total));
    });
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    salarios_.EmptyDataSet();
    salarios_.AppendRecord({1, 1, "Ana", 1000.0, Variant::Null(), "N", false});
    salarios_.AppendRecord({1, 2, "Bruno", 2000.0, Variant::Null(), "N", false});
    salarios_.AppendRecord({2, 1, "Carla", 1500.0, Variant::Null(), "N", false});
    eventos_.EmptyDataSet();
    eventos_.AppendRecord({10, "Salário", 0.0});
    eventos_.AppendRecord({20, "Adicional", 0.0});
    for (datas_.First(); !datas_.Eof(); datas_.Next())
      MsgTree(ntMsgInformacao, "Data " + DateToStr(datas_.FieldByName("DATA")->AsDateTime()) + ": " +
                                   datas_.FieldByName("DESCRICAO")->AsString());
  }

 private:
  // Writes one company per ticked row, as a screen that commits on its own
  // would (a forced commit inside its own transaction scope).
  void Efetivar() {
    TTransacao t;
    int n = 0;
    const double p = npqDovodOroza->Param("pPercentual").GetAsFloat();
    for (salarios_.First(); !salarios_.Eof(); salarios_.Next()) {
      if (salarios_.FieldByName("APLICAR")->AsString() != "S") continue;
      const int codigo = salarios_.FieldByName("CODIGOEMPRESA")->AsInteger() * 1000 +
                         salarios_.FieldByName("CODIGOFUNCCONTR")->AsInteger();
      const double novo = RoundValor(salarios_.FieldByName("SALARIO")->AsFloat() * (1 + p / 100), 2);
      ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, :N)",
                        VarArrayOf({codigo, salarios_.FieldByName("NOME")->AsString() + " " + FloatToStr(novo)}));
      ++n;
      if (TnDMConexao* con = nDMConexao()) con->ForceCommitStartTransactionTempo(1, 0);
    }
    t.Commit();
    MsgTree(ntMsgConfirmacao, IntToStr(n) + " reajustes efetivados");
  }

  static const ParamItemDef Form[];
  TnClientDataSet salarios_{"SALARIOS"};
  TnClientDataSet eventos_{"EVENTOS"};
  TnClientDataSet datas_{"DATAS"};
};

const ParamItemDef TnTstDPReajusteGrade::Form[] = {
    {.Alias = "pPercentual", .Caption = "Percentual", .Value = "10", .Tipo = TnTipoValor::Decimal},
    {.Alias = "pDatas", .Caption = "Datas"},
};

std::span<const ParamItemDef> TnTstDPReajusteGrade::FormParams() const { return Form; }

PL_REGISTER_CLASS(TnTstDPReajusteGrade);

// A report of seven files (its parameters and six data sets, as a payslip's),
// written through the platform's report sink. pSinalNoArquivo=K sends the
// program SIGTERM right after its K-th file is renamed into place;
// pVerificarDepois=1 then checks for a stop after the report, as a screen
// with more work to do does.
class TnTstDPRelatorioArquivos : public TnDMDovodOroza {
 public:
  static void GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "04 Consultas";
    a.SetCaption("Relatório em Arquivos de Teste");
    a.MenuIndex = 6;
  }
  std::span<const ParamItemDef> FormParams() const override;

  void Executar() override {
    TnDMDovodOroza::Executar();
    std::vector<std::unique_ptr<TnClientDataSet>> conjuntos;
    std::vector<std::pair<std::string, const TnClientDataSet*>> dataSets;
    for (int i = 1; i <= 6; ++i) {
      auto ds = std::make_unique<TnClientDataSet>();
      ds->AddField("LINHA", ftInteger);
      ds->CreateDataSet();
      ds->AppendRecord({i});
      dataSets.emplace_back("cds" + IntToStr(i), ds.get());
      conjuntos.push_back(std::move(ds));
    }
    const int sinalNoArquivo = npqDovodOroza->Param("pSinalNoArquivo").GetAsInteger();
    int publicados = 0;
    if (sinalNoArquivo > 0)
      DefinirAoPublicarArquivo([&](const std::string&) {
        if (++publicados != sinalNoArquivo) return;
        ::kill(::getpid(), SIGTERM);
        // The signal is taken by the program's own thread: waited for, so
        // that it comes between this file and the next.
        while (SinalRecebido() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      });
    try {
      ExecutarRelatorio("tstRelatorio", dataSets);
    } catch (...) {
      DefinirAoPublicarArquivo(nullptr);
      throw;
    }
    DefinirAoPublicarArquivo(nullptr);
    if (npqDovodOroza->Param("pVerificarDepois").GetAsBoolean()) VerificarInterrupcao();
  }

 private:
  static const ParamItemDef Form[];
};

const ParamItemDef TnTstDPRelatorioArquivos::Form[] = {
    {.Alias = "pSinalNoArquivo",
     .Caption = "Sinal depois do arquivo",
     .Dicionario = "DICINTEIRO3",
     .Value = "0"},
    {.Alias = "pVerificarDepois",
     .Caption = "Verificar a interrupção depois",
     .Dicionario = "DICSIMNAO",
     .Value = "0"},
};

std::span<const ParamItemDef> TnTstDPRelatorioArquivos::FormParams() const { return Form; }

PL_REGISTER_CLASS(TnTstDPRelatorioArquivos);

// Two outside classes only recorded here, and a wizard whose pages are both.
PL_REGISTER_STANDIN(TnTstDMExternoUm);
PL_REGISTER_STANDIN(TnTstDMExternoDois);

class TnTstDPWizardExterno : public TnDMDovodOrozaWizard {
 public:
  void CriarListaDM() override {
    TnDMDovodOrozaWizard::CriarListaDM();
    AddDM("TnTstDMExternoUm", "Um", true, true);
    AddDM("TnTstDMExternoDois", "Dois", true, true);
  }
};

PL_REGISTER_CLASS(TnTstDPWizardExterno);
