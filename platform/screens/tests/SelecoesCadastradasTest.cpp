// A screen's typed selections and single codes of companies,
// establishments, contracts, periods and a processing group are read against
// their tables (establishments and
// contracts within the screen's companies) before the screen's work: one that names nothing is
// refused naming the item and what it held, the parts of a longer one that
// name nothing are warned, an empty item is not read.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Selecao.h"

using namespace pl;

namespace {

int gExecucoes = 0;

class TnTstDPSelecoesCadastradas : public TnDMDovodOroza {
 public:
  std::span<const ParamItemDef> FormParams() const override;
  void Executar() override {
    TnDMDovodOroza::Executar();
    ++gExecucoes;
  }

 private:
  static const ParamItemDef Form[];
};
const ParamItemDef TnTstDPSelecoesCadastradas::Form[] = {
    {.Alias = "pEmpresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
    {.Alias = "pFuncs", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr"},
    {.Alias = "pEstabs", .Caption = "Estabelecimentos", .Dicionario = "DICCODIGOESTABS"},
    {.Alias = "pGrupo", .Caption = "Grupo", .Dicionario = "CodigoGrupoProc"},
    // One code, typed as a whole number or a text: read as a selection is.
    {.Alias = "pEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pContrato", .Caption = "Contrato", .Dicionario = "CodigoFuncContr", .Tipo = TnTipoValor::Texto},
    {.Alias = "pPeriodo", .Caption = "Período", .Dicionario = "CodigoPerCalculo", .Tipo = TnTipoValor::Inteiro},
    // Disabled (filled by the screen): read all the same.
    {.Alias = "pPeriodoFixo", .Caption = "Período fixo", .Dicionario = "CodigoPerCalculo", .Enabled = false,
     .Tipo = TnTipoValor::Inteiro},
    // Hidden: the screen's own, set by its code ("0" for none).
    {.Alias = "pPropria", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Visible = false},
};
std::span<const ParamItemDef> TnTstDPSelecoesCadastradas::FormParams() const { return Form; }
PL_REGISTER_CLASS(TnTstDPSelecoesCadastradas);

// A screen whose company item filters rows of its own table, where codes
// registered nowhere stand: the item is left to it.
class TnTstDPSelecoesProprias : public TnTstDPSelecoesCadastradas {
 public:
  bool ConferirSelecaoDoItem(const TnpqParamItem& item) const override { return item.Alias != "pEmpresas"; }
};
PL_REGISTER_CLASS(TnTstDPSelecoesProprias);

// A screen whose Executar replaces the inherited step (a report reading its
// items at once): the host checks its selections all the same.
class TnTstDPSelecoesSemHeranca : public TnTstDPSelecoesCadastradas {
 public:
  void Executar() override { ++gExecucoes; }
};
PL_REGISTER_CLASS(TnTstDPSelecoesSemHeranca);

// Items another disables or clears, and one the screen always disables.
class TnTstDPItensDesabilitados : public TnDMDovodOroza {
 public:
  std::span<const ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    TnDMDovodOroza::Executar();
    ++gExecucoes;
  }

 private:
  static constexpr ParamItemDef Form[] = {
      {.Alias = "pModo", .Caption = "Modo", .CtrlType = ntcComboBox, .CtrlNameValues = "Um=1;Dois=2;"},
      {.Alias = "pA", .Caption = "Valor A", .Tipo = TnTipoValor::Inteiro, .ExprEnabled = "IGUAL(PMODO, 1)"},
      {.Alias = "pB", .Caption = "Valor B", .Tipo = TnTipoValor::Inteiro, .ExprClear = "IGUAL(PMODO, 2)"},
      // Filled by the screen and read by it: a value typed into it stays,
      // but for one the selection gives it.
      {.Alias = "pFixo", .Caption = "Fixo", .Enabled = false, .Value = "5", .Tipo = TnTipoValor::Inteiro},
      // Declared always disabled and filled by the screen: no value typed
      // but the one it holds, or the selection's.
      {.Alias = "pConstante", .Caption = "Constante", .Value = "5", .Tipo = TnTipoValor::Inteiro,
       .ExprEnabled = "NOT(1)"},
      // Always disabled, but a selection's name: the company of a run
      // without a selection.
      {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Tipo = TnTipoValor::Inteiro, .ExprEnabled = "NOT(1)"},
  };
};
PL_REGISTER_CLASS(TnTstDPItensDesabilitados);

// A module's selection that takes the company only.
class TnTstDPSelecaoDaEmpresa : public TnDMSelecao {
 public:
  void SetarValor(std::string_view nome, std::string_view) override {
    if (!SameText(nome, "CodigoEmpresa"))
      throw EnParam(std::string(nome), "Parâmetro de seleção desconhecido");
  }
  void DepoisConfirmacao() override {}
};
PL_REGISTER_CLASS(TnTstDPSelecaoDaEmpresa);

class SelecoesCadastradas : public ::testing::Test {
 protected:
  void SetUp() override {
    banco_ = TBancoTeste::Novo(TTipoCon::FireBird);
    banco_->Abrir();
    TTransacao t;
    for (int e : {1, 2, 3})
      ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, 'E')", Variant(e));
    ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM)"
        " VALUES (1, 7, 1, 1, DATE '2024-01-02')");
    ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (2, 4, 'Filial')");
    ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (5, 2)");
    ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) "
                      "VALUES (2, 8, 60, DATE '2025-08-01')");
    t.Commit();
    gExecucoes = 0;
  }
  void TearDown() override {
    FecharConexao();
    banco_.reset();
  }

  std::unique_ptr<TBancoTeste> banco_;
};

