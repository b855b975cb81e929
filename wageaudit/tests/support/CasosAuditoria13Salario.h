/*
 * Builds a small payroll in a test database, runs the audits on it through Executar and compares
 * the messages read back from Resultados. TnMoxAuditoria serves here only to turn a selection into
 * the pl::TParams that an audit takes. The SQL helpers name no connection, so they depend on the
 * one SetUp opens and TearDown closes, and a scenario's rows must be written before Executar is
 * called. Google Test runs a TEST_P once per connection type instantiated for its fixture; the
 * derived fixtures CasosAdiantamento13 and CasosPerdaDeAvo are suites of their own and need their
 * own instantiation.
 */
#pragma once
// The audits of the group "13º Salário" over a fixture payroll, on both
// databases: their findings with their exact messages, the selections they
// refuse and the schedules without a daily load.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/thirteenth/nMoxAuditoria13Salario.h"
#include "wageaudit/framework/nMoxAuditores.h"
#include "wageaudit/framework/nMoxAuditoria.h"
#include "wageaudit/framework/nMoxAuditoriaTela.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Common ground of the suites: a new database per test, the standard scenario and no active
// company. A derived SetUp has to call this one first and then test db_, which stays null when the
// database is not configured.
class CasosAuditoria13Salario : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from this function only. The test body is then not run, but TearDown
    // still is, so it has to work with a null db_.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // This variable lives outside the database, so a new database does not clear it. It is removed
    // here and again in TearDown because the 302 case leaves it at "7", which would otherwise
    // reach the next test.
    pl::RemoverExternalVar("gCodigoEmpresaAtiva");
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));  // company 1, contracts 1 and 2, period 1 of 03/2024
  }
  void TearDown() override {
    pl::RemoverExternalVar("gCodigoEmpresaAtiva");
    // The connection is closed while the database object still exists; keep this order.
    pl::FecharConexao();
    db_.reset();
  }
  // Values follow the order in which the parameter names first appear, and a repeated name takes a
  // single value: ":D, :D, ..., :M" in Cenario is given two values, not three. A lone parameter
  // may be passed without an array.
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  // The run's parameters over the competences of March 2024.
  std::unique_ptr<pl::TParams> Parametros(const std::string& empresas = "1", const std::string& filiais = "",
                                          pl::TDateTime ini = pl::EncodeDate(2024, 3, 1),
                                          pl::TDateTime fin = pl::EncodeDate(2024, 3, 1)) {
    TnMoxAuditoria run;
    run.Empresas = empresas;
    run.Filiais = filiais;
    run.CompetIni = ini;
    run.CompetFin = fin;
    return run.Pegarparametros();
  }
  static std::vector<std::string> Mensagens(const IAuditoria& a) {
    std::vector<std::string> r;
    for (const auto& f : a.Resultados()) r.push_back(f->Resultado());
    return r;
  }
  // Takes its own copy to sort. Used on both sides of a comparison where the order of the findings
  // is not part of the expectation.
  static std::vector<std::string> Ordenadas(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  // A contract's calculation in a period, with its work place of admission.
  static void Calculado(int empresa, int contrato, int periodo,
                        const pl::Variant& sindicato = pl::Variant::Null()) {
    // The union and its agreement date are filled or null together. The date 01/01/2024 has to
    // equal the DATAEFEITO and DATAINICIAL that Cenario gives the agreement of union 10, or the
    // calculation would point to an agreement that is not there.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, "
        "SEQCALCULO, "
        "CODIGOSIND, DATASINDCONVENCAO) VALUES (:E, :F, :P, :L, 1, :S, :D)",
        pl::VarArrayOf({empresa, contrato, periodo, DiaSql(2020, 1, 1), sindicato,
                        sindicato.IsNull() ? pl::Variant::Null() : DiaSql(2024, 1, 1)}));
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

// ---- Selections -----------------------------------------------------------------------------------

TEST_P(CasosAuditoria13Salario, SelecaoComAspasOuSQLERecusadaAntesDasConsultas) {
  // Each text is tried first as the company selection and then as the establishment selection with
  // a valid company, so both fields are shown to be checked. The count after the loops confirms
  // that EMPRESA still exists with its single row.
  for (const char* empresas : {"1' OR '1'='1", "1;DROP TABLE EMPRESA", "1) or (1=1", "1 --"}) {
    for (const char* classe :
         {"TnMoxAuditoria13SalarioAdiantamento", "TMoxAuditoria13SalarioPerdaDeAvoPorFalta",
          "TnMoxAuditoria13SalarioAfastPorAcidTrabalho"}) {
      auto a = CriarAuditoria(classe);
      EXPECT_THROW(a->Executar(*Parametros(empresas)), pl::Exception) << classe << " " << empresas;
      EXPECT_THROW(a->Executar(*Parametros("1", empresas)), pl::Exception) << classe << " " << empresas;
      EXPECT_TRUE(a->Resultados().empty());
    }
  }
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM EMPRESA")->FieldByName("N")->AsInteger(), 1);
}

// ---- 301 -----------------------------------------------------------------------------------------

class CasosAdiantamento13 : public CasosAuditoria13Salario {
 protected:
  // Contract 2 does not receive the 13th salary and has no union in period
  // 1; contract 1 is paid the advance in period 2 (13th advance, paid on
  // 05/04/2024) under union 10.
  void Cenario(double valorAdto, const pl::Variant& mesAdto13) {
    // Only the amount paid and the month in the union's agreement vary between the cases. The keys
    // are fixed (period 2, event 301, union 10), so a second call needs a new database.
    fab_.Periodo({1, 2, 20, pl::EncodeDate(2024, 3, 1)});
    fab_.Evento({301, "04.01.01.01", "Adiantamento 13º", 0, 1, 2, {20}});
    // The rows from here to Commit form one transaction, which has to be committed before the
    // audit is run.
    pl::TTransacao t;
    Sql("UPDATE FUNCCONTRATO SET RECEBE13SAL = '0' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (10, 'Sindicato Dez')");
    Sql("INSERT INTO SINDCONVENCAO (CODIGOSIND, DATAEFEITO, DATAINICIAL, PERCADTO, PERMCOMPL, MESADTO13) "
        "VALUES (10, :D, :D, 50, '1', :M)",
        pl::VarArrayOf({DiaSql(2024, 1, 1), mesAdto13}));
    Calculado(1, 2, 1);
    Calculado(1, 1, 2, 10);
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, 301, 0, 0, :V)",
        pl::Variant(valorAdto));
    t.Commit();
  }
  // Besides returning the messages, checks on every finding that it belongs to company 1 and that
  // its record key has two parts. The final competence stays at March 2024 whatever the initial
  // one is.
  std::vector<std::string> Executar(pl::TDateTime ini = pl::EncodeDate(2024, 3, 1)) {
    TnMoxAuditoria13SalarioAdiantamento a;
    a.Executar(*Parametros("1", "", ini, pl::EncodeDate(2024, 3, 1)));
    for (const auto& f : a.Resultados()) {
      EXPECT_EQ(f->CodigoEmpresa(), 1);
      EXPECT_EQ(f->ChaveRegistro().size(), 2u);
    }
    return Mensagens(a);
  }
  static constexpr const char* kPrefixo1 = "Empresa: 1 - Funcionário: 1 - Funcionário 1 - ";
  static constexpr const char* kPrefixo2 = "Empresa: 1 - Funcionário: 2 - Funcionário 2 - ";
};

