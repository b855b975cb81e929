/*
 * Runs the screens that change a contract's code, delete a contract and edit its CNAE history
 * against a newly created test database, then checks rows, dialog texts and recorded eSocial
 * exclusions. SetUp seeds the rows, a case queues dialog answers, opens a screen through Troca,
 * Exclusao or Abrir, and Erro turns what the run raises into text to compare. Answers have to be
 * queued before the run that asks for them. The dialog answers, external variables, cloud flag and
 * exclusion register are shared by the process, so SetUp and TearDown reset them between tests.
 * The closing macro ties the cases to a fixture that picks the database.
 */
#pragma once
// Cases of the change of a contract's code and of its deletion, unchanged on
// Firebird and on PostgreSQL. Fixture: company 1 with contract 4 (CPF
// 52998224725, first location 01/02/2024) holding rows in a dozen dependent
// tables, results in the periods 1 (06/2025), 2 (07/2025, monthly) and 3
// (07/2025, 13th salary), a medical report, a cheque, an S-3000 record, a
// time-clock leave record and its integrated preliminary contract; contract 5
// (another person) names contract 4 as responsible for a medical
// examination; a preliminary contract 50 not yet integrated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "staffdesk/tests/support/AjudaUtilitariosContrato.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nMoxDPExcluirFunc.h"
#include "staffdesk/contractutil/nMoxDPTrocarFunc.h"
#include "platform/screens/Grade.h"
#include "staffdesk/salaryhistory/nmoxDPFuncCNAE.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

namespace teste {

// Abstract: a derived fixture supplies Tipo() and the macro at the end generates its tests. One
// screen at most is open at a time, held by dm_, so a reference returned by Troca, Exclusao or
// Abrir dies when the next screen is opened.
class CasosUtilitariosContrato : public ::testing::Test {
 protected:
  // Called from SetUp, which GoogleTest runs after construction, so the call reaches the derived
  // fixture's version. It would not if it were made in this class's constructor.
  virtual pl::TTipoCon Tipo() const = 0;

  // One parameter goes in as a plain Variant and several as a VarArrayOf, in the order of the
  // markers in the text.
  static void Sql(const std::string& texto, const pl::Variant& v = pl::Variant()) { utilitarios::Sql(texto, v); }
  // Returns the single integer a query yields, so it also serves to read a column: the deletion
  // case reads CODIGOFUNCCONTRRESP with it and expects 5.
  static int Contar(const std::string& texto, const pl::Variant& v = pl::Variant()) {
    return utilitarios::Contar(texto, v);
  }

  // The tables the fixture fills for contract 4, with its rows in each.
  static const std::map<std::string, int>& Dependentes() {
    // The numbers follow the inserts of SetUp: FUNCSALARIO has 2 because the loop adds one row and
    // January 2025 another, FUNCPERCALCULO has 3 because there is one per period. A row added to
    // or taken from SetUp needs its number changed here. LAUDOMEDICO, CHEQUE, ESOCIALDADOSS3000
    // and AFASTAMENTOINTEGRACAOKLEM also hold contract 4 but stay out, since their rows survive
    // the deletion and the cases expect 0 for each table listed.
    static const std::map<std::string, int> t = {
        {"FUNCCONTRATO", 1},   {"FUNCLOCAL", 1},      {"FUNCSALARIO", 2},  {"FUNCOUTRAEMP", 1},
        {"FUNCRATEIO", 1},     {"FUNCLEGAIS", 2},     {"FUNCEXCECAO", 1},  {"FUNCPERCALCULO", 3},
        {"CALCULOEVENTO", 3},  {"CALCULORATEIO", 1},  {"FUNCEXAMEMED", 1}, {"FUNCCONTRATOPRE", 1},
        {"ESOCIALDADOSS2200", 1}};
    return t;
  }
  // Counts within company 1 only. The table name is joined to the text because SQL cannot bind an
  // identifier, and the table must have both key columns. A row whose contract was set to NULL is
  // not counted, so kept medical reports and cheques need a query of their own.
  static int Linhas(const std::string& tabela, int contrato) {
    return Contar("SELECT COUNT(*) FROM " + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C",
                  pl::Variant(contrato));
  }

