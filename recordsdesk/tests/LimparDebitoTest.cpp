// The clean-up of generated debits on both databases, through small
// subclasses of the base for the federal, GPS, FGTS and union-contribution
// tables: the safety checks per holder, the deletion with what hangs on the
// debits, the protocol question and the run's single transaction.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoBase.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::ParamItemDef;
using pl::VarArrayOf;
using pl::Variant;

#define LIMPDEB_ITENS_COMUNS                                                                    \
  {.Alias = "pCodigoGrupoProc", .Caption = "Grupo"}, {.Alias = "pCodigoEmpresa", .Caption = "Empresas"}, \
      {.Alias = "pCodigoEstab", .Caption = "Estabelecimentos"},                                 \
      {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA"},            \
      {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA"},                \
      {.Alias = "pValorMinimo", .Caption = "Valor mínimo"}, {.Alias = "pValorMaximo", .Caption = "Valor máximo"}, \
      {.Alias = "pCodigoImposto", .Caption = "Imposto"}, {.Alias = "pVariacaoImposto", .Caption = "Variação"}, \
      {.Alias = "pExecucaoExterna", .Caption = "Externa", .Value = "False"}

const ParamItemDef kFormFederal[] = {LIMPDEB_ITENS_COMUNS, {.Alias = "pIndApuracao", .Caption = "Ind", .Value = "3"}};
const ParamItemDef kFormGPS[] = {LIMPDEB_ITENS_COMUNS, {.Alias = "pTipoGPS1", .Caption = "Tipos GPS"},
                                 {.Alias = "pCodigoPerCalculo", .Caption = "Período"}};
const ParamItemDef kFormFGTS[] = {LIMPDEB_ITENS_COMUNS, {.Alias = "pCodigoPerCalculo", .Caption = "Período"},
                                  {.Alias = "pTipoFGTS", .Caption = "Tipo FGTS"},
                                  {.Alias = "pCodigoFPAS", .Caption = "FPAS"}};
const ParamItemDef kFormSindical[] = {LIMPDEB_ITENS_COMUNS, {.Alias = "pCodigoFuncContr", .Caption = "Contratos"},
                                      {.Alias = "pCodigoTerc", .Caption = "Terceiros"}};

struct TCfgLimpeza {
  const char* debito;
  const char* credito;
  const char* indev;
  const char* chave;
  int tipo;
  std::span<const ParamItemDef> form;
};
const TCfgLimpeza kFederal{"DEBITOFEDERAL", "CREDITOFEDERAL", "CREDITOINDEVFEDERAL", "CHAVEDEBITOFED", 1, kFormFederal};
const TCfgLimpeza kGPS{"DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 1, kFormGPS};
const TCfgLimpeza kFGTS{"DEBITOFGTS", "CREDITOFGTS", "", "CHAVEDEBITOFGTS", 1, kFormFGTS};
const TCfgLimpeza kSindContrato{"DEBITOSINDICAL", "CREDITOSINDICAL", "", "CHAVEDEBITOSIND", 2, kFormSindical};
const TCfgLimpeza kSindTerceiro{"DEBITOSINDICAL", "CREDITOSINDICAL", "", "CHAVEDEBITOSIND", 3, kFormSindical};

class TLimpDebTeste : public TnMoxDPLimparDebitoBase {
 public:
  explicit TLimpDebTeste(const TCfgLimpeza& c = kFederal) : c_(c) { AfterConstruction(); }
  ~TLimpDebTeste() override { BeforeDestruction(); }
  std::span<const ParamItemDef> FormParams() const override { return c_.form; }

  std::string Rodar(const std::map<std::string, std::string>& valores) {
    Item("pDataInicial").SetAsString("01/06/2025");
    Item("pDataFinal").SetAsString("30/06/2025");
    for (const auto& [k, v] : valores) Item(k).SetAsString(v);
    Executar();
    return MsgTreeProprio().ParaTexto();
  }
  bool Saida(const char* alias) { return GetParamBool(alias); }

  std::function<void(const pl::TFiltroBaixaAutomatica&)> aoRegistrar;
  std::vector<std::string> compensacoesLimpas;
  bool compensacaoReal = false;

 protected:
  std::string GetNomeTabelaDebito() override { return c_.debito; }
  std::string GetNomeTabelaCredito() override { return c_.credito; }
  std::string GetNomeTabelaCreditoIndev() override { return c_.indev; }
  std::string GetCampoChaveDebito() override { return c_.chave; }
  int GetTipoLimpeza() override { return c_.tipo; }
  void LimparCompensacaoINSS(pl::TnClientDataSet& d, int e, int s) override {
    compensacoesLimpas.push_back(d.FieldByName("CHAVEDEBITOGPS")->AsString());
    if (compensacaoReal) TnMoxDPLimparDebitoBase::LimparCompensacaoINSS(d, e, s);
  }
  void RegistrarOcorrenciaBaixa(const pl::TFiltroBaixaAutomatica& f) override {
    if (aoRegistrar) aoRegistrar(f);
    TnMoxDPLimparDebitoBase::RegistrarOcorrenciaBaixa(f);
  }

 private:
  TCfgLimpeza c_;
};

class LimpDebBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    for (int e : {1, 2}) Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({e, "Empresa " + std::to_string(e)}));
    for (auto [e, s] : {std::pair{1, 1}, {1, 2}, {2, 1}})
      Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB",
              VarArrayOf({e, s, "Estab " + std::to_string(s), "Apelido"}));
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::ControleUsuario()->Restaurar();
    BancoRegras::TearDown();
  }
  // A federal debit; origin null for a typed one.
  static void DebFed(int empresa, int chave, int estab, Variant lcto, Variant origem, int situacao = 1,
                     Variant acum = Variant::Null(), double indevido = 0, int imposto = 1082,
                     Variant protocolo = Variant::Null()) {
    Inserir("DEBITOFEDERAL",
            "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, FORMAPAGAMENTO, DATALCTOCTR, "
            "VALORDEBITO, VALORINDEVIDO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM, CHAVEACUM, CODIGOPROTOCOLO",
            VarArrayOf({empresa, chave, estab, imposto, 1, 1, lcto, 100.0, indevido, D(2025, 7, 18), situacao, origem,
                        acum, protocolo}));
  }
  static std::string Coluna(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) r += (r.empty() ? "" : ",") + ds->Fields(0)->AsString();
    return r;
  }
};