// Contract 2 gives three findings: no right to the 13th, no union, and no complement allowed, the
// last one reported even though there is no union to ask. Contract 1 gives two. With an amount of
// 0 the "valores inválidos" text takes the place of the plain payment message, while the month
// warning is still added beside it.
TEST_P(CasosAdiantamento13, AdiantamentoComValorZeroSoDaValoresInvalidos) {
  Cenario(0, 14);
  const std::string pago = std::string(kPrefixo1) + "Período de Cálculo: 2 - Recebeu Adiantamento 13º";
  EXPECT_EQ(
      Ordenadas(Executar()),
      Ordenadas({std::string(kPrefixo2) + "O campo 'Recebe 13º Salário' está configurado como 'Não'.",
                 std::string(kPrefixo2) + "Não há sindicato informado.",
                 std::string(kPrefixo2) + "O sindicato do funcionário não permite complemento.",
                 pago + " com valores inválidos  - Data Pgto: 05/04/2024 - R$ 0,00 - Competência 01/03/2024.",
                 // 14 never equals a month.
                 pago +
                     " fora do mês informado no sindicato  - Data Pgto: 05/04/2024 - R$ 0,00 - Competência "
                     "01/03/2024."}));
}

TEST_P(CasosAdiantamento13, MesDoSindicatoDecideOAvisoDeForaDoMes) {
  struct Caso {
    pl::Variant mes;
    bool foraDoMes;
  };
  // The month is compared with the payment date, 05/04/2024, and not with the competence: 4 gives
  // no warning, but 3 does although the competence is March. A union month of 12, 1 or null gives
  // no warning either, so a mere difference from April is not enough.
  for (const Caso& caso :
       {Caso{4, false}, Caso{3, true}, Caso{12, false}, Caso{1, false}, Caso{pl::Variant::Null(), false}}) {
    // Cenario inserts fixed keys, so each case starts from a new database. The first pass discards
    // the one Google Test prepared, and the last one is left for the framework's own TearDown.
    TearDown();
    SetUp();
    Cenario(1234.5, caso.mes);
    const std::vector<std::string> m = Executar();
    const std::string pago = std::string(kPrefixo1) + "Período de Cálculo: 2 - Recebeu Adiantamento 13º";
    // The plain payment message is expected in all the cases, so the month warning comes in
    // addition to it and does not replace it. The amount 1234.5 is written with a dot for
    // thousands and a comma for decimals.
    EXPECT_EQ(std::count(m.begin(), m.end(),
                         pago + " - Data Pgto: 05/04/2024 - R$ 1.234,50 - Competência 01/03/2024."),
              1);
    EXPECT_EQ(
        std::count(m.begin(), m.end(),
                   pago + " fora do mês informado no sindicato  - Data Pgto: 05/04/2024 - R$ 1.234,50 - "
                          "Competência 01/03/2024."),
        caso.foraDoMes ? 1 : 0)
        << caso.mes.AsString();
  }
}