  void SetUp() override {
    // A null result means this database is not configured here. GTEST_SKIP then leaves SetUp and
    // the case body does not run, but TearDown still does, which is why it tests dm_ and modulo_
    // before using them.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    // The screens take their company from this variable: the cases read CodigoEmpresa back as "1"
    // without having set it.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The callback captures this fixture and appends each dialog's text to dialogos_, where
    // Perguntou looks. TearDown has to replace it before the fixture is destroyed.
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r.Texto); });
    // Cleared because cases assert that the register is empty after a declined deletion; lines
    // left by an earlier test would break them.
    pl::RegistroExclusoeseSocial().clear();
    pl::eSocialMox().AtualizarEmpresas();
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa 1')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 'Matriz', 1, "
        "'11222333000181')");
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (4, 'Ana', '52998224725')");
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (5, 'Bia', '11144477735')");
    // Contract 5 gets the same basic rows as contract 4, so a change or deletion that forgot to
    // filter by contract would show. The one bound value fills both :C markers of the first
    // insert, making contract 4 belong to person 4 and contract 5 to person 5.
    for (int c : {4, 5}) {
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (1, :C, :C, 1, DATE '2024-02-01')",
          pl::Variant(c));
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
          "(1, :C, DATE '2024-02-01', 1)",
          pl::Variant(c));
      Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
          "VALUES (1, :C, DATE '2024-02-01', 1, 1, 3000)",
          pl::Variant(c));
    }
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES (1, 4, DATE '2025-01-01', 1, 1, 3300)");
    Sql("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOOUTEMP) VALUES "
        "(1, 4, DATE '2024-03-01', 7)");
    Sql("INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ) VALUES (1, 4, 1)");
    // Two legal rows with different dates let the CNAE case tell the latest (8411601, reason 2)
    // from the older one (8411600), which must stay as it is.
    Sql("INSERT INTO FUNCLEGAIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOATIVFEDERAL, CODIGOMOTIVO) "
        "VALUES (1, 4, DATE '2024-02-01', '8411600', 1)");
    Sql("INSERT INTO FUNCLEGAIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOATIVFEDERAL, CODIGOMOTIVO) "
        "VALUES (1, 4, DATE '2025-01-01', '8411601', 2)");
    Sql("INSERT INTO FUNCEXCECAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, COMPETINICIAL, SEQ) VALUES "
        "(1, 4, 100, DATE '2025-01-01', 1)");
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
        "(1, 1, 1, DATE '2025-06-01')");
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
        "(1, 2, 1, DATE '2025-07-01')");
    // Same month as period 2 but another calculation type, so the month alone does not identify a
    // period; the change of code must carry the results of both.
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
        "(1, 3, 21, DATE '2025-07-01')");
    for (int p : {1, 2, 3}) {
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 4, :P)",
          pl::Variant(p));
      Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO) VALUES "
          "(1, 4, :P, 100)",
          pl::Variant(p));
    }
    // Contract 5 shares period 2 with contract 4. The deletion case expects this row to remain, so
    // results cannot be removed by period alone.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 5, 2)");
    Sql("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ) VALUES "
        "(1, 4, 2, 100, 1)");
    Sql("INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME) VALUES "
        "(1, 4, 1, DATE '2024-02-01')");
    // Contract 4 appears here as the responsible one, in a row that belongs to contract 5.
    // Deleting contract 4 must keep the row and turn the reference to contract 5.
    Sql("INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, CODIGOEMPRESP, "
        "CODIGOFUNCCONTRRESP) VALUES (1, 5, 1, DATE '2024-02-01', 1, 4)");
    Sql("INSERT INTO LAUDOMEDICO (CODIGOEMPRESA, CODIGOLAUDOMEDICO, CODIGOFUNCCONTR) VALUES (1, 1, 4)");
    Sql("INSERT INTO CHEQUE (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, NUMEROCHEQUE, "
        "CODIGOFUNCCONTR) VALUES (1, 1, 1, 1, 1, 10, 4)");
    // Transaction 900 gets no ESOCIALTRANSACAO row. After the deletion Linhas therefore counts 2
    // records, this one and the new one, while the query that joins the transactions finds only
    // the new one.
    Sql("INSERT INTO ESOCIALDADOSS3000 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 900, 4)");
    Sql("INSERT INTO AFASTAMENTOINTEGRACAOKLEM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST) VALUES "
        "(1, 4, DATE '2025-01-10')");
    Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, INTEGRADOFUNCCONTRATO) VALUES "
        "(1, 4, '52998224725', '1')");
    // Code 50 exists in this table and not in FUNCCONTRATO, so refusing it as a destination proves
    // that the change looks in both tables.
    Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, INTEGRADOFUNCCONTRATO) VALUES (1, 50, '0')");
    // A processed admission of contract 4 (excluded at the deletion, never in the way).
    Transacao(800, "S-2200", 8, "2024-02-01");
    Sql("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 800, 4)");
    // Loaded before a case opens a screen by its class name. TearDown unloads it last, once the
    // screen is gone.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  }

  void TearDown() override {
    // The screen goes first, while the database, the dialog answers and the loaded module are
    // still there.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::TnRespostasDialogo::Instancia().Limpar();
    // An empty function drops the callback that captured this fixture; a later dialog would
    // otherwise write into a destroyed object.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::LimparExternalVars();
    // Undoes the flag set by the cloud case. It belongs to the process, so without this later
    // tests would run as cloud ones.
    pl::SetEhCloud(false);
    pl::eSocialMox().AtualizarEmpresas();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Each with the receipt eSocial would give it (the S-3000 of a processed one excludes it by that).
  static void Transacao(std::int64_t codigo, const char* evento, int status, const char* data) {
    // The receipt pads the code with zeros to 19 digits: 800 has 3 digits, so 16 zeros go before
    // it and the result is 1.1.0000000000000000800, the value the deletion case looks for in
    // RECIBOEXCLUIDO. A positive 64-bit code has at most 19 digits, so the subtraction does not go
    // below zero.
    const std::string n = std::to_string(codigo);
    Sql(std::string("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, DATA, "
                    "RECIBO) VALUES (1, :T, :E, :S, DATE '") +
            data + "', :R)",
        pl::VarArrayOf({codigo, std::string(evento), status, "1.1." + std::string(19 - n.size(), '0') + n}));
  }

  // Opens a screen by class name after destroying the one before. The dynamic_cast rejects a null
  // or a component that is not a screen; the static_cast to T is unchecked, so the name and T must
  // stand for the same class.
  template <class T>
  T& Abrir(const char* classe) {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDM(classe);
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    return *static_cast<T*>(base);
  }
  // Fills in both codes but does not run the change, so a case can first read parameters, export
  // or hook the engine. The codes are text set directly on the items, which lets a case enter
  // values such as "-1" or an unknown 77.
  staffdesk::TnMoxDPTrocarFunc& Troca(const char* origem, const char* destino) {
    auto& t = Abrir<staffdesk::TnMoxDPTrocarFunc>("TnMoxDPTrocarFunc");
    t.Item("CodigoFuncContr").SetValue(origem);
    t.Item("CodigoFuncContrDest").SetValue(destino);
    return t;
  }
  staffdesk::TnMoxDPExcluirFunc& Exclusao(const char* contrato = "4") {
    auto& t = Abrir<staffdesk::TnMoxDPExcluirFunc>("TnMoxDPExcluirFunc");
    t.Item("CodigoFuncContr").SetValue(contrato);
    return t;
  }
  // An asterisk in the pattern stands for any text; without one the whole question is given. The
  // button must be spelled as its caption, including the trailing space of "Sim excluir ".
  static void Responder(const char* padrao, const char* botao) {
    pl::TnRespostasDialogo::Instancia().Adicionar(padrao, botao);
  }
  // The deletion asks twice and goes on only if both questions are agreed to.
  // CasoExclusaoCancelada queues its own pair of answers to refuse at each of the two.
  static void ConfirmarExclusao() {
    Responder("*Você excluirá todos os dados*", "Sim excluir ");
    Responder("*Muita atenção*", "Confirmar");
  }
  // What the run raised: "" nothing, "<abort>" a silent stop, else the message.
  static std::string Erro(const std::function<void()>& f) { return utilitarios::Erro(f); }
  // Searches each text recorded since SetUp. Clearing the queued answers does not clear dialogos_,
  // so in a case with two runs a match may come from the first one.
  bool Perguntou(const std::string& trecho) const {
    for (const std::string& d : dialogos_)
      if (d.find(trecho) != std::string::npos) return true;
    return false;
  }

  // The bodies follow the class and are inline, so the header can be included by several test
  // sources of one program without duplicate definitions. Each case also needs its line in the
  // macro at the end, or it does not run.
  void CasoConjuntoDeTabelas();
  void CasoTrocaRecusada();
  void CasoTrocaMoveTudo();
  void CasoTrocaFalhaNoMeio();
  void CasoExclusaoSemESocial();
  void CasoExclusaoCancelada();
  void CasoExclusaoNaNuvem();
  void CasoAreaDeTrabalho();
  void CasoTransacoesEnviadas();
  void CasoCadastroPreliminar();
  void CasoCNAE();
  void CasoCadastroPreliminarNT();
  void CasoMarcaDeCalculo();

  // Null when the database is not configured. It is released with the fixture's members, after
  // TearDown has destroyed the screen.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Owned through DestruirDMDefinitivo, called by Abrir before it opens another screen and by
  // TearDown for the last one.
  pl::TnComponent* dm_ = nullptr;
  std::vector<std::string> dialogos_;
};

