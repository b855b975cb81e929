#pragma once
// Bulk variable events: include with the rows already there, rounding of a
// fractional reference, exclusion on terminated contracts and the exclusion
// that the spreadsheet import asks for.
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/events/nmoxDPEventoVarMultiplo.h"
#include "staffdesk/tests/support/CasosEventosMultiplos.h"

namespace teste {

class EventoVarMultiplo : public CasosEventosMultiplos {
 protected:
  void SetUp() override {
    CasosEventosMultiplos::SetUp();
    if (IsSkipped()) return;
    for (int per : {1, 2})
      Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, " +
          std::to_string(per) + ", 1, DATE '2024-0" + std::to_string(4 + per) + "-01')");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    pl::SetarValorExternalVar("gCodigoPerCalculo", "1");
    pl::SetarValorExternalVar("gCompetCalculo", "01/05/2024");
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
    CasosEventosMultiplos::TearDown();
  }
  static void Variavel(int contr, int per, int ev, int seq, int origem, double valor = 10) {
    Sql("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "VALOREVENTO, ORIGEMDADO) VALUES (1, " + std::to_string(contr) + ", " + std::to_string(per) + ", " +
        std::to_string(ev) + ", " + std::to_string(seq) + ", " + std::to_string(valor) + ", " +
        std::to_string(origem) + ")");
  }
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores) {
    return pl::ExecutarTela({"TnmoxDPEventoVarMultiplo", std::move(valores)});
  }
};

// An employee who already has the event in the period is listed; the others
// get consecutive sequences; terminated contracts get nothing; the active
// period stands in for an empty one.
TEST_P(EventoVarMultiplo, IncluirListaOsQueJaExistem) {
  Variavel(1, 1, 150, 7, 2);
  auto r = Rodar({{"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "50"}, {"AtualizarIncluir", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Não gerados por já existirem.")) << Arvore(r);
  EXPECT_TRUE(Tem(r, "      0150 Horas extras")) << Arvore(r);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOPERCALCULO = 1"), 3);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOFUNCCONTR = 3"), 0);
  // Sequence 8 was taken by contract 1's place in the cursor, then 9 and 10.
  auto dois = Campo("EVENTOVARIAVEL", "SEQ, VALOREVENTO, REFEREVENTO, ORIGEMDADO, BUSCARULTVALORCALC", "CODIGOFUNCCONTR = 2");
  auto quatro = Campo("EVENTOVARIAVEL", "SEQ", "CODIGOFUNCCONTR = 4");
  EXPECT_EQ(quatro.AsInteger(), dois[0].AsInteger() + 1);
  EXPECT_DOUBLE_EQ(dois[1].AsFloat(), 50);
  EXPECT_DOUBLE_EQ(dois[2].AsFloat(), 0);
  EXPECT_EQ(dois[3].AsInteger(), 2);
  EXPECT_EQ(pl::VarToStr(dois[4]), "0");
}

