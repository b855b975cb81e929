#pragma once
// The clean-up of old variable events, the profit-sharing values and the
// duplication of alimony events, over the fixture of the postings into
// previous periods.
#include "staffdesk/events/nmoxDPDuplicarPensaoJudEv.h"
#include "staffdesk/tests/support/BaseLctoPeriodosAnteriores.h"

namespace teste {

class EventosPeriferia : public BaseLctoPeriodosAnteriores {
 protected:
  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    BaseLctoPeriodosAnteriores::TearDown();
  }
  static pl::TnResultadoExecucao Rodar(const char* tela, std::vector<std::pair<std::string, std::string>> valores) {
    return pl::ExecutarTela({tela, std::move(valores), false});
  }
  static bool Concluido(const pl::TnResultadoExecucao& r) {
    for (const auto& m : r.Mensagens)
      if (m.second == "Concluído") return true;
    return false;
  }
  // Periods 12/2003 (10) and 01/2004 (11) of both companies with a variable
  // event each; vacation receipts ending in 2003 and 2004; terminations of
  // kinds 1, 2 and 3 paid in 2003 and one of 2004, each with a movement.
  static void Antigos() {
    for (int emp : {1, 2}) {
      const std::string e = std::to_string(emp);
      for (auto [per, compet] : {std::pair{10, "2003-12-01"}, {11, "2004-01-01"}}) {
        Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (" + e + ", " +
            std::to_string(per) + ", 1, DATE '" + compet + "')");
        Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
            "VALOREVENTO) VALUES (" + e + ", 1, " + std::to_string(per) + ", 100, 1, 10)");
      }
      for (auto [ini, fim] : {std::pair{"2003-12-01", "2003-12-20"}, {"2004-01-05", "2004-01-24"}}) {
        Sql("INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
            "SEQRECIBOFERIAS, DATAFINALFERIAS) VALUES (" + e + ", 1, DATE '2002-06-01', DATE '" + ini + "', 1, DATE '" +
            fim + "')");
        Sql("INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
            "CODIGOEVENTO, SEQ, VALOREVENTO) VALUES (" + e + ", 1, DATE '2002-06-01', DATE '" + ini + "', 1, 100, 1, 5)");
      }
      struct R {
        int complementar, tipo;
        const char* data;
      } rescisoes[] = {{1, 1, "2003-11-30"}, {2, 2, "2003-11-30"}, {3, 3, "2003-11-30"}, {4, 1, "2004-02-10"}};
      for (const R& r : rescisoes) {
        const std::string c = std::to_string(r.complementar);
        Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC) "
            "VALUES (" + e + ", 1, " + c + ", " + std::to_string(r.tipo) + ", DATE '" + r.data + "', DATE '" + r.data +
            "')");
        Sql("INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, VALOREVENTO) "
            "VALUES (" + e + ", 1, " + c + ", 100, 1, 5)");
      }
    }
  }
  static void Pensao(int emp, int contr, int benef, int tipo) {
    Sql("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO, DESCNORMAL, DESCFERIAS) "
        "VALUES (" + std::to_string(emp) + ", " + std::to_string(contr) + ", " + std::to_string(benef) + ", 'Benef " +
        std::to_string(emp) + std::to_string(contr) + "', " + std::to_string(tipo) + ", '1', '0')");
  }
  static void EventoPensao(int emp, int contr, int benef, const char* descontar, int seq, const char* sinal, int ev) {
    Sql("INSERT INTO PENSAOJUDEV (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, DESCONTAR, SEQ, SINALEVENTO, CODIGOEVENTO) "
        "VALUES (" + std::to_string(emp) + ", " + std::to_string(contr) + ", " + std::to_string(benef) + ", '" +
        descontar + "', " + std::to_string(seq) + ", '" + sinal + "', " + std::to_string(ev) + ")");
  }

  pl::TnComponent* dm_ = nullptr;
};