// Checks which tables take part before the other cases rely on it. A table belongs to the set only
// if it carries both the company and the contract.
inline void CasosUtilitariosContrato::CasoConjuntoDeTabelas() {
  pl::TnCopiarTabelas ec;
  staffdesk::MontarTabelasContrato(ec, {"FUNCPERCALCULO", "CALCULOEVENTO"});
  const auto* principal = ec.Entity("FUNCCONTRATO");
  ASSERT_NE(principal, nullptr);
  EXPECT_TRUE(principal->Entidade);
  for (const char* t : {"FUNCSALARIO", "FUNCLOCAL", "LAUDOMEDICO", "CHEQUE", "FUNCCONTRATOPRE", "ESOCIALDADOSS3000"})
    EXPECT_NE(std::find(principal->Relacoes.begin(), principal->Relacoes.end(), t), principal->Relacoes.end()) << t;
  EXPECT_EQ(ec.Entity("ESOCIALTRANSACAO"), nullptr) << "sem contrato";
  EXPECT_EQ(ec.Entity("FUNCPESSOA"), nullptr) << "sem empresa";
  EXPECT_EQ(ec.Entidades().back().Tabela, "FUNCCONTRATO") << "a principal por último";
  const auto* calc = ec.Entity("CALCULOEVENTO");
  ASSERT_NE(calc, nullptr);
  // The key stops at company and contract, without period or event, so one filter reaches the
  // results of every period. CasoTrocaMoveTudo confirms it by finding 3 distinct periods under the
  // new code.
  EXPECT_EQ(calc->Chaves, (std::vector<std::string>{"CODIGOEMPRESA", "CODIGOFUNCCONTR"}));
  EXPECT_FALSE(calc->Entidade);
  // The deletion keeps the eSocial exclusions and the time-clock records.
  auto& t = Exclusao();
  // A table absent from the engine is one the deletion leaves alone: CasoExclusaoSemESocial later
  // finds the S-3000 and leave records of contract 4 still present.
  for (const char* k : {"ESOCIALDADOSS3000", "AFASTAMENTOINTEGRACAOKLEM", "ADMISSAOINTEGRACAOKLEM"})
    EXPECT_EQ(t.Engine().Entity(k), nullptr) << k;
  EXPECT_NE(t.Engine().Entity("CALCULORATEIO"), nullptr);
  // Without filters nothing runs.
  EXPECT_NE(Erro([&] { ec.Executar(true, false, false); }), "");
  // The contract row is still there, so the refusal came without deleting it.
  EXPECT_EQ(Linhas("FUNCCONTRATO", 4), 1);
}

// Each refusal must leave contract 4 as it was. Most entries answer "Sim", so a check that went
// missing would let the change run and show up in the counts.
inline void CasosUtilitariosContrato::CasoTrocaRecusada() {
  struct Caso {
    const char* nome;
    const char* destino;
    const char* resposta;
    const char* erro;
  };
  const Caso casos[] = {
      {"iguais", "4", "Sim", "O Funcionário origem e destino devem ser diferentes!"},
      {"contrato existente", "5", "Sim",
       "Funcionário destino já existente no cadastro de Contrato/Contrato Preliminar. Favor escolher outro código!"},
      {"só contrato preliminar", "50", "Sim",
       "Funcionário destino já existente no cadastro de Contrato/Contrato Preliminar. Favor escolher outro código!"},
      {"confirmação negada", "40", "Não", "<abort>"},
      {"destino zero", "0", "Sim", "Código de Contrato Inválido!"},
      {"destino negativo", "-1", "Sim", "Código de Contrato Inválido!"},
  };
  // An origin no contract has (typed outside the look-up).
  {
    // Opening the deletion screen destroys the change screen, so t must not be used after e is
    // created.
    auto& t = Troca("77", "40");
    EXPECT_EQ(Erro([&] { t.Executar(); }), "Contrato não cadastrado.");
    auto& e = Exclusao("77");
    EXPECT_EQ(Erro([&] { e.Executar(); }), "Contrato não cadastrado.");
  }
  for (const Caso& c : casos) {
    // The same question is answered differently from one entry to another, so the earlier answer
    // has to go before the new one is queued.
    pl::TnRespostasDialogo::Instancia().Limpar();
    Responder("Confirma Troca de Código?", c.resposta);
    auto& t = Troca("4", c.destino);
    EXPECT_EQ(Erro([&] { t.Executar(); }), c.erro) << c.nome;
    EXPECT_EQ(Linhas("FUNCSALARIO", 4), 2) << c.nome;
    // Catches a move to code 0 or -1 made before the message was raised, which the salary count of
    // contract 4 alone would describe less directly.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR < 1"), 0) << c.nome;
  }
}