// A contract dismissed after the period's end was active in it and takes
// the entry (a late correction of the month), named or not; one dismissed
// before the period or inside it (its termination pays the month, and the
// monthly calculation pays it nothing) is left out: named, it is refused
// saying its dismissal; a run that enters nothing says why, never ending as
// done.
TEST_P(EventoVarMultiplo, IncluirContratoDemitidoNoPeriodoOuDepois) {
  const std::vector<std::pair<std::string, std::string>> base = {
      {"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "50"}, {"AtualizarIncluir", "1"}};
  auto com = [&](std::vector<std::pair<std::string, std::string>> extra) {
    extra.insert(extra.begin(), base.begin(), base.end());
    return extra;
  };
  // Contract 3 was dismissed on 10/02/2024, before May's period.
  auto r = Rodar(com({{"Funcs", "3"}}));
  EXPECT_TRUE(Tem(r,
                  "Contrato 3 demitido em 10/02/2024, antes do período de cálculo 1 (05/2024): nenhum evento "
                  "foi lançado para ele."))
      << Arvore(r);
  EXPECT_TRUE(Tem(r, "Operação realizada com erros!")) << Arvore(r);
  EXPECT_FALSE(Tem(r, "Operação realizada com sucesso!")) << Arvore(r);
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 0);
  // Not named, it is simply not among the contracts of the period.
  r = Rodar(com({{"Funcs", "3-4"}}));
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOFUNCCONTR = 4"), 1);
  EXPECT_TRUE(Tem(r, "Contrato 3 demitido em 10/02/2024")) << Arvore(r);
  Sql("DELETE FROM EVENTOVARIAVEL");
  // Dismissed inside May (on its first day, on its last) or after it.
  for (const char* demissao : {"2024-05-01", "2024-05-31", "2024-06-01"}) {
    SCOPED_TRACE(demissao);
    const bool dentro = std::string(demissao) < "2024-06";
    Sql(std::string("UPDATE FUNCCONTRATO SET DATADEM = DATE '") + demissao +
        "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
    for (const char* funcs : {"3", ""}) {
      Sql("DELETE FROM EVENTOVARIAVEL");
      r = Rodar(com({{"Funcs", funcs}}));
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
      EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOFUNCCONTR = 3"), dentro ? 0 : 1) << Arvore(r);
      if (!dentro) {
        EXPECT_TRUE(Tem(r, "Operação realizada com sucesso!")) << Arvore(r);
        EXPECT_DOUBLE_EQ(Campo("EVENTOVARIAVEL", "VALOREVENTO", "CODIGOFUNCCONTR = 3").AsFloat(), 50);
      } else if (*funcs) {
        const std::string d = demissao;
        EXPECT_TRUE(
            Tem(r, "Contrato 3, período de cálculo 1 (05/2024): demitido em " + d.substr(8, 2) + "/" +
                       d.substr(5, 2) + "/" + d.substr(0, 4) +
                       ", dentro do período: o mês da demissão é pago pela rescisão, e o lançamento é "
                       "feito nela. Nenhum evento foi lançado para ele."))
            << Arvore(r);
        EXPECT_TRUE(Tem(r, "Operação realizada com erros!")) << Arvore(r);
      }
    }
  }
  // Nothing to enter: said as an error.
  Sql("DELETE FROM EVENTOVARIAVEL");
  Sql("UPDATE FUNCCONTRATO SET DATADEM = DATE '2024-01-31' WHERE CODIGOEMPRESA = 1");
  r = Rodar(base);
  EXPECT_TRUE(Tem(r,
                  "Nenhum contrato da empresa 1 atende à seleção no período de cálculo 1: nenhum evento foi "
                  "lançado."))
      << Arvore(r);
  EXPECT_TRUE(Tem(r, "Operação realizada com erros!")) << Arvore(r);
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 0);
}

// An inclusion whose contracts all have the events already enters nothing:
// it says so and ends with errors, never as done; the rows stay as they
// were.
TEST_P(EventoVarMultiplo, IncluirDoQueJaExisteNaoTerminaComoFeito) {
  const std::vector<std::pair<std::string, std::string>> base = {
      {"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "50"}, {"AtualizarIncluir", "1"}};
  auto r = Rodar(base);
  ASSERT_TRUE(Tem(r, "Operação realizada com sucesso!")) << Arvore(r);
  const int lancados = Contar("EVENTOVARIAVEL", "CODIGOPERCALCULO = 1");
  ASSERT_GT(lancados, 0);
  r = Rodar(base);
  EXPECT_TRUE(Tem(r, "Não gerados por já existirem.")) << Arvore(r);
  EXPECT_TRUE(Tem(r, "Nenhum evento foi lançado: os contratos da seleção já têm esses eventos no período de "
                     "cálculo 1."))
      << Arvore(r);
  EXPECT_TRUE(Tem(r, "Operação realizada com erros!")) << Arvore(r);
  EXPECT_FALSE(Tem(r, "Operação realizada com sucesso!")) << Arvore(r);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOPERCALCULO = 1"), lancados);
}

// The amount typed is what the calculation can take: one past its bound,
// or a negative one (the calculation would make it 0), is refused naming
// the item, and nothing is entered.
TEST_P(EventoVarMultiplo, ValorQueOCalculoNaoGuardaRecusado) {
  struct Caso {
    const char* valor;
    const char* erro;
  } casos[] = {
      {"100.000.000,00",
       "Valor inválido para o campo Valor/Referência Evento: \"100.000.000,00\" é grande demais (o maior "
       "aceito é "
       "99.999.999,99)."},
      {"1.000.000.000.000,00",
       "Valor inválido para o campo Valor/Referência Evento: \"1.000.000.000.000,00\" é "
       "grande demais"},
      {"-1.500,00",
       "Valor inválido para o campo Valor/Referência Evento: \"-1.500,00\" é negativo: o cálculo zera um "
       "evento de "
       "valor negativo; um desconto se lança com valor positivo num evento de desconto."},
      {"99.999.999,99", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    Sql("DELETE FROM EVENTOVARIAVEL");
    auto r = Rodar({{"Tipo", "1"},
                    {"Eventos", "150"},
                    {"Funcs", "1"},
                    {"ValorRef", c.valor},
                    {"AtualizarIncluir", "1"}});
    if (*c.erro) {
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
      EXPECT_EQ(r.Alias, "ValorRef");
      EXPECT_TRUE(Tem(r, c.erro)) << r.Mensagem;
      EXPECT_EQ(Contar("EVENTOVARIAVEL"), 0);
    } else {
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
      EXPECT_DOUBLE_EQ(Campo("EVENTOVARIAVEL", "VALOREVENTO", "CODIGOFUNCCONTR = 1").AsFloat(), 99999999.99);
    }
  }
}

// Only the reference with 1.3 on an hour event: rounded to 1.5, the notice
// shown once for all employees.
TEST_P(EventoVarMultiplo, ReferenciaFracionadaArredondadaUmAvisoSo) {
  int avisos = 0;
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) {
    if (d.Texto.find("fração diferente de 1/2") != std::string::npos) ++avisos;
  });
  auto r = Rodar({{"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "1,3"}, {"AtualizarIncluir", "2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "REFEREVENTO = 1.5 AND VALOREVENTO = 0"), 3);
  EXPECT_EQ(avisos, 1);
}

// Update and exclude reach terminated contracts too.
TEST_P(EventoVarMultiplo, AtualizarEExcluirTambemDemitidos) {
  Variavel(3, 1, 150, 1, 2, 100);
  Variavel(1, 1, 150, 2, 2, 100);
  Variavel(1, 2, 150, 3, 2, 100);  // another period
  auto r = Rodar({{"Tipo", "2"}, {"Eventos", "150"}, {"PercentualAumento", "10"}, {"AtualizarIncluir", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "VALOREVENTO = 110"), 2);
  r = Rodar({{"Tipo", "3"}, {"Eventos", "150"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 1);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOPERCALCULO = 2"), 1);
  // The period is the selection's: another typed into the item (which the
  // screen keeps disabled) is refused naming it, and nothing is excluded.
  r = Rodar({{"Tipo", "3"}, {"Eventos", "150"}, {"CodigoPerCalculo", "2"}});
  EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
  EXPECT_EQ(r.Alias, "CodigoPerCalculo");
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 1);
  pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
  r = Rodar({{"Tipo", "3"}, {"Eventos", "150"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 0);
}

// Driven as the spreadsheet import drives it: only the rows that import
// wrote (origin 11) go; the bulk entry's and the postings' rows stay.
TEST_P(EventoVarMultiplo, ExclusaoDaImportacaoSoLevaOrigem11) {
  Variavel(1, 1, 150, 1, 2);
  Variavel(1, 1, 150, 2, 3);
  Variavel(1, 1, 150, 3, 11);
  Variavel(2, 1, 150, 4, 11);
  pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPEventoVarMultiplo");
  auto* tela = static_cast<staffdesk::TnmoxDPEventoVarMultiplo*>(dm);
  ASSERT_NE(tela, nullptr);
  tela->Item("CodigoEmpresa").SetValue("1");
  tela->Item("CodigoPerCalculo").SetValue("1");
  tela->Item("Eventos").SetValue("150");
  tela->Item("Funcs").SetValue("1");
  tela->Item("Tipo").SetValue("3");
  tela->SetEhImportacaoEventosVariaveis(true);
  tela->Executar();
  pl::DestruirDMDefinitivo(dm);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOFUNCCONTR = 1"), 2);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOFUNCCONTR = 1 AND ORIGEMDADO = 11"), 0);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", "CODIGOFUNCCONTR = 2"), 1);
}

// The events go to the module's period: without one the run ends asking
// for the selection, a period the company lacks is refused; nothing is
// recorded (never into period 0).
TEST_P(EventoVarMultiplo, PeriodoAusenteOuDesconhecidoNaoGrava) {
  struct Caso {
    const char* periodo;  // gCodigoPerCalculo ("" none)
    int codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"", pl::csSelecao, "exige a seleção de CodigoPerCalculo"},
      {"9", pl::csParametro, "Período de cálculo 9 não cadastrado na empresa 1."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    pl::SetarValorExternalVar("gCodigoPerCalculo", c.periodo);
    auto r = Rodar({{"CodigoEmpresa", "1"}, {"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "50"},
                    {"AtualizarIncluir", "1"}});
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    EXPECT_TRUE(Tem(r, c.mensagem)) << r.Mensagem;
    EXPECT_EQ(Contar("EVENTOVARIAVEL"), 0);
  }
}

// Missing events and payroll-loan events stop the run before any change.
TEST_P(EventoVarMultiplo, VerificacoesAntesDeQualquerAlteracao) {
  auto r = Rodar({{"Tipo", "1"}, {"Eventos", ""}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_TRUE(Tem(r, "O Código do Evento não pode ser vazio!")) << r.Mensagem;
  r = Rodar({{"Tipo", "1"}, {"Eventos", "180"}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_TRUE(Tem(r, "Empréstimo Crédito do Trabalhador")) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOVARIAVEL"), 0);
}

}  // namespace teste