bool Tem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// Later generated debits block a holder, typed ones do not; credits block
// only when linked to a debit that is no longer open.
TEST_P(LimpDebBanco, LimpDebVerificacoesPorTitular) {
  // company 1 estab 1: a generated debit in July blocks
  DebFed(1, 1, 1, D(2025, 6, 1), "MOX-DCTFWEB");
  DebFed(1, 2, 1, D(2025, 7, 1), "MOX-DCTFWEB");
  // company 1 estab 2: a typed debit in July (empty origin) does not
  DebFed(1, 3, 2, D(2025, 6, 1), "MOX-DCTFWEB");
  DebFed(1, 4, 2, D(2025, 7, 1), "");
  DebFed(1, 5, 2, D(2025, 8, 1), Variant::Null());
  // company 2: a credit of a compensated debit blocks
  DebFed(2, 6, 1, D(2025, 6, 1), "MOX-DCTFWEB", 2);
  Inserir("CREDITOFEDERAL", "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, SEQ, VALORCREDITO",
          VarArrayOf({2, 6, 1, 1, 50.0}));
  TLimpDebTeste t;
  const std::string arvore = t.Rodar({{"pCodigoEmpresa", "1..2"}});
  SCOPED_TRACE(arvore);
  EXPECT_TRUE(Tem(arvore, "0001 - Estab 1 - Apelido"));
  EXPECT_TRUE(Tem(arvore, "Existem débitos posteriores ao período de limpeza."));
  EXPECT_TRUE(Tem(arvore, "Existem créditos vinculados no período de limpeza."));
  EXPECT_TRUE(Tem(arvore, "Débitos excluídos: 1"));
  EXPECT_TRUE(Tem(arvore, "Tempo decorrido: "));
  EXPECT_TRUE(t.Saida("rTemCredito"));
  EXPECT_EQ(Coluna("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL ORDER BY CODIGOEMPRESA, CHAVEDEBITOFED"), "1,2,4,5,6");

  // The same credit on an open debit (situation 1) does not block.
  pl::ExecutarSQLDireto("UPDATE DEBITOFEDERAL SET SITUACAODEBITO = 1 WHERE CODIGOEMPRESA = 2");
  TLimpDebTeste t2;
  const std::string a2 = t2.Rodar({{"pCodigoEmpresa", "2"}});
  SCOPED_TRACE(a2);
  EXPECT_FALSE(t2.Saida("rTemCredito"));
  EXPECT_TRUE(Tem(a2, "Débitos excluídos: 1"));
  EXPECT_EQ(Contar("DEBITOFEDERAL", "CODIGOEMPRESA = 2"), 0);
}

