/*
 * Checks that changing a person's CPF closes each of their contracts and opens a successor in the
 * same company, and that a refused or failed change leaves the data as it was.
 * PessoaComDoisContratos extends the transfer fixture's data and has to run before the screen
 * object is created and executed. The tests then fill the screen's fields by name, call Executar
 * and judge the result by querying the tables. They are written as a macro, so that a fixture gets
 * the whole set by naming itself once.
 */
#pragma once
// The CPF change of a person on the fixture of CasosTransferencia: person 4
// holds contract 4 in company 1 (digital work card) and contract 12 in
// company 2 (paper work card); contract types 2 are directors ('4').
#include "staffdesk/tests/support/CasosTransferenciaExecucao.h"

namespace teste {

// Expects the transfer fixture's tables to be filled already: it updates existing rows and refers
// to contract 4 of company 1 without inserting it. It is meant to be called once per test, at the
// start, since its inserts use fixed codes. Two companies are needed to show that the change
// follows the person and not just the contract typed into the screen: the tests enter only company
// 1, contract 4, and still expect contract 12 of company 2 to be replaced.
inline void PessoaComDoisContratos() {
  // Contract 12 below is inserted with type 1, so this change of type 2 does not reach it.
  Sql("UPDATE TIPOCONTRATO SET TIPOCONTR = '4' WHERE CODIGOTIPOCONTR = 2");
  // The CPF is stored as eleven bare digits, while the tests also type it with punctuation. Typing
  // 529.982.247-25 must be recognised as this same number and refused as unchanged, and
  // 111.444.777-35 must end up stored as 11144477735.
  Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (4, 'Ana Lima', '52998224725')");
  // The number 12 makes the numbering per company visible. The successor here is expected to be
  // 13, while contract 4 of company 1 is expected to become 10, so a new number is neither the old
  // one plus one nor shared between the companies.
  Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CATEGESOCIAL, FORMACALCULO) VALUES (2, 12, 4, 1, DATE '2024-02-01', 101, 1)");
  // Gives contract 12 a workplace from its admission date on. The last failing case of the table
  // plants a row in this same table for contract 13, dated 01/07/2025, the day the change takes
  // effect, so that the change breaks at the second contract after the first has been handled.
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOADM, "
      "INDICATADM) VALUES (2, 12, DATE '2024-02-01', 1, '01.01', 2, 3)");
  // With UTILIZACARTEIRADIGITAL '1' the card number is derived from the CPF, so it has to change
  // along with it. For contract 10 the test expects 11144477735 to be split into the first seven
  // digits, 1114447, as number and the last four, 7735, as series.
  Sql("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
      "UTILIZACARTEIRADIGITAL) VALUES (1, 4, DATE '2024-02-01', '52998224', '725', '1')");
  // The paper card is the counterpart: flag '0' and a number unrelated to the CPF. Contract 13
  // must receive 1234567 and 0001 unchanged, which would fail if the digital rule were applied to
  // each contract.
  Sql("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, "
      "UTILIZACARTEIRADIGITAL) VALUES (2, 12, DATE '2024-02-01', '1234567', '0001', '0')");
  // The reason starts in 2014, well before the 01/07/2025 used by the tests, so it is already in
  // force on the date of the change.
  Sql("INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO) VALUES "
      "(36, 'Mudança de CPF', DATE '2014-01-01')");
  // The cause has code 136 and points to reason 36. Because the two numbers differ, the test that
  // finds 136 in RESCISAO.CODIGOCAUSA shows that the cause was looked up through its reason.
  // Pointing this row to reason 11 is enough to make the change refuse to start.
  Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (136, 'Mudança de CPF', 36)");
  // What counts is TIPOSIT, not the code, although both are 46 here. One failing case sets only
  // TIPOSIT to '45', leaves CODIGOSIT at 46, and expects the message that no such situation
  // exists.
  Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (46, 'Mudança de CPF', '46', 0)");
  // There is no WHERE, so each workplace row gets the reason, the fixture's own as well as the one
  // inserted above for contract 12. It has to stay after that insert, or contract 12 would be left
  // without it.
  Sql("UPDATE FUNCLOCAL SET CODIGOMOTIVO = 1");
  // The answer is registered before Executar is called, because nobody is there to answer the
  // question during a test.
  pl::TnRespostasDialogo::Instancia().Adicionar("*mudança do CPF*", "Sim");
  RunnerVazio();
}