inline void CasosUtilitariosContrato::CasoTrocaMoveTudo() {
  std::map<std::string, int> antes5;
  // The first check proves that the rows exist before the change; without it, finding 0 rows later
  // could mean that there was nothing to move. The counts of contract 5 are kept for comparison,
  // since its number of rows differs from table to table.
  for (const auto& [tabela, n] : Dependentes()) {
    ASSERT_EQ(Linhas(tabela, 4), n) << tabela;
    antes5[tabela] = Linhas(tabela, 5);
  }
  Responder("Confirma Troca de Código?", "Sim");
  auto& t = Troca("4", "40");
  EXPECT_EQ(t.Param("CodigoEmpresa"), "1") << "empresa ativa";
  EXPECT_EQ(t.ConsultaContrato(), "nMoxDCFuncContrato");
  // The export of the rows the change touches, one file per table.
  char modelo[] = "/tmp/exportar-XXXXXX";
  // mkdtemp writes the final name over the six X's, so modelo has to be a writable array and not a
  // pointer to a literal.
  const std::string pasta = mkdtemp(modelo);
  const auto arquivos = t.Exportar(pasta);
  // At least 13 files, one per table of Dependentes. More are acceptable because LAUDOMEDICO,
  // CHEQUE and others outside that list also hold rows of contract 4.
  EXPECT_GE(arquivos.size(), Dependentes().size());
  std::filesystem::remove_all(pasta);
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  for (const auto& [tabela, n] : Dependentes()) {
    EXPECT_EQ(Linhas(tabela, 4), 0) << tabela;
    EXPECT_EQ(Linhas(tabela, 40), n) << tabela;
    EXPECT_EQ(Linhas(tabela, 5), antes5[tabela]) << tabela << ": outro contrato intocado";
  }
  for (const char* k : {"LAUDOMEDICO", "CHEQUE", "ESOCIALDADOSS3000", "AFASTAMENTOINTEGRACAOKLEM"})
    EXPECT_EQ(Linhas(k, 40), 1) << k;
  // Every period's results moved.
  EXPECT_EQ(Contar("SELECT COUNT(DISTINCT CODIGOPERCALCULO) FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 40"), 3);
}

inline void CasosUtilitariosContrato::CasoTrocaFalhaNoMeio() {
  // A stray row already under the new code refuses its table's move halfway.
  Sql("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES (1, 40, DATE '2024-03-01')");
  // The stray row is not in FUNCCONTRATO or FUNCCONTRATOPRE, so code 40 passes the destination
  // check and the failure comes during the move, on the key (1, 40, 01/03/2024) that contract 4's
  // own row would also take.
  Responder("Confirma Troca de Código?", "Sim");
  auto& t = Troca("4", "40");
  EXPECT_NE(Erro([&] { t.Executar(); }), "");
  // The tables moved before the failure must be back under code 4, which holds only if the whole
  // change is one transaction. The single row expected under 40 is the stray one inserted above.
  for (const auto& [tabela, n] : Dependentes()) {
    EXPECT_EQ(Linhas(tabela, 4), n) << tabela;
    EXPECT_EQ(Linhas(tabela, 40), tabela == "FUNCOUTRAEMP" ? 1 : 0) << tabela;
  }
}

// The fixture does hold a processed S-2200, transaction 800. With status 8 it does not stop the
// deletion but must be answered by an S-3000, so the case checks both the deleted rows and the
// exclusion recorded for it.
inline void CasosUtilitariosContrato::CasoExclusaoSemESocial() {
  ConfirmarExclusao();
  auto& t = Exclusao();
  EXPECT_EQ(t.Param("CodigoEmpresa"), "1");
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  EXPECT_FALSE(Perguntou("S-2190")) << "sem S-2190, sem pergunta";
  EXPECT_TRUE(Perguntou("Você excluirá todos os dados deste Contrato."));
  EXPECT_TRUE(Perguntou("**** Muita atenção ****"));
  for (const auto& [tabela, n] : Dependentes()) EXPECT_EQ(Linhas(tabela, 4), 0) << tabela;
  // Kept, without the contract.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM LAUDOMEDICO WHERE CODIGOFUNCCONTR IS NULL"), 1);
  // The cheque number is part of the condition so that the row found is the fixture's cheque,
  // released from the contract and not replaced.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM CHEQUE WHERE CODIGOFUNCCONTR IS NULL AND NUMEROCHEQUE = 10"), 1);
  // Never deleted: the older exclusion and the one of the admission just recorded.
  EXPECT_EQ(Linhas("ESOCIALDADOSS3000", 4), 2);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS3000 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
                   "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = "
                   "'S-3000' AND D.CODIGOESOCIALTRANSACAOEXC = 800 AND D.RECIBOEXCLUIDO = '1.1.0000000000000000800'"),
            1);
  EXPECT_EQ(Linhas("AFASTAMENTOINTEGRACAOKLEM", 4), 1);
  // The other contract's examination points back to itself; its rows stay.
  EXPECT_EQ(Contar("SELECT CODIGOFUNCCONTRRESP FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 5"), 5);
  EXPECT_EQ(Linhas("FUNCSALARIO", 5), 1);
  // This is contract 5's row in period 2, the period it shares with the deleted contract.
  EXPECT_EQ(Linhas("FUNCPERCALCULO", 5), 1);
  // The processed admission is excluded at eSocial.
  const auto& r = pl::RegistroExclusoeseSocial();
  EXPECT_NE(std::find(r.begin(), r.end(),
                      "excluir S-2200 1 800 FUNCCONTRATO Exclusão Manual do evento S-2200 pelo processo de exclusão "
                      "de funcionário"),
            r.end());
}