// The deletion frees what the debits gathered and what they used, deletes the
// period's undue credits and registers the write-off occurrences.
TEST_P(LimpDebBanco, LimpDebExclusaoLiberaAcumulosECreditos) {
  DebFed(1, 10, 1, D(2025, 6, 1), "MOX-IRRF(EMP)", 1, Variant::Null(), 5.0);
  DebFed(1, 11, 1, D(2025, 6, 1), "MOX-IRRF(EMP)", 1, "1|99", 0, 1099);
  DebFed(1, 12, 1, D(2025, 6, 1), Variant::Null());  // typed: stays
  DebFed(1, 5, 1, D(2025, 5, 1), "MOX-IRRF(EMP)", 1, "1|10");  // released
  DebFed(1, 6, 1, D(2025, 5, 1), "MOX-IRRF(EMP)", 1, "10");    // the GPS form of the key: stays
  DebFed(1, 7, 2, D(2025, 5, 1), "MOX-IRRF(EMP)", 1, "1|10");  // another establishment: stays
  DebFed(1, 8, 1, D(2025, 5, 1), "MOX-IRRF(EMP)", 1, "1|11");  // gathered by an accumulated debit: stays
  DebFed(1, 99, 1, D(2025, 7, 1), Variant::Null());
  for (auto [k, mes, imposto] : {std::tuple{1, 5, 1082}, {2, 4, 1082}, {3, 5, 1099}})
    Inserir("CREDITOINDEVFEDERAL",
            "CODIGOEMPRESA, CHAVECREDITOINDEV, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, CHAVEDEBITOFED",
            VarArrayOf({1, k, 1, D(2025, mes, 1), imposto, 1, 10}));
  Inserir("CREDITOINDEVFEDERAL", "CODIGOEMPRESA, CHAVECREDITOINDEV, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO",
          VarArrayOf({1, 4, 1, D(2025, 6, 1), 1082}));
  Inserir("INFORMERENDIMENTOOUTREND", "CODIGOEMPRESA, ANOBASE, CODIGOFUNCCONTR, SEQ, CHAVEDEBITOFED",
          VarArrayOf({1, 2025, 1, 1, 10}));

  TLimpDebTeste t;
  const std::string arvore = t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}});
  SCOPED_TRACE(arvore);
  EXPECT_TRUE(Tem(arvore, "Débitos excluídos: 2"));
  EXPECT_EQ(Coluna("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL ORDER BY CHAVEDEBITOFED"), "5,6,7,8,12,99");
  EXPECT_EQ(Coluna("SELECT COALESCE(CHAVEACUM, '-') FROM DEBITOFEDERAL WHERE CHAVEDEBITOFED IN (5,6,7,8) "
                   "ORDER BY CHAVEDEBITOFED"),
            "-,10,1|10,1|11");
  // the month before's undue credit of the same tax is released; April's and
  // another tax's stay linked; the period's own is deleted
  EXPECT_EQ(Coluna("SELECT COALESCE(CHAVEDEBITOFED, 0) FROM CREDITOINDEVFEDERAL ORDER BY CHAVECREDITOINDEV"),
            "0,10,10");
  EXPECT_EQ(Coluna("SELECT COALESCE(CHAVEDEBITOFED, 0) FROM INFORMERENDIMENTOOUTREND"), "0");
  const auto filtros = t.ControleBaixas().Filtros();
  ASSERT_EQ(filtros.size(), 2u);
  EXPECT_EQ(filtros[0].CodigoImposto, 1099);  // highest key first
  EXPECT_EQ(filtros[1].CodigoImposto, 1082);
  EXPECT_EQ(filtros[1].DataVencimento, pl::EncodeDate(2025, 7, 18));
  EXPECT_EQ(filtros[1].DataInicial, pl::EncodeDate(2025, 6, 1));
  EXPECT_EQ(filtros[1].DataFinal, pl::EncodeDate(2025, 6, 30));
}

// What the run writes in the tree: nothing for an empty selection or a
// holder with only typed debits, and under the caller's node when it runs
// on behalf of another process.
TEST_P(LimpDebBanco, LimpDebNosDaArvore) {
  {
    TLimpDebTeste t;
    const std::string a = t.Rodar({{"pCodigoEmpresa", "99"}});
    EXPECT_EQ(t.MsgTreeProprio().Filhos().size(), 1u) << a;
    EXPECT_TRUE(Tem(a, "Tempo decorrido: ")) << a;
  }
  DebFed(1, 1, 1, D(2025, 6, 1), Variant::Null());
  {
    TLimpDebTeste t;
    const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}});
    EXPECT_EQ(t.MsgTreeProprio().Filhos().size(), 1u) << a;
    EXPECT_EQ(Contar("DEBITOFEDERAL"), 1);
    EXPECT_EQ(t.Deletar(1, 1, 0, 0), 0);
  }
  DebFed(1, 2, 1, D(2025, 6, 1), "MOX-DCTFWEB");
  {
    TLimpDebTeste t;
    const pl::TnNoMsg pai = t.MsgTree(pl::ntMsgConfirmacao, "Cálculo IRRF");
    t.SetEmpItemPai(pai);
    const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}, {"pExecucaoExterna", "True"}});
    SCOPED_TRACE(a);
    EXPECT_EQ(t.MsgTreeProprio().Filhos().size(), 1u);
    ASSERT_EQ(t.MsgTreeProprio().Filhos(pai).size(), 1u);
    EXPECT_EQ(t.MsgTreeProprio().No(t.MsgTreeProprio().Filhos(pai)[0])->Texto, "Débitos excluídos: 1");
    EXPECT_FALSE(Tem(a, "Tempo decorrido"));
  }
}