// "Não" changes nothing; with 2004 the periods up to 12/2003 lose their
// variable events, the receipts and terminations ended before 2004 their
// movements (a kind 2 termination keeps them), in the selected company only;
// an empty selection cleans every company.
TEST_P(EventosPeriferia, LimpezaDeEventosVariaveisAntigos) {
  Antigos();
  const int antes = Contar("EVENTOVARIAVEL");
  pl::TnRespostasDialogo::Instancia().Adicionar("Confirma exclusão?", "Não");
  auto r = Rodar("TnmoxDPEventoVarExclui", {{"Ano", "2004"}, {"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), antes);
  EXPECT_FALSE(Concluido(r));

  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Confirma exclusão?", "Sim EXCLUIR");
  r = Rodar("TnmoxDPEventoVarExclui", {{"Ano", "2004"}, {"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Concluido(r));
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 10"), 0);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 11"), 1);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1"), 1);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 2"), 2);
  EXPECT_EQ(Contar("FERIASMOVIM", "CODIGOEMPRESA = 1"), 1);
  EXPECT_EQ(Contar("FERIASMOVIM", "CODIGOEMPRESA = 1 AND DATAINICIALFERIAS = DATE '2004-01-05'"), 1);
  EXPECT_EQ(Contar("RESCISAOMOVIM", "CODIGOEMPRESA = 1"), 2);
  EXPECT_EQ(Contar("RESCISAOMOVIM", "CODIGOEMPRESA = 1 AND COMPLEMENTAR IN (2, 4)"), 2);
  EXPECT_EQ(Contar("RESCISAOMOVIM", "CODIGOEMPRESA = 2"), 4);

  // Without a company: asked once more, naming what goes of how many companies.
  std::vector<std::string> perguntas;
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { perguntas.push_back(d.Texto); });
  pl::TnRespostasDialogo::Instancia().Adicionar("*Confirma a exclusão em todas as empresas?", "Não");
  r = Rodar("TnmoxDPEventoVarExclui", {{"Ano", "2004"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  ASSERT_EQ(perguntas.size(), 2u);
  EXPECT_EQ(perguntas[1],
            "Nenhuma empresa foi informada: serão excluídos 1 evento(s) variável(is), 1 movimento(s) de férias e 2 "
            "movimento(s) de rescisão de 1 empresa(s), competências até 12/2003, em todas as empresas. Confirma a "
            "exclusão em todas as empresas?");
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 2"), 2) << "recusada: nada muda";
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().SetRegistro({});
  pl::TnRespostasDialogo::Instancia().Adicionar("Confirma exclusão?", "Sim EXCLUIR");
  pl::TnRespostasDialogo::Instancia().Adicionar("*Confirma a exclusão em todas as empresas?", "Sim EXCLUIR");
  r = Rodar("TnmoxDPEventoVarExclui", {{"Ano", "2004"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 2"), 1);
  EXPECT_EQ(Contar("RESCISAOMOVIM", "CODIGOEMPRESA = 2"), 2);
}

// A base year after the current one would take the current competences'
// variable events: refused, nothing asked, nothing removed; a year that
// finds nothing says so and asks nothing.
TEST_P(EventosPeriferia, LimpezaDeEventosVariaveisRecusaAnoAlemDoAtual) {
  Antigos();
  const int atual = pl::YearOf(pl::DataAtual());
  struct Caso {
    std::string ano;
    int codigo;
    std::string mensagem;
  };
  const Caso casos[] = {
      {std::to_string(atual + 1), pl::csParametro,
       "Ano " + std::to_string(atual + 1) + " inválido: informe um ano de 1900 a " + std::to_string(atual) +
           " (são excluídos os Eventos Variáveis dos anos anteriores ao informado)."},
      {"1899", pl::csParametro, "Informe o ano."},
      {"2003", pl::csConcluido,
       "Nada a excluir: nenhum Evento Variável nem movimento de férias ou rescisão até 12/2002 nas empresas 1."},
  };
  const int eventos = Contar("EVENTOVARIAVEL"), ferias = Contar("FERIASMOVIM"), rescisao = Contar("RESCISAOMOVIM");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ano);
    std::vector<std::string> perguntas;
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { perguntas.push_back(d.Texto); });
    pl::TnRespostasDialogo::Instancia().Adicionar("Confirma exclusão?", "Sim EXCLUIR");
    auto r = Rodar("TnmoxDPEventoVarExclui", {{"Ano", c.ano}, {"pCodigoEmpresa", "1"}});
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    std::string textos = r.Mensagem;
    for (const auto& m : r.Mensagens) textos += "\n" + m.second;
    EXPECT_NE(textos.find(c.mensagem), std::string::npos) << textos;
    EXPECT_FALSE(Concluido(r));
    EXPECT_EQ(perguntas.size(), c.codigo == pl::csParametro ? 0u : 1u);
    EXPECT_EQ(Contar("EVENTOVARIAVEL"), eventos);
    EXPECT_EQ(Contar("FERIASMOVIM"), ferias);
    EXPECT_EQ(Contar("RESCISAOMOVIM"), rescisao);
  }
  pl::TnRespostasDialogo::Instancia().SetRegistro({});
}

// Profit sharing of 2024, 1200: the full amount for those admitted before
// the year, by months for those admitted in it, nothing while the
// experience lasts to the year's end or for a terminated contract;
// generating again replaces the values.
TEST_P(EventosPeriferia, ValorLucroProporcionalAosMeses) {
  struct C {
    int contr;
    const char* adm;
    int exp, prorrog;
    const char* dem;
    double esperado;  // -1: no row
  } contratos[] = {{2, "2024-08-15", 0, 0, nullptr, 500},   {3, "2024-12-02", 30, 0, nullptr, -1},
                   {4, "2023-03-10", 0, 0, nullptr, 1200},  {5, "2022-01-01", 0, 0, "2024-05-01", -1},
                   {6, "2024-06-01", 45, 45, nullptr, 700}, {7, "2025-01-10", 0, 0, nullptr, -1}};
  for (const C& c : contratos) {
    const std::string p = std::to_string(100 + c.contr);
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + p + ", 'P')");
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "DIACONTREXP, DIAPRORROGCONTREXP, DATADEM) VALUES (2, " + std::to_string(c.contr) + ", " + p + ", 1, DATE '" +
        c.adm + "', " + std::to_string(c.exp) + ", " + std::to_string(c.prorrog) + ", " +
        (c.dem ? "DATE '" + std::string(c.dem) + "'" : std::string("NULL")) + ")");
  }
  auto gerar = [](const char* ano, const char* valor) {
    return Rodar("TnMoxDPGerarValorLucro", {{"pCodigoEmpresa", "2"}, {"pCodigoPerCalculo", "1"}, {"pAno", ano},
                                            {"pCodigoEvento", "150"}, {"pValorMensal", valor}});
  };
  auto r = gerar("2024", "1200");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Concluido(r));
  EXPECT_DOUBLE_EQ(Valor("EVENTOVARIAVEL", "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 1"), 1200);
  for (const C& c : contratos) {
    SCOPED_TRACE(c.contr);
    EXPECT_DOUBLE_EQ(Valor("EVENTOVARIAVEL", "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = " + std::to_string(c.contr)),
                     c.esperado);
  }
  auto v = Campo("EVENTOVARIAVEL", "SEQ, ORIGEMDADO, REFEREVENTO, BUSCARULTVALORCALC, CODIGOEVENTO, CODIGOPERCALCULO",
                 "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 2");
  EXPECT_EQ(v[0].AsInteger(), 1);
  EXPECT_EQ(v[1].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(v[2].AsFloat(), 0);
  EXPECT_EQ(pl::VarToStr(v[3]), "0");
  EXPECT_EQ(v[4].AsInteger(), 150);
  EXPECT_EQ(v[5].AsInteger(), 1);

  r = gerar("2024", "2400");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 2"), 4);
  EXPECT_DOUBLE_EQ(Valor("EVENTOVARIAVEL", "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 2"), 1000);

  Sql("DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 2");
  r = gerar("", "1200");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 2"), 0);
}

// The rules of the generation in a red label above the panel: five lines,
// the first four filled to 135 characters.
TEST_P(EventosPeriferia, ValorLucroMostraAsRegrasAcimaDoPainel) {
  dm_ = pl::CriarDMNovo("TnMoxDPGerarValorLucro");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
  ASSERT_NE(t, nullptr);
  t->CriarForm();
  const pl::TnLabel* l = t->GetForm().Label("LblRegras");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Cor, "clRed");
  std::vector<std::string> linhas;
  for (std::size_t ini = 0;;) {
    const std::size_t fim = l->Caption.find("\r\n", ini);
    linhas.push_back(l->Caption.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini));
    if (fim == std::string::npos) break;
    ini = fim + 2;
  }
  ASSERT_EQ(linhas.size(), 5u) << l->Caption;
  EXPECT_EQ(pl::TrimRight(linhas[1]), "Busca os funcionários não demitidos e antes de 31.12.AAAA.");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pl::Length(linhas[static_cast<std::size_t>(i)]), 135) << i;
  EXPECT_EQ(linhas[4],
            "Se admitido durante AAAA, o valor é dividido por 12 e multiplicado pelo meses a partir da admissão. Ex: "
            "15.08.AAAA será VALOR / 12 * 5.");
}