inline void CasosUtilitariosContrato::CasoExclusaoCancelada() {
  // The first round refuses at the first question. The second agrees to that one and cancels at
  // "Muita atenção", so both ways out are covered.
  for (const char* primeira : {"Não excluir", "Sim excluir "}) {
    pl::TnRespostasDialogo::Instancia().Limpar();
    Responder("*Você excluirá todos os dados*", primeira);
    Responder("*Muita atenção*", "Cancelar");
    auto& t = Exclusao();
    // Declining ends the run normally with no message, unlike the change of code, where a denied
    // confirmation gives "<abort>".
    EXPECT_EQ(Erro([&] { t.Executar(); }), "") << primeira;
    EXPECT_EQ(Linhas("FUNCCONTRATO", 4), 1) << primeira;
    // The report still names contract 4, so a declined deletion did not clear the references that
    // an accepted one sets to NULL.
    EXPECT_EQ(Linhas("LAUDOMEDICO", 4), 1) << primeira;
  }
  EXPECT_TRUE(pl::RegistroExclusoeseSocial().empty());
}

inline void CasosUtilitariosContrato::CasoExclusaoNaNuvem() {
  pl::SetEhCloud(true);
  ConfirmarExclusao();
  auto& t = Exclusao();
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  // Being the last dialog recorded, the message comes after the confirmations and closes the run.
  EXPECT_EQ(dialogos_.back(), "Processo Concluído!");
  EXPECT_EQ(Linhas("FUNCCONTRATO", 4), 0);
}

// Two checks guard the deletion: the work area first, then the transactions already sent.
// Transaction 10 is tied to the contract by its code, 11 by CPF and contract number, and 12 is
// left for the second check.
inline void CasosUtilitariosContrato::CasoAreaDeTrabalho() {
  Sql("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) VALUES "
      "(1, 10, 4, 0)");
  Sql("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, CONTRATOEMPREGADO) "
      "VALUES (1, 11, DATE '2025-07-01', '52998224725', '4')");
  // An S-2200 validated is the sent check's: the work area is asked first.
  Transacao(12, "S-2200", 4, "2024-02-01");
  Sql("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 12, 4)");
  Transacao(10, "S-2299", 3, "2025-07-31");
  Transacao(11, "S-1210", 3, "2025-07-31");
  ConfirmarExclusao();
  // Each of these statuses of the S-2299 blocks the deletion. Status 3, rejected, is left out and
  // is used further down to take the transaction out of the way.
  for (int status : {0, 1, 4, 7, 8, 15}) {
    Sql("UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOESOCIALTRANSACAO = 10", pl::Variant(status));
    auto& t = Exclusao();
    const std::string msg = Erro([&] { t.Executar(); });
    EXPECT_EQ(msg.rfind("ATENÇÃO!\r\nExistem transações processadas ou em andamento na Área de Trabalho", 0), 0u)
        << status << ": " << msg;
    // The text runs from the heading through one line to the closing words, so it also proves that
    // neither the rejected 11 nor the validated 12 is listed.
    EXPECT_NE(msg.find("Evento     Transação\r\nS-2299     10\r\nNecessário excluir"), std::string::npos) << msg;
  }
  // By CPF: the payment event naming the contract, in a batch.
  Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 3 WHERE CODIGOESOCIALTRANSACAO = 10");
  Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOESOCIALTRANSACAO = 11");
  auto& t = Exclusao();
  EXPECT_NE(Erro([&] { t.Executar(); }).find("S-1210     11"), std::string::npos);
  // Rejected ones are not in the way, nor a pending payment (the deletion
  // withdraws it); the validated S-2200 then refuses.
  for (int status : {3, 0}) {
    // Status 0 blocks the S-2299 in the loop above but not this payment, so the outcome depends on
    // the event as well as on the status.
    Sql("UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOESOCIALTRANSACAO = 11", pl::Variant(status));
    auto& t2 = Exclusao();
    EXPECT_EQ(
        Erro([&] { t2.Executar(); }),
        "Não será possível excluir o funcionário pois existem transações Processadas/Enviadas ao eSocial. É "
        "necessário excluir as mesmas e processá-las antes de efetuar a exclusão do funcionário. Relação de "
        "Transações: \r\n12")
        << status;
  }
  // The web server lists the codes on one line.
  Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOESOCIALTRANSACAO IN (10, 11)");
  // Lives until the case ends, so the last deletion is run as the web server would run it.
  pl::TnModoSaver web(pl::TnModo::EhHttpExe, true);
  auto& t3 = Exclusao();
  EXPECT_NE(Erro([&] { t3.Executar(); }).find("Transação: 11, 10. \r\n"), std::string::npos);
  EXPECT_EQ(Linhas("FUNCCONTRATO", 4), 1);
}