// A processing group stands for the typed companies; a user without rights
// on a company skips it and the others go on; a selection the interval
// filter refuses ends the run before anything is read.
TEST_P(LimpDebBanco, LimpDebGrupoDireitosESelecaoInvalida) {
  DebFed(1, 1, 1, D(2025, 6, 1), "MOX-DCTFWEB");
  DebFed(2, 2, 1, D(2025, 6, 1), "MOX-DCTFWEB");
  Inserir("GRUPOEMPRESA", "CODIGOGRUPOPROC, CODIGOEMPRESAPROC", VarArrayOf({7, 2}));
  {
    TLimpDebTeste t;
    const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoGrupoProc", "7"}});
    EXPECT_EQ(Coluna("SELECT CODIGOEMPRESA FROM DEBITOFEDERAL"), "1") << a;
  }
  DebFed(2, 3, 1, D(2025, 6, 1), "MOX-DCTFWEB");
  pl::ControleUsuario()->SetRegraAcao([](int empresa, int, pl::TDateTime, pl::TDateTime) {
    return empresa == 1 ? std::string("Usuário sem acesso à empresa 1.") : std::string();
  });
  {
    TLimpDebTeste t;
    const std::string a = t.Rodar({{"pCodigoEmpresa", "1..2"}});
    SCOPED_TRACE(a);
    EXPECT_TRUE(Tem(a, "Usuário sem acesso à empresa 1."));
    EXPECT_EQ(Coluna("SELECT CODIGOEMPRESA FROM DEBITOFEDERAL"), "1");
  }
  pl::ControleUsuario()->Restaurar();
  TLimpDebTeste t;
  const std::string msg = teste_regras::MensagemDe([&] { t.Rodar({{"pCodigoEstab", "1;x"}}); });
  EXPECT_FALSE(msg.empty());
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 1);
  EXPECT_TRUE(t.MsgTreeProprio().IsEmpty());
}

// A deletion the table refuses (the debit went away meanwhile) raises and
// leaves no holder's deletions behind.
TEST_P(LimpDebBanco, LimpDebExclusaoRecusadaDesfazARodada) {
  DebFed(1, 1, 1, D(2025, 6, 1), "MOX-DCTFWEB");
  DebFed(1, 2, 2, D(2025, 6, 1), "MOX-DCTFWEB");
  DebFed(1, 3, 2, D(2025, 5, 1), "MOX-DCTFWEB", 1, "1|2");
  TLimpDebTeste t;
  t.aoRegistrar = [](const pl::TFiltroBaixaAutomatica& f) {
    if (f.CodigoEstab == 2) pl::ExecutarSQLDireto("DELETE FROM DEBITOFEDERAL WHERE CHAVEDEBITOFED = 2");
  };
  const std::string msg = teste_regras::MensagemDe([&] { t.Rodar({{"pCodigoEmpresa", "1"}}); });
  EXPECT_TRUE(Tem(msg, "Não foi possível excluir o débito 2 de DEBITOFEDERAL")) << msg;
  EXPECT_EQ(Coluna("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL ORDER BY CHAVEDEBITOFED"), "1,2,3");
  EXPECT_EQ(Coluna("SELECT CHAVEACUM FROM DEBITOFEDERAL WHERE CHAVEDEBITOFED = 3"), "1|2");
}

// Settled protocol items: declining deletes nothing and says so; going on
// lists each settled item once and cancels the items and the protocol.
TEST_P(LimpDebBanco, LimpDebProtocoloBaixado) {
  DebFed(1, 1, 1, D(2025, 6, 1), "MOX-DCTFWEB", 1, Variant::Null(), 0, 1082, 50);
  DebFed(1, 2, 1, D(2025, 6, 1), "MOX-DCTFWEB", 1, Variant::Null(), 0, 1082, 50);
  Inserir("PROTOCOLO", "CODIGOPROTOCOLO, CODIGOEMPRESA, CODIGOESTAB, DATAHORABAIXA, CANCELADO",
          VarArrayOf({50, 1, 1, Variant::FromDate(pl::EncodeDate(2025, 7, 2)), "0"}));
  for (int seq : {1, 2})
    Inserir("PROTOCOLOITEM", "CODIGOPROTOCOLO, SEQITEMPRO, CODIGOIMPOSTO, VARIACAOIMPOSTO, VENCIMENTO, CANCELADO",
            VarArrayOf({50, seq, 1082, 1, D(2025, 7, 18), "0"}));
  int perguntas = 0;
  // unattended (--no): the question takes "Cancelar"
  pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nao);
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& r) {
    if (Tem(r.Texto, "protocolo já baixado")) ++perguntas;
  });
  {
    TLimpDebTeste t;
    const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}});
    SCOPED_TRACE(a);
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(t.Saida("pTemProtocolo"));
    EXPECT_FALSE(Tem(a, "Protocolo: "));
    EXPECT_EQ(Contar("DEBITOFEDERAL"), 2);
    EXPECT_EQ(Contar("PROTOCOLOITEM", "CANCELADO = '1'"), 0);
  }
  perguntas = 0;
  pl::TnRespostasDialogo::Instancia().Adicionar("protocolo já baixado", "Continuar");
  TLimpDebTeste t;
  const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}});
  SCOPED_TRACE(a);
  EXPECT_EQ(perguntas, 1);
  EXPECT_FALSE(t.Saida("pTemProtocolo"));
  EXPECT_TRUE(Tem(a, "Relação dos Protocolos Vinculados no período de limpeza:"));
  // one line per debit: the two items of the same tax are listed once
  std::size_t linhas = 0;
  for (std::size_t p = a.find("Protocolo: 50"); p != std::string::npos; p = a.find("Protocolo: 50", p + 1)) ++linhas;
  EXPECT_EQ(linhas, 2u);
  EXPECT_TRUE(Tem(a, "Protocolo: 50, N° Debito: 1, Imposto: 1082, Variação: 1, Vencimento: 18/07/2025"));
  EXPECT_TRUE(Tem(a, "Débitos excluídos: 2"));
  EXPECT_EQ(Contar("PROTOCOLOITEM", "CANCELADO = '1'"), 2);
  EXPECT_EQ(Contar("PROTOCOLO", "CANCELADO = '1'"), 1);
}