TEST_P(CasosAdiantamento13, SemAdiantamentoPagoOTerceiroPassoNadaAcrescenta) {
  Cenario(100, 14);
  // Removes the only advance paid, leaving the calculations themselves. What remains are the three
  // findings of contract 2, which do not depend on any event.
  Sql("DELETE FROM CALCULOEVENTO");
  const std::vector<std::string> m = Executar();
  EXPECT_EQ(m.size(), 3u);  // passes 1 and 2 only
  for (const std::string& s : m) EXPECT_EQ(s.find("Recebeu"), std::string::npos) << s;
}

TEST_P(CasosAdiantamento13, AdiantamentoPagoComFerias) {
  Cenario(100, 4);
  // The vacation receipt carries event 301 as well, and its 750 is reported apart from the 100
  // paid in period 2. The count looks only for this message, so the scenario's other findings do
  // not matter here.
  Sql("INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, "
      "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, 1, :D, :D, 1, 301, 0, 0, 750)",
      DiaSql(2024, 3, 1));
  const std::vector<std::string> m = Executar();
  EXPECT_EQ(
      std::count(m.begin(), m.end(),
                 std::string(kPrefixo1) + "Férias - Adiantamento 13º - Data Inicial: 01/03/2024 - R$ 750,00"),
      1);
}

// ---- 302 -----------------------------------------------------------------------------------------

TEST_P(CasosAuditoria13Salario, EventoFaltanteNaBaseUmaVezComAEmpresaAtiva) {
  // Event 302 gets two base rows, both for 301 and differing only in CODIGOTIPO, and none for 303.
  // A finding repeated for each base row would list 303 twice; the expected size of 1 rules that
  // out.
  fab_.Evento({302, "04.02.99.01", "Desconto Adiantamento 13º", 0, 3, 2, {21}});
  fab_.Evento({301, "04.01.01.01", "Adiantamento 13º", 0, 1, 2, {20}});
  fab_.Evento({303, "04.01.02.01", "Média 13º", 0, 1, 2, {20}});
  Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (302, 1, 301, "
      "1)");
  Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (302, 1, 301, "
      "2)");
  struct Caso {
    const char* ativa;
    int empresa;
  };
  // The order of the cases matters, because nothing in the loop removes the variable. The unset
  // case has to come first, and "7" last because the screen check below expects it. An unset or
  // non-numeric value gives company 0.
  for (const Caso& caso : {Caso{nullptr, 0}, Caso{"abc", 0}, Caso{"7", 7}}) {
    if (caso.ativa != nullptr) pl::SetarValorExternalVar("gCodigoEmpresaAtiva", caso.ativa);
    TnMoxAuditoria13SalarioEventoFaltante a;
    a.Executar(*Parametros("1..9"));
    ASSERT_EQ(a.Resultados().size(), 1u);
    const auto& f = *a.Resultados()[0];
    EXPECT_EQ(f.Resultado(),
              "O evento: 303 - Média 13º não está na base do evento: 302 - Desconto Adiantamento 13º");
    EXPECT_EQ(f.CodigoEmpresa(), caso.empresa);
    // The cast is to a reference, so a finding of another type throws std::bad_cast instead of
    // giving a null pointer.
    EXPECT_EQ(dynamic_cast<const TnMoxAuditoriaResult&>(f).Grupo(), 1);
    ASSERT_EQ(f.ChaveRegistro().size(), 1u);
    EXPECT_EQ(f.ChaveRegistro()[0].AsInteger(), 302);
  }

  // Through the screen's use of the run.
  TnMoxAuditoriaTela tela;
  TnParametrosTelaAuditoria p;
  p.pAuditoria = "302";
  p.pCodigoEmpresa = "1";
  tela.Executar(p, nullptr);
  ASSERT_EQ(tela.Linhas().size(), 1u);
  const TnLinhaAuditoria& l = tela.Linhas()[0];
  // The run selects company 1, yet the line shows 7: the finding's company comes from the active
  // company and not from the selection.
  EXPECT_EQ(l.CodigoEmpresa, 7);
  EXPECT_EQ(l.Tipo, "eSocial");
  EXPECT_EQ(l.IndiceAuditor, 0);
  EXPECT_EQ(l.IndiceAuditoria, 0);
  EXPECT_EQ(l.IndiceResultado, 0);
  EXPECT_EQ(l.Descricao, "Eventos na base do desconto do 13° Adiantamento");
  // The line leads back to its audit, from which the name of the registration screen is taken. Its
  // three indices are 0 because one audit ran and gave one result.
  EXPECT_EQ(tela.AuditoriaDaLinha(l).Cadastro(), "TnMoxDMEvento");
  EXPECT_EQ(tela.Mensagem(), "A auditoria encontrou um ou mais ítens com problema. Verificar!");
}