// Calls ValidarDado instead of Executar: only the checks run and no row is deleted, so one screen
// can be tried again after each change made to the database.
inline void CasosUtilitariosContrato::CasoTransacoesEnviadas() {
  // A payment in batch of the CPF that does not name the contract: sent, so
  // it counts from the month after the first location (02/2024).
  Sql("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, CONTRATOEMPREGADO) "
      "VALUES (1, 20, DATE '2024-02-01', '52998224725', '9')");
  // The payment names contract 9, so the work area check, which goes by the contract named, lets
  // it pass and only the check of sent transactions can refuse it. With the first location in
  // 02/2024, a payment of 02/2024 passes and one of 03/2024 is refused.
  Transacao(20, "S-1200", 7, "2024-03-05");
  ConfirmarExclusao();
  auto& t = Exclusao();
  EXPECT_EQ(Erro([&] { t.ValidarDado(); }), "") << "competência do primeiro mês";
  Sql("UPDATE ESOCIALDADOSS1200 SET COMPET = DATE '2024-03-01' WHERE CODIGOESOCIALTRANSACAO = 20");
  EXPECT_NE(Erro([&] { t.ValidarDado(); }).find("Relação de Transações: \r\n20"), std::string::npos);
  // A processed one is not in the way; a processed leave of any date is.
  Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE CODIGOESOCIALTRANSACAO = 20");
  EXPECT_EQ(Erro([&] { t.ValidarDado(); }), "");
  Sql("INSERT INTO ESOCIALDADOSS2230 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 21, 4)");
  Transacao(21, "S-2230", 15, "2024-02-10");
  // The work area sees it first (processed with warning names the contract).
  EXPECT_EQ(Erro([&] { t.ValidarDado(); }).rfind("ATENÇÃO!", 0), 0u);
}

inline void CasosUtilitariosContrato::CasoCadastroPreliminar() {
  // The record carries no contract code, so only the CPF links this S-2190 to contract 4.
  Sql("INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CPFFUNC) VALUES (1, 30, "
      "'52998224725')");
  Transacao(30, "S-2190", 8, "2024-01-20");
  ConfirmarExclusao();
  Responder("*Deseja excluir cadastro preliminar?*", "Não");
  auto& t = Exclusao();
  ASSERT_EQ(Erro([&] { t.Executar(); }), "") << "um S-2190 processado só pergunta";
  EXPECT_TRUE(Perguntou("Funcionário a ser excluído possui transação S-2190 Processada/Enviada ao eSocial. \r\n"
                        "Relação de Transações: \r\n30\r\nDeseja excluir cadastro preliminar?"));
  EXPECT_EQ(Linhas("FUNCCONTRATO", 4), 0);
  EXPECT_EQ(Linhas("FUNCCONTRATOPRE", 4), 1) << "mantido";
  // rfind with position 0 matches only at the start of the line. The exclusion of the admission is
  // recorded as "excluir S-2200", so it does not trip this check.
  for (const std::string& l : pl::RegistroExclusoeseSocial()) EXPECT_EQ(l.rfind("S-3000", 0), std::string::npos) << l;
  // Answering "Não" keeps the table out of this run alone; the engine has it again afterwards.
  EXPECT_NE(t.Engine().Entity("FUNCCONTRATOPRE"), nullptr) << "só nesta exclusão";

  // Agreeing prepares the S-3000 and removes the preliminary registration.
  // The first run's exclusion of the admission, sent and cleared, is no
  // longer in the work area.
  Sql("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'");
  // The first run kept the preliminary row of contract 4, and inserting it again below would clash
  // with its key.
  Sql("DELETE FROM FUNCCONTRATOPRE");
  Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (1, 4, 4, 1, DATE '2024-02-01')");
  Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, INTEGRADOFUNCCONTRATO) VALUES (1, 4, '1')");
  // Removes the "Não" queued for the first run, which would compete with the "Sim" given to the
  // same question.
  pl::TnRespostasDialogo::Instancia().Limpar();
  ConfirmarExclusao();
  Responder("*Deseja excluir cadastro preliminar?*", "Sim");
  auto& t2 = Exclusao();
  ASSERT_EQ(Erro([&] { t2.Executar(); }), "");
  const auto& r = pl::RegistroExclusoeseSocial();
  // The register still holds the lines of the first run, but that run was shown to have no S-3000
  // line, so this one comes from the second.
  EXPECT_NE(std::find(r.begin(), r.end(), "S-3000 30"), r.end());
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS3000 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
                   "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = "
                   "'S-3000' AND D.CODIGOESOCIALTRANSACAOEXC = 30 AND D.EVENTOEXCLUIDO = 'S-2190' AND D.CPFFUNC = "
                   "'52998224725'"),
            1);
  EXPECT_EQ(Linhas("FUNCCONTRATOPRE", 4), 0);
}

inline void CasosUtilitariosContrato::CasoCadastroPreliminarNT() {
  // The active company on S-1.0 with technical note 06/2022.
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, VERSAOLEIAUTEESOCIAL) VALUES (1, DATE '2020-01-01', 8)");
  // SetUp refreshed the companies before this configuration row existed, so it is done again for
  // the new layout to be taken into account.
  pl::eSocialMox().AtualizarEmpresas();
  Sql("INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CPFFUNC) VALUES (1, 30, "
      "'52998224725')");
  Transacao(30, "S-2190", 15, "2024-01-20");
  ConfirmarExclusao();
  Responder("*registro preliminar no eSocial*", "Cancelar");
  auto& t = Exclusao();
  // Refusing this question aborts silently, whereas refusing the general confirmation of a
  // deletion returns normally.
  EXPECT_EQ(Erro([&] { t.Executar(); }), "<abort>");
  EXPECT_TRUE(Perguntou("Relação de Transações: \r\n30\r\nEste processo gerará o evento de exclusão da admissão "
                        "completa e do registro preliminar no eSocial."));
  EXPECT_EQ(Linhas("FUNCCONTRATO", 4), 1);
  EXPECT_TRUE(pl::RegistroExclusoeseSocial().empty());
  pl::TnRespostasDialogo::Instancia().Limpar();
  ConfirmarExclusao();
  Responder("*registro preliminar no eSocial*", "Confirmar");
  auto& t2 = Exclusao();
  ASSERT_EQ(Erro([&] { t2.Executar(); }), "");
  // Under the note the S-3000 comes before the admission's exclusion.
  const auto& r = pl::RegistroExclusoeseSocial();
  // The order of the lines is the order in which the exclusions were made. Both are checked to
  // exist before their positions are compared, since a missing one would give end(). The cancelled
  // run left the register empty, so the positions belong to the second run.
  const auto s3000 = std::find(r.begin(), r.end(), "S-3000 30");
  const auto s2200 = std::find_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("excluir S-2200", 0) == 0; });
  ASSERT_NE(s3000, r.end());
  ASSERT_NE(s2200, r.end());
  EXPECT_LT(s3000, s2200);
  EXPECT_EQ(Linhas("FUNCCONTRATOPRE", 4), 0);
}