// GPS: the selected types narrow the later-debit search, a debit gathers by
// its key alone and each deleted debit's compensations are cleaned.
TEST_P(LimpDebBanco, LimpDebGPSChaveSozinhaETipos) {
  auto gps = [](int chave, Variant lcto, int tipo, Variant acum = Variant::Null()) {
    Inserir("DEBITOGPS",
            "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
            "CHAVEACUM, VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM",
            VarArrayOf({chave, 1, 1, lcto, tipo, 2100, 1, acum, 80.0, D(2025, 7, 20), 1, "MOX-GPS"}));
  };
  gps(10, D(2025, 6, 1), 1);
  gps(11, D(2025, 7, 1), 2);  // later, of another type
  gps(5, D(2025, 5, 1), 1, "10");
  gps(6, D(2025, 5, 1), 1, "1|10");
  TLimpDebTeste t(kGPS);
  const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", "1"}});
  SCOPED_TRACE(a);
  EXPECT_TRUE(Tem(a, "Débitos excluídos: 1"));
  EXPECT_EQ(t.compensacoesLimpas, std::vector<std::string>{"10"});
  EXPECT_EQ(Coluna("SELECT COALESCE(CHAVEACUM, '-') FROM DEBITOGPS WHERE CHAVEDEBITOGPS IN (5, 6) "
                   "ORDER BY CHAVEDEBITOGPS"),
            "-,1|10");
  // without the type filter the July debit blocks
  gps(12, D(2025, 6, 1), 1);
  TLimpDebTeste t2(kGPS);
  const std::string a2 = t2.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", ""}});
  EXPECT_TRUE(Tem(a2, "Existem débitos posteriores ao período de limpeza.")) << a2;
  EXPECT_EQ(Contar("DEBITOGPS", "CHAVEDEBITOGPS = 12"), 1);
}

// A compensation used for the cleaned GPS type and then, in the same
// competence, for a type outside the selection blocks the holder.
TEST_P(LimpDebBanco, LimpDebGPSCompensacaoPosterior) {
  Inserir("DEBITOGPS",
          "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
          "VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM",
          VarArrayOf({10, 1, 1, D(2025, 6, 1), 1, 2100, 1, 80.0, D(2025, 7, 20), 1, "MOX-GPS"}));
  for (auto [ordem, tipo] : {std::pair{1, 1}, {2, 2}})
    Inserir("INSSCOMPDET", "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, TIPOGPS, VALORCOMP",
            VarArrayOf({1, 3, D(2025, 6, 1), ordem, 1, tipo, 10.0}));
  {
    TLimpDebTeste t(kGPS);
    const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", "1"}});
    EXPECT_TRUE(Tem(a, "Existe a Compensação posteriores a sequência da limpeza!!")) << a;
    EXPECT_EQ(Contar("DEBITOGPS"), 1);
  }
  // both uses inside the selection
  TLimpDebTeste t(kGPS);
  const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", "1;2"}});
  EXPECT_TRUE(Tem(a, "Débitos excluídos: 1")) << a;
}