// A generation that fails writes nothing and is not announced as concluded.
TEST_P(EventosPeriferia, ValorLucroComFalhaNaoDizConcluido) {
  Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (200, 'P')");
  Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(2, 2, 200, 1, DATE '2024-08-15')");
  // Contract 1 gets its 1200 first; contract 2's 500 is refused.
  Sql("ALTER TABLE EVENTOVARIAVEL ADD CONSTRAINT CK_TESTE_LUCRO CHECK (VALOREVENTO <> 500)");
  auto r = Rodar("TnMoxDPGerarValorLucro", {{"pCodigoEmpresa", "2"}, {"pCodigoPerCalculo", "1"}, {"pAno", "2024"},
                                            {"pCodigoEvento", "150"}, {"pValorMensal", "1200"}});
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_FALSE(Concluido(r));
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOEMPRESA = 2"), 0);
  Sql("ALTER TABLE EVENTOVARIAVEL DROP CONSTRAINT CK_TESTE_LUCRO");
}

// The beneficiaries of payment type 1 with events, one header per company;
// confirm on a header only asks for an employee; on a beneficiary it copies
// that beneficiary's events unchanged but for company, contract and
// beneficiary; a refused insert undoes the whole copy.
TEST_P(EventosPeriferia, DuplicarEventosDaPensao) {
  Pensao(1, 1, 1, 1);
  EventoPensao(1, 1, 1, "1", 1, "+", 100);
  EventoPensao(1, 1, 1, "2", 1, "-", 150);
  Pensao(1, 2, 1, 2);
  EventoPensao(1, 2, 1, "1", 1, "+", 100);
  Pensao(1, 3, 1, 1);
  Pensao(2, 1, 1, 1);
  EventoPensao(2, 1, 1, "3", 2, "+", 160);

  dm_ = pl::CriarDMNovo("TnmoxDPDuplicarPensaoJudEv");
  auto& t = *static_cast<staffdesk::TnmoxDPDuplicarPensaoJudEv*>(dm_);
  t.Item("pCodigoEmpresaDestino").SetValue("1");
  t.Item("pCodigoFuncContrDestino").SetValue("3");
  t.Item("pCodigoBenefDestino").SetValue("2");
  t.Executar();
  pl::TnClientDataSet& b = t.Beneficiarios();
  ASSERT_EQ(b.RecordCount(), 4);
  std::vector<std::pair<int, int>> linhas;
  for (b.First(); !b.Eof(); b.Next())
    linhas.push_back({b.FieldByName("Selecao")->AsInteger(), b.FieldByName("CodigoEmpresa")->AsInteger()});
  EXPECT_EQ(linhas, (std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {-1, 2}, {0, 2}}));
  b.First();
  std::vector<std::string> mensagens;
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { mensagens.push_back(d.Texto); });
  t.GetForm().ClicarBotao("btnConfirmar");
  pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
  EXPECT_EQ(mensagens, std::vector<std::string>{"Selecione o Funcionário"});
  EXPECT_EQ(Contar("PENSAOJUDEV", "CODIGOFUNCCONTR = 3"), 0);

  pl::TnGradeTela& g = *t.GetForm().Grade("BENEFICIARIOS");
  ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(1), pl::Variant(1)}));
  EXPECT_EQ(b.FieldByName("DescPLR")->AsString(), "0");
  t.GetForm().ClicarBotao("btnConfirmar");
  EXPECT_EQ(t.ModalResult(), 1);
  EXPECT_EQ(Contar("PENSAOJUDEV", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3 AND CODIGOBENEF = 2"), 2);
  auto ev = Campo("PENSAOJUDEV", "DESCONTAR, SEQ, SINALEVENTO",
                  "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3 AND CODIGOBENEF = 2 AND CODIGOEVENTO = 150");
  EXPECT_EQ(pl::VarToStr(ev[0]), "2");
  EXPECT_EQ(ev[1].AsInteger(), 1);
  EXPECT_EQ(pl::VarToStr(ev[2]), "-");
  EXPECT_EQ(Contar("PENSAOJUDEV", "CODIGOEVENTO = 160"), 1);

  // A destination that already has one of the events refuses the copy.
  t.Item("pCodigoBenefDestino").SetValue("3");
  EventoPensao(1, 3, 3, "2", 5, "+", 150);
  try {
    t.GetForm().ClicarBotao("btnConfirmar");
    FAIL() << "copiou";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Não foi possível duplicar os eventos!", 0), 0u) << e.what();
  }
  EXPECT_EQ(Contar("PENSAOJUDEV", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3 AND CODIGOBENEF = 3"), 1);
}

// With a company and no contract every contract of the company is listed.
TEST_P(EventosPeriferia, DuplicarPensaoComEmpresaOrigem) {
  Pensao(1, 1, 1, 1);
  EventoPensao(1, 1, 1, "1", 1, "+", 100);
  Pensao(1, 2, 1, 1);
  EventoPensao(1, 2, 1, "1", 1, "+", 100);
  Pensao(2, 1, 1, 1);
  EventoPensao(2, 1, 1, "1", 1, "+", 100);
  dm_ = pl::CriarDMNovo("TnmoxDPDuplicarPensaoJudEv");
  auto& t = *static_cast<staffdesk::TnmoxDPDuplicarPensaoJudEv*>(dm_);
  t.Item("pCodigoEmpresa").SetValue("1");
  t.Executar();
  EXPECT_EQ(t.Beneficiarios().RecordCount(), 3);
  t.Item("pCodigoFuncContr").SetValue("2");
  t.Executar();
  EXPECT_EQ(t.Beneficiarios().RecordCount(), 2);
}

}  // namespace teste