TEST_F(SelecoesCadastradas, ASelectionThatNamesNothingIsRefusedBeforeTheWorkAndALongerOneWarns) {
  struct Caso {
    const char* alias;
    const char* valor;
    const char* recusa;              // "" when the run goes on
    std::vector<std::string> avisos;  // of a run that goes on
    const char* empresas = "";        // the screen's companies, when set
  } casos[] = {
      {"pEmpresas", "", "", {}},  // empty: all, as before
      {"pEmpresas", "1..2;3", "", {}},
      {"pEmpresas", "..5", "", {}},
      {"pEmpresas", "987654", "Empresas: nenhuma empresa cadastrada em 987654", {}},
      {"pEmpresas", "9..4", "Empresas: nenhuma empresa cadastrada em 9..4 (faixa com o início maior que o fim)", {}},
      {"pEmpresas", "-5", "Empresas: nenhuma empresa cadastrada em -5", {}},
      {"pEmpresas", ";;", "Empresas: nenhum código em \";;\"", {}},
      {"pEmpresas", "4..9; 0", "Empresas: nenhuma empresa cadastrada em 4..9; 0", {}},
      {"pEmpresas",
       "2;987654;3..1",
       "",
       {"Empresas: nenhuma empresa cadastrada em 987654; ficou de fora, as demais seguem.",
        "Empresas: nenhuma empresa cadastrada em 3..1 (faixa com o início maior que o fim); ficou de fora, as "
        "demais seguem."}},
      {"pFuncs", "7", "", {}},
      {"pFuncs", "7", "", {}, "1..2"},
      {"pFuncs", "8", "Funcionários: nenhum contrato cadastrado em 8", {}},
      {"pFuncs", "7", "Funcionários: nenhum contrato cadastrado em 7 na empresa 2", {}, "2"},
      {"pFuncs", "7..9", "Funcionários: nenhum contrato cadastrado em 7..9 nas empresas 2;3", {}, "2;3"},
      {"pFuncs",
       "7;999",
       "",
       {"Funcionários: nenhum contrato cadastrado em 999 na empresa 1; ficou de fora, as demais seguem."},
       "1"},
      {"pEstabs", "4", "", {}, "2"},
      {"pEstabs", "4", "Estabelecimentos: nenhum estabelecimento cadastrado em 4 na empresa 1", {}, "1"},
      {"pEstabs", "999", "Estabelecimentos: nenhum estabelecimento cadastrado em 999", {}},
      {"pEstabs",
       "4;999",
       "",
       {"Estabelecimentos: nenhum estabelecimento cadastrado em 999 na empresa 2; ficou de fora, as demais "
        "seguem."},
       "2"},
      {"pEmpresas", "0", "", {}},  // no company, as a screen's default
      {"pGrupo", "5", "", {}},
      {"pGrupo", "0", "", {}},  // no group
      {"pGrupo", "77", "Grupo: nenhuma empresa no grupo de processamento 77", {}},
      {"pEmpresa", "987654", "Empresa: nenhuma empresa cadastrada em 987654", {}},
      {"pEmpresa", "-5", "Empresa: nenhuma empresa cadastrada em -5", {}},
      {"pEmpresa", "3", "", {}},
      {"pEmpresa", "0", "", {}},  // no company
      {"pContrato", "8", "Contrato: nenhum contrato cadastrado em 8", {}},
      {"pContrato", "7", "Contrato: nenhum contrato cadastrado em 7 na empresa 2", {}, "2"},
      {"pContrato", "7", "", {}, "1"},
      {"pContrato", "abc", "Contrato: Seleção inválida \"abc\": \"abc\" não é um código numérico", {}},
      {"pPeriodo", "8", "", {}, "2"},
      {"pPeriodo", "8", "Período: nenhum período de cálculo cadastrado em 8 na empresa 1", {}, "1"},
      {"pPeriodo", "987654", "Período: nenhum período de cálculo cadastrado em 987654", {}},
      {"pPeriodoFixo", "8", "Período fixo: nenhum período de cálculo cadastrado em 8 na empresa 3", {}, "3"},
      {"pPropria", "0", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.alias) + "=" + c.valor);
    gExecucoes = 0;
    std::vector<std::pair<std::string, std::string>> valores{{c.alias, c.valor}};
    if (*c.empresas != '\0') valores.emplace_back("pEmpresas", c.empresas);
    const TnResultadoExecucao r = ExecutarTela({"TnTstDPSelecoesCadastradas", valores});
    std::vector<std::string> avisos;
    for (const auto& [tipo, texto] : r.Mensagens)
      if (tipo == ntMsgAviso) avisos.push_back(texto);
    if (*c.recusa != '\0') {
      EXPECT_EQ(r.Codigo, csParametro) << r.Mensagem;
      EXPECT_EQ(r.Alias, c.alias);
      EXPECT_EQ(r.Mensagem, c.recusa);
      EXPECT_EQ(gExecucoes, 0);
    } else {
      EXPECT_EQ(r.Codigo, csConcluido) << r.Mensagem;
      EXPECT_EQ(gExecucoes, 1);
      EXPECT_EQ(avisos, c.avisos);
    }
  }
  for (const auto& [alias, valor, codigo] : {std::tuple{"pEmpresas", "987654", csConcluido},
                                             std::tuple{"pGrupo", "77", csParametro}}) {
    const TnResultadoExecucao r = ExecutarTela({"TnTstDPSelecoesProprias", {{alias, valor}}});
    EXPECT_EQ(r.Codigo, codigo) << alias << ": " << r.Mensagem;
  }
  // A screen without the inherited step: refused before its work, warned once.
  gExecucoes = 0;
  TnResultadoExecucao s = ExecutarTela({"TnTstDPSelecoesSemHeranca", {{"pFuncs", "8"}}});
  EXPECT_EQ(s.Codigo, csParametro);
  EXPECT_EQ(s.Mensagem, "Funcionários: nenhum contrato cadastrado em 8");
  EXPECT_EQ(gExecucoes, 0);
  s = ExecutarTela({"TnTstDPSelecoesSemHeranca", {{"pEmpresas", "2;987654"}}});
  EXPECT_EQ(s.Codigo, csConcluido) << s.Mensagem;
  EXPECT_EQ(gExecucoes, 1);
  int avisos = 0;
  for (const auto& [tipo, texto] : s.Mensagens) avisos += tipo == ntMsgAviso;
  EXPECT_EQ(avisos, 1);
  // The inherited step after the host's check warns no second time.
  s = ExecutarTela({"TnTstDPSelecoesCadastradas", {{"pEmpresas", "2;987654"}}});
  avisos = 0;
  for (const auto& [tipo, texto] : s.Mensagens) avisos += tipo == ntMsgAviso;
  EXPECT_EQ(avisos, 1);
  // Without a company item of its own, the screen works on the selection's company.
  SetarValorExternalVar("gCodigoEmpresa", "2");
  const TnResultadoExecucao r = ExecutarTela({"TnTstDPSelecoesCadastradas", {{"pFuncs", "7"}}});
  RemoverExternalVar("gCodigoEmpresa");
  EXPECT_EQ(r.Codigo, csParametro);
  EXPECT_EQ(r.Mensagem, "Funcionários: nenhum contrato cadastrado em 7 na empresa 2");
}