// The compensations of a deleted GPS debit: the details of its competence
// go (the homologation month for a collective-agreement GPS), the cross
// compensations and generated compensations left without details go, a
// typed compensation and a cross compensation still used stay.
TEST_P(LimpDebBanco, LimpDebGPSCompensacoesDoDebito) {
  auto gps = [](int chave, Variant lcto, int tipo) {
    Inserir("DEBITOGPS",
            "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
            "VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM",
            VarArrayOf({chave, 1, 1, lcto, tipo, 2100, 1, 80.0, D(2025, 7, 20), 1, "MOX-GPS"}));
  };
  auto comp = [](int codigo, Variant compet, Variant origem) {
    Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, VALORCOMP, COMPENSREALIZ, CHAVEORIGEM",
            VarArrayOf({1, 1, compet, codigo, codigo, 50.0, 1, origem}));
  };
  auto det = [](int codigo, Variant compet, int ordem, int tipo) {
    Inserir("INSSCOMPDET", "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, TIPOGPS, VALORCOMP",
            VarArrayOf({1, codigo, compet, ordem, 1, tipo, 10.0}));
  };
  // a collective-agreement GPS (type 9) of period 5, homologated in March
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          VarArrayOf({1, 5, 9, D(2025, 6, 1)}));
  Inserir("PERIODOCALCULOOUTINF", "CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG", VarArrayOf({1, 5, D(2025, 3, 12)}));
  gps(10, D(2025, 6, 1), 9);
  comp(1, D(2025, 3, 1), "MOX-GPS");          // generated, used only in March: goes
  comp(2, D(2025, 3, 1), Variant::Null());    // typed: stays
  det(1, D(2025, 3, 1), 1, 9);
  det(2, D(2025, 3, 1), 1, 9);
  det(2, D(2025, 6, 1), 1, 9);                // June's use of the typed one: another competence
  for (int c : {1, 2})
    Inserir("INSSCOMPCRUZADA", "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP", VarArrayOf({1, c, D(2025, 3, 1)}));
  Inserir("INSSCOMPCRUZADA", "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP", VarArrayOf({1, 2, D(2025, 6, 1)}));
  {
    TLimpDebTeste t(kGPS);
    t.compensacaoReal = true;
    // the June use of compensation 2 is a later use of a touched code, but
    // the compensation has no initial amount: it cannot be used again
    const std::string msg = teste_regras::MensagemDe([&] {
      t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", "9"}, {"pCodigoPerCalculo", "5"}});
    });
    EXPECT_NE(msg.find("Não foi possível recalcular a compensação 2"), std::string::npos) << msg;
    EXPECT_EQ(Contar("INSSCOMPDET"), 3);  // all undone
    EXPECT_EQ(Contar("DEBITOGPS"), 1);
  }
  pl::ExecutarSQLDireto("DELETE FROM INSSCOMPDET WHERE COMPETCOMP = DATE '2025-06-01'");
  TLimpDebTeste t(kGPS);
  t.compensacaoReal = true;
  const std::string a =
      t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", "9"}, {"pCodigoPerCalculo", "5"}});
  SCOPED_TRACE(a);
  EXPECT_TRUE(Tem(a, "Débitos excluídos: 1"));
  EXPECT_EQ(Contar("INSSCOMPDET"), 0);
  EXPECT_EQ(Coluna("SELECT CODIGOINSSCOMP FROM INSSCOMP ORDER BY 1"), "2");
  EXPECT_EQ(Coluna("SELECT COMPENSREALIZ FROM INSSCOMP ORDER BY 1"), "0");
  EXPECT_EQ(Coluna("SELECT CODIGOINSSCOMP FROM INSSCOMPCRUZADA ORDER BY 1"), "2");  // June's row stays
  // a debit of a competence without details touches nothing
  gps(11, D(2025, 6, 1), 1);
  TLimpDebTeste t2(kGPS);
  t2.compensacaoReal = true;
  EXPECT_TRUE(Tem(t2.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", "1"}}), "Débitos excluídos: 1"));
}

// FGTS with a calculation period and no tax filter keeps tax 9000
// variation 71; the employees' rows left without debit go.
TEST_P(LimpDebBanco, LimpDebFGTSMantem9000Variacao71) {
  auto fgts = [](int chave, int imposto, int variacao) {
    Inserir("DEBITOFGTS",
            "CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, VALORDEBITO, "
            "DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM",
            VarArrayOf({1, chave, 1, imposto, variacao, D(2025, 6, 1), 10.0, D(2025, 7, 20), 1, "MOX-FGTS"}));
  };
  fgts(1, 9000, 71);
  fgts(2, 9000, 72);
  for (auto [seq, chave] : {std::pair{1, Variant::Null()}, {2, Variant(1)}})
    Inserir("DEBITOFGTSFUNC", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CHAVEDEBITOFGTS",
            VarArrayOf({1, 1, D(2025, 6, 1), 1, seq, chave}));
  TLimpDebTeste t(kFGTS);
  const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pCodigoPerCalculo", "5"}});
  SCOPED_TRACE(a);
  EXPECT_EQ(Coluna("SELECT VARIACAOIMPOSTO FROM DEBITOFGTS"), "71");
  EXPECT_EQ(Coluna("SELECT SEQ FROM DEBITOFGTSFUNC"), "2");
  // with the tax filter it goes as well
  TLimpDebTeste t2(kFGTS);
  t2.Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "5"}, {"pCodigoImposto", "9000"},
            {"pVariacaoImposto", "71"}});
  EXPECT_EQ(Contar("DEBITOFGTS"), 0);
}