inline void CasosUtilitariosContrato::CasoCNAE() {
  Sql("INSERT INTO FUNCLEGAIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOATIVFEDERAL, CODIGOMOTIVO) "
      "VALUES (1, 5, DATE '2024-02-01', '4711302', 1)");
  // Reads straight from the database by contract and start date, apart from the grid. "<nenhuma>"
  // tells a missing row from one with an empty code.
  auto legal = [](int contrato, const char* data) {
    auto ds = pl::ExecutarSQL("SELECT CODIGOATIVFEDERAL FROM FUNCLEGAIS WHERE CODIGOEMPRESA = 1 AND "
                              "CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
                              pl::VarArrayOf({contrato, pl::Variant::FromDate(pl::StrToDate(data))}));
    return ds->IsEmpty() ? std::string("<nenhuma>") : ds->Fields(0)->AsString();
  };
  auto& t = Abrir<staffdesk::TnmoxDPFuncCNAE>("TnmoxDPFuncCNAE");
  EXPECT_EQ(t.Param("pCodigoEmpresa"), "1");
  EXPECT_FALSE(t.EdEnabledField("pCodigoEmpresa"));
  t.Executar();
  pl::TnClientDataSet& ds = t.Grade();
  // The table has 3 legal rows by now, two of contract 4 and one of contract 5, and the grid shows
  // 2.
  ASSERT_EQ(ds.RecordCount(), 2) << "só a linha mais recente de cada contrato";
  pl::TnGradeTela& g = *t.GetForm().Grades().front();
  ASSERT_TRUE(g.Localizar({1, 4}));
  EXPECT_EQ(ds.FieldByName("CODIGOATIVFEDERAL")->AsString(), "8411601");
  // The row as loaded, joined as company, contract, start date, activity and reason. It is what a
  // later edit is compared with.
  EXPECT_EQ(ds.FieldByName("DADOBANCO")->AsString(), "1|4|01/01/2025|8411601|2");
  // Edited and edited back: neither marked nor written (the vanished row stays away).
  g.Editar();
  g.DefinirTexto("CODIGOATIVFEDERAL", "9999999");
  g.Gravar();
  EXPECT_TRUE(t.GetTemAlteracao());
  g.Editar();
  g.DefinirTexto("CODIGOATIVFEDERAL", "8411601");
  g.Gravar();
  // TEMALTERACAO carries the current values in the same form, so equal texts mean that there is
  // nothing to write, even though the row was edited twice.
  EXPECT_EQ(ds.FieldByName("TEMALTERACAO")->AsString(), ds.FieldByName("DADOBANCO")->AsString());
  // Deleted behind the screen's back as a trap: if saving wrote the unmarked row of contract 4,
  // the row would come back and the check after actGravarExecute would find it.
  Sql("DELETE FROM FUNCLEGAIS WHERE CODIGOFUNCCONTR = 4 AND DATAINICIAL = DATE '2025-01-01'");
  // Contract 5 updated in place.
  ASSERT_TRUE(g.Localizar({1, 5}));
  g.Editar();
  g.DefinirTexto("CODIGOATIVFEDERAL", "4711301");
  g.Gravar();
  t.actGravarExecute();
  EXPECT_EQ(legal(4, "01/01/2025"), "<nenhuma>");
  EXPECT_EQ(legal(4, "01/02/2024"), "8411600") << "linha antiga intocada";
  EXPECT_EQ(legal(5, "01/02/2024"), "4711301");
  // Still one row, so the save updated it and did not insert a second one.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCLEGAIS WHERE CODIGOFUNCCONTR = 5"), 1);
  EXPECT_FALSE(t.GetTemAlteracao());
  // A row whose database row vanished is written again.
  ASSERT_TRUE(g.Localizar({1, 4}));
  g.Editar();
  g.DefinirTexto("CODIGOATIVFEDERAL", "8411699");
  g.Gravar();
  t.actGravarExecute();
  EXPECT_EQ(legal(4, "01/01/2025"), "8411699");
  // The reason was not edited and its database row was gone, so the 2 can only come from the grid:
  // the row is written whole, not just the changed field.
  EXPECT_EQ(Contar("SELECT CODIGOMOTIVO FROM FUNCLEGAIS WHERE CODIGOFUNCCONTR = 4 AND DATAINICIAL = DATE "
                   "'2025-01-01'"),
            2);
  // Cancelling reloads from the database.
  ASSERT_TRUE(g.Localizar({1, 5}));
  // Gravar on the grid keeps the edit in memory; only actGravarExecute writes it. Cancelling
  // therefore finds reason 1 still in the database. The row is located again because the reload
  // replaces the grid's contents.
  g.Editar();
  g.DefinirTexto("CODIGOMOTIVO", "7");
  g.Gravar();
  t.actCancelarExecute();
  ASSERT_TRUE(g.Localizar({1, 5}));
  EXPECT_EQ(ds.FieldByName("CODIGOMOTIVO")->AsInteger(), 1);
  // A company without legal rows: an empty grid.
  Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa 2')");
  t.Item("pCodigoEmpresa").SetValue("2");
  t.Executar();
  EXPECT_EQ(ds.RecordCount(), 0);
}