// ---- 303 -----------------------------------------------------------------------------------------

class CasosPerdaDeAvo : public CasosAuditoria13Salario {
 protected:
  void SetUp() override {
    CasosAuditoria13Salario::SetUp();
    // The skip in the base SetUp returns only from that function, so control comes back here.
    // Without this test the rows below would be written with no database open.
    if (!db_) return;
    // Schedule 1 has a daily load of 480 minutes, the figure that turns absent minutes into days
    // below. Schedule 2 has none, for the error case.
    EscalaSemanal(1, 480);
    EscalaSemanal(2, 0);
    FaltasComoSituacao(1);
    NaEscala(1, 1);
    NaEscala(1, 2);
    // Company 2 counts absences as events.
    fab_.Empresa({2, "Empresa Dois", 1, "11222333000181"});
    fab_.Contrato({2, 1, 3});
    fab_.Contrato({2, 2, 4});
    fab_.Periodo({2, 1, 1, pl::EncodeDate(2024, 3, 1)});
    Sql("UPDATE CFGEMPRESAMOX SET CALCULOFALTAS = 0 WHERE CODIGOEMPRESA = 2");
    NaEscala(2, 1);
    NaEscala(2, 2, 2);
    fab_.Evento({401, "02.07.01.01", "Faltas", 0, 3, 1, {1}});
  }
  // The minutes go into REFEREVENTO. Period, event and SEQ are fixed, so a second absence for the
  // same contract needs the first one deleted.
  void FaltaEmHoras(int empresa, int contrato, int minutos) {
    Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "REFEREVENTO, VALOREVENTO) VALUES (:E, :F, 1, 401, 1, :R, 0)",
        pl::VarArrayOf({empresa, contrato, minutos}));
  }
  std::vector<std::string> Executar(const std::string& empresas) {
    TMoxAuditoria13SalarioPerdaDeAvoPorFalta a;
    a.Executar(*Parametros(empresas));
    return Mensagens(a);
  }
};

// The limit is passed only above 15 days: 15 * 480 = 7200 minutes give no finding, and 16 * 480 =
// 7680 minutes give one that states 16 days. Company 2 is used because its absences are events.
TEST_P(CasosPerdaDeAvo, PrimeiroPassoQuinzeDiasNaoPerdemDezesseisSim) {
  for (int dias : {15, 16}) {
    Sql("DELETE FROM EVENTOVARIAVEL");
    FaltaEmHoras(2, 1, dias * 480);
    const std::vector<std::string> m = Executar("2");
    if (dias == 15) {
      EXPECT_TRUE(m.empty());
    } else {
      EXPECT_EQ(m, std::vector<std::string>{
                       "O funcionário: 1 - Funcionário 1-Empresa: 2 - Filial: 1 Perdeu o avo de "
                       "13° salário por ter 16 dias de Faltas na Competência: 03/2024"});
    }
  }
}