// By contract and by third party (union contributions): a contract without
// debits gives no node, a third party without debits says so; the
// accumulation is released by the holder's key.
TEST_P(LimpDebBanco, LimpDebContratoETerceiro) {
  Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", VarArrayOf({1, "Ana"}));
  Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", VarArrayOf({2, "Bia"}));
  for (auto [c, p] : {std::pair{1, 1}, {2, 2}})
    Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM",
            VarArrayOf({1, c, p, 1, D(2020, 1, 1)}));
  for (auto [t, n] : {std::pair{7, "Terceiro 7"}, {8, "Terceiro 8"}})
    Inserir("TERCEIRO", "CODIGOTERC, NOMETERC", VarArrayOf({t, n}));
  auto sind = [](int chave, Variant emp, Variant contr, Variant terc, Variant lcto, Variant acum = Variant::Null()) {
    Inserir("DEBITOSINDICAL",
            "CHAVEDEBITOSIND, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTERC, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, "
            "VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM, CHAVEACUM",
            VarArrayOf({chave, emp, contr, terc, 9500, 1, lcto, 20.0, D(2025, 7, 10), 1, "MOX-GRCS(FUNC)", acum}));
  };
  sind(1, 1, 1, Variant::Null(), D(2025, 6, 1));
  sind(2, 1, 1, Variant::Null(), D(2025, 5, 1), "1");
  sind(3, Variant::Null(), Variant::Null(), 8, D(2025, 6, 1));
  sind(4, Variant::Null(), Variant::Null(), 8, D(2025, 4, 1), "3");
  {
    TLimpDebTeste t(kSindContrato);
    const std::string a = t.Rodar({{"pCodigoEmpresa", "1"}});
    SCOPED_TRACE(a);
    EXPECT_TRUE(Tem(a, "0001 - Empresa 1 - Ana"));
    EXPECT_FALSE(Tem(a, "Bia"));
    EXPECT_TRUE(Tem(a, "Débitos excluídos: 1"));
  }
  {
    TLimpDebTeste t(kSindTerceiro);
    const std::string a = t.Rodar({});
    SCOPED_TRACE(a);
    EXPECT_TRUE(Tem(a, "0007 - Terceiro 7"));
    EXPECT_TRUE(Tem(a, "Nenhum Débito excluído."));
    EXPECT_TRUE(Tem(a, "0008 - Terceiro 8"));
  }
  EXPECT_EQ(Coluna("SELECT CHAVEDEBITOSIND FROM DEBITOSINDICAL WHERE CHAVEACUM IS NULL ORDER BY 1"), "2,4");
  EXPECT_EQ(Contar("DEBITOSINDICAL"), 2);
}