// A value typed into an item another disables, or its clear expression
// empties, is refused naming both, whatever the order typed; an item the
// screen itself disables keeps what is typed, unless the selection gives
// it a value: only that one is taken. One declared always disabled takes
// only the value it holds, or the selection's (an empty one refused): a
// selection's name with no selection takes what is typed.
TEST_F(SelecoesCadastradas, AValueInAnItemAnotherDisablesIsRefusedNamingBoth) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> valores;
    const char* alias;   // refused item, "" when the run goes on
    const char* recusa;
  } casos[] = {
      {{{"pModo", "1"}, {"pA", "3"}}, "", ""},
      {{{"pModo", "2"}, {"pA", "3"}},
       "pA",
       "Valor A: o valor \"3\" não pode ser informado: o item fica desabilitado com pModo=2 (Modo)."},
      {{{"pA", "3"}, {"pModo", "2"}},
       "pA",
       "Valor A: o valor \"3\" não pode ser informado: o item fica desabilitado com pModo=2 (Modo)."},
      {{{"pB", "4"}, {"pModo", "2"}},
       "pB",
       "Valor B: o valor \"4\" não pode ser informado: o item é limpo com pModo=2 (Modo)."},
      {{{"pModo", "1"}, {"pB", "4"}}, "", ""},
      {{{"pFixo", "7"}}, "", ""},
      {{{"pConstante", "7"}},
       "pConstante",
       "Constante: o valor \"7\" não pode ser informado: o item fica sempre desabilitado nesta tela."},
      {{{"pConstante", "05"}}, "", ""},  // the value it holds
      {{{"pConstante", ""}}, "", ""},    // nothing typed into it
      {{{"pCodigoEmpresa", "3"}},
       "pCodigoEmpresa",
       "Empresa: o valor \"3\" não pode ser informado: o item fica sempre desabilitado nesta tela."},
      {{{"pModo", "2"}, {"pA", ""}}, "", ""},  // nothing typed into it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.recusa);
    gExecucoes = 0;
    const TnResultadoExecucao r = ExecutarTela({"TnTstDPItensDesabilitados", c.valores});
    if (*c.alias != '\0') {
      EXPECT_EQ(r.Codigo, csParametro) << r.Mensagem;
      EXPECT_EQ(r.Alias, c.alias);
      EXPECT_EQ(r.Mensagem, c.recusa);
      EXPECT_EQ(gExecucoes, 0);
    } else {
      EXPECT_EQ(r.Codigo, csConcluido) << r.Mensagem;
      EXPECT_EQ(gExecucoes, 1);
    }
  }
  // A name a module's selection takes, with no selection confirmed: the
  // item takes what is typed.
  RegistrarClasseSelecao("TesteItens", "TnTstDPSelecaoDaEmpresa");
  {
    gExecucoes = 0;
    const TnResultadoExecucao r = ExecutarTela({"TnTstDPItensDesabilitados", {{"pCodigoEmpresa", "3"}}});
    EXPECT_EQ(r.Codigo, csConcluido) << r.Mensagem;
    EXPECT_EQ(gExecucoes, 1);
  }
  RemoverClasseSelecao("TesteItens");
  // The selection gives the item its value: another is refused, whatever
  // else is typed, an empty one too; the selection's own, however written,
  // is taken.
  SetarValorExternalVar("gFixo", "5");
  for (const auto& [valores, recusa] :
       {std::pair<std::vector<std::pair<std::string, std::string>>, bool>{{{"pFixo", "7"}}, true},
        {{{"pModo", "2"}, {"pFixo", "8"}}, true},
        {{{"pFixo", "05"}}, false}}) {
    SCOPED_TRACE(valores.back().second);
    gExecucoes = 0;
    const TnResultadoExecucao r = ExecutarTela({"TnTstDPItensDesabilitados", valores});
    if (recusa) {
      EXPECT_EQ(r.Codigo, csParametro) << r.Mensagem;
      EXPECT_EQ(r.Alias, "pFixo");
      EXPECT_EQ(r.Mensagem, "Fixo: o valor \"" + valores.back().second +
                                "\" não pode ser informado: o item fica desabilitado nesta tela, com o valor "
                                "da seleção (5).");
      EXPECT_EQ(gExecucoes, 0);
    } else {
      EXPECT_EQ(r.Codigo, csConcluido) << r.Mensagem;
      EXPECT_EQ(gExecucoes, 1);
    }
  }
  RemoverExternalVar("gFixo");
  // Emptied, one declared always disabled would go without the selection's.
  SetarValorExternalVar("gConstante", "4");
  gExecucoes = 0;
  const TnResultadoExecucao r = ExecutarTela({"TnTstDPItensDesabilitados", {{"pConstante", ""}}});
  RemoverExternalVar("gConstante");
  EXPECT_EQ(r.Codigo, csParametro) << r.Mensagem;
  EXPECT_EQ(r.Mensagem,
            "Constante: o valor \"\" não pode ser informado: o item fica desabilitado nesta tela, com o valor da "
            "seleção (4).");
  EXPECT_EQ(gExecucoes, 0);
}

}  // namespace