TEST_P(CasosPerdaDeAvo, SegundoPassoConsultaAsHorasDeFaltaDeCadaLinha) {
  // 15 working days absent (the weeks of 4, 11 and 18 March), then one
  // more (25 March).
  for (int segunda : {4, 11, 18})
    Falta(1, 1, pl::EncodeDate(2024, 3, segunda), pl::EncodeDate(2024, 3, segunda + 4));
  EXPECT_TRUE(Executar("1").empty());
  // Adds to the three weeks already stored, so 15 + 1 = 16 days. The message says "afastamento"
  // where the first pass says "Faltas", which tells the two passes apart.
  Falta(1, 1, pl::EncodeDate(2024, 3, 25), pl::EncodeDate(2024, 3, 25));
  EXPECT_EQ(Executar("1"),
            std::vector<std::string>{"O funcionário: 1 - Funcionário 1-Empresa: 1 - Filial: 1 Perdeu o "
                                     "avo de 13° salário por ter 16 dias de afastamento na Competência: "
                                     "03/2024"});
}

// Minutes cannot be turned into days with a daily load of 0, so the audit has to stop with an
// error that names schedule, contract and company. FAIL() leaves the test at once, so the second
// pass is tried only if the first one threw.
TEST_P(CasosPerdaDeAvo, EscalaSemCargaDiariaNomeiaEmpresaContratoEEscalaNosDoisPassos) {
  // First pass: contract 2 of company 2 on schedule 2, whose daily load is 0.
  FaltaEmHoras(2, 2, 16 * 480);
  try {
    Executar("2");
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Perda de avo por falta: a escala 2 do contrato 2 da empresa 2 não tem carga horária "
                 "diária; informe a "
                 "carga horária diária da escala.");
  }
  // Second pass: contract 2 of company 1, absent in the week of 4 March,
  // moves to schedule 2 on 18 March.
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 2, :D, "
      "2)",
      DiaSql(2024, 3, 18));
  // The absence falls before the move to schedule 2 on 18 March, and the error still names
  // schedule 2: a schedule that starts later in the month is enough to stop the run.
  Falta(1, 2, pl::EncodeDate(2024, 3, 4), pl::EncodeDate(2024, 3, 8));
  try {
    Executar("1");
    FAIL() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Perda de avo por falta: a escala 2 do contrato 2 da empresa 1 não tem carga horária "
                 "diária; informe a "
                 "carga horária diária da escala.");
  }
}

// ---- 304 -----------------------------------------------------------------------------------------

TEST_P(CasosAuditoria13Salario, AcidenteDeTrabalhoUmAchadoPorEventoDoCalculoQueFalta) {
  fab_.Periodo({1, 3, 21, pl::EncodeDate(2024, 3, 1)});
  fab_.Evento({601, "04.06.01.01", "13º Acidente", 0, 1, 2, {21}});
  fab_.Evento({602, "04.06.01.02", "13º Acidente Média", 0, 1, 2, {21}});
  Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (60, 'Acidente', '04')");
  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES (1, 1, :D, "
      "1, 60)",
      DiaSql(2024, 2, 1));
  Calculado(1, 1, 3);
  // Contract 2 is calculated in the same period but has no leave, so it must not appear among the
  // findings.
  Calculado(1, 2, 3);
  TnMoxAuditoria13SalarioAfastPorAcidTrabalho a;
  a.Executar(*Parametros());
  // One finding is expected for each of the events 601 and 602, as neither is in the calculation
  // of period 3. The leave began in February and has no end date, so it still counts in March.
  EXPECT_EQ(
      Ordenadas(Mensagens(a)),
      Ordenadas(
          {"O evento: 601 - 13º Acidente não existe no período de cálculo:3 para o funcionário 1-Funcionário "
           "1 na competência 03/2024",
           "O evento: 602 - 13º Acidente Média não existe no período de cálculo:3 para o funcionário "
           "1-Funcionário 1 na competência 03/2024"}));
  ASSERT_FALSE(a.Resultados().empty());
  EXPECT_EQ(a.Resultados()[0]->ChaveRegistro().size(), 3u);

  // The calculation holding one of the events leaves nothing to report.
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO) "
      "VALUES (1, 1, 3, 601, 10)");
  // A new audit object, so that the findings held by the first one play no part. Event 601 alone
  // is enough to silence the finding for 602 too.
  TnMoxAuditoria13SalarioAfastPorAcidTrabalho b;
  b.Executar(*Parametros());
  EXPECT_TRUE(b.Resultados().empty());
}

}  // namespace teste