// While another run calculates the company (its mark taken through a
// session of its own), the code change and the deletion refuse naming the
// holder and change no row; once it is gone they run holding the mark
// themselves (a calculation cannot start under them) and leave it free.
inline void CasosUtilitariosContrato::CasoMarcaDeCalculo() {
  // The mark is a column of this row, and the fixture does not create one for company 1.
  Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (1)");
  Sql("INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO) VALUES (9, 'Bia')");
  // A free mark is NULL, which the query turns into -1, so it cannot be mistaken for a user's
  // code.
  auto marcaDe = [] {
    return Contar("SELECT COALESCE(MAX(CODIGOUSUARIOCALCULANDO), -1) FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = 1");
  };
  // A second connection to the same database, signed in as user 9, plays the other user.
  auto outra = std::make_unique<pl::TnDMConexao>(banco_->Config());
  outra->SetUsuario(9, "Bia");
  auto calculo = [&] {
    // Switches this thread to the other connection until the lambda returns, so the mark is taken
    // as user 9 and what follows runs on the main connection again. An empty result from
    // GravarEmpresas means that the mark was obtained.
    const pl::TConexaoDaThread sessao(outra.get());
    auto c = std::make_unique<TnControleCalculo>("1");
    EXPECT_TRUE(c->GravarEmpresas(800000).empty());
    return c;
  }();
  // Read through the main connection, which shows that the mark is already visible to other
  // sessions.
  ASSERT_EQ(marcaDe(), 9);
  struct Caso {
    const char* nome;
    std::function<void()> rodar;
  };
  Responder("Confirma Troca de Código?", "Sim");
  ConfirmarExclusao();
  const Caso casos[] = {
      {"troca", [&] { Troca("4", "40").Executar(); }},
      {"exclusão", [&] { Exclusao().Executar(); }},
  };
  for (const Caso& c : casos) {
    const std::string msg = Erro(c.rodar);
    EXPECT_EQ(msg.rfind("Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 9-Bia (", 0), 0u)
        << c.nome << ": " << msg;
    EXPECT_NE(msg.find("Empresas: [1]. Operação abortada: nada foi alterado."), std::string::npos) << msg;
    for (const auto& [tabela, n] : Dependentes()) EXPECT_EQ(Linhas(tabela, 4), n) << c.nome << " " << tabela;
    EXPECT_EQ(Linhas("FUNCCONTRATO", 40), 0) << c.nome;
    // A refused run must leave the mark to its holder; clearing it would let a second run start
    // while user 9 is still calculating.
    EXPECT_EQ(marcaDe(), 9) << c.nome << ": a marca do cálculo fica";
  }
  {
    // The mark is released through the connection that took it, so the thread is switched once
    // more.
    const pl::TConexaoDaThread sessao(outra.get());
    calculo->LiberarEmpresas();
  }
  calculo.reset();
  // Free: the change holds the mark while it moves the rows.
  auto& t = Troca("4", "40");
  int durante = -1;
  // Reads the mark from inside the engine's run, the only moment at which it can be seen held. The
  // variable starts at -1, the value of a free mark, so a hook that did not fire would look like a
  // mark not taken.
  t.Engine().OnExecutar = [&] { durante = marcaDe(); };
  ASSERT_EQ(Erro([&] { t.Executar(); }), "");
  EXPECT_EQ(durante, pl::nDMConexao()->CodigoUsuario());
  EXPECT_EQ(Linhas("FUNCCONTRATO", 40), 1);
  EXPECT_EQ(marcaDe(), -1) << "liberada ao fim";
  // Works on code 40, where the change has just put the contract, so the deletion also runs on
  // moved rows.
  ASSERT_EQ(Erro([&] { Exclusao("40").Executar(); }), "");
  EXPECT_EQ(Linhas("FUNCCONTRATO", 40), 0);
  EXPECT_EQ(marcaDe(), -1);
}

// To be used once per fixture, with a class derived from CasosUtilitariosContrato that defines
// Tipo(). Each TEST_F creates a subclass of it, which is how the tests reach the protected cases.
#define CASOS_UTILITARIOS_CONTRATO(Fixture)                                      \
  TEST_F(Fixture, TableSetComesFromTheCatalogue) { CasoConjuntoDeTabelas(); }    \
  TEST_F(Fixture, ChangeOfCodeRefusals) { CasoTrocaRecusada(); }                 \
  TEST_F(Fixture, ChangeOfCodeMovesEveryRow) { CasoTrocaMoveTudo(); }            \
  TEST_F(Fixture, ChangeOfCodeFailureMovesNothing) { CasoTrocaFalhaNoMeio(); }   \
  TEST_F(Fixture, DeletionWithoutESocialHistory) { CasoExclusaoSemESocial(); }   \
  TEST_F(Fixture, DeletionDeclinedDeletesNothing) { CasoExclusaoCancelada(); }   \
  TEST_F(Fixture, DeletionInTheCloudSaysSo) { CasoExclusaoNaNuvem(); }           \
  TEST_F(Fixture, WorkAreaTransactionsRefuse) { CasoAreaDeTrabalho(); }          \
  TEST_F(Fixture, SentTransactionsRefuse) { CasoTransacoesEnviadas(); }          \
  TEST_F(Fixture, PreliminaryRegistrationQuestion) { CasoCadastroPreliminar(); } \
  TEST_F(Fixture, CNAEHistoryWritesOnlyChangedRows) { CasoCNAE(); }                 \
  TEST_F(Fixture, PreliminaryRegistrationUnderTheTechnicalNote) { CasoCadastroPreliminarNT(); } \
  TEST_F(Fixture, ChangeAndDeletionRefuseUnderARunningCalculation) { CasoMarcaDeCalculo(); }

}  // namespace teste