// The later uses of the compensations of a cleaned GPS debit are worked out
// again by the company GPS generation, each in its own month and oldest
// first: compensation 7 (100 %, 1,000.00, no correction) used 300.00 in May,
// 400.00 in June and 100.00 in July; with May cleaned, June's use is 400.00
// with 400.00 used so far and 600.00 left, July's 100.00 with 500.00 used. Compensation 8 (30 %, 500.00) keeps June's 90.00 (its
// percentage was applied when it was used): 90.00 used, 410.00 left. A use
// older than its compensation stops the clean-up with nothing changed.
TEST_P(LimpDebBanco, LimpDebGPSRecalculaUsosPosteriores) {
  Inserir("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, PERIODOAPURACAO", VarArrayOf({2100, 71, "GPS", 5}));
  Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP, QUEBRAGPS", VarArrayOf({1, D(2000, 1, 1), 1, 1}));
  // May's debit; June's, typed by the clerk, does not stop the clean-up
  for (auto [chave, mes, origem] : {std::tuple{10, 5, Variant("MOX-GPS")}, {11, 6, Variant::Null()}})
    Inserir("DEBITOGPS",
            "CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
            "VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM",
            VarArrayOf({chave, 1, 1, D(2025, mes, 1), 1, 2100, 71, 80.0, D(2025, mes + 1, 20), 1, origem}));
  auto comp = [](int codigo, double valor, double perc) {
    Inserir("INSSCOMP",
            "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, VALORORIG, COMPENSREALIZ, PERCCOMPENS, "
            "FORMACORRECAO, COMPETCORRECAO",
            VarArrayOf({1, 1, D(2025, 4, 1), codigo, codigo, valor, 0, perc, 3, D(2025, 4, 1)}));
  };
  auto det = [](int codigo, int mes, int ordem, double valor, double saldo, double usado) {
    const std::string m = (mes < 10 ? "0" : "") + std::to_string(mes);
    Inserir("INSSCOMPDET",
            "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, TIPOGPS, VALORCOMP, SALDOCORRIG, "
            "SALDOCOMPCORRIG, VALORTOTAL, CHAVEORIGEM",
            VarArrayOf({1, codigo, D(2025, mes, 1), ordem, 1, 1, valor, saldo, usado, saldo - usado,
                        "1|1|01/" + m + "/2025|1|2100|71"}));
  };
  comp(7, 1000, 100);
  comp(8, 500, 30);
  det(7, 5, 1, 300, 1000, 300);
  det(7, 7, 3, 100, 1000, 800);  // recorded before June's: worked out after it all the same
  det(7, 6, 2, 400, 1000, 700);
  det(8, 5, 1, 150, 500, 150);
  det(8, 6, 2, 90, 500, 240);
  pl::ExecutarSQLDireto("UPDATE INSSCOMP SET COMPENSREALIZ = '1' WHERE CODIGOINSSCOMP = 8");
  // compensation 9 of April with a March use
  comp(9, 100, 100);
  det(9, 3, 1, 10, 100, 10);
  det(9, 5, 2, 10, 100, 20);
  det(9, 6, 3, 10, 100, 30);
  const std::map<std::string, std::string> maio = {
      {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}, {"pTipoGPS1", "1"},
      {"pDataInicial", "01/05/2025"}, {"pDataFinal", "31/05/2025"}};
  auto soltar = [] {
    TnDadosOrganogramaSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEstabMoxSingleton::ReleaseInstance();
  };
  {
    TLimpDebTeste t(kGPS);
    t.compensacaoReal = true;
    const std::string msg = teste_regras::MensagemDe([&] { t.Rodar(maio); });
    EXPECT_TRUE(Tem(msg, "Compensação (Codigo 9) possuí detalhamento com período inferior a competência para "
                         "correção.")) << msg;
    EXPECT_EQ(Contar("DEBITOGPS"), 2);
    EXPECT_EQ(Contar("INSSCOMPDET"), 8);
    EXPECT_EQ(Coluna("SELECT VALORTOTAL FROM INSSCOMPDET WHERE CODIGOINSSCOMP = 7 ORDER BY ORDEM"), "700,300,200");
    EXPECT_EQ(Coluna("SELECT COMPENSREALIZ FROM INSSCOMP ORDER BY CODIGOINSSCOMP"), "0,1,0");
  }
  soltar();
  pl::ExecutarSQLDireto("DELETE FROM INSSCOMPDET WHERE CODIGOINSSCOMP = 9");
  pl::ExecutarSQLDireto("DELETE FROM INSSCOMP WHERE CODIGOINSSCOMP = 9");
  TLimpDebTeste t(kGPS);
  t.compensacaoReal = true;
  const std::string a = t.Rodar(maio);
  SCOPED_TRACE(a);
  soltar();
  EXPECT_TRUE(Tem(a, "Débitos excluídos: 1"));
  EXPECT_EQ(Coluna("SELECT CHAVEDEBITOGPS FROM DEBITOGPS"), "11");
  const std::string junho = " FROM INSSCOMPDET WHERE COMPETCOMP = DATE '2025-06-01' ORDER BY CODIGOINSSCOMP";
  EXPECT_EQ(Contar("INSSCOMPDET"), 3);
  // July's 100.00 after June's 400.00: 500.00 used, 500.00 left, the second use
  const std::string julho = " FROM INSSCOMPDET WHERE COMPETCOMP = DATE '2025-07-01'";
  EXPECT_EQ(Coluna("SELECT ORDEM" + julho), "2");
  EXPECT_EQ(Coluna("SELECT VALORCOMP" + julho), "100");
  EXPECT_EQ(Coluna("SELECT SALDOCOMPCORRIG" + julho), "500");
  EXPECT_EQ(Coluna("SELECT VALORTOTAL" + julho), "500");
  EXPECT_EQ(Coluna("SELECT CHAVEORIGEM" + julho), "1|1|01/07/2025|1|2100|71");
  EXPECT_EQ(Coluna("SELECT CODIGOINSSCOMP" + junho), "7,8");
  EXPECT_EQ(Coluna("SELECT ORDEM" + junho), "1,1");
  EXPECT_EQ(Coluna("SELECT TIPOGPS" + junho), "1,1");
  EXPECT_EQ(Coluna("SELECT VALORCOMP" + junho), "400,90");
  EXPECT_EQ(Coluna("SELECT VALORCOMPORIG" + junho), "400,90");
  EXPECT_EQ(Coluna("SELECT SALDOCOMPCORRIG" + junho), "400,90");
  EXPECT_EQ(Coluna("SELECT SALDOCORRIG" + junho), "1000,500");
  EXPECT_EQ(Coluna("SELECT VALORTOTAL" + junho), "600,410");
  EXPECT_EQ(Coluna("SELECT CHAVEORIGEM" + junho), "1|1|01/06/2025|1|2100|71,1|1|01/06/2025|1|2100|71");
  EXPECT_EQ(Coluna("SELECT COMPENSREALIZ FROM INSSCOMP ORDER BY CODIGOINSSCOMP"), "0,0");
}

INSTANTIATE_TEST_SUITE_P(Firebird, LimpDebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LimpDebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