// The message of what a call raised ("" nothing).
inline std::string Erro(const std::function<void()>& f) {
  try {
    // The call is made here, before Erro returns, so lambdas that capture the test's locals by
    // reference are fine. Only exceptions derived from std::exception are turned into text; others
    // pass through to the caller.
    f();
  } catch (const std::exception& e) {
    // The text belongs to the exception, which ends with this handler; returning std::string
    // copies it in time.
    return e.what();
  }
  // Comparing the result with "" in EXPECT_EQ, instead of merely expecting no exception, makes a
  // failing test print the message that was raised.
  return "";
}

}  // namespace teste

// Fixture must offer a dm_ that can hold the screen object. Comments in the body have to be block
// comments, since the joined lines would let a line comment swallow the rest. In the table of
// failures, preparar runs before Retrato, so the snapshot already contains the preparation and any
// difference comes from the change itself. desfazer then restores the lookup row for the next
// case. The last case has none and leaves its planted row behind, so new cases belong before it.
// An empty mensagem means any error text will do, but the cancellation must appear in the message
// tree.
#define CASOS_MUDANCA_CPF(Fixture)                                                                               \
  TEST_F(Fixture, CPFChangeContinuesEveryContractInItsCompany) {                                                 \
    PessoaComDoisContratos();                                                                                    \
    dm_ = pl::CriarDM("TnmoxDPMudancaCPF");                                                                      \
    auto& m = *dynamic_cast<pl::TnDMDovodOroza*>(dm_);                                                           \
    m.Item("PCODIGOEMPRESA").SetValue("1");                                                                      \
    m.Item("pCodigoFuncContr").SetValue("4");                                                                    \
    m.Item("CPFNOVO").SetValue("111.444.777-35");                                                                \
    m.Item("DATAVALIDADEINICIO").SetValue("01/07/2025");                                                         \
    EXPECT_EQ(Erro([&] { m.Executar(); }), "");                                                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPESSOA WHERE CPFFUNC = '11144477735'"), 1);                      \
    /* One new contract in each company, numbered within it. */                                               \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCMUDANCACPF WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTRORIGEM = 4 " \
                     "AND CODIGOFUNCCONTRDESTINO = 10 AND MATRICULAESOCIALDESTINO = '10' AND CPFANTERIOR = "      \
                     "'52998224725' AND CPFATUAL = '11144477735'"),                                              \
              1);                                                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCMUDANCACPF WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTRORIGEM = 12 " \
                     "AND CODIGOFUNCCONTRDESTINO = 13"),                                                         \
              1);                                                                                                \
    auto r = pl::ExecutarSQL("SELECT CODIGOMOTDEM, MOTIVODESLIGAMENTODIRETOR, CODIGOCAUSA FROM RESCISAO WHERE "   \
                             "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");                                        \
    ASSERT_FALSE(r->IsEmpty());                                                                                  \
    EXPECT_EQ(r->Fields(0)->AsInteger(), 9998);                                                                  \
    EXPECT_EQ(r->Fields(1)->AsInteger(), 7);                                                                     \
    EXPECT_EQ(r->Fields(2)->AsInteger(), 136);                                                                   \
    /* The digital work card takes the new CPF's digits; the paper one stays. */                             \
    auto c = pl::ExecutarSQL("SELECT NUMEROCTPS, SERIECTPS FROM FUNCCTPS WHERE CODIGOEMPRESA = 1 AND "            \
                             "CODIGOFUNCCONTR = 10");                                                            \
    ASSERT_FALSE(c->IsEmpty());                                                                                  \
    EXPECT_EQ(c->Fields(0)->AsString(), "1114447");                                                              \
    EXPECT_EQ(c->Fields(1)->AsString(), "7735");                                                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCTPS WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 13 AND "         \
                     "NUMEROCTPS = '1234567' AND SERIECTPS = '0001'"),                                           \
              1);                                                                                                \
    /* Both old contracts closed, both new ones active. */                                                    \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = 4 AND DATADEM IS NOT NULL AND "  \
                     "((CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4) OR (CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 12))"), \
              2);                                                                                                \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, CPFChangeEventsOfTheContractAreCarriedOver) {                                                  \
    PessoaComDoisContratos();                                                                                    \
    HistoricosContrato4();                                                                                       \
    dm_ = pl::CriarDM("TnmoxDPMudancaCPF");                                                                      \
    auto& m = *dynamic_cast<pl::TnDMDovodOroza*>(dm_);                                                           \
    m.Item("PCODIGOEMPRESA").SetValue("1");                                                                      \
    m.Item("pCodigoFuncContr").SetValue("4");                                                                    \
    m.Item("CPFNOVO").SetValue("11144477735");                                                                   \
    m.Item("DATAVALIDADEINICIO").SetValue("01/07/2025");                                                         \
    EXPECT_EQ(Erro([&] { m.Executar(); }), "");                                                                 \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM EVENTOFIXO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10"), 1);     \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10"), 1); \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, CPFChangeChecksAndRollback) {                                                                  \
    PessoaComDoisContratos();                                                                                    \
    struct Caso {                                                                                                \
      const char* cpf;                                                                                           \
      const char* contrato;                                                                                      \
      std::function<void()> preparar;                                                                            \
      const char* mensagem;                                                                                      \
      const char* desfazer = "";                                                                                 \
    };                                                                                                           \
    const std::vector<Caso> casos = {                                                                            \
        {"529.982.247-25", "4", [] {}, "Novo CPF deve ser diferente do CPF atual do funcionário."},             \
        {"111.444.777-00", "4", [] {}, "CPF inválido."},                                                         \
        {"111.444.777-35", "99", [] {}, "Funcionário sem contrato."},                                            \
        {"111.444.777-35", "4", [] { Sql("UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = '11' WHERE CODIGOCAUSA = 136"); }, \
         "Para mudança de CPF deve existir ao menos uma causa de demissão com o motivo de desligamento \"36 - "   \
         "Mudança de CPF\"", "UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = '36' WHERE CODIGOCAUSA = 136"},         \
        {"111.444.777-35", "4", [] { Sql("UPDATE SITUACAO SET TIPOSIT = '45' WHERE CODIGOSIT = 46"); },           \
         "Para mudança de CPF deve existir ao menos uma Situação com o Tipo Situação \"46 - Mudança de CPF\"",    \
         "UPDATE SITUACAO SET TIPOSIT = '46' WHERE CODIGOSIT = 46"},                                              \
        /* The second contract fails: the first one is undone as well. */                                    \
        {"111.444.777-35", "4",                                                                                  \
         [] {                                                                                                    \
           Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (2, 13, " \
               "DATE '2025-07-01', 1)");                                                                         \
         },                                                                                                      \
         ""},                                                                                                    \
    };                                                                                                           \
    for (const Caso& c : casos) {                                                                                \
      c.preparar();                                                                                              \
      const std::string antes = Retrato();                                                                       \
      dm_ = pl::CriarDM("TnmoxDPMudancaCPF");                                                                    \
      auto& m = *dynamic_cast<pl::TnDMDovodOroza*>(dm_);                                               \
      m.Item("PCODIGOEMPRESA").SetValue("1");                                                                    \
      m.Item("pCodigoFuncContr").SetValue(c.contrato);                                                           \
      m.Item("CPFNOVO").SetValue(c.cpf);                                                                         \
      m.Item("DATAVALIDADEINICIO").SetValue("01/07/2025");                                                       \
      std::string erro;                                                                                          \
      try {                                                                                                      \
        m.Executar();                                                                                            \
      } catch (const std::exception& e) {                                                                        \
        erro = e.what();                                                                                         \
      }                                                                                                          \
      if (*c.mensagem)                                                                                           \
        EXPECT_EQ(erro, c.mensagem);                                                                             \
      else {                                                                                                     \
        EXPECT_NE(erro, "");                                                                                     \
        EXPECT_TRUE(TemMensagem(m.MsgTreeProprio(), 0, "Mudança de CPF cancelada"));                             \
      }                                                                                                          \
      EXPECT_EQ(Retrato(), antes) << c.cpf;                                                                      \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPESSOA WHERE CPFFUNC = '52998224725'"), 1);                    \
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCMUDANCACPF"), 0);                                               \
      pl::DestruirDMDefinitivo(dm_);                                                                             \
      dm_ = nullptr;                                                                                             \
      if (*c.desfazer) Sql(c.desfazer);                                                                          \
    }                                                                                                            \
  }
